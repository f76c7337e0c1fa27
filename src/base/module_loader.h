// Modules loaded at run time: heavy libraries (Qt, the spreadsheet writer, cairo, Open
// CASCADE) are mapped only by the runs that use them, each behind a small C interface.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace kv40::base {

// What the program knows of one module.
struct ModuleInfo {
  const char* fileName;      // "libkv40gui.so"
  const char* pathVariable;  // environment variable that names another file: "KV40_GUI_MODULE"
  const char* abiSymbol;     // extern "C" int (): the interface version the module was built for
  int abiVersion;            // the interface version this program speaks
  const char* name;          // for messages, in the genitive: "der Bedienoberfläche"
};

// An opened module whose interface version matched. It stays loaded until the process ends
// (Qt, for one, registers exit handlers; a second load of the same file costs nothing).
class Module {
 public:
  Module(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}

  // An entry point by name, nullptr when the module has none. Entry points checked by
  // LoadModule are always there.
  void* Symbol(const char* name) const;
  template <class Fn>
  Fn Function(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }
  const std::string& path() const { return path_; }

 private:
  void* handle_;
  std::string path_;
};

struct ModuleLoad {
  std::optional<Module> module;
  std::string error;  // without a module: one German sentence naming the file and the cause
};

// The folder of the running program; "." when the system does not say.
std::filesystem::path ProgramFolder();

// The module file: the file the path variable names when it is set and not empty; else
// fileName beside the program (the build tree), else in ../lib/kv40/ of an installation when
// it is there; else beside the program (so that a message names the expected place).
std::filesystem::path ModulePath(const ModuleInfo& info,
                                 const std::filesystem::path& programFolder);

// Finds, opens and checks a module: it must load with all its references resolved, report
// the interface version this program speaks, and have every entry point named. Never fails
// by crashing: a missing or broken module gives an error text.
ModuleLoad LoadModule(const ModuleInfo& info, std::initializer_list<const char*> entryPoints);

}  // namespace kv40::base
