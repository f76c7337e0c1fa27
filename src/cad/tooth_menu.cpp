// The menus of the tooth-form pictures and their options list.
#include "cad/tooth_menu.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "cad/tooth_pictures.h"
#include "model/dialogs.h"

namespace kv40::cad {
namespace {

// Copies the items into p.itemLines from index 0 and offers that many of them. selection is both
// the entry preselected and the answer, counted from 1, as the callers' values[choice - 1] shows.
bool Choose(model::Session& p, const std::string& title, const std::vector<std::string>& items,
            int& selection) {
  for (std::size_t i = 0; i < items.size(); ++i)
    p.itemLines[i] = items[i];
  return model::ChooseItem(p, title, static_cast<int>(items.size()), selection);
}

// A stored value of 0 or below counts as unset, so the fallback is offered instead. For example,
// filletSteps 0 with fallback 30 offers 30.
int OrDefault(int v, int fallback) {
  return v <= 0 ? fallback : v;
}

// Each answer is stored as soon as it is given. A cancelled question returns at once, keeping the
// earlier answers and leaving the later options as they were.
void AskAccuracy(model::Session& p) {
  model::ToothFormOptions& o = p.toothForm;
  bool trochoid = o.drawTrochoid;
  if (!model::AskYesNo(p, "Fussausrundung zeichnen ?", trochoid)) return;
  o.drawTrochoid = trochoid;
  std::int32_t v = OrDefault(o.filletSteps, 30);
  if (!model::AskInt(p, "Auflösung Fußausrundung", v, 2, 200)) return;
  o.filletSteps = v;
  v = OrDefault(o.nInvPoints, 20);
  if (!model::AskInt(p, "Anzahl der Punkte für die Evolvente", v, 1, model::kMaxInvolutePoints))
    return;
  o.nInvPoints = v;
  // The bool maps to the 1-based list: 1 for "Linie", 2 for "Polylinie".
  int kind = o.invPolyline ? 2 : 1;
  if (!Choose(p, "Zeichnungselement für Evolvente", {"Linie", "Polylinie"}, kind)) return;
  o.invPolyline = kind == 2;
  v = OrDefault(o.envelopesInternal, 200);
  if (!model::AskInt(p, "Anzahl Hüllkurven beim Darstellen von Hohlrädern", v, 1, 20000)) return;
  o.envelopesInternal = v;
  v = OrDefault(o.envelopesExternal, 30);
  if (!model::AskInt(p, "Anzahl Hüllkurven beim Darstellen von Stirnrädern", v, 1, 20000)) return;
  o.envelopesExternal = v;
}

// One generating profile shift of gear i: a tolerance limit, a mean, or a value entered.
bool AskShift(model::Session& p, const std::string& what, int i, Extended& xe) {
  // The texts and values[] list the same six choices in the same order. The minimum-backlash
  // entries take the larger limit xemax and the maximum ones take xemin. The seventh entry, "xe
  // ...", asks for a value instead.
  const model::SpecState& s = p.connection;
  const base::NumberFormat& nf = p.fmt();
  auto v = [&](Extended x) { return base::FormatSig(nf, x) + ")"; };
  const std::vector<std::string> items = {
      "Mittleres Flankenspiel vorb. (xe = " + v((s.xemin[i] + s.xemax[i]) / 2),
      "Min.theor.Flankenspiel vorb. (xe= " + v(s.xemax[i]),
      "Max.theor.Flankenspiel vorb. (xe = " + v(s.xemin[i]),
      "Mittleres Flankenspiel fertig (xe = " + v((s.xeminM[i] + s.xemaxM[i]) / 2),
      "Min.theor.Flankenspiel fertig (xe= " + v(s.xemaxM[i]),
      "Max.theor.Flankenspiel fertig (xe = " + v(s.xeminM[i]),
      "xe ...",
  };
  const Extended values[] = {(s.xemin[i] + s.xemax[i]) / 2,   s.xemax[i],  s.xemin[i],
                             (s.xeminM[i] + s.xemaxM[i]) / 2, s.xemaxM[i], s.xeminM[i]};
  // Starts on the first entry, so the mean of the pre-finish limits is preselected.
  int choice = 1;
  const std::string n = std::to_string(i);
  if (!Choose(p, "Erzeug.prof.versch.f. " + what + " Rad " + n, items, choice)) return false;
  if (choice <= 6) {
    xe = values[choice - 1];
    return true;
  }
  // The current xe is offered and kept if the question is cancelled. The entry is limited to
  // -3..3.
  Extended entered = xe;
  if (!model::AskReal(p, "Erzeug.prof.versch.f. " + what + " xe Rad " + n, entered, -3, 3)) {
    return false;
  }
  xe = entered;
  return true;
}

// Order of questions: shaft evolvent shift, shaft envelope shift, then the same two for the hub.
// xem is the shift that Gears in tooth_meshing.cpp passes to MakeToothGear. A cancel skips every
// later question.
void AskShifts(model::Session& p) {
  model::SpecState& s = p.connection;
  for (int i = 1; i <= 2; ++i) {
    if (!AskShift(p, "Evolvente", i, s.xem[i])) return;
    if (!AskShift(p, "Hüllkurven", i, s.xemean[i])) return;
  }
}

void AskCentreDistance(model::Session& p) {
  model::SpecState& s = p.connection;
  const base::NumberFormat& nf = p.fmt();
  auto len = [&](Extended a) { return base::FormatLengthDec(nf, 3, a); };
  int choice = 1;
  if (!Choose(p, "Achsabstand für CAD-Darstellung",
              {"Nenn-Achsabstand  a = " + len(s.a), "größter Achsabstand  a = " + len(s.a + s.Aao),
               "kleinster Achsabstand  a = " + len(s.a + s.Aau), "Achsabstand eingeben"},
              choice)) {
    return;
  }
  // Aao and Aau are added to the nominal distance a, in the same order as the first three entries.
  const Extended values[] = {s.a, s.a + s.Aao, s.a + s.Aau};
  if (choice <= 3) {
    s.aCad = values[choice - 1];
    return;
  }
  Extended a = s.aCad;
  // An entered distance must lie within one module of the nominal: a = 10, mn = 2 allows 8..12. On
  // cancel aCad stays unchanged.
  if (model::AskReal(p, "Achsabstand für CAD-Darstellung", a, s.a - s.mn, s.a + s.mn)) s.aCad = a;
}

void AskAuxiliaryLines(model::Session& p) {
  // Only drawDiameters 2 preselects "mit allen wichtigen Durchmessern"; any other stored value
  // shows entry 1. The answer is stored as 1 or 2.
  int choice = p.toothForm.drawDiameters == 2 ? 2 : 1;
  if (Choose(p, "Darstellung der Zeichnungen",
             {"nur Zahnform ohne Hilfslinien", "mit allen wichtigen Durchmessern"}, choice)) {
    p.toothForm.drawDiameters = static_cast<Word>(choice);
  }
}

}  // namespace

void ToothFormConfig(model::Session& p) {
  // choice lives outside the loop, so the list comes back on the entry chosen last.
  int choice = 1;
  while (true) {
    if (!Choose(p, "Konfiguration Zahnradgrafik",
                {"Genauigkeit Evolvente und Hüllkurven", "Erzeugungs-Profilverschiebungsfaktoren",
                 "Achsabstand", "Anzeige von Hilfslinien (dw,df,da usw.)", "zurück"},
                choice) ||
        choice == 5) {
      return;
    }
    switch (choice) {
      case 1:
        AskAccuracy(p);
        break;
      case 2:
        AskShifts(p);
        break;
      case 3:
        AskCentreDistance(p);
        break;
      default:
        AskAuxiliaryLines(p);
        break;
    }
    // a cancelled question ends that entry; the list comes again
    p.cancel = false;
  }
}

// Views 1 and 2 draw the whole gear of part 1 or 2, and view 3 the pair. Views 4 and 5 draw the
// tool of part view - 3, and view 6 the meshing. The pair and meshing pictures get part 0. Any
// other view number draws nothing.
void ToothFormView(GraphicSession& p, const CadTarget& target, int view) {
  switch (view) {
    case 1:
    case 2:
      return ToothFormDrawing(p, target, view, kGearPicture);
    case 3:
      return ToothFormDrawing(p, target, 0, kPairPicture);
    case 4:
    case 5:
      return ToothFormDrawing(p, target, view - 3, kToolPicture);
    case 6:
      return ToothFormDrawing(p, target, 0, kMeshingPicture);
    default:
      return;
  }
}

void ToothFormMenu(GraphicSession& p, const CadTarget& target, int entry) {
  // A non-zero entry draws that view once and never shows the menu.
  if (entry != 0) return ToothFormView(p, target, entry);
  int choice = 1;
  while (true) {
    if (!Choose(p, "Bitte wählen ..",
                {"Zeichnung Welle", "Zeichnung Nabe", "Zeichnung Welle+Nabe", "Werkzeug (Welle)",
                 "Werkzeug (Nabe)", "Zahneingriff", "Config", "zurück .."},
                choice) ||
        choice == 8) {
      return;
    }
    // Entry 7 opens the options list. Entries 1..6 are the view numbers themselves.
    if (choice == 7) {
      ToothFormConfig(p);
    } else {
      ToothFormView(p, target, choice);
    }
    // Clearing the cancel lets a cancelled drawing or options list return to the menu rather than
    // ending it.
    p.cancel = false;
  }
}

// Entries 1..8 equal the ToothPicture numbers, so choice goes straight to ToothFormDrawing as the
// picture, together with the caller's part.
void ToothPictureChoice(GraphicSession& p, const CadTarget& target, int part) {
  int choice = 1;
  while (true) {
    if (!Choose(p, "Zahnformzeichnung",
                {"Zahn (Evolvente)", "Zahnlücke (Evolvente)", "Zahnlücke (Hüllkurve und Evolvente)",
                 "Zahnrad (aus Evolventen)", "Zahnrad (aus Hüllkurven und Evolventen)",
                 "Abwälzwerkzeug", "Bild vom Zahneingriff", "Planetengetriebe bzw. Radpaar",
                 "Config", "zurück .."},
                choice) ||
        choice == 10) {
      return;
    }
    if (choice == 9) {
      ToothFormConfig(p);
    } else {
      ToothFormDrawing(p, target, part, choice);
    }
    p.cancel = false;
  }
}

}  // namespace kv40::cad
