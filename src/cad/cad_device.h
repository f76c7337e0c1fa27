// The output devices of the drawing kernel: their numbers (as the "CAD-Code" choice and the
// batch switch "/CADi:j" count them), one row each in the device list, and where a drawing goes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace kv40::cad {

enum class CadDevice : std::uint16_t {
  Ask = 0,      // CadBeginDrawing asks with "CAD-Code", preselecting the device used last
  Dxf = 1,      // DXF file
  Iges = 2,     // IGES file
  Screen = 3,   // check output in the graphic window
  Plot = 4,     // the plot program, fed with a DXF file of its own in the temporary folder
  Listing = 5,  // text listing
  Pdf = 6,      // PDF at true scale (the page module, loaded at run time)
  Svg = 7,      // SVG at true scale (the same module)
  Step = 8,     // the solids of the tooth-form views (solid_export.h); no drawing goes there
};

// What a drawing on the STEP device is told: only the solids of shaft and hub go there.
inline constexpr const char* kStepOnlyToothForms =
    "Auf das Gerät 8 (STEP) gehen nur die 3D-Modelle von Welle und Nabe";

struct CadDeviceInfo {
  CadDevice device;
  const char* choice;     // the item of the "CAD-Code" choice; nullptr: not offered there
  const char* extension;  // of the user's file the drawing is written to; nullptr: none
  const char* batchName;  // what a batch run calls it; nullptr: no batch run draws on it
};

// Every device, in the order of their numbers from 1 on.
std::span<const CadDeviceInfo> CadDevices();
// The row of a device number; nullptr when there is no such device.
const CadDeviceInfo* FindCadDevice(int code);

// Where a drawing goes: the device and, for a device that writes a file of the user's, the file
// to write without asking (a batch run); left empty, the save dialog asks for it.
struct CadTarget {
  // Implicit: a drawing on the screen, or on a file the user is asked for, is named by its
  // device alone.
  CadTarget(CadDevice d) : device(d) {}  // NOLINT(google-explicit-constructor)
  CadTarget(CadDevice d, std::string f) : device(d), file(std::move(f)) {}

  CadDevice device;
  std::string file;
};

// The target of a drawing written without questions: stem + "." + the device's extension (no
// file for a device without one).
CadTarget NamedTarget(CadDevice device, const std::string& stem);

}  // namespace kv40::cad
