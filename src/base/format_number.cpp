// Fixed and significant-digit number texts, and reading numbers back.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "base/format.h"

#include "base/check.h"
#include "base/text.h"

namespace kv40::base {
namespace {

// 10^0 .. 10^19, each exact in 64 bits.
constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// Plain decimal syntax only: sign, digits, optional point and digits, optional exponent.
bool IsDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9')
    ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
      ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
      ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// Where the leading digit of a plain decimal number lies (0 for 1..9.99, -1 for 0.1..0.99);
// only its sign matters: it tells an underflow from an overflow. Saturates far out.
long long DecimalExponent(std::string_view s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  long long e = -1;
  bool leading = true;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (s[i] != '0') leading = false;
    if (!leading) ++e;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; leading && i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      if (s[i] != '0') leading = false;
      --e;
    }
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
      ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long long x = 0;
    for (; i < s.size(); ++i)
      x = std::min(x * 10 + (s[i] - '0'), 1'000'000'000LL);
    e += negative ? -x : x;
  }
  return e;
}

// The fixed text of value with `decimals` decimals, exactly rounded (to nearest, ties to even,
// as printf and to_chars round), written into out; nullopt leaves the case to to_chars: a
// value of 2^64 or more, one below 2^-64 (other than zero), more than 19 decimals. Reads the
// 64-bit significand of the x87 extended format: value = significand * 2^-shift.
std::optional<std::size_t> ExactFixed(Extended value, int decimals, char* out, std::size_t room) {
  if constexpr (std::numeric_limits<Extended>::digits != 64 ||
                std::numeric_limits<Extended>::max_exponent != 16384 ||
                std::endian::native != std::endian::little) {
    return std::nullopt;
  } else {
    if (decimals > 19 || room < 48) return std::nullopt;
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + sizeof significand,
                sizeof signExponent);
    const int biased = signExponent & 0x7fff;
    if (biased == 0x7fff) return std::nullopt;  // infinite or not a number
    const bool negative = (signExponent & 0x8000) != 0;
    // GCC and clang on x86-64, where this format lives; __extension__ keeps -Wpedantic quiet
    __extension__ typedef unsigned __int128 U128;
    U128 q = 0;
    if (significand != 0) {
      const int shift = 16383 + 63 - (biased == 0 ? 1 : biased);
      if (shift < 0 || shift > 127) return std::nullopt;
      const U128 scaled = static_cast<U128>(significand) * kPow10[decimals];
      q = scaled >> shift;
      if (shift > 0) {
        const U128 rest = scaled - (q << shift);
        const U128 half = static_cast<U128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
      }
    }
    // the digits of q, last first; at least decimals + 1 of them
    char digits[48];
    int count = 0;
    while (q > std::numeric_limits<std::uint64_t>::max()) {
      const U128 next = q / 10;
      digits[count++] = static_cast<char>('0' + static_cast<int>(q - next * 10));
      q = next;
    }
    for (auto low = static_cast<std::uint64_t>(q); low != 0 || count <= decimals; low /= 10) {
      digits[count++] = static_cast<char>('0' + static_cast<int>(low % 10));
    }
    std::size_t n = 0;
    if (negative) out[n++] = '-';
    for (int i = count - 1; i >= 0; --i) {
      if (i == decimals - 1) out[n++] = '.';
      out[n++] = digits[i];
    }
    return n;
  }
}

// 10^0 .. 10^27, each exact in the 64-bit significand.
constexpr Extended kExactPow10[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                      1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                      1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                      1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// pow(10, k), from the table where the power is exact (pow gives the same there).
Extended Pow10(int k) {
  if (k >= 0 && k <= 27) return kExactPow10[k];
  return std::pow(10.0L, k);
}

// trunc(log10 m), one less where log10 m < 0 (so also for 0.1, 0.01, ...), with the standard
// library's logarithm; without it where m is more than 1e-15 away from a power of ten, for
// then no rounding of the logarithm can reach the next whole number.
int SignificantExponent(Extended m) {
  constexpr Extended kMargin = 1e-15L;
  if (m >= 1 && m < kExactPow10[27]) {
    int k = 0;
    while (m >= kExactPow10[k + 1])
      ++k;
    if (m > kExactPow10[k] * (1 + kMargin) && m < kExactPow10[k + 1] * (1 - kMargin)) return k;
  } else if (m < 1 && m >= 1e-26L) {
    int j = 1;
    while (m * kExactPow10[j] < 1)
      ++j;
    // m * 10^j, rounded once, lies in [1, 10): log10 m in [-j, 1 - j)
    const Extended t = m * kExactPow10[j];
    if (t > 1 + kMargin && t < 10 * (1 - kMargin)) return -j;
  }
  const Extended lg = std::log10(m);
  const int e = static_cast<int>(std::trunc(lg));
  return lg < 0 ? e - 1 : e;
}

}  // namespace

NumberChars::NumberChars(Extended value, std::chars_format form, int decimals) {
  decimals = std::max(decimals, 0);
  if (form == std::chars_format::fixed) {
    if (const auto n = ExactFixed(value, decimals, chars_, kCapacity)) {
      size_ = *n;
      return;
    }
  }
  const auto [end, ec] = std::to_chars(chars_, chars_ + kCapacity, value, form, decimals);
  if (ec == std::errc()) {
    size_ = static_cast<std::size_t>(end - chars_);
    return;
  }
  // Fixed notation of the largest long double has about 4 950 characters before the point.
  heap_.resize(static_cast<std::size_t>(5000 + decimals));
  const auto [heapEnd, heapEc] =
      std::to_chars(heap_.data(), heap_.data() + heap_.size(), value, form, decimals);
  KV40_CHECK(heapEc == std::errc());
  heap_.resize(static_cast<std::size_t>(heapEnd - heap_.data()));
}

std::string NumberText(Extended value, std::chars_format form, int decimals) {
  return std::string(NumberChars(value, form, decimals).view());
}

std::string FormatFixed(const NumberFormat& nf, int width, int decimals, Extended value) {
  if (nf.decimalsOffset != 3) {
    decimals = std::clamp(decimals + nf.decimalsOffset - 3, 0, 10);
  }
  if (decimals < 0) decimals = 0;
  if (std::fabs(value) < 1e-8L || std::isnan(value)) value = 0;
  std::optional<NumberChars> chars;
  std::string_view number;
  if (std::isinf(value)) {
    number = value < 0 ? "-Inf" : "Inf";
  } else {
    // keep absurd values readable: exponent form from 1e60 on
    chars.emplace(
        value, std::fabs(value) >= 1e60L ? std::chars_format::scientific : std::chars_format::fixed,
        decimals);
    number = chars->view();
  }
  const int total = decimals <= 0 ? width : width + decimals + 1;
  const std::size_t pad =
      static_cast<int>(number.size()) < total ? static_cast<std::size_t>(total) - number.size() : 0;
  std::string text;
  text.reserve(pad + number.size());
  text.append(pad, ' ').append(number);
  if (nf.decimalSeparator == 2) {
    for (char& ch : text) {
      if (ch == '.') ch = ',';
    }
  }
  return text;
}

Layout SignificantLayout(int digits, Extended value) {
  Extended magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(magnitude)) magnitude = 0.5L;
  const int e = SignificantExponent(magnitude);

  Layout layout;
  long double scaled = 0;
  if (e >= digits) {
    layout.width = e + 1;
    layout.decimals = 0;
    return layout;
  }
  if (e < 0) {
    layout.width = 0;
    const int d = digits - e;
    layout.decimals = d - 1;
    scaled = std::fabs(value) * Pow10(d);
  } else {
    layout.width = e + 1;
    layout.decimals = digits - e;
    scaled = std::fabs(value) * Pow10(digits - e + 1);
  }
  if (!std::isfinite(scaled) || scaled > 9e18L) return layout;
  long long n = std::llrint(scaled);
  // Strip trailing zeros: each zero in the last place drops one decimal.
  while (n != 0) {
    n /= 10;
    if (n % 10 == 0 && n != 0) {
      layout.decimals -= 1;
    } else {
      break;
    }
  }
  if (layout.decimals < 0) layout.decimals = 0;
  return layout;
}

std::string FormatSig(const NumberFormat& nf, Extended value) {
  if (std::fabs(value) < 1e-5L) return "0";
  const Layout l = SignificantLayout(3, value);
  return FormatFixed(nf, l.width, l.decimals, value);
}

std::string FormatSigN(const NumberFormat& nf, int n, Extended value) {
  if (std::fabs(value) < 1e-5L) return "0";
  const Layout l = SignificantLayout(3 - n, value);
  return FormatFixed(nf, l.width, l.decimals, value);
}

std::string FormatSigLong(const NumberFormat& nf, Extended value) {
  return FormatSigN(nf, -3, value);
}

std::string FormatDec(const NumberFormat& nf, int decimals, Extended value) {
  return FormatFixed(nf, SignificantLayout(3, value).width, decimals, value);
}

std::string FormatTrimmed(const NumberFormat& nf, int decimals, Extended value) {
  std::string text = FormatFixed(nf, 0, decimals, value);
  // one pass by hand: find_first_of with a set of characters calls memchr for each character
  std::size_t point = std::string::npos;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char ch = text[k];
    if (ch == 'e' || ch == 'E') return text;
    if ((ch == '.' || ch == ',') && point == std::string::npos) point = k;
  }
  if (point == std::string::npos) return text;
  const std::size_t last = text.find_last_not_of('0');
  text.erase(last == point ? point : last + 1);
  if (text == "-0") text = "0";  // a small negative value rounded away
  return text;
}

std::string FormatSigned(const NumberFormat& nf, int decimals, Extended value) {
  if (std::fabs(value) < 1e-8L) return {};
  std::string text = FormatDec(nf, decimals, value);
  if (value <= 0) return text;
  const std::size_t digits = std::min(text.find_first_not_of(' '), text.size());
  return text.substr(0, digits) + '+' + text.substr(digits);
}

std::string IntToText(std::int64_t n) {
  return std::to_string(n);
}

std::string IntZeroPad(std::int64_t n, int width) {
  // the magnitude in unsigned arithmetic, so that the most negative number has one too
  const std::uint64_t magnitude =
      n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  const int signWidth = n < 0 ? 1 : 0;
  if (static_cast<int>(digits.size()) + signWidth < width) {
    digits.insert(0, static_cast<std::size_t>(width - signWidth) - digits.size(), '0');
  }
  return n < 0 ? "-" + digits : digits;
}

std::string IntBlankPad(std::int64_t n, int width) {
  std::string text = std::to_string(n);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

std::optional<Extended> TryParseNumber(std::string_view text) {
  std::string s = Trim(text);
  if (const auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';
  if (!IsDecimalNumber(s)) return std::nullopt;
  // from_chars reads independently of the process locale but takes no "+"
  const std::size_t start = s[0] == '+' ? 1 : 0;
  Extended v = 0;
  const auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) {
    if (DecimalExponent(s) >= 0) return std::nullopt;  // beyond the largest number
    return s[0] == '-' ? -0.0L : 0.0L;                 // below the smallest: zero
  }
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> TryParseInt(std::string_view text) {
  const std::string s = Trim(text);
  const std::size_t start = (!s.empty() && s[0] == '+') ? 1 : 0;
  if (start < s.size() && s[start] == '-' && start > 0) return std::nullopt;
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || start == s.size()) return std::nullopt;
  return v;
}

Extended ParseNumber(std::string_view text) {
  return TryParseNumber(text).value_or(0);
}

std::int64_t ParseInt(std::string_view text) {
  return TryParseInt(text).value_or(0);
}

}  // namespace kv40::base
