// The device list of the drawing kernel.
#include "cad/cad_device.h"

#include <algorithm>
#include <array>

namespace kv40::cad {
namespace {

// The rows stand in the order of the device numbers 1 to 8, as CadDevices promises. A row with a
// null choice is left out of the "CAD-Code" menu, and one with a null extension writes no file of
// the user's.
constexpr std::array<CadDeviceInfo, 8> kDevices{{
    {CadDevice::Dxf, "DXF", "dxf", "DXF"},
    {CadDevice::Iges, "IGES", "igs", "IGES"},
    {CadDevice::Screen, "Kontrollausgabe auf Bildschirm", nullptr, nullptr},
    {CadDevice::Plot, "Ausgabe auf Laserprinter/Plotter mit GRAVOLT", nullptr, nullptr},
    {CadDevice::Listing, "TXT", "txt", "TXT"},
    {CadDevice::Pdf, "PDF", "pdf", "PDF"},
    {CadDevice::Svg, "SVG", "svg", "SVG"},
    // solids, not drawings: the menu item "3D-Modell (STEP)..." asks for them
    {CadDevice::Step, nullptr, "stp", "STEP"},
}};

}  // namespace

std::span<const CadDeviceInfo> CadDevices() {
  return kDevices;
}

const CadDeviceInfo* FindCadDevice(int code) {
  const auto it = std::find_if(kDevices.begin(), kDevices.end(), [code](const CadDeviceInfo& d) {
    return static_cast<int>(d.device) == code;
  });
  // A linear search: code 0 (Ask) and any number outside 1..8 match no row and give nullptr.
  return it == kDevices.end() ? nullptr : &*it;
}

CadTarget NamedTarget(CadDevice device, const std::string& stem) {
  const CadDeviceInfo* info = FindCadDevice(static_cast<int>(device));
  // Screen and Plot have no extension, and an unknown device has no row, so either way the target
  // is the device alone with an empty file; Dxf with stem "welle" gives "welle.dxf".
  if (info == nullptr || info->extension == nullptr) return device;
  return {device, stem + "." + info->extension};
}

}  // namespace kv40::cad
