// Finding, opening and checking the modules loaded at run time.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/module_loader.h"
#include "support/temp_dir.h"

namespace kv40::base {
namespace {

namespace fs = std::filesystem;

// The environment variable whose value overrides where the module is looked for.
constexpr const char* kVariable = "KV40_FIXTURE_MODULE";
// Interface 7 is the expected one, as the refusal of interface 6 below shows. The last field
// appears in every error text.
constexpr ModuleInfo kFixture = {"libkv40fixture.so", kVariable, "kv40_fixture_abi", 7,
                                 "der Probe"};

// Sets the module's path variable for one scope.
class PathVariable {
 public:
  // Overwrites any existing value. The destructor removes the variable outright rather than
  // restoring an earlier value.
  explicit PathVariable(const std::string& value) { setenv(kVariable, value.c_str(), 1); }
  ~PathVariable() { unsetenv(kVariable); }
};

// An empty variable counts as unset. The file beside the program wins over the installed one under
// ../lib/kv40. With neither present, the result is the path beside the program.
TEST(ModuleLoader, FindsTheModuleFile) {
  test::TempDir dir;
  const fs::path bin = dir / "bin";
  const fs::path lib = dir / "lib" / "kv40";
  struct Case {
    const char* name;
    bool beside;     // a file beside the program
    bool installed;  // a file in ../lib/kv40
    std::string variable;
    fs::path expected;
  };
  const Case cases[] = {
      {"build tree", true, true, "", bin / kFixture.fileName},
      {"installation", false, true, "", lib / kFixture.fileName},
      {"nowhere: named where it belongs", false, false, "", bin / kFixture.fileName},
      {"the variable wins", true, true, "/elsewhere/m.so", "/elsewhere/m.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both trees are rebuilt for every case so that files from an earlier case cannot decide a
    // later one.
    fs::remove_all(dir.path() / "bin");
    fs::remove_all(dir.path() / "lib");
    fs::create_directories(bin);
    fs::create_directories(lib);
    if (c.beside) test::WriteBytes(bin / kFixture.fileName, "");
    if (c.installed) test::WriteBytes(lib / kFixture.fileName, "");
    PathVariable variable(c.variable);
    EXPECT_EQ(ModulePath(kFixture, bin), c.expected);
  }
}

// The variable points LoadModule at each file. Every refusal must name the module description, the
// file path and the specific cause.
TEST(ModuleLoader, LoadsAMatchingModuleAndRefusesOthersWithAClearText) {
  test::TempDir dir;
  test::WriteBytes(dir / "text.so", "this is not a shared library");
  const fs::path modules = KV40_FIXTURE_MODULE_DIR;
  struct Case {
    const char* name;
    fs::path file;
    const char* error;  // part of the error text; nullptr: loads
  };
  const Case cases[] = {
      {"matching", modules / "libkv40fixture.so", nullptr},
      {"missing file", dir / "missing.so", "kann nicht geladen werden"},
      {"not a module", dir / "text.so", "kann nicht geladen werden"},
      {"needs a symbol nobody has", modules / "libkv40fixture_unresolved.so",
       "kv40_fixture_from_elsewhere"},
      {"older interface", modules / "libkv40fixture_old.so", "Schnittstelle 6, erwartet 7"},
      {"entry point missing", modules / "libkv40fixture_no_entry.so", "kv40_fixture_entry fehlt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathVariable variable(c.file.string());
    const ModuleLoad load = LoadModule(kFixture, {"kv40_fixture_entry"});
    if (c.error == nullptr) {
      ASSERT_TRUE(load.module) << load.error;
      // Loaded from exactly the path that the variable named.
      EXPECT_EQ(load.module->path(), c.file.string());
      // The entry is looked up by name and called; the test module turns 21 into 42.
      EXPECT_EQ(load.module->Function<int (*)(int)>("kv40_fixture_entry")(21), 42);
      // An unknown symbol yields nullptr instead of an error.
      EXPECT_EQ(load.module->Symbol("kv40_no_such_entry"), nullptr);
      continue;
    }
    EXPECT_FALSE(load.module);
    EXPECT_NE(load.error.find("Das Modul der Probe"), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.file.string()), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
  }
}

}  // namespace
}  // namespace kv40::base
