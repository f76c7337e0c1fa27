// Lengths, stresses and torques in the chosen unit system, their labels, date and time.
#include <algorithm>

#include "base/format.h"

namespace kv40::base {
namespace {

// The inch system holds only when inchUnits is exactly 1; 0 and any unknown code give the metric
// units.
bool Inch(const NumberFormat& nf) {
  return nf.inchUnits == 1;
}
// As with Inch, only asciiMode 1 counts; every other value keeps the µ and ° signs.
bool Ascii(const NumberFormat& nf) {
  return nf.asciiMode == 1;
}

// Stored values are always metric: these conversions run only for display, and the Parse functions
// below apply the inverse to what the user enters.
Extended ToInch(Extended mm) {
  return mm / kMmPerInch;
}
Extended ToPsi(Extended mpa) {
  return mpa * kPsiPerMpa;
}
Extended ToLbfin(Extended nm) {
  return nm * kLbfinPerNm;
}

std::string TwoDigits(int n) {
  return IntZeroPad(n, 2);
}

}  // namespace

// Inch values get one decimal more in one column less, and the width never drops below 1. For
// example, width 8 with 2 decimals becomes width 7 with 3 decimals.
std::string FormatLength(const NumberFormat& nf, int width, int decimals, Extended mm) {
  if (!Inch(nf)) return FormatFixed(nf, width, decimals, mm);
  return FormatFixed(nf, std::max(width - 1, 1), decimals + 1, ToInch(mm));
}

// Psi numbers get two more columns and two fewer decimals, never below 0. For example, width 6
// with 1 decimal becomes width 8 with 0 decimals.
std::string FormatStress(const NumberFormat& nf, int width, int decimals, Extended mpa) {
  if (!Inch(nf)) return FormatFixed(nf, width, decimals, mpa);
  return FormatFixed(nf, width + 2, std::max(decimals - 2, 0), ToPsi(mpa));
}

// Lbfin gets one column more and one decimal less, never below 0.
std::string FormatTorque(const NumberFormat& nf, int width, int decimals, Extended nm) {
  if (!Inch(nf)) return FormatFixed(nf, width, decimals, nm);
  return FormatFixed(nf, width + 1, std::max(decimals - 1, 0), ToLbfin(nm));
}

// Inch lengths always show 4 fixed decimals; only metric lengths go through FormatSig.
std::string FormatLengthSig(const NumberFormat& nf, Extended mm) {
  return Inch(nf) ? FormatDec(nf, 4, ToInch(mm)) : FormatSig(nf, mm);
}

std::string FormatLengthSigLong(const NumberFormat& nf, Extended mm) {
  return Inch(nf) ? FormatDec(nf, 4, ToInch(mm)) : FormatSigLong(nf, mm);
}

// Inch output gets one decimal more than asked for, so decimals 2 shows 3 places.
std::string FormatLengthDec(const NumberFormat& nf, int decimals, Extended mm) {
  return Inch(nf) ? FormatDec(nf, decimals + 1, ToInch(mm)) : FormatDec(nf, decimals, mm);
}

// Inch output gets two decimals more than FormatLengthDec would show.
std::string FormatLengthDecFine(const NumberFormat& nf, int decimals, Extended mm) {
  return Inch(nf) ? FormatDec(nf, decimals + 2, ToInch(mm)) : FormatDec(nf, decimals, mm);
}

// Trimmed to at most 4 decimals in inches and 3 in millimetres.
std::string FormatLengthFull(const NumberFormat& nf, Extended mm) {
  return Inch(nf) ? FormatTrimmed(nf, 4, ToInch(mm)) : FormatTrimmed(nf, 3, mm);
}

// Unlike lengths, stress and torque keep the same formatting in both systems; only the value is
// converted.
std::string FormatStressSig(const NumberFormat& nf, Extended mpa) {
  return FormatSig(nf, Inch(nf) ? ToPsi(mpa) : mpa);
}

std::string FormatTorqueSig(const NumberFormat& nf, Extended nm) {
  return FormatSig(nf, Inch(nf) ? ToLbfin(nm) : nm);
}

// Turns the user's entry back into millimetres, the inverse of the conversion the Format functions
// apply, so the stored value stays metric.
Extended ParseLength(const NumberFormat& nf, std::string_view text) {
  const Extended v = ParseNumber(text);
  return Inch(nf) ? v * kMmPerInch : v;
}

Extended ParseStress(const NumberFormat& nf, std::string_view text) {
  const Extended v = ParseNumber(text);
  return Inch(nf) ? v / kPsiPerMpa : v;
}

Extended ParseTorque(const NumberFormat& nf, std::string_view text) {
  const Extended v = ParseNumber(text);
  return Inch(nf) ? v * kNmPerLbfin : v;
}

std::string LengthUnit(const NumberFormat& nf) {
  return Inch(nf) ? "in" : "mm";
}

std::string StressUnit(const NumberFormat& nf) {
  return Inch(nf) ? "psi" : "MPa";
}

std::string TorqueUnit(const NumberFormat& nf) {
  return Inch(nf) ? "lbfin" : "Nm";
}

// The two settings combine independently: ASCII mode with inch units gives "uin", and neither
// gives "µm".
std::string MicroUnit(const NumberFormat& nf) {
  const char* micro = Ascii(nf) ? "u" : "µ";
  return std::string(micro) + (Inch(nf) ? "in" : "m");
}

std::string AngleUnit(const NumberFormat& nf) {
  return Ascii(nf) ? "deg" : "°";
}

// Day and month are padded to 2 digits and the year to 4. Code 1 gives DD.MM.YYYY, code 2 gives
// MM/DD/YYYY and code 4 gives DD/MM/YYYY.
std::string DateText(const NumberFormat& nf, const base::DateTime& now) {
  const std::string d = TwoDigits(now.day);
  const std::string m = TwoDigits(now.month);
  const std::string y = IntZeroPad(now.year, 4);
  switch (nf.dateCode) {
    case 1:
      return d + "." + m + "." + y;
    case 2:
      return m + "/" + d + "/" + y;
    case 4:
      return d + "/" + m + "/" + y;
    default:  // 3 and any unknown code
      return y + "/" + m + "/" + d;
  }
}

// Only the minute is padded: hour 7 and minute 5 give "7:05".
std::string TimeText(const base::DateTime& now) {
  return IntToText(now.hour) + ":" + TwoDigits(now.minute);
}

}  // namespace kv40::base
