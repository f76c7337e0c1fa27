// Number formatting, units, date and time texts: pure functions of their arguments and of
// the number settings of the configuration.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/part_pair.h"

namespace kv40::base {

// The configuration's number and text settings that formatting reads.
struct NumberFormat {
  int decimalsOffset = 3;    // "Dezimalstellen"; 3 = no change
  int decimalSeparator = 1;  // "Dot=1 Komma=2"
  int exportSeparator = 2;   // 1: comma to point, otherwise point to comma
  int inchUnits = 0;         // "Metric Units=0,  English units=1"; toggled by mm <--> inch
  int asciiMode = 0;         // 1: transliterate special characters
  int cadTextMode = 1;       // 1 unchanged, 2 window code page, 3 ASCII
  int dateCode = 1;          // 1..4
};

// ---- numbers ----
// The plain number text in the given notation with `decimals` digits after the point, the
// same in every process locale, held in a buffer on the stack (no allocation, no fill): the
// building block of every formatter here. Fixed notation is the exact value rounded to
// nearest, ties to even, as std::to_chars writes it (which also writes every other case).
class NumberChars {
 public:
  NumberChars(Extended value, std::chars_format form, int decimals);
  NumberChars(const NumberChars&) = delete;
  NumberChars& operator=(const NumberChars&) = delete;
  std::string_view view() const {
    return heap_.empty() ? std::string_view(chars_, size_) : std::string_view(heap_);
  }

 private:
  static constexpr std::size_t kCapacity = 128;
  char chars_[kCapacity];  // written before it is read; deliberately not cleared
  std::size_t size_ = 0;
  std::string heap_;  // only a text longer than the buffer: fixed notation of a huge number
};
std::string NumberText(Extended value, std::chars_format form, int decimals);
std::string FormatFixed(const NumberFormat& nf, int width, int decimals, Extended value);
struct Layout {
  int width = 0;
  int decimals = 0;
};
Layout SignificantLayout(int digits, Extended value);
std::string FormatSig(const NumberFormat& nf, Extended value);
std::string FormatSigN(const NumberFormat& nf, int n, Extended value);
std::string FormatSigLong(const NumberFormat& nf, Extended value);
std::string FormatDec(const NumberFormat& nf, int decimals, Extended value);
// At most `decimals` decimals (shifted by the configured decimals), without the trailing
// zeros and without padding: 118.25 stays 118.25 and 112.000 is 112.
std::string FormatTrimmed(const NumberFormat& nf, int decimals, Extended value);
std::string FormatSigned(const NumberFormat& nf, int decimals, Extended value);
std::string IntToText(std::int64_t n);
std::string IntZeroPad(std::int64_t n, int width);
std::string IntBlankPad(std::int64_t n, int width);

// Reads a number; the first "," counts as the decimal point. nullopt when not a number.
std::optional<Extended> TryParseNumber(std::string_view text);
std::optional<std::int64_t> TryParseInt(std::string_view text);
Extended ParseNumber(std::string_view text);   // invalid text gives 0
std::int64_t ParseInt(std::string_view text);  // invalid text gives 0

// ---- units (inch mode converts the stored metric value for display) ----
inline constexpr Extended kMmPerInch = 25.4L;
inline constexpr Extended kPsiPerMpa = 145.037L;
inline constexpr Extended kLbfinPerNm = 8.850749005255468551L;
inline constexpr Extended kNmPerLbfin = 0.112984788L;

std::string FormatLength(const NumberFormat& nf, int width, int decimals, Extended mm);
std::string FormatStress(const NumberFormat& nf, int width, int decimals, Extended mpa);
std::string FormatTorque(const NumberFormat& nf, int width, int decimals, Extended nm);
std::string FormatLengthSig(const NumberFormat& nf, Extended mm);
std::string FormatLengthSigLong(const NumberFormat& nf, Extended mm);
std::string FormatLengthDec(const NumberFormat& nf, int decimals, Extended mm);
std::string FormatLengthDecFine(const NumberFormat& nf, int decimals, Extended mm);
// A length as a drawing states it: as many decimals as the value has, at most a micrometre
// (inch: a tenth of a thou), shifted by the configured decimals; never cut to significant
// digits, no padding.
std::string FormatLengthFull(const NumberFormat& nf, Extended mm);
std::string FormatStressSig(const NumberFormat& nf, Extended mpa);
std::string FormatTorqueSig(const NumberFormat& nf, Extended nm);
Extended ParseLength(const NumberFormat& nf, std::string_view text);
Extended ParseStress(const NumberFormat& nf, std::string_view text);
Extended ParseTorque(const NumberFormat& nf, std::string_view text);
std::string LengthUnit(const NumberFormat& nf);
std::string StressUnit(const NumberFormat& nf);
std::string TorqueUnit(const NumberFormat& nf);
std::string MicroUnit(const NumberFormat& nf);
std::string AngleUnit(const NumberFormat& nf);

// ---- date and time ----
std::string DateText(const NumberFormat& nf, const base::DateTime& now);
std::string TimeText(const base::DateTime& now);

}  // namespace kv40::base
