// Number texts, reading numbers back, units, date and time.
#include "base/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/comma_locale.h"

namespace kv40::base {
namespace {

// A decimalsOffset of 3 leaves the requested decimals unchanged, as the cases below show, and
// separator 2 selects the decimal comma.
NumberFormat Fmt(int decimalsOffset = 3, int separator = 1) {
  NumberFormat nf;
  nf.decimalsOffset = decimalsOffset;
  nf.decimalSeparator = separator;
  return nf;
}

// Sets only inchUnits, so the other fields keep their defaults.
NumberFormat Inch() {
  NumberFormat nf;
  nf.inchUnits = 1;
  return nf;
}

// Width is the number of places before the point, padded with blanks on the left. Decimals are
// shifted by offset minus 3 and kept within 0 to 10. For example, offset 13 with 5 decimals gives
// 15, which is clamped to 10. Offset 0 with 2 decimals gives -1, which becomes 0, so 1.6 prints as
// "  2". Values that round to zero print without a minus sign.
TEST(FormatFixed, WidthDecimalsOffsetAndComma) {
  struct Case {
    const char* name;
    NumberFormat nf;
    int width;
    int decimals;
    Extended value;
    std::string want;
  };
  const Case cases[] = {
      {"narrow width adds nothing", Fmt(), 1, 2, 3.14159L, "3.14"},
      {"width counts the places before the point", Fmt(), 5, 3, 1.5L, "    1.500"},
      {"no decimals, no point", Fmt(), 3, 0, 42.4L, " 42"},
      {"negative", Fmt(), 4, 1, -2.26L, "  -2.3"},
      {"wider than width", Fmt(), 1, 0, 12345, "12345"},
      {"tiny values print as 0", Fmt(), 1, 2, 1e-9L, "0.00"},
      {"tiny negative values print as 0", Fmt(), 1, 2, -1e-9L, "0.00"},
      {"offset 5 adds two decimals", Fmt(5), 3, 2, 1.23456L, "  1.2346"},
      {"offset 0 drops decimals down to 0", Fmt(0), 3, 2, 1.6L, "  2"},
      {"offset clamps at 10 decimals", Fmt(13), 1, 5, 0.5L, "0.5000000000"},
      {"decimal comma", Fmt(3, 2), 1, 2, 3.14159L, "3,14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFixed(c.nf, c.width, c.decimals, c.value), c.want);
  }
}

TEST(FormatFixed, LongTextsAreComplete) {
  // 51 digits, the point and 100 decimals: longer than any fixed buffer of old
  const std::string text = FormatFixed(Fmt(), 1, 100, 1e50L);
  // The 51 places before the point are 1 followed by fifty places.
  ASSERT_EQ(text.size(), 152u);
  // Only the first digit and the text from index 51 onwards are compared. The digits between are
  // left unchecked, because the long double nearest 1e50 need not print as a 1 followed by zeros.
  EXPECT_EQ(text.substr(0, 1), "1");
  EXPECT_EQ(text.substr(51), "." + std::string(100, '0'));
}

// A layout gives the places before the point and the decimals for a number of significant digits.
// For example, 3 digits and 0.001234 give exponent -3, so the value is scaled by 10^6 to 1234.
// That leaves width 0 and 5 decimals.
TEST(SignificantLayout, WidthAndDecimals) {
  struct Case {
    int digits;
    Extended value;
    int width;
    int decimals;
  };
  const Case cases[] = {
      {3, 1.5L, 1, 1},        {3, 12.3456L, 2, 2}, {3, 123.456L, 3, 1},  {3, 2345.6L, 4, 0},
      {3, -12.3456L, 2, 2},   {3, 0.5L, 0, 1},     {3, 0.001234L, 0, 5}, {3, 0, 0, 3},
      {6, 1.23456789L, 1, 6}, {6, 1.5L, 1, 1},     {0, 0.5L, 0, 0},      {2, 12.3456L, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.digits) + " " + std::to_string(static_cast<double>(c.value)));
    const Layout l = SignificantLayout(c.digits, c.value);
    EXPECT_EQ(l.width, c.width);
    EXPECT_EQ(l.decimals, c.decimals);
  }
}

// The layout by its definition: the decimal exponent as trunc(log10 |v|), one less below 1,
// and the digits counted in |v| * 10^d, both through the standard library's logarithm and
// power. The program's own way must give the same layout everywhere, powers of ten and
// their neighbours included.
TEST(SignificantLayout, AgreesWithItsDefinition) {
  const auto byDefinition = [](int digits, Extended value) {
    Extended magnitude = std::fabs(value);
    // Zero takes magnitude 0.5 so the logarithm is defined; zero then lays out like a value below
    // one, for example 3 digits give 3 decimals.
    if (magnitude == 0) magnitude = 0.5L;
    const Extended lg = std::log10(magnitude);
    int e = static_cast<int>(std::trunc(lg));
    // Below one, the truncated logarithm is one too high. For 0.5 the value -0.30 truncates to 0
    // and is corrected to -1.
    if (lg < 0) e -= 1;
    // Enough places before the point: for example, 2345.6 with 3 digits has exponent 3 and gives
    // width 4 with no decimals.
    if (e >= digits) return Layout{e + 1, 0};
    const int d = e < 0 ? digits - e : digits - e + 1;
    Layout layout{e < 0 ? 0 : e + 1, e < 0 ? d - 1 : digits - e};
    const Extended scaled = std::fabs(value) * std::pow(10.0L, d);
    // Beyond 9e18 the rounded value would not fit a long long, so trailing zeros are not trimmed.
    if (scaled > 9e18L) return layout;
    // The lowest digit is dropped first, and each further trailing zero removes a decimal. For
    // example, 1.5 with 3 digits scales to 15000, drops to 1500, then 150, then 15, leaving 1
    // decimal.
    for (long long n = std::llrint(scaled) / 10; n != 0 && n % 10 == 0; n /= 10)
      layout.decimals -= 1;
    // Trimming may go below zero, so decimals are kept at zero or more.
    layout.decimals = std::max(layout.decimals, 0);
    return layout;
  };
  // Each power of ten from 1e-30 to 1e30 is taken with its nearest representable neighbours,
  // relative nudges of 1e-15, and the multiples 1.5, 9.99 and 9.995. These are the values where
  // truncating a logarithm or rounding can tip the exponent.
  std::vector<Extended> values;
  for (int k = -30; k <= 30; ++k) {
    const Extended p = std::pow(10.0L, k);
    for (Extended v : {p, std::nextafter(p, 0.0L), std::nextafter(p, 1e40L), p * (1 + 1e-15L),
                       p * (1 - 1e-15L), 1.5L * p, 9.99L * p, 9.995L * p}) {
      values.push_back(v);
    }
  }
  // A fixed seed makes the run repeatable.
  std::mt19937_64 random(30);
  for (int n = 0; n < 20000; ++n)
    values.push_back(
        std::pow(10.0L, std::ldexp(static_cast<Extended>(random() >> 11), -53) * 60 - 30));
  for (Extended v : values) {
    for (int digits = 0; digits <= 6; ++digits) {
      const Layout want = byDefinition(digits, v);
      const Layout got = SignificantLayout(digits, v);
      // Stops at the first disagreement and prints both layouts with the value and the digit
      // count.
      ASSERT_TRUE(got.width == want.width && got.decimals == want.decimals)
          << static_cast<double>(v) << " with " << digits << " digits: " << got.width << "/"
          << got.decimals << " instead of " << want.width << "/" << want.decimals;
    }
  }
}

// FormatSig follows the three-digit layouts above, so 12.3456 gets 2 decimals. An offset of 5 adds
// two decimals after the trailing zeros are dropped, so 1.5 becomes "1.500".
TEST(FormatSig, SignificantDigits) {
  struct Case {
    const char* name;
    NumberFormat nf;
    Extended value;
    std::string want;
  };
  const Case cases[] = {
      {"one millionth", Fmt(), 1e-6L, "0"},
      {"zero", Fmt(), 0, "0"},
      {"half", Fmt(), 0.5L, "0.5"},
      {"trailing zeros dropped", Fmt(), 1.5L, "1.5"},
      {"whole number", Fmt(), 3, "3"},
      {"two places", Fmt(), 12.3456L, "12.35"},
      {"one place", Fmt(), 123.456L, "123.5"},
      {"no places from four digits", Fmt(), 2345.6L, "2346"},
      {"negative", Fmt(), -12.3456L, "-12.35"},
      {"small", Fmt(), 0.001234L, "0.00123"},
      {"hundred", Fmt(), 100, "100"},
      {"decimals offset applies", Fmt(5), 1.5L, "1.500"},
      {"decimal comma", Fmt(3, 2), 2.5L, "2,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatSig(c.nf, c.value), c.want);
  }
  EXPECT_EQ(FormatSigN(Fmt(), 1, 12.3456L), "12.3");
  EXPECT_EQ(FormatSigN(Fmt(), 1, 1e-6L), "0");
  // Six decimals, the same as the six-digit layout of this value in the layout table.
  EXPECT_EQ(FormatSigLong(Fmt(), 1.23456789L), "1.234568");
}

// FormatDec always prints its given decimals. FormatSigned gives an empty text for zero and
// otherwise always writes a sign.
TEST(FormatDecAndSigned, DeviationTexts) {
  struct Case {
    const char* name;
    std::string got;
    std::string want;
  };
  const NumberFormat nf = Fmt();
  const Case cases[] = {
      {"dec", FormatDec(nf, 2, 123.456L), "123.46"},
      {"dec of zero", FormatDec(nf, 3, 0), "0.000"},
      {"dec below one", FormatDec(nf, 3, 0.0126L), "0.013"},
      {"signed zero is empty", FormatSigned(nf, 3, 0), ""},
      {"signed positive", FormatSigned(nf, 3, 0.0126L), "+0.013"},
      {"signed negative", FormatSigned(nf, 3, -0.0126L), "-0.013"},
      {"signed with integer places", FormatSigned(nf, 2, 12.5L), "+12.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

// Designations: fixed notation without trailing zeros, and never "-0".
TEST(FormatTrimmed, DropsTrailingZerosOnly) {
  struct Case {
    const char* name;
    NumberFormat nf;
    int decimals;
    Extended value;
    std::string want;
  };
  // A value that rounds to zero prints as "0" without a sign. A text in exponent form is passed
  // through exactly as FormatFixed gives it.
  const Case cases[] = {
      {"decimals", Fmt(), 3, 50.4L, "50.4"},
      {"a whole number loses its point", Fmt(), 3, 46, "46"},
      {"zeros before the point stay", Fmt(), 3, 100, "100"},
      {"no decimals", Fmt(), 0, 42.4L, "42"},
      {"decimal comma", Fmt(3, 2), 3, 2.5L, "2,5"},
      {"a small negative value rounded away", Fmt(), 3, -0.0004L, "0"},
      {"exponent form as it is", Fmt(), 3, 1e61L, FormatFixed(Fmt(), 0, 3, 1e61L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatTrimmed(c.nf, c.decimals, c.value), c.want);
  }
}

// The zero-padded width includes the minus sign, so -5 in width 3 is "-05". The smallest 64-bit
// value comes out whole and correctly signed.
TEST(IntegerTexts, Padding) {
  EXPECT_EQ(IntToText(-12), "-12");
  EXPECT_EQ(IntZeroPad(7, 3), "007");
  EXPECT_EQ(IntZeroPad(-5, 3), "-05");
  EXPECT_EQ(IntZeroPad(1234, 2), "1234");
  EXPECT_EQ(IntZeroPad(std::numeric_limits<std::int64_t>::min(), 3), "-9223372036854775808");
  EXPECT_EQ(IntBlankPad(7, 3), "  7");
  EXPECT_EQ(IntBlankPad(-7, 3), " -7");
}

// Either mark is accepted once, with an optional exponent, sign and surrounding blanks. Trailing
// letters, a second mark, inf, nan and an overflowing exponent are refused, while an underflowing
// one reads as zero. ParseNumber gives 0 wherever TryParseNumber refuses, so a 0 from it does not
// tell failure from a true zero.
TEST(ParseNumber, AcceptsBothMarksAndRejectsJunk) {
  struct Case {
    const char* text;
    std::optional<Extended> want;
  };
  const Case cases[] = {
      {"2,5", 2.5L},
      {"2.5", 2.5L},
      {" 3 ", 3},
      {"-0,25", -0.25L},
      {"1e3", 1000},
      {"1,5e3", 1500},
      {".5", 0.5L},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"1,2,3", std::nullopt},
      {"2.5mm", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e5000", std::nullopt},  // beyond the largest long double
      {"1e999", 1e999L},         // within it (the calculation's ranges refuse it)
      {"1e-5000", 0},            // below the smallest: zero, as any reader has it
      {"+2.5", 2.5L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryParseNumber(c.text), c.want);
    EXPECT_EQ(ParseNumber(c.text), c.want.value_or(0));
  }
}

// 99999999999 is refused although it fits the 64-bit result type, so the accepted range is
// narrower than that type. A lone sign and a decimal point are refused too.
TEST(ParseInt, PlainIntegersOnly) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> want;
  };
  const Case cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+3", 3},
      {" 12 ", 12},
      {"2.5", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryParseInt(c.text), c.want);
    EXPECT_EQ(ParseInt(c.text), c.want.value_or(0));
  }
}

// Fixed notation written without the C library: hand-checked texts where rounding is delicate.
TEST(NumberText, FixedNotationRoundsTheExactValue) {
  struct Case {
    const char* name;
    Extended value;
    int decimals;
    const char* want;
  };
  // Ties are judged on the exact stored value: 0.125 is exact and rounds to even, while 2.675 is
  // stored a little low and rounds down. The two whole-number cases lie on either side of 2^64.
  const Case cases[] = {
      {"tie rounds to even, down", 0.125L, 2, "0.12"},
      {"tie rounds to even, up", 0.375L, 2, "0.38"},
      {"whole tie down", 2.5L, 0, "2"},
      {"whole tie up", 3.5L, 0, "4"},
      {"just above a tie", 0.125L + 1e-18L, 2, "0.13"},
      {"0.1 is a little more than 0.1", 0.1L, 19, "0.1000000000000000000"},
      {"2.675 is a little less", 2.675L, 2, "2.67"},
      {"negative rounding to zero keeps its sign", -0.001L, 2, "-0.00"},
      {"negative zero", -0.0L, 1, "-0.0"},
      {"zero", 0.0L, 3, "0.000"},
      {"leading zeros of the decimals", 0.05L, 3, "0.050"},
      {"carry into a new digit", 9.9996L, 3, "10.000"},
      {"largest whole number of the fast way", 18446744073709551615.0L, 0, "18446744073709551615"},
      {"beyond it", 18446744073709551616.0L, 1, "18446744073709551616.0"},
      {"smallest normal numbers", 1e-4930L, 2, "0.00"},
      {"more decimals than the fast way takes", 1.5L, 25, "1.5000000000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumberText(c.value, std::chars_format::fixed, c.decimals), c.want);
  }
}

// The same texts as std::to_chars for numbers over the whole range the program prints.
TEST(NumberText, FixedNotationAgreesWithToChars) {
  std::mt19937_64 random(5482);
  // std::to_chars reports an error if the text does not fit, and the assertion after the call
  // catches that.
  char want[6000];
  for (int n = 0; n < 50000; ++n) {
    const int decimals = static_cast<int>(random() % 21);
    Extended value = 0;
    if (n % 2 == 0) {
      // any significand, magnitudes from 2^-70 to 2^70
      const auto exponent = static_cast<int>(random() % 141) - 70 - 63;
      value = std::ldexp(static_cast<Extended>(random() | (1ULL << 63)), exponent);
    } else {
      // numbers as typed: a few decimal places, where halves and near-halves are common
      value = static_cast<Extended>(static_cast<std::int64_t>(random() % 2000000) - 1000000) /
              std::pow(10.0L, static_cast<int>(random() % 8));
    }
    // Half of all values are negated.
    if (random() % 2 == 0) value = -value;
    const auto [end, ec] =
        std::to_chars(want, want + sizeof want, value, std::chars_format::fixed, decimals);
    ASSERT_EQ(ec, std::errc());
    ASSERT_EQ(NumberText(value, std::chars_format::fixed, decimals), std::string(want, end))
        << static_cast<double>(value) << " with " << decimals << " decimals";
  }
}

TEST(NumberText, TheSameInALocaleWithDecimalCommas) {
  // Qt sets the process locale from the desktop; a German one writes decimal commas.
  const auto error = test::PrepareCommaLocale();
  ASSERT_FALSE(error.has_value()) << *error;
  ASSERT_NE(std::setlocale(LC_ALL, test::kCommaLocale), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");  // the test bites
  // A default format, so any decimal comma would have to come from the process locale.
  const NumberFormat nf;
  EXPECT_EQ(FormatFixed(nf, 0, 7, 25.5L), "25.5000000");
  EXPECT_EQ(FormatSig(nf, 1234.56L), "1235");
  EXPECT_EQ(FormatFixed(nf, 0, 3, 1e61L), "1.000e+61");
  EXPECT_EQ(TryParseNumber("25.5"), 25.5L);
  EXPECT_EQ(TryParseNumber("25,5"), 25.5L);
  EXPECT_EQ(TryParseNumber("-1.5e3"), -1500);
  EXPECT_EQ(TryParseInt("-42"), -42);
  // Restores the C locale so that later tests format and parse as before.
  std::setlocale(LC_ALL, "C");
}

// 25.4 mm make one inch. In inch mode a length has one place fewer before the point and one
// decimal more, but width 1 stays 1. FormatLengthFull keeps up to three decimals with the default
// offset and four with offset 4. Trailing zeros and a sign-only zero are dropped.
TEST(Units, FormattersConvertInInchMode) {
  struct Case {
    const char* name;
    std::string got;
    std::string want;
  };
  const NumberFormat mm = Fmt();
  const NumberFormat in = Inch();
  const Case cases[] = {
      {"length", FormatLength(mm, 5, 2, 12.3456L), "   12.35"},
      {"length in inch: one place less, one decimal more", FormatLength(in, 5, 2, 25.4L),
       "   1.000"},
      {"length in inch keeps width 1", FormatLength(in, 1, 2, 25.4L), "1.000"},
      {"stress", FormatStress(mm, 4, 1, 100), " 100.0"},
      {"stress in psi", FormatStress(in, 4, 1, 100), " 14504"},
      {"torque", FormatTorque(mm, 4, 1, 100), " 100.0"},
      {"torque in lbfin", FormatTorque(in, 4, 1, 100), "  885"},
      {"length sig", FormatLengthSig(mm, 12.3456L), "12.35"},
      {"length sig in inch", FormatLengthSig(in, 25.4L), "1.0000"},
      {"length sig long", FormatLengthSigLong(mm, 1.23456789L), "1.234568"},
      {"length sig long in inch", FormatLengthSigLong(in, 50.8L), "2.0000"},
      {"length dec", FormatLengthDec(mm, 2, 12.3456L), "12.35"},
      {"length dec in inch", FormatLengthDec(in, 2, 25.4L), "1.000"},
      {"length dec fine", FormatLengthDecFine(mm, 2, 12.3456L), "12.35"},
      {"length dec fine in inch", FormatLengthDecFine(in, 2, 25.4L), "1.0000"},
      // a drawing's lengths keep every decimal they have, up to the micrometre
      {"length full: 118.25 keeps its two decimals", FormatLengthFull(mm, 118.25L), "118.25"},
      {"length full: 12.125", FormatLengthFull(mm, 12.125L), "12.125"},
      {"length full: a whole number has no point", FormatLengthFull(mm, 112), "112"},
      {"length full: rounded to the micrometre", FormatLengthFull(mm, 49.56189488L), "49.562"},
      {"length full: 0.1 + 0.2 is 0.3", FormatLengthFull(mm, 0.1L + 0.2L), "0.3"},
      {"length full: negative", FormatLengthFull(mm, -0.1L), "-0.1"},
      {"length full: below half a micrometre is 0", FormatLengthFull(mm, -0.0004L), "0"},
      {"length full with the decimal comma", FormatLengthFull(Fmt(3, 2), 118.25L), "118,25"},
      {"length full with one decimal more configured", FormatLengthFull(Fmt(4), 1.0625L), "1.0625"},
      {"length full in inch", FormatLengthFull(in, 25.4L * 1.25L), "1.25"},
      {"stress sig", FormatStressSig(mm, 100), "100"},
      {"stress sig in psi", FormatStressSig(in, 100), "14504"},
      {"torque sig", FormatTorqueSig(mm, 100), "100"},
      {"torque sig in lbfin", FormatTorqueSig(in, 100), "885"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

// The parsers invert the formatters: one inch reads as 25.4 mm, and 145.037 psi reads as about 1
// MPa. Text that does not parse, such as "x", gives zero.
TEST(Units, ParsersConvertBack) {
  EXPECT_EQ(ParseLength(Fmt(), "2,5"), 2.5L);
  EXPECT_EQ(ParseLength(Inch(), "1"), 25.4L);
  EXPECT_NEAR(static_cast<double>(ParseStress(Inch(), "145.037")), 1.0, 1e-15);
  EXPECT_EQ(ParseStress(Fmt(), "145.037"), 145.037L);
  EXPECT_EQ(ParseTorque(Inch(), "1"), kNmPerLbfin);
  EXPECT_EQ(ParseTorque(Inch(), "x"), 0);
}

// Inch mode switches every unit. ASCII mode replaces only the micro and degree signs with plain
// letters.
TEST(Units, Labels) {
  struct Case {
    int inch;
    int ascii;
    const char* length;
    const char* stress;
    const char* torque;
    const char* micro;
    const char* angle;
  };
  const Case cases[] = {
      {0, 0, "mm", "MPa", "Nm", "µm", "°"},
      {0, 1, "mm", "MPa", "Nm", "um", "deg"},
      {1, 0, "in", "psi", "lbfin", "µin", "°"},
      {1, 1, "in", "psi", "lbfin", "uin", "deg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.inch) + std::to_string(c.ascii));
    NumberFormat nf;
    nf.inchUnits = c.inch;
    nf.asciiMode = c.ascii;
    EXPECT_EQ(LengthUnit(nf), c.length);
    EXPECT_EQ(StressUnit(nf), c.stress);
    EXPECT_EQ(TorqueUnit(nf), c.torque);
    EXPECT_EQ(MicroUnit(nf), c.micro);
    EXPECT_EQ(AngleUnit(nf), c.angle);
  }
}

// Codes 1 to 4 select day-dot, month-first, year-first and day-first orders. The shown codes 7 and
// 0 fall back to year-first. The hour is not padded, but the minutes always take two digits.
TEST(DateAndTime, ByDateCode) {
  const base::DateTime t{2026, 3, 5, 9, 5, 0};
  struct Case {
    int code;
    const char* want;
  };
  const Case cases[] = {
      {1, "05.03.2026"}, {2, "03/05/2026"}, {3, "2026/03/05"},
      {4, "05/03/2026"}, {7, "2026/03/05"}, {0, "2026/03/05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    NumberFormat nf;
    nf.dateCode = c.code;
    EXPECT_EQ(DateText(nf, t), c.want);
  }
  EXPECT_EQ(TimeText(t), "9:05");
  EXPECT_EQ(TimeText({2026, 12, 10, 10, 30, 0}), "10:30");
  EXPECT_EQ(TimeText({2026, 12, 10, 0, 0, 0}), "0:00");
}

}  // namespace
}  // namespace kv40::base
