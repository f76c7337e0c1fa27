// dlopen of the 3D module, once per run.
#include "cad/solid_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "cad/solid_export.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

// A non-empty environment variable wins. Otherwise the file beside the executable is used, found
// through /proc/self/exe, or "." when that link cannot be read. The installed ../lib/kv40 copy is
// used only when nothing lies beside it. A missing file beside the executable is still returned,
// so dlopen's error names it.
std::string ModulePath() {
  if (const char* env = std::getenv(kSolidModuleVariable); env != nullptr && *env != '\0')
    return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const fs::path dir = ec ? fs::path(".") : exe.parent_path();
  const fs::path beside = dir / kSolidModuleFile;
  const fs::path installed = (dir / ".." / "lib" / "kv40" / kSolidModuleFile).lexically_normal();
  if (!fs::exists(beside, ec) && fs::exists(installed, ec)) return installed.string();
  return beside.string();
}

std::optional<SolidModule> Open(std::string& error) {
  const std::string path = ModulePath();
  // RTLD_NOW resolves every symbol at load time, so unresolved dependencies fail here. RTLD_LOCAL
  // keeps the module's symbols out of the global namespace.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* cause = dlerror();
    error =
        std::string("Das 3D-Modul kann nicht geladen werden: ") + (cause != nullptr ? cause : path);
    return std::nullopt;
  }
  auto abi = reinterpret_cast<int (*)()>(dlsym(handle, "kv40_solid_abi"));
  SolidModule m{reinterpret_cast<decltype(SolidModule::step)>(dlsym(handle, "kv40_solid_step")),
                reinterpret_cast<decltype(SolidModule::release)>(dlsym(handle, "kv40_solid_free"))};
  // All three symbols are looked up before the ABI is compared; on any mismatch the handle is
  // closed again.
  if (abi == nullptr || m.step == nullptr || m.release == nullptr || abi() != KV40_SOLID_ABI) {
    error = "Das 3D-Modul (" + path + ") passt nicht zu dieser Programmversion";
    dlclose(handle);
    return std::nullopt;
  }
  return m;
}

}  // namespace

const SolidModule* LoadSolidModule(std::string& error) {
  static std::string failure;
  // The static is initialised once, and safely across threads. A failure is cached too, so later
  // calls repeat the first error without retrying. failure is declared first because Open writes
  // into it.
  static const std::optional<SolidModule> module = Open(failure);
  if (!module) {
    error = failure;
    return nullptr;
  }
  return &*module;
}

}  // namespace kv40::cad
