// Entry points of the page module (PDF and SVG devices), looked up by the program at run time.
#include "cad/page_module/entry.h"

#include "cad/page_module/page_output.h"

extern "C" int kv40_page_abi() {
  return kv40::cad::kPageModuleAbi;
}

extern "C" kv40::cad::CadOutput* kv40_page_output(const kv40::cad::PageOutputArgs* args) {
  return new kv40::cad::PageOutput(*args);
}
