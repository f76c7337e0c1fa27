// PDF in the GUI: CAD → Zeichnung 1 + 2 with "PDF" chosen writes the sheets; a production sheet
// as PDF, rasterised by poppler, against the graphic window's display list of the same drawing
// replayed into a picture of the same size and scale: the lines' ink agrees. Texts are left out
// of that comparison (the window's typeface is not the paper's, and the larger the lettering the
// more their shapes count); where the texts stand is checked against the DXF by poppler's word
// boxes in the device's own test.
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/commands.h"
#include "cad/page_module/entry.h"
#include "cad/production_drawing.h"
#include "calc/driver.h"
#include "gui/app/main_window_fixture.h"
#include "gui/cad/replay.h"
#include "model/input_file.h"
#include "support/dxf_check.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

constexpr int kPixelsPerMm = 5;  // 127 dpi
constexpr int kWidth = 210 * kPixelsPerMm, kHeight = 297 * kPixelsPerMm;

// beispiel1.k40 calculated, drawing with the same break lines every time.
struct Sheet {
  explicit Sheet(const fs::path& file) : random(7) {
    EXPECT_TRUE(model::LoadInputFile(p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    calc::RecalcAll(p.connection, p.fmt(), p.cancel);
    p.random = &random;
    p.currentFile = file.string();
  }
  base::SeededRandom random;
  test::TestProgram t;
  app::Program& p = t.p;
};

// The window's picture of the sheet: its display list with the world window set to the paper,
// five pixels per millimetre; without its texts unless `texts`.
QImage ScreenPicture(GraphicState& g, bool texts) {
  const std::vector<std::string> lines = g.displayList.Lines();
  g.displayList.Clear();
  const std::string window =
      "10;0;0;" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ";0;0;210;297";
  for (const std::string& line : lines) {
    if (line.rfind("10;", 0) == 0) {
      g.displayList.AddLine(window);
    } else if (texts || line.rfind("6;", 0) != 0) {
      g.displayList.AddLine(line);
    }
  }
  g.ZoomX0 = 0, g.ZoomY0 = 0, g.ZoomX1 = kWidth, g.ZoomY1 = kHeight;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  EXPECT_EQ(ReplayDisplayList(g, painter, {}), ReplayResult::kDone);
  g.displayList.Clear();
  for (const std::string& line : lines)
    g.displayList.AddLine(line);
  return image;
}

// Pixels with ink, and the same grown by `grow` pixels in every direction.
std::vector<bool> Ink(const QImage& image, int grow) {
  std::vector<bool> ink(static_cast<std::size_t>(kWidth * kHeight));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) continue;
      for (int dy = -grow; dy <= grow; ++dy) {
        for (int dx = -grow; dx <= grow; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u >= 0 && v >= 0 && u < kWidth && v < kHeight) {
            ink[static_cast<std::size_t>(v * kWidth + u)] = true;
          }
        }
      }
    }
  }
  return ink;
}

// Where the texts stand: the words poppler finds in the PDF and the window's text ink, each
// grown by `grow` pixels.
std::vector<bool> TextPlaces(const fs::path& pdf, const QImage& withTexts,
                             const QImage& withoutTexts, int grow) {
  std::vector<bool> text(static_cast<std::size_t>(kWidth * kHeight));
  auto mark = [&](int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0 - grow); y <= std::min(kHeight - 1, y1 + grow); ++y)
      for (int x = std::max(0, x0 - grow); x <= std::min(kWidth - 1, x1 + grow); ++x)
        text[static_cast<std::size_t>(y * kWidth + x)] = true;
  };
  const std::string xml = test::Shell("pdftotext -bbox '" + pdf.string() + "' -");
  const std::regex word(
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
      "yMax=\"([-\\d.]+)\">");
  constexpr double kPixelsPerPt = kPixelsPerMm * 25.4 / 72;
  auto px = [](const std::string& v) { return static_cast<int>(std::stod(v) * kPixelsPerPt); };
  int words = 0;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator();
       ++it, ++words)
    mark(px((*it)[1]), px((*it)[2]), px((*it)[3]), px((*it)[4]));
  EXPECT_GT(words, 100);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (withTexts.pixel(x, y) != withoutTexts.pixel(x, y)) mark(x, y, x, y);
  return text;
}

// The share of a's ink outside `skip` that lies within the grown ink of b.
double Covered(const std::vector<bool>& a, const std::vector<bool>& b,
               const std::vector<bool>& skip) {
  std::size_t inside = 0, all = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (skip[i]) continue;
    all += a[i] ? 1 : 0;
    inside += a[i] && b[i] ? 1 : 0;
  }
  return all < 10000 ? 0 : static_cast<double>(inside) / static_cast<double>(all);
}

TEST(PageRaster, PdfSheetsLookLikeTheWindowsPicture) {
  test::GuiApp();
  UseBuiltInPageOutput(kv40_page_output);
  test::TempDir dir;
  for (const auto entry : {ProductionEntry::ShaftSheet, ProductionEntry::HubSheet}) {
    SCOPED_TRACE(static_cast<int>(entry));
    Sheet pdf(dir / "sheet");
    DrawProductionEntry(pdf.p, NamedTarget(CadDevice::Pdf, pdf.p.currentFile), entry);
    ASSERT_FALSE(pdf.p.cancel);
    EXPECT_EQ(test::Shell("pdftoppm -scale-to-x " + std::to_string(kWidth) + " -scale-to-y " +
                          std::to_string(kHeight) + " -gray -png '" + (dir / "sheet.pdf").string() +
                          "' '" + (dir / "sheet").string() + "' 2>&1"),
              "");
    const QImage paper(QString::fromStdString((dir / "sheet-1.png").string()));
    ASSERT_EQ(paper.width(), kWidth);
    ASSERT_EQ(paper.height(), kHeight);
    Sheet screen(dir / "sheet");
    DrawProductionEntry(screen.p, CadDevice::Screen, entry);
    ASSERT_FALSE(screen.p.cancel);
    const QImage window = ScreenPicture(screen.p.graphic, true);
    const std::vector<bool> texts =
        TextPlaces(dir / "sheet.pdf", window, ScreenPicture(screen.p.graphic, false), kPixelsPerMm);
    // the lines within 0.4 mm of each other (the pens' widths differ)
    const double paperInk = Covered(Ink(paper, 0), Ink(window, 2), texts);
    const double windowInk = Covered(Ink(window, 0), Ink(paper, 2), texts);
    EXPECT_GT(paperInk, 0.9);
    EXPECT_GT(windowInk, 0.9);
    std::printf("sheet %d: %.3f of the paper's line ink near the window's, %.3f the other way\n",
                static_cast<int>(entry), paperInk, windowInk);
  }
}

TEST(PageRaster, CadMenuWritesTheSheetsAsPdf) {
  UseBuiltInPageOutput(kv40_page_output);
  test::MainWindowFixture f;
  ASSERT_TRUE(app::OpenInputFile(f.t.p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
  const fs::path pdf = f.dir / "blatt.pdf";
  test::DialogScript script;
  script.Then([](QWidget& w) {  // "CAD-Code"
    auto* choice = w.findChild<QRadioButton*>("RadioButton_6");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->text().toStdString(), "PDF");
    choice->setChecked(true);
    QMetaObject::invokeMethod(&w, "accept");
  });
  script.Then([&](QWidget& w) {
    auto* dlg = qobject_cast<QFileDialog*>(&w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->nameFilters().first().toStdString(), "*.pdf (*.pdf)");
    auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(pdf.string()));
    QMetaObject::invokeMethod(dlg, &QDialog::accept);
  });
  f.Trigger("mi_cadzeichnung12");
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_FALSE(f.t.p.cancel);
  const std::string info = test::Shell("pdfinfo '" + pdf.string() + "'");
  EXPECT_NE(info.find("1190.55 x 841.89 pts (A3)"), std::string::npos) << info;
  const std::string text = test::Shell("pdftotext '" + pdf.string() + "' -");
  for (const char* part : {"ZAHNWELLE Zahnwelle 50x2x24", "ZAHNNABE Zahnnabe 50x2x24", "Änderung"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

}  // namespace
}  // namespace kv40::cad
