// dlopen of a module, with a clear text for every way it can fail.
#include "base/module_loader.h"

#include <dlfcn.h>

#include <cstdlib>

namespace kv40::base {

namespace fs = std::filesystem;

void* Module::Symbol(const char* name) const {
  return dlsym(handle_, name);
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(".") : exe.parent_path();
}

fs::path ModulePath(const ModuleInfo& info, const fs::path& programFolder) {
  if (const char* env = std::getenv(info.pathVariable); env != nullptr && *env != '\0') {
    return env;
  }
  std::error_code ec;
  const fs::path beside = programFolder / info.fileName;
  const fs::path installed =
      (programFolder / ".." / "lib" / "kv40" / info.fileName).lexically_normal();
  if (!fs::exists(beside, ec) && fs::exists(installed, ec)) return installed;
  return beside;
}

ModuleLoad LoadModule(const ModuleInfo& info, std::initializer_list<const char*> entryPoints) {
  const std::string path = ModulePath(info, ProgramFolder()).string();
  const std::string what = std::string("Das Modul ") + info.name;
  // A module built against another program version fails here, not at a first call: modules are
  // linked to bind their own references at load (-z now, CMakeLists.txt). The system libraries
  // they bring along bind each function on its first call, which spares a drawing run the
  // binding of thousands of functions it never calls.
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* cause = dlerror();
    return {std::nullopt, what + " kann nicht geladen werden: " +
                              (cause != nullptr ? cause : path + ": unbekannter Fehler")};
  }
  const auto fail = [&](const std::string& cause) {
    dlclose(handle);
    return ModuleLoad{std::nullopt,
                      what + " (" + path + ") passt nicht zu dieser Programmversion: " + cause};
  };
  const auto abi = reinterpret_cast<int (*)()>(dlsym(handle, info.abiSymbol));
  if (abi == nullptr) return fail(std::string(info.abiSymbol) + " fehlt");
  if (const int version = abi(); version != info.abiVersion) {
    return fail("Schnittstelle " + std::to_string(version) + ", erwartet " +
                std::to_string(info.abiVersion));
  }
  for (const char* entry : entryPoints) {
    if (dlsym(handle, entry) == nullptr) return fail(std::string(entry) + " fehlt");
  }
  return {Module(handle, path), {}};
}

}  // namespace kv40::base
