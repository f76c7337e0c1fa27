// Printer information: what the print system tells about the current printer.
#include "gui/config/printer_info.h"

#include <QDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/base/dialog_helpers.h"

namespace kv40::config::gui {
namespace {

// Pixel widths of the label and value columns, and the height of each table row.
constexpr int kLabelColumnWidth = 150;
constexpr int kValueColumnWidth = 398;
constexpr int kRowHeight = 16;

}  // namespace

// Builds the label and value pairs for the info table. Entries Qt cannot supply are shown as "?",
// and the technology is always reported as a raster printer.
QList<QStringList> PrinterInfoRows(QPrinter& printer) {
  // Paper sizes are rounded to whole millimetres, e.g. a width of 209.9 shows as 210.
  const QRectF paper = printer.paperRect(QPrinter::Millimeter);
  const QRectF paperPx = printer.paperRect(QPrinter::DevicePixel);
  const QRectF pagePx = printer.pageRect(QPrinter::DevicePixel);
  const QString name = printer.outputFormat() == QPrinter::PdfFormat
                           ? "PDF " + printer.outputFileName()
                           : printer.printerName();
  // Qt's print system knows no driver versions, brushes, pens or markers of a printer.
  QList<QStringList> rows = {
      {"Name", name},
      {"Treiberversion", "?"},
      {"Technologie", "Rasterdrucker"},
      {"Druckbreite (mm)", QString::number(qRound(paper.width()))},
      {"Druckhöhe (mm)", QString::number(qRound(paper.height()))},
      {"Breite (Pixel)", QString::number(printer.width())},
      {"Höhe (Pixel)", QString::number(printer.height())},
      {"Linker Seitenoffset (Pixel)", QString::number(qRound(pagePx.left() - paperPx.left()))},
      {"Oberer Seitenoffset (Pixel)", QString::number(qRound(pagePx.top() - paperPx.top()))},
      {"DPI (horizontal)", QString::number(printer.logicalDpiX())},
      {"DPI (vertikal)", QString::number(printer.logicalDpiY())},
      {"Pinsel", "?"},
      {"Stifte", "?"},
      {"Markierer", "?"},
      {"Farben", QString::number(printer.colorCount())},
  };
  // The fonts are the families QFontDatabase knows on this system, not ones read from the printer.
  // A count row comes first, then one row per family with an empty label.
  const QStringList fonts = QFontDatabase::families();
  rows.append({"Schriften", QString::number(fonts.size())});
  for (const QString& font : fonts)
    rows.append({QString(), font});
  return rows;
}

// Shows the rows in a read-only two-column table and returns when the dialog is closed.
void ShowPrinterInfo(app::Program& p, QPrinter& printer, QWidget* parent) {
  QDialog dlg(parent);
  dlg.setObjectName("TForm_printerinfo");
  dlg.setWindowTitle("Printer Info");
  auto* layout = new QVBoxLayout(&dlg);
  const QList<QStringList> rows = PrinterInfoRows(printer);
  // One table row per entry. Every entry supplies exactly two strings, which the loop below reads.
  auto* grid = new QTableWidget(static_cast<int>(rows.size()), 2, &dlg);
  grid->setObjectName("StringGrid_info");
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->setColumnWidth(0, kLabelColumnWidth);
  grid->setColumnWidth(1, kValueColumnWidth);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 2; ++c)
      grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
  }
  // Wide enough for both columns plus 24 pixels.
  grid->setMinimumWidth(kLabelColumnWidth + kValueColumnWidth + 24);
  layout->addWidget(grid);
  auto* ok = new QPushButton("OK", &dlg);
  ok->setObjectName("Button_ok");
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  base::gui::PlaceDialog(&dlg, p);
  dlg.exec();
}

}  // namespace kv40::config::gui
