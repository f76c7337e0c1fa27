// The sheet frame and title block of the production drawings, in sheet millimetres.
#include "cad/title_block.h"

#include <algorithm>

#include "base/format.h"
#include "base/utf8.h"
#include "cad/drawing_table.h"
#include "cad/kernel.h"
#include "model/input_file.h"
#include "model/session.h"

namespace kv40::cad {
namespace {

struct Line {
  Extended x1, y1, x2, y2;
};

constexpr Line kThickLines[] = {
    {73, 5, 73, 43}, {116, 5, 116, 43}, {73, 22, 205, 22}, {192, 9.4L, 192, 22}};
constexpr Line kThinLines[] = {{52, 5, 52, 43},    {65, 5, 65, 43},        {82, 22, 82, 43},
                               {98, 22, 98, 43},   {73, 9.4L, 205, 9.4L},  {160, 5, 160, 9.4L},
                               {192, 14, 205, 14}, {0, 148.5L, 15, 148.5L}};

constexpr const char* kNoticeEnglish[] = {
    "Copying of this document and giving it to other and the use",
    "or communication of the contents therof, are forbidden with-",
    "out express authority. Offenders are liable to the payment",
    "of damages. All rights are reserved in the event of the grant",
    "of a patent or the registration of a utility model or design."};
constexpr const char* kNoticeGerman[] = {
    "Weitergabe sowie Vervielfältigung dieser Unterlage, Ver-",
    "wertung und Mitteilung ihres Inhalts nicht gestattet, soweit",
    "nicht ausdrücklich zugestanden. Zuwiderhandlungen verpflich-",
    "ten zu Schadensersatz. Alle Rechte für den Fall der Patent-",
    "erteilung oder Gebrauchsmuster-Eintragung vorbehalten."};
// five lines in the left margin, 3.05 mm apart: the glyphs of 2.5 mm stand clear of each other
constexpr Extended kNoticeX[] = {4, 7.05L, 10.1L, 13.15L, 16.2L};
constexpr Extended kNoticeLength = 135;  // from y = 10 (English) and y = 155 (German)

constexpr std::size_t kFooterFileChars = 150;
constexpr Extended kNarrowest = 0.4L;  // the narrowest advance, a fraction of the height

// A text of the sheet's height (or more) that fits its field: narrower than `advance` a
// character where the field asks for it, never lower. Free of the kernel's justification.
void FieldText(DrawingContext& p, const std::string& text, Extended x, Extended y, Extended room,
               Extended height = kSheetTextHeight, Extended advance = 2, Extended angle = 0) {
  const auto n = static_cast<Extended>(base::CharCount(text));
  if (n == 0) return;
  const Extended fitted = std::max(std::min(advance, room / (n * kTextSlack)), kNarrowest * height);
  CadTextStyle(p, 2, angle, height, fitted);
  CadText(p, text, x, y);
}

void Grid(DrawingContext& p) {
  CadLayer(p, 5);
  CadRectangle(p, 18, 5, 205, 292);
  CadLine(p, 18, 43, 205, 43);
  CadLayer(p, 4);
  for (const Line& l : kThickLines)
    CadLine(p, l.x1, l.y1, l.x2, l.y2);
  CadLayer(p, 3);
  CadRectangle(p, 0, 0, 210, 297);
  for (const Line& l : kThinLines)
    CadLine(p, l.x1, l.y1, l.x2, l.y2);
}

// The label of the fourth drawing-information row: the configured release text.
std::string ReleaseLabel(const model::Config& c) {
  return c.titleBlockText.empty() ? "Frei" : c.titleBlockText;
}

void FixedTexts(DrawingContext& p) {
  FieldText(p, "Zust.", 19, 6, 7.5L);
  FieldText(p, "Änderung", 27, 6, 24.5L);
  FieldText(p, "Datum", 53, 6, 11.5L);
  FieldText(p, "Name", 65.6L, 6, 7);
  FieldText(p, "Datum", 85, 39.8L, 12.5L);
  FieldText(p, "Name", 100, 39.8L, 15);
  FieldText(p, "Bearb.", 74, 35.6L, 7.5L);
  FieldText(p, "Gepr.", 74, 31.4L, 7.5L);
  FieldText(p, "Norm", 74, 27.2L, 7.5L);
  FieldText(p, ReleaseLabel(p.config), 74, 23.2L, 7.5L);
  FieldText(p, "Blatt", 194, 18, 10.5L);
  FieldText(p, "Bl.", 200, 10.4L, 4.5L);
}

void ProtectionNotices(DrawingContext& p) {
  for (int i = 0; i < 5; ++i) {
    FieldText(p, kNoticeEnglish[i], kNoticeX[i], 10, kNoticeLength, kSheetTextHeight, 2, 90);
    FieldText(p, kNoticeGerman[i], kNoticeX[i], 155, kNoticeLength, kSheetTextHeight, 2, 90);
  }
}

void DrawingInfo(DrawingContext& p) {
  const model::DrawingInfo& d = p.docu.drawingInfo;
  const struct {
    const std::string& date;
    const std::string& name;
    Extended y;
  } rows[] = {{d.drawnDate, d.drawnBy, 35.6L},
              {d.checkedDate, d.checkedBy, 31.4L},
              {d.standardDate, d.standardBy, 27.2L},
              {d.releaseDate, d.releaseBy, 23.2L}};
  for (const auto& r : rows) {
    FieldText(p, r.date, 83, r.y, 14.5L);
    FieldText(p, r.name, 99, r.y, 16.5L);
  }
}

void ChangeList(DrawingContext& p) {
  const auto rows = TitleBlockChangeRows(p.docu, p.config.titleBlockOption);
  if (rows.empty()) return;
  CadLayer(p, 3);
  for (const ChangeRow& r : rows) {
    FieldText(p, r.index, 21, r.y, 5.5L);
    FieldText(p, r.entry->changeText, 27, r.y, 24.5L);
    FieldText(p, r.entry->changeDate, 52.5L, r.y, 12);
    FieldText(p, r.entry->editor, 66, r.y, 6.5L);
  }
}

void Names(DrawingContext& p, const TitleBlockTexts& t) {
  CadLayer(p, 5);
  FieldText(p, t.name, 120, 32.5L, 84, 5, 4);
  FieldText(p, t.number, 120, 12, 71, 5, 4);
  FieldText(p, t.name2, 120, 25, 84, 3.5L, 2.8L);
}

// The sheet's scale, the part's material and the general tolerances, in the fields below
// the drawing information.
void ScaleMaterialTolerances(DrawingContext& p, const TitleBlockTexts& t) {
  CadLayer(p, 3);
  FieldText(p, "Werkstoff", 74, 18.6L, 41);
  FieldText(p, t.material, 74, 14.4L, 41);
  FieldText(p, t.materialNumber, 74, 10.2L, 41);
  if (!t.scale.empty()) FieldText(p, "Maßstab " + t.scale, 74, 6, 41);
  if (!t.generalTolerances.empty()) {
    FieldText(p, "Allgemeintoleranzen", 117, 6, 42);
    FieldText(p, t.generalTolerances, 161, 6, 43);
  }
}

// The input file's name in the sheet's bottom margin, as much of its end as fits beside the
// date and time.
void Footer(DrawingContext& p) {
  const auto& hide = p.config.titleBlockFlags;  // signature line, file name, date, logo
  CadLayer(p, 3);
  Extended room = 205 - 18;
  if (!hide[2]) {
    const base::DateTime now = p.Now();
    const std::string when = base::DateText(p.fmt(), now) + " " + base::TimeText(now);
    const Extended width = static_cast<Extended>(base::CharCount(when)) * 1.75L;
    FieldText(p, when, 205 - width, 1.2L, width, kSheetTextHeight, 1.75L);
    room -= width + 3;
  }
  if (!hide[1]) {
    std::string file = p.currentFile.empty() ? "" : model::InputFilePath(p.dataDir, p.currentFile);
    file = base::CutChars(file, kFooterFileChars);
    const auto fits = static_cast<std::size_t>(room / (kNarrowest * kSheetTextHeight));
    const std::size_t n = base::CharCount(file);
    if (n > fits) file = "..." + base::SubChars(file, n - fits + 3);
    FieldText(p, file, 18, 1.2L, room, kSheetTextHeight, 1.75L);
  }
  if (!hide[0]) {
    FieldText(p, std::string("QUENTAR   ") + model::kProgramTitle + "  V" + model::kProgramVersion,
              18, 293.5L, 187, kSheetTextHeight, 2);
  }
  if (!hide[3]) CadInsertLogo(p, "logo_1", 75, 10, 0, 1, 1);
}

// The free texts of the drawing information; a height of 0 keeps the style in force, and no
// text is lower than the sheet's texts.
void FreeTexts(DrawingContext& p) {
  const model::DrawingInfo& d = p.docu.drawingInfo;
  const int n = std::clamp(d.drawingTextCount, 0, model::kMaxDrawingTexts);
  for (int i = 0; i < n; ++i) {
    const model::DrawingText& t = d.drawingTexts[static_cast<std::size_t>(i)];
    if (t.h > 0) {
      const Extended h = std::max(t.h, kSheetTextHeight);
      CadTextStyle(p, 2, t.phi, h, 0.8L * h);
    }
    CadText(p, t.text, t.x, t.y);
  }
}

}  // namespace

std::string ChangeIndex(int n, int style) {
  if (style == 1) return base::IntToText(n);
  const char first = style == 2 ? 'A' : 'a';
  return std::string(1, static_cast<char>(first + n - 1));
}

std::vector<ChangeRow> TitleBlockChangeRows(const model::DocuData& docu, int style) {
  const int n = std::clamp(docu.changeCount, 0, model::kMaxChanges);
  std::vector<ChangeRow> rows;
  for (int e = std::max(1, n - kShownChanges + 1), k = 1; e <= n; ++e, ++k) {
    rows.push_back({ChangeIndex(e, style), 6.5L + 4.2L * k,
                    &docu.changeList[static_cast<std::size_t>(e - 1)]});
  }
  return rows;
}

void TitleBlock(DrawingContext& p, const TitleBlockTexts& t) {
  CadLogoMode(p, 2);
  Grid(p);
  FixedTexts(p);
  ProtectionNotices(p);
  DrawingInfo(p);
  ChangeList(p);
  Names(p, t);
  ScaleMaterialTolerances(p, t);
  Footer(p);
  CadLayer(p, 3);
  FreeTexts(p);
}

}  // namespace kv40::cad
