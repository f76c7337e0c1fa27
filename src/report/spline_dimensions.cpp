// The dimension sheet: geometry, generating tool, tooth dimensions, tolerances and inspection
// dimensions of shaft and hub, on three pages.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/utf8.h"
#include "report/spline_report_parts.h"
#include "report/writer.h"

namespace kv40::report::detail {
namespace {

// Formats of one sheet, bound to the program's number settings.
struct Fmt {
  // Held by reference: a Fmt must not outlive the number format it was built from, here p.fmt() in
  // DimensionSheet.
  const base::NumberFormat& nf;
  std::string Fixed(int w, int d, Extended v) const { return base::FormatFixed(nf, w, d, v); }
  std::string Len(int w, int d, Extended v) const { return base::FormatLength(nf, w, d, v); }
  // Tolerances in µm (µin) with the length format.
  std::string Micro(Extended v) const { return base::FormatLength(nf, 7, 0, v * MicroFactor(nf)); }
  std::string mm() const { return base::LengthUnit(nf); }
};

void Section(ReportSession& p, const std::string& title) {
  WriteLine(p, "");
  WriteLine(p, title);
  WriteLine(p, ThinLine(p));
}

// A row of both parts' lengths; the hub's diameters are printed positive.
void Lengths(ReportSession& p, const Fmt& f, const char* description, const char* symbol,
             Extended shaft, Extended hub) {
  // No sign is changed here. Page1 passes the hub's diameters negated and its clearance and tooth
  // height as they are.
  WriteRow5(p, description, symbol, f.mm(), f.Len(5, 3, shaft), f.Len(5, 3, hub));
}

// A length of part i in the column's width, or "—" when the calculation declared field
// invalid; Invalids lists why.
std::string Checked(const ReportSession& p, const char* field, int i, std::string text) {
  // Only an invalid entry for this field and this part counts; the other part's value is still
  // printed.
  if (model::FindInvalid(p.connection.log, field, i) == nullptr) return text;
  const std::size_t width = base::CharCount(text);
  // The dash takes the width of the number it replaces so the columns stay aligned: an 8-character
  // "  12.345" becomes 7 blanks and "—". The count is in characters because "—" takes more than
  // one byte in UTF-8. A text of one character or none gives "—" alone.
  return std::string(width > 1 ? width - 1 : 0, ' ') + "—";
}

// A row of both parts' lengths of the state's field, "—" where one is invalid.
void CheckedLengths(ReportSession& p, const Fmt& f, const char* description, const char* field,
                    const PartPair<Extended>& v, int decimals) {
  // The shaft's value is printed as it is and the hub's as its absolute value. field serves both
  // as the printed symbol and as the key looked up in the log.
  WriteRow5(p, description, field, f.mm(), Checked(p, field, 1, f.Len(5, decimals, v[1])),
            Checked(p, field, 2, f.Len(5, decimals, std::fabs(v[2]))));
}

// Below a section: "—" and the message of each invalid result among the fields.
void Invalids(ReportSession& p, std::initializer_list<const char*> fields) {
  std::vector<std::string> said;
  // Goes through the log's invalid results in order and prints each message text once, even when
  // several fields or both parts gave it. Results of fields not listed are left to their own
  // sections.
  for (const model::InvalidResult& r : p.connection.log.invalid) {
    const bool listed =
        std::any_of(fields.begin(), fields.end(), [&](const char* f) { return r.field == f; });
    const std::string text = model::InvalidText(r);
    if (!listed || std::find(said.begin(), said.end(), text) != said.end()) continue;
    said.push_back(text);
    WriteLine(p, text);
  }
}

void Page1(ReportSession& p, const Fmt& f) {
  const model::SpecState& s = p.connection;
  // Index 1 is the shaft (Welle) and 2 the hub (Nabe), in every pair on these pages.
  WriteLine(p, "Welle: " + s.bez[1]);
  WriteLine(p, ThinLine(p));
  WriteLine(p, "Nabe : " + s.bez[2]);
  WriteLine(p, ThinLine(p));
  WriteRow4(p, "Eingriffswinkel", "alpha", base::AngleUnit(f.nf), f.Fixed(3, 5, s.alpha));
  WriteRow4(p, "Normalmodul", "mn", f.mm(), f.Len(4, 4, s.mn));
  WriteRow5(p, "Zähnezahl", "z", "", base::IntBlankPad(s.z[1], 8), base::IntBlankPad(s.z[2], 8));
  WriteRow5(p, "Profilverschiebungsfaktor", "x", "", f.Fixed(4, 4, s.x[1]), f.Fixed(4, 4, s.x[2]));
  Lengths(p, f, "Teilkreisdurchmesser", "d", s.d[1], -s.d[2]);
  Lengths(p, f, "Fußkreisdurchmesser", "df", s.df[1], -s.df[2]);
  // The min and max rows pair one part's limit with the other part's nominal value: the shaft
  // shows dfLim[1] as min and df[1] as max, and the hub the reverse, negated.
  Lengths(p, f, "Fußkreisdurchmesser min", "df min", s.dfLim[1], -s.df[2]);
  Lengths(p, f, "Fußkreisdurchmesser max", "df max", s.df[1], -s.dfLim[2]);
  Lengths(p, f, "Kopfkreisdurchmesser", "da", s.da[1], -s.da[2]);
  Lengths(p, f, "Kopfkreisdurchmesser min", "da min", s.daLim[1], -s.da[2]);
  Lengths(p, f, "Kopfkreisdurchmesser max", "da max", s.da[1], -s.daLim[2]);
  Lengths(p, f, "Grundkreisdurchmesser", "db", s.db[1], -s.db[2]);
  // where the involute starts, at the tooth-thickness limit nearest the mating tip
  CheckedLengths(p, f, "Formkreisdurchmesser", "dFf", s.dFf, 3);
  Lengths(p, f, "Kopfspiel", "c", s.c[1], s.c[2]);
  Lengths(p, f, "Zahnhöhe", "h", s.h[1], s.h[2]);
  // Follows the rows directly, so the reason for a "—" in the dFf row is printed under that table.
  Invalids(p, {"dFf"});
  WriteRow4(p, "tragende Zahnbreite", "b0", f.mm(), f.Len(5, 2, s.b0));
  WriteRow5(p, "Zahnbreite", "b", f.mm(), f.Len(5, 1, s.b[1]), f.Len(5, 1, s.b[2]));

  WriteLine(p, " ");
  WriteLine(p, "PROFILVERSCHIEBUNGSFAKTOREN");
  WriteLine(p, ThinLine(p));
  // Generic, so it takes any pair that can be indexed with 1 and 2.
  const auto shift = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, "", f.Fixed(1, 5, v[1]), f.Fixed(1, 5, v[2]));
  };
  shift("Profilverschiebungsfaktor", "xnom.", s.x);
  shift("Erzeug.prof.versch.f.", "xemax", s.xemax);
  shift("Erzeug.prof.versch.f.", "xemin", s.xemin);
}

void Page2(ReportSession& p, const Fmt& f) {
  const model::SpecState& s = p.connection;
  const auto factor = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, "", f.Fixed(3, 3, v[1]), f.Fixed(3, 3, v[2]));
  };
  Section(p, "ABMESSUNGEN DES VERZAHNUNGSWERKZEUGS (FAKTOREN)");
  factor("Fußhöhenfaktor Werkzeug", "hfP0/mn", s.hfP0Star);
  factor("Kopfhöhenfakt. Werkzeug", "haP0/mn", s.haP0Star);
  factor("Kopfrundungsradius Werkzeug", "rhoaP0/mn", s.rhoaP0Star);

  const auto tool = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, f.mm(), f.Len(3, 3, v[1]), f.Len(3, 3, v[2]));
  };
  Section(p, "ABMESSUNGEN DES VERZAHNUNGSWERKZEUGS");
  tool("Fußhöhe des Werkzeugs", "hfP0", s.hfP0);
  tool("Kopfhöhe des Werkzeugs", "haP0", s.haP0);
  tool("Kopfrundungsradius Werkzeug", "rhoaP0", s.rhoaP0);

  const auto tooth = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, f.mm(), f.Len(4, 3, v[1]), f.Len(4, 3, v[2]));
  };
  Section(p, "ZAHNTEILUNGEN, ZAHNABMESSUNGEN");
  WriteRow4(p, "Normalteilung", "pn", f.mm(), f.Len(4, 3, s.pn));
  WriteRow4(p, "Grundkreisteilung", "pbt", f.mm(), f.Len(4, 3, s.pbt));
  WriteRow4(p, "Normaleingriffsteilung", "pen", f.mm(), f.Len(4, 3, s.pen));
  tooth("Normalzahndicke theor", "sn th.", s.snth);
  tooth("Normalzahndicke max.", "sn max", s.snmax);
  tooth("Normalzahndicke min.", "sn min", s.snmin);
  tooth("Zahnkopfdicke max", "san max", s.sanmax);
  tooth("Zahnkopfdicke min", "san min", s.sanmin);
  tooth("Normallückenweite", "en", s.en);
}

void Page3(ReportSession& p, const Fmt& f) {
  const model::SpecState& s = p.connection;
  const auto deviation = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, f.mm(), f.Len(3, 3, v[1]), f.Len(3, 3, v[2]));
  };
  const std::string micro = base::MicroUnit(f.nf);
  Section(p, "VERZAHNUNGSDATEN, TOLERANZEN, FLANKENSPIEL");
  WriteRow5(p, "Verzahnungsqualität Toleranzfeld nach DIN 5480", "", "", "  " + s.tolcode[1],
            "  " + s.tolcode[2]);
  deviation("Oberes Zahndickenabmass Vollehr.", "Ase/Aei", s.Ase);
  deviation("Ob.Zahndickenabmass Einzelmess.", "AseE/AeiE", s.AseE);
  deviation("Unteres Zahndickenabmass", "Asi/Aee", s.Asi);
  // Tolerances are given in the micro unit with its own label instead of f.mm().
  WriteRow5(p, "Zahndickentoleranz", "T", micro, f.Micro(s.T[1]), f.Micro(s.T[2]));
  WriteRow5(p, "Toleranz bei Einzelmessung", "TE", micro, f.Micro(s.TE[1]), f.Micro(s.TE[2]));
  WriteRow4(p, "Min.theor.Flankenspiel", "jtmin", f.mm(), f.Len(3, 3, s.jtmin));
  WriteRow4(p, "Max.theor.Flankenspiel", "jtmax", f.mm(), f.Len(3, 3, s.jtmax));

  const auto measure = [&](const char* description, const char* symbol, const auto& v) {
    WriteRow5(p, description, symbol, f.mm(), f.Len(5, 3, v[1]), f.Len(5, 3, v[2]));
  };
  Section(p, "PRÜFMASSE");
  // The tooth counts over which the span is measured are integers, padded to 6 characters to line
  // up with the formatted lengths.
  WriteRow5(p, "Meßzähnezahl", "k", "", base::IntBlankPad(s.k[1], 6), base::IntBlankPad(s.k[2], 6));
  WriteRow5(p, "Zahnweite theor.", "W", f.mm(), f.Len(5, 4, s.W[1]), f.Len(5, 4, s.W[2]));
  measure("Zahnweite min.", "Wmin", s.Wmin);
  measure("Zahnweite max. Einz.mess.", "WEmax", s.WEmax);
  measure("Zahnweite max. V.lehr.", "Wmax", s.Wmax);
  measure("Kugel-und Rollendurchmesser", "Dm", s.DM);
  // a ball that sinks below the base circle gives no dimension
  const auto ball = [&](const char* description, const char* field, const auto& v) {
    WriteRow5(p, description, field, f.mm(), Checked(p, field, 1, f.Len(5, 3, v[1])),
              Checked(p, field, 2, f.Len(5, 3, v[2])));
  };
  ball("Diametr.Zweirollenmaß theor.", "MdR", s.MdR);
  ball("Diametr.Zweirollenmaß min.", "MdRmin", s.MdRmin);
  ball("Diametr.Zweirollenmaß max.E.mess.", "MdREmax", s.MdREmax);
  ball("Diametr.Zweirollenmaß max.V.lehr.", "MdRmax", s.MdRmax);
  // Placed after all four ball rows, so each reason is printed once under the block.
  Invalids(p, {"MdR", "MdRmin", "MdREmax", "MdRmax"});
}

}  // namespace

// Each of the three pages is wrapped in the same PageHeader(p, 0, 1) and PageEnd calls, in the
// fixed order Page1, Page2, Page3.
void DimensionSheet(ReportSession& p) {
  // Built once and shared by all three pages. It holds a reference to p.fmt(), which must stay
  // valid while the sheet is written.
  const Fmt f{p.fmt()};
  for (void (*page)(ReportSession&, const Fmt&) : {Page1, Page2, Page3}) {
    PageHeader(p, 0, 1);
    page(p, f);
    PageEnd(p);
  }
}

}  // namespace kv40::report::detail
