// Input range checks and the check that every number of a calculated state is finite.
#include "calc/input_ranges.h"

#include <cmath>
#include <limits>

#include "base/format.h"
#include "calc/findings.h"
#include "calc/math.h"
#include "model/spec_fields.h"

namespace kv40::calc {
namespace {

bool Representable(Extended v) {
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<double>::max();
}

// Visits the fields of the state and keeps the name of the first number that is not
// representable; texts, counts and flags are passed over.
class NonFiniteFinder {
 public:
  template <class T>
  void operator()(const char* name, const T& value) {
    if (found_.empty() && !AllRepresentable(value)) found_ = name;
  }
  std::string Take() { return std::move(found_); }

 private:
  static bool AllRepresentable(Extended v) { return Representable(v); }
  template <class T, int N>
  static bool AllRepresentable(const Array1<T, N>& a) {
    for (int i = 1; i <= N; ++i) {
      if (!AllRepresentable(a[i])) return false;
    }
    return true;
  }
  template <class T>
  static bool AllRepresentable(const T&) {
    return true;
  }

  std::string found_;
};

// The sum of the magnitudes of every number of the state: at most the largest double when
// every number is representable (a sum past it, from several large numbers, only sends the
// check the slow way). Not a number and infinity carry through.
struct MagnitudeSum {
  Extended sum = 0;
  void operator()(const char*, Extended v) { sum += std::fabs(v); }
  template <class T, int N>
  void operator()(const char*, const Array1<T, N>& a) {
    for (int i = 1; i <= N; ++i)
      (*this)(nullptr, a[i]);
  }
  template <class T>
  void operator()(const char*, const T&) {}
};

// A limit in whole micrometres towards the inside of the range, never below 0; a limit a
// rounding error below a whole micrometre (1.1 mm computed as 1.0999...) is that micrometre.
Extended MicrometresDown(Extended mm) {
  return mm > 0 ? std::floor(mm * 1000 + 1e-6L) / 1000 : 0;
}

}  // namespace

InputRange RootRadiusRange(const model::SpecState& s, int part) {
  // the block's tools have 30 degrees: tan 30 and cos 30 / (1 - sin 30) = sqrt 3
  constexpr Extended kTan30 = 0.577350269189625764509148780501957456L;
  constexpr Extended kSqrt3 = 1.732050807568877293527446341505872367L;
  const Extended mn = s.mn5482 > 0 ? s.mn5482 : s.mn;
  const Extended zm = s.z5482 * mn;
  // the addendum of the tool that cuts this part's root
  const Extended addendum = part == 1 ? (zm - s.d4) / 2 + s.xm : (s.d1 - zm) / 2 - s.xm;
  const Extended halfTip = kPi * mn / 4 - addendum * kTan30;
  return {0, MicrometresDown(halfTip * kSqrt3), ""};
}

bool RoundingLimitsApply(const model::SpecState& s) {
  const Extended mn = s.mn5482 > 0 ? s.mn5482 : s.mn;
  return InRange(kModuleRange, mn) && std::fabs(s.xm / mn) <= kMaxProfileShift;
}

InputRange TipChamferRange(const model::SpecState& s) {
  return {0, MicrometresDown((s.d1 - s.d2) / 4), ""};
}

std::string RangeText(const InputRange& r) {
  if (r.text != nullptr && r.text[0] != '\0') return r.text;
  const auto number = [](Extended v) {
    std::string t = base::NumberText(v, std::chars_format::fixed, 3);
    while (t.find('.') != std::string::npos && (t.back() == '0' || t.back() == '.'))
      t.pop_back();
    return t;
  };
  return number(r.lower) + ".." + number(r.upper);
}

bool RefuseRange(model::MessageLog& log, std::string_view name, const InputRange& r) {
  std::string text = "Fatal  : ";
  text += name;
  text += " nicht in ";
  text += RangeText(r);
  text += " !";
  RecordFatal(log, text);
  return false;
}

std::string FirstNonFiniteField(const model::SpecState& s) {
  // one quick pass over the numbers; names are looked for only when one is bad
  MagnitudeSum all;
  model::VisitSpecFields(s, all);
  if (all.sum <= std::numeric_limits<double>::max()) return {};
  NonFiniteFinder finder;
  model::VisitSpecFields(s, finder);
  return finder.Take();
}

void CheckFiniteResults(model::SpecState& s) {
  const std::string name = FirstNonFiniteField(s);
  if (!name.empty()) RecordFatal(s.log, std::string(kNotFinitePrefix) + name);
}

}  // namespace kv40::calc
