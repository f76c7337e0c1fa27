// Table texts of the production drawing. Hub values are stored negative; the tables show the
// hub's teeth, diameters and dimension over pins as the workshop measures them, positive.
#include "cad/production_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/tolerance.h"

namespace kv40::cad {
namespace {

using base::NumberFormat;
using Row = std::vector<std::string>;

Row MakeRow(std::string label, std::string value, std::string unit) {
  return {std::move(label), std::move(value), std::move(unit)};
}

// Every length as the drawing states it: all its decimals up to the micrometre.
std::string Len(const NumberFormat& nf, Extended mm) {
  return base::FormatLengthFull(nf, mm);
}

std::string Limits(const NumberFormat& nf, Extended max, Extended min) {
  return Len(nf, max) + " / " + Len(nf, min);
}

// The limits of an ISO 286 field on a nominal size, largest first; "—" beyond the ISO table.
std::string IsoLimitsText(const NumberFormat& nf, std::string_view field, Extended size) {
  const calc::IsoLimits l = calc::IsoLimitsOf(field, size);
  if (!l.error.empty()) return "—";
  return Limits(nf, size + l.upper / 1000, size + l.lower / 1000);
}

// A result's row, or "—" and the message when the calculation declared it invalid (without
// the unit: "mm" after a message would read as a measure).
Row CheckedRow(const model::SpecState& s, std::string label, const char* field, int i,
               std::string text, std::string unit) {
  const model::InvalidResult* bad = model::FindInvalid(s.log, field, i);
  if (bad == nullptr) return MakeRow(std::move(label), std::move(text), std::move(unit));
  return MakeRow(std::move(label), model::InvalidText(*bad), "");
}

// The span over k teeth, or the dimension over (shaft) or between (hub) two pins.
void MeasureRows(DrawingTable& t, const model::SpecState& s, const NumberFormat& nf, int i,
                 bool pins) {
  const std::string mm = base::LengthUnit(nf);
  if (!pins) {
    const std::string k = "Zahnweite (k=" + base::IntToText(std::abs(s.k[i])) + ") ";
    t.rows.push_back(MakeRow(k + "W theor.", Len(nf, std::fabs(s.W[i])), mm));
    t.rows.push_back(MakeRow(k + "Wmax", Len(nf, std::fabs(s.Wmax[i])), mm));
    t.rows.push_back(MakeRow(k + "Wmin", Len(nf, std::fabs(s.Wmin[i])), mm));
    return;
  }
  // The limits are those of the largest and the smallest space width (tooth thickness); for
  // the hub the dimension between pins of the largest material is the smaller one, so the
  // upper limit is the larger of the two absolute values. When either limit is invalid, so is
  // the choice between them.
  const Extended a = std::fabs(s.MdRmax[i]);
  const Extended b = std::fabs(s.MdRmin[i]);
  const char* limit = model::FindInvalid(s.log, "MdRmax", i) != nullptr ? "MdRmax" : "MdRmin";
  const std::string m =
      std::string(i == 1 ? "Prüfmaß Me" : "Prüfmaß Mi") + " (DM=" + Len(nf, s.DM[i]) + ") ";
  t.rows.push_back(CheckedRow(s, m + "nom", "MdR", i, Len(nf, std::fabs(s.MdR[i])), mm));
  t.rows.push_back(CheckedRow(s, m + "max", limit, i, Len(nf, std::max(a, b)), mm));
  t.rows.push_back(CheckedRow(s, m + "min", limit, i, Len(nf, std::min(a, b)), mm));
}

// Tip and root diameter rows of the table as they stand on the view: the shaft's tip first,
// the hub's root first; the complete table adds the limits of each.
void DiameterRows(DrawingTable& t, const model::SpecState& s, const NumberFormat& nf, int i,
                  bool complete) {
  const std::string mm = base::LengthUnit(nf);
  const auto tip = [&](const std::string& label, Extended nominal, std::string_view field) {
    t.rows.push_back(
        MakeRow(label, Len(nf, nominal) + (complete ? " " + std::string(field) : ""), mm));
    if (complete) {
      t.rows.push_back(
          MakeRow("Kopfkreisdurchmesser max / min", IsoLimitsText(nf, field, nominal), mm));
    }
  };
  // the root is generated: its limits are those of the tool's infeed at the tooth-thickness
  // limits (the hub's diameters are stored negative)
  const auto root = [&](const std::string& label, Extended nominal) {
    t.rows.push_back(MakeRow(label, Len(nf, nominal), mm));
    if (!complete) return;
    const Extended a = std::fabs(s.df[i]);
    const Extended b = std::fabs(s.dfLim[i]);
    t.rows.push_back(
        MakeRow("Fußkreisdurchmesser max / min", Limits(nf, std::max(a, b), std::min(a, b)), mm));
  };
  if (i == 1) {
    tip("Kopfkreisdurchmesser d3", s.d3, "h11");
    root("Fußkreisdurchmesser d4", s.d4);
  } else {
    root("Fußkreisdurchmesser d1", s.d1);
    tip("Kopfkreisdurchmesser d2", s.d2, "H11");
  }
}

// The tooth thickness of the shaft or the space width of the hub, with its limits in the
// complete table.
void ThicknessRows(DrawingTable& t, const model::SpecState& s, const NumberFormat& nf, int i,
                   bool complete) {
  const std::string mm = base::LengthUnit(nf);
  const Extended cb = std::cos(s.betaRad);
  if (i == 1) {
    t.rows.push_back(MakeRow("Normalzahndicke sw", Len(nf, s.snth[i]), mm));
    if (complete) {
      t.rows.push_back(MakeRow("Zahndicke max / min", Limits(nf, s.snmax[i], s.snmin[i]), mm));
    }
    t.rows.push_back(MakeRow("Zahndicken-Toleranzfeld", s.tolcode[i], ""));
    return;
  }
  t.rows.push_back(MakeRow("Normallückenweite lw", Len(nf, s.en[i]), mm));
  if (complete) {
    // the thinnest hub tooth leaves the widest space
    const Extended widest = (s.pt - s.stmin[i]) * cb;
    const Extended narrowest = (s.pt - s.stmax[i]) * cb;
    t.rows.push_back(MakeRow("Lückenweite max / min", Limits(nf, widest, narrowest), mm));
  }
  t.rows.push_back(MakeRow("Lückenweiten-Toleranzfeld", s.tolcode[i], ""));
}

}  // namespace

std::optional<DrawingTable> PartDataTable(const model::SpecState& s, const NumberFormat& nf,
                                          int part, DataTableKind kind) {
  if (part != 1 && part != 2) return std::nullopt;
  const int i = part;
  const bool shaft = i == 1;
  const bool complete = kind == DataTableKind::Complete;
  const std::string mm = base::LengthUnit(nf);
  const std::string profile = s.bez5482.empty() ? "DIN 5482" : s.bez5482 + " DIN 5482";
  DrawingTable t;
  t.title = {(shaft ? "ZAHNWELLE " : "ZAHNNABE ") + s.zname[i]};
  if (complete) {
    t.rows.push_back(MakeRow("Bezeichnung", s.bez[i], ""));
    t.rows.push_back(MakeRow("Bezugsprofil", profile, ""));
    t.rows.push_back(MakeRow("Modul m", Len(nf, s.mn), mm));
    // the number where the cell's other values start (the short table pads it as it always did)
    t.rows.push_back(MakeRow("Zähnezahl z", base::IntToText(std::abs(s.z[i])), ""));
    t.rows.push_back(
        MakeRow("Eingriffswinkel alpha", base::FormatSig(nf, s.alpha), base::AngleUnit(nf)));
    t.rows.push_back(MakeRow("Teilkreisdurchmesser d", Len(nf, std::fabs(s.d[i])), mm));
    t.rows.push_back(MakeRow("Grundkreisdurchmesser db", Len(nf, std::fabs(s.db[i])), mm));
    t.rows.push_back(MakeRow("Profilverschiebung x*m", Len(nf, s.x[i] * s.mn), mm));
    t.rows.push_back(
        CheckedRow(s, shaft ? "Formkreisdurchmesser dFf max" : "Formkreisdurchmesser dFf min",
                   "dFf", i, Len(nf, std::fabs(s.dFf[i])), mm));
    DiameterRows(t, s, nf, i, true);
    t.rows.push_back(MakeRow("Zahnhöhe h", Len(nf, s.h[i]), mm));
  } else {
    DiameterRows(t, s, nf, i, false);
    t.rows.push_back(MakeRow("Modul m", Len(nf, s.mn), mm));
    t.rows.push_back(
        MakeRow("Eingriffswinkel alpha", base::FormatSig(nf, s.alpha), base::AngleUnit(nf)));
    t.rows.push_back(MakeRow("Zähnezahl z", base::IntBlankPad(std::abs(s.z[i]), 6), ""));
    t.rows.push_back(MakeRow("Bezugsprofil", profile, ""));
    t.rows.push_back(MakeRow("Profilverschiebung x*m", Len(nf, s.x[i] * s.mn), mm));
    t.rows.push_back(MakeRow("Zahnhöhe h", Len(nf, s.h[i]), mm));
  }
  ThicknessRows(t, s, nf, i, complete);
  MeasureRows(t, s, nf, i, !shaft || s.pinTable);
  t.rows.push_back(MakeRow("Gegenstück", s.znr[shaft ? 2 : 1], ""));
  return t;
}

DrawingTable StrengthTable(const model::SpecState& s, const NumberFormat& nf) {
  const std::string stress = base::StressUnit(nf);
  const auto pair = [&](const char* label, const char* symbol, const PartPair<Extended>& v,
                        bool isStress) {
    const auto text = [&](Extended x) {
      return isStress ? base::FormatStressSig(nf, x) : base::FormatSig(nf, x);
    };
    return std::vector<std::string>{label, symbol, text(v[1]), text(v[2]), isStress ? stress : ""};
  };
  DrawingTable t;
  t.title = {"FESTIGKEIT", "", "1", "2", ""};
  t.rows.push_back({"Werkstoff", "", s.matname[1], s.matname[2], ""});
  t.rows.push_back(pair("Streckgrenze", "Re", Pair<Extended>(s.Re[1], s.Re[2]), true));
  t.rows.push_back(pair("Stützfaktor", "fS", s.fS, false));
  t.rows.push_back(pair("Härteeinflußfaktor", "fH", s.fH, false));
  t.rows.push_back(pair("Zul.Flächenpressung", "pzul", s.plim, true));
  t.rows.push_back(pair("Lastspitzenhäufigkeitsfaktor", "fL", s.fL, false));
  t.rows.push_back(pair("Sicherheit  fW*pzul/peq", "Seq", s.Seq, false));
  t.rows.push_back(pair("Sicherheit  fL*pzul/pmax", "Smax", s.Smax, false));
  return t;
}

DrawingTable LoadTable(const model::SpecState& s, const NumberFormat& nf) {
  const std::string torque = base::TorqueUnit(nf);
  const std::string stress = base::StressUnit(nf);
  const auto torqueRow = [&](const char* label, const char* symbol, Extended v) {
    return std::vector<std::string>{label, symbol, base::FormatTorqueSig(nf, v), torque};
  };
  const auto factor = [&](const char* label, const char* symbol, Extended v) {
    return std::vector<std::string>{label, symbol, base::FormatSig(nf, v), ""};
  };
  const auto stressRow = [&](const char* label, const char* symbol, Extended v) {
    return std::vector<std::string>{label, symbol, base::FormatStressSig(nf, v), stress};
  };
  DrawingTable t;
  t.title = {"Last"};
  t.rows.push_back(torqueRow("Nenndrehmoment", "TN", s.TN));
  t.rows.push_back(torqueRow("Maximales Drehmoment", "Tmax", s.Tmax));
  t.rows.push_back(factor("Anwendungsfaktor", "KA", s.KA));
  t.rows.push_back(torqueRow("Äquivalentes Drehmoment", "Teq", s.Teq));
  t.rows.push_back(factor("Lastrichtungswechselfaktor", "fW", s.fW));
  t.rows.push_back(factor("Lastverteilungsfaktor", "K lambda", s.Klambda));
  t.rows.push_back(stressRow("äquiv.wirks.Flächenpressung", "peq", s.peq));
  t.rows.push_back(stressRow("max.wirks.Flächenpressung", "pmax", s.pmax));
  return t;
}

}  // namespace kv40::cad
