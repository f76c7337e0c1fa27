// The PDF and SVG devices (6 and 7) live in the page module (cairo, HarfBuzz), loaded at run time
// when the first such drawing starts, so that no other run maps those libraries.
#pragma once

#include <memory>
#include <string>

#include "base/clock.h"
#include "cad/cad_output.h"
#include "cad/drawing_state.h"
#include "model/config.h"

namespace kv40::cad {

enum class PageFormat { Pdf, Svg };

// What the module needs to make a device; the pointers outlive the device.
struct PageOutputArgs {
  PageFormat format = PageFormat::Pdf;
  std::string file;  // written through a temporary file and a rename when complete
  const model::Config* config = nullptr;
  base::DateTime created;  // the PDF's creation date
  std::string title;       // the PDF's title
  DrawingMessages* messages = nullptr;
};

// Raised whenever the calling convention between program and module changes.
inline constexpr int kPageModuleAbi = 2;
inline constexpr const char* kPageModuleName = "libkv40cairo.so";

// The module's entry points (C linkage, looked up by name): kv40_page_abi() gives the
// interface version, kv40_page_output(args) a new device.
using PageOutputFn = CadOutput* (*)(const PageOutputArgs* args);

// The device, made by the module; nullptr when the module cannot be loaded or made nothing,
// with the reason in args.messages.
std::unique_ptr<CadOutput> MakePageOutput(const PageOutputArgs& args);

// A program that has the devices built in (the tests) hands over their maker instead; the
// module is then not loaded.
void UseBuiltInPageOutput(PageOutputFn make);

}  // namespace kv40::cad
