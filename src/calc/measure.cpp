// Span and ball/pin dimensions of shaft and hub, and the measuring proposals.
#include "calc/measure.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/checks.h"
#include "calc/findings.h"
#include "calc/math.h"

namespace kv40::calc {
namespace {

int SignOf(int z) {
  return z >= 0 ? 1 : -1;
}

// Diameter through the ball centres -> dimension over the balls (across a tooth space for
// an odd number of teeth).
Extended OverBalls(int z, Extended dM, Extended dm) {
  if (IsEven(z)) return dM + dm;
  return std::cos(kPi / (2 * static_cast<Extended>(z))) * dM + dm;
}

// The angle functions of the state's pressure and helix angles, and of its base helix angle.
struct Angles {
  AngleFunctions f;
  Extended cosBb = 1;
};

Angles AnglesOf(model::SpecState& s) {
  return {AngleFunctionsOf(s.log, s.alphaRad, s.betaRad, s.alphat), Cos(s.betab)};
}

Extended SpanWith(model::SpecState& s, const Angles& a, int i, Extended xe) {
  auto& log = s.log;
  const AngleFunctions& g = a.f;
  const Extended dx = s.d[i] + 2 * s.mn * s.x[i];  // nominal profile shift, not xe
  const Extended betaX = ArcTan(g.tanB * dx / s.d[i]);
  const Extended alphaX =
      ArcCosMsg(log, "Fatal  : Zahnweite !", g.cosA * (s.d[i] / dx) * g.cosB / Cos(betaX));
  CheckArcCos(log, "Fatal  : Zahnweite !", g.cosAt / (1 + g.cosB * 2 * xe / s.z[i]));
  if (s.k[i] == 0) {
    const Extended zi = g.invAt * s.z[i] / g.invA;
    s.k[i] = TruncToInt(zi * alphaX / kPi + 1);
  }
  return g.cosA * s.mn * (g.invAt * s.z[i] + (s.k[i] - 0.5L * SignOf(s.z[i])) * kPi) +
         g.sinA * 2 * xe * s.mn;
}

// The pressure angle at the ball centres of part i (1 shaft, 2 hub). Without one the ball
// touches no flank (far too large or too small for the tooth space): no dimension over balls
// can be given, and the calculation ends.
std::optional<Extended> BallCentreAngle(model::MessageLog& log, Extended invAlphaM, int i) {
  const std::optional<Extended> alphaM = TryArcInv(log, invAlphaM);
  if (!alphaM) RecordPart(log, "Fatal  : MdR ArcInv !  (", i, ")");
  return alphaM;
}

// The ball dimension of part i at the generating profile shift xe. A ball whose centre would
// lie below the base circle has no dimension: with a field named, that result is declared
// invalid.
Extended BallWith(model::SpecState& s, const Angles& a, int i, Extended xe,
                  const char* field = nullptr) {
  auto& log = s.log;
  const AngleFunctions& g = a.f;
  const Extended eta = (kPi - 4 * xe * g.tanA) / 2 / s.z[i];
  const auto alphaM = BallCentreAngle(log, s.DM[i] / s.db[i] / a.cosBb - (eta - g.invAt), i);
  if (!alphaM) return 0;
  if (*alphaM < 0) {
    const std::string message = "Fehler : Dm ball !  (" + base::IntToText(i) + ")";
    if (field != nullptr) {
      model::MarkInvalid(log, field, i, message);
    } else {
      model::AddMessage(log, message);
    }
  }
  return OverBalls(s.z[i], s.db[i] / std::cos(*alphaM), s.DM[i]);
}

// The span over k teeth with explicit arguments and the angle functions of alpha and beta.
Extended SpanWithAngles(const AngleFunctions& f, int z, int k, Extended mn, Extended xe) {
  return (z * f.invAt + (k - 0.5L * SignOf(z)) * kPi) * mn * f.cosA + f.sinA * 2 * xe * mn;
}

// The ball dimension with explicit arguments and the angle functions of alpha and beta.
Extended BallWithAngles(model::MessageLog& log, const AngleFunctions& f, int z, Extended mn,
                        Extended xe, Extended dm, bool* belowBase = nullptr) {
  const Extended betaB = ArcTan(f.tanB * f.cosAt);
  const Extended db = mn / f.cosB * z * f.cosAt;
  const Extended eta = (kPi - 4 * xe * f.tanA) / 2 / z;
  const auto alphaM = BallCentreAngle(log, dm / db / Cos(betaB) - (eta - f.invAt), z > 0 ? 1 : 2);
  if (belowBase != nullptr) *belowBase = alphaM && *alphaM < 0;
  if (!alphaM) return 0;
  if (*alphaM < 0) model::AddMessage(log, "Fehler : Dm ball !");
  const Extended dM = db / std::cos(*alphaM);
  if (z == 1 || z == -1) return dM + dm;
  return OverBalls(z, dM, dm);
}

}  // namespace

Extended SpanW(model::SpecState& s, int i, Extended xe) {
  return SpanWith(s, AnglesOf(s), i, xe);
}

Extended SpanWFree(model::MessageLog& log, int z, int k, Extended mn, Extended alpha, Extended beta,
                   Extended xe) {
  return SpanWithAngles(AngleFunctionsOf(log, alpha, beta), z, k, mn, xe);
}

Extended BallDim(model::SpecState& s, int i, Extended xe) {
  return BallWith(s, AnglesOf(s), i, xe);
}

Extended BallDimFree(model::MessageLog& log, int z, Extended mn, Extended alpha, Extended beta,
                     Extended xe, Extended dm, bool* belowBase) {
  return BallWithAngles(log, AngleFunctionsOf(log, alpha, beta), z, mn, xe, dm, belowBase);
}

Extended PinDim(const model::SpecState& s, int i, Extended m) {
  if (!IsEven(s.z[i]) && s.beta > 0) {
    return (m - s.DM[i]) / std::cos(kPi / (2 * static_cast<Extended>(s.z[i]))) + s.DM[i];
  }
  return m;
}

Extended PinDimFree(int z, Extended beta, Extended dm, Extended m) {
  if (z == 1 || z == -1) return m;
  if (!IsEven(z) && beta > 0) {
    return (m - dm) / std::cos(kPi / (2 * static_cast<Extended>(z))) + dm;
  }
  return m;
}

Extended ProposeDM(model::MessageLog& log, const base::NumberFormat& nf, int z, Extended beta,
                   Extended alpha, Extended x, Extended mn) {
  return ProposeDM(log, nf, z, AngleFunctionsOf(log, alpha, beta), x, mn);
}

Extended ProposeDM(model::MessageLog& log, const base::NumberFormat& nf, int z,
                   const AngleFunctions& f, Extended x, Extended mn) {
  const Extended zn = z / PowerMsg(log, "Fehler : DmMess", f.cosB, 3.3L);
  const Extended alpha1 = ArcCosMsg(log, "Fehler : DmMess", f.cosA * zn / (zn + 2 * x));
  Extended d = 0;
  if (z != 0 && alpha1 != 0) {
    const Extended tan1 = std::tan(alpha1);
    const Extended eta = (kPi - 4 * x * f.tanA) * 0.5L / zn + tan1 - f.invA;
    d = f.cosA * zn * mn * (std::tan(eta) - tan1);
  }
  if (!(d > 0) || !std::isfinite(d)) {
    model::AddMessage(log, "Fatal  : Kugelmaß DmMess !");
    return kNoProposal;
  }
  if (nf.inchUnits == 0) return RoundTo(d, 1);
  return InchToMm(RoundTo(MmToInch(d), 3));
}

int ProposeK(model::MessageLog& log, int z, Extended beta, Extended alpha, Extended x,
             Extended mn) {
  return ProposeK(log, z, AngleFunctionsOf(log, alpha, beta), x, mn);
}

int ProposeK(model::MessageLog& log, int z, const AngleFunctions& f, Extended x, Extended mn) {
  if (z == 0) {
    RecordFatal(log, "Fatal  : z = 0 !");
    return 0;
  }
  const Extended d = mn / f.cosB * z;
  const Extended dx = d + 2 * x * mn;
  const Extended betaX = ArcTan(f.tanB * dx / d);
  const Extended alphaX = ArcCosMsg(log, "Fehler : kmess", f.cosA * (d / dx) * f.cosB / Cos(betaX));
  if (alphaX == 0) return 1;
  return TruncToInt(z * f.invAt / f.invA * alphaX / kPi + 1);
}

void CalcMeasurements(model::SpecState& s, const AngleFunctions& f) {
  if (s.log.fatal) return;
  const Angles g{f, Cos(s.betab)};
  for (int i = 1; i <= 2; ++i) {
    s.W[i] = SpanWith(s, g, i, s.x[i]);  // proposes k[i] when it is 0
    s.Wmin[i] = SpanWith(s, g, i, s.xeminM[i]);
    s.Wmax[i] = SpanWith(s, g, i, s.xemaxM[i]);
    const Extended nominal = BallWith(s, g, i, s.x[i], "MdR");
    const Extended lowest = BallWith(s, g, i, s.xeminM[i], "MdRmin");
    const Extended highest = BallWith(s, g, i, s.xemaxM[i], "MdRmax");
    if (s.log.fatal) return;  // a ball that touches no flank
    s.MdRmin[i] = PinDim(s, i, lowest);
    s.MdRmax[i] = PinDim(s, i, highest);
    s.MdR[i] = PinDim(s, i, nominal);
  }
  CheckAccuracy(s);
}

bool CalcSingleMeasurements(model::SpecState& s, const AngleFunctions& f) {
  auto& log = s.log;
  if (log.fatal) return false;
  for (int i = 1; i <= 2; ++i) {
    s.WEmax[i] = SpanWithAngles(f, s.z[i], s.k[i], s.mn, s.xeE[i]);
    if (log.fatal) return false;
    bool belowBase = false;
    const Extended ball = BallWithAngles(log, f, s.z[i], s.mn, s.xeE[i], s.DM[i], &belowBase);
    if (belowBase) model::MarkInvalid(log, "MdREmax", i, "Fehler : Dm ball !");
    s.MdREmax[i] = PinDimFree(s.z[i], s.betaRad, s.DM[i], ball);
    if (log.fatal) return false;
  }
  return true;
}

}  // namespace kv40::calc
