// Entry points of the page module (C linkage, so that the program finds them by name).
#pragma once

#include "cad/page_device.h"

extern "C" int kv40_page_abi();
extern "C" kv40::cad::CadOutput* kv40_page_output(const kv40::cad::PageOutputArgs* args);
