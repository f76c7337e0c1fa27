// The table of batch drawing views: j 1..7 are the views of the drawing dispatcher, 8..12 the
// tooth-form views 1..5, 13 the dispatcher's view 9.
#include "cad/drawing_views.h"

#include <algorithm>
#include <array>

#include "cad/production_drawing.h"
#include "cad/tooth_menu.h"

namespace kv40::cad {
namespace {

template <ProductionEntry e>
void Production(GraphicSession& p, const CadTarget& target) {
  DrawProductionEntry(p, target, e);
}

template <int view>
void ToothForm(GraphicSession& p, const CadTarget& target) {
  ToothFormView(p, target, view);
}

// The drawing modules put their functions into these rows.
constexpr std::array<DrawingView, 13> kViews{{
    {1, "Zeichnung Welle", Production<ProductionEntry::ShaftView>},
    {2, "Zeichnung Nabe", Production<ProductionEntry::HubView>},
    {3, "Tabelle Welle", Production<ProductionEntry::ShaftTable>},
    {4, "Tabelle Nabe", Production<ProductionEntry::HubTable>},
    {5, "Zeichnung Welle (Blatt)", Production<ProductionEntry::ShaftSheet>},
    {6, "Zeichnung Nabe (Blatt)", Production<ProductionEntry::HubSheet>},
    {7, "Tabelle Welle+Nabe", Production<ProductionEntry::Tables>},
    {8, "Zahnform Welle", ToothForm<1>},
    {9, "Zahnform Nabe", ToothForm<2>},
    {10, "Zahnform Welle und Nabe", ToothForm<3>},
    {11, "Werkzeug Welle", ToothForm<4>},
    {12, "Werkzeug Nabe", ToothForm<5>},
    {13, "Quick", Production<ProductionEntry::Quick>},
}};

}  // namespace

std::span<const DrawingView> DrawingViews() {
  return kViews;
}

const DrawingView* FindDrawingView(int j) {
  const auto it =
      std::find_if(kViews.begin(), kViews.end(), [j](const DrawingView& v) { return v.j == j; });
  return it == kViews.end() ? nullptr : &*it;
}

}  // namespace kv40::cad
