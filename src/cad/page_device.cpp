// The PDF and SVG devices: their module loaded on first use.
#include "cad/page_device.h"

#include "base/module_loader.h"

namespace kv40::cad {
namespace {

PageOutputFn builtIn = nullptr;

// Loaded once; the module stays for the rest of the run (its devices and the fonts).
const base::ModuleLoad& Module() {
  static const base::ModuleLoad load =
      base::LoadModule({kPageModuleName, "KV40_CAIRO_MODULE", "kv40_page_abi", kPageModuleAbi,
                        "der PDF/SVG-Ausgabe"},
                       {"kv40_page_output"});
  return load;
}

}  // namespace

void UseBuiltInPageOutput(PageOutputFn make) {
  builtIn = make;
}

std::unique_ptr<CadOutput> MakePageOutput(const PageOutputArgs& args) {
  PageOutputFn make = builtIn;
  if (make == nullptr) {
    const base::ModuleLoad& load = Module();
    if (!load.module) {
      args.messages->Add(load.error);
      return nullptr;
    }
    make = load.module->Function<PageOutputFn>("kv40_page_output");
  }
  return std::unique_ptr<CadOutput>(make(&args));
}

}  // namespace kv40::cad
