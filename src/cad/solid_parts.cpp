// The parts of the 3D model and the flank clearance expected between them.
#include "cad/solid_parts.h"

#include <cmath>

#include "calc/checks.h"

namespace kv40::cad {
namespace {

constexpr Extended kHubRingFactor = 1.5L;  // outer diameter / dB, as the hub view draws it

SolidPart Part(const model::SpecState& s, int i) {
  SolidPart p;
  const calc::ToothGear g = calc::MakeToothGear(s, i, s.xem[i]);
  p.section = calc::MakeToothSection(g);
  const Extended b = s.b[i];
  p.z0 = -b / 2;
  p.z1 = b / 2;
  if (i == 1) {
    p.name = "Welle";
    p.red = 0.62, p.green = 0.67, p.blue = 0.74;
  } else {
    p.name = "Nabe";
    p.red = 0.85, p.green = 0.56, p.blue = 0.26;
    p.outerRadius = kHubRingFactor * s.dB / 2;
    // a space of the hub, not a tooth, faces the shaft's tooth on the y axis
    if (p.section.teeth > 0) p.rotation = calc::kPi / p.section.teeth;
  }
  return p;
}

std::string Refusal(const model::SpecState& s, const SolidPart& p, int i) {
  if (!p.section.ok()) return p.section.failure;
  if (!(s.b[i] > 0) || !std::isfinite(s.b[i])) return "Fatal  : b" + std::to_string(i) + " = 0 !";
  if (i == 2 && !(p.outerRadius > p.section.rootRadius)) return "Fatal  : dB zu klein !";
  return {};
}

}  // namespace

SolidPlan PlanSolids(const model::SpecState& s, SolidChoice choice) {
  SolidPlan plan;
  for (int i = 1; i <= 2; ++i) {
    if ((static_cast<int>(choice) & i) == 0) continue;
    plan.parts.push_back(Part(s, i));
    plan.failure = Refusal(s, plan.parts.back(), i);
    if (!plan.ok()) {
      plan.parts.clear();
      return plan;
    }
  }
  plan.fitCheck = choice == SolidChoice::Both;
  // The shaft's tooth and the hub's tooth are sne thick on the common reference circle; what
  // is left of the pitch is the play, split evenly between both flanks when centred.
  const Extended jt = calc::kPi * s.mn - calc::DrawingValuesOf(s, 1, s.xem[1]).sne -
                      calc::DrawingValuesOf(s, 2, s.xem[2]).sne;
  plan.flankGap = jt * std::cos(s.alphat) / 2;
  return plan;
}

}  // namespace kv40::cad
