// The line layout of KV40.cfg, walked once by the reader and once by the writer so that both
// always agree on the order. A visitor gets each entry's key line (nullptr: no key line) and
// the field; Stop(n) marks the places after which older files may end.
#pragma once

#include <string>

#include "model/config.h"

namespace kv40::config::layout {

inline const std::string& UpperLayerKey(int index) {
  static const std::array<std::string, model::kUpperLayerCount> keys = [] {
    std::array<std::string, model::kUpperLayerCount> k;
    for (int i = 0; i < model::kUpperLayerCount; ++i)
      k[i] = "Color Layer " + std::to_string(16 + i);
    return k;
  }();
  return keys[static_cast<std::size_t>(index)];
}

// Entries 1-17: CAD layers, text style, first folders, printer.
template <class V, class C>
void WalkCadAndPrinter(V& v, C& c) {
  // Starts at 1 because layer 0 has no entry in the file. Each further layer gives two entries,
  // the name cut to kLayerNameLength characters and then its colour, so the entries after this
  // loop move if kLayerCount changes.
  for (std::size_t i = 1; i < model::kLayerCount; ++i) {
    v.Text("Layer", c.layerNames[i], model::kLayerNameLength);
    v.Int("Farbe", c.layerColors[i]);
  }
  v.Text("Textstil CAD", c.cadTextStyle, model::kLayerNameLength);
  v.SigReal("Textbreitenfaktor CAD", c.cadTextWidthFactor);
  v.SigReal("Textwinkel", c.cadTextAngle);
  v.Text("CAD Ordner", c.cadDir);
  v.Text("DBF Ordner", c.dbfDir);
  v.Word("Hilfegrad", c.helpLevel);
  v.Word("Druckerschnittstelle", c.printerPort);
  // When the reader's file is at its end here, reading stops and endedAfterStop becomes 12, so
  // every later field keeps its value. The writer ignores Stop, so moving one changes only which
  // shorter files count as properly ended.
  v.Stop(12);
  v.Word("Druckertyp", c.printerType);
  v.Stop(13);
  v.Word("Druckdichte", c.printDensity);
  // Only one character is kept; the reader turns an empty value line into "N".
  v.Char("Hardcopy um 90° gedreht ?", c.hardcopyRotated);
  // On loading, ApplyCorrections replaces values outside 1..9 with 3.
  v.Int("Dezimalstellen", c.fmt.decimalsOffset);
  v.Word("Druckdicke vertikal", c.printThickness);
  v.Stop(17);
}

// Entries 18-36: screen, more folders, report printing, plot program.
template <class V, class C>
void WalkScreenAndFolders(V& v, C& c) {
  v.Bool("Farbgrafik", c.colorGraphics);
  v.SigReal("GrafikKorrekturFaktor horizontal", c.aspectCorrection);
  v.Int("Grafik-Mode", c.graphicsMode);
  v.Int("Grafik-Treiber", c.graphicsDriver);
  v.Word("Auflösung horizontal", c.resX);
  v.Word("Auflösung vertikal", c.resY);
  v.Text("Ordner für temporäre Dateien", c.tempDir);
  v.Word("Druckerschnittstelle Hardcopy", c.hardcopyPort);
  v.Stop(25);
  v.Text("EDI Ordner", c.ediDir);
  v.Text("PLT Ordner", c.pltDir);
  v.Word("Mode für Textausdruck 1:* 2:-", c.frameMode);
  v.Int("Zeilen pro Seite für Drucker", c.linesPerPage);
  v.Real("Zoomfaktor", c.zoomFactor);
  v.Real("Pan-Faktor", c.panFactor);
  v.Text("QUENTAR-Programmverzeichnis", c.programDir);
  v.Stop(32);
  v.TextUnlessEmpty("GRAVOLT-Kommandozeile", c.plotCommands[0]);
  v.Stop(33);
  v.Int("Hintergrundfarbe", c.backgroundColor);
  v.Stop(34);
  v.Word("Windows-Druckmodus (1=mono 2=color)", c.printColorMode);
  v.Stop(35);
  v.Bool("Layer Monochrom", c.layerMonochrome);
  v.Stop(36);
}

// Entries 37-50: graphic texts, upper layer colours, external programs, print scale.
template <class V, class C>
void WalkGraphicsAndPrograms(V& v, C& c) {
  v.Real("Textbreitenfaktor Grafik", c.graphTextWidthFactor);
  v.Text("Textstil Grafik", c.graphFontName, model::kFontNameLength);
  v.Stop(38);
  for (std::size_t i = 0; i < model::kUpperLayerCount; ++i) {
    // The c_str() pointer stays valid because UpperLayerKey returns a reference into a static
    // array.
    v.Int(UpperLayerKey(static_cast<int>(i)).c_str(), c.upperLayerColors[i]);
  }
  v.Stop(39);
  v.Text("Textprogramm", c.textProgram);
  v.Word("Datenbank mode", c.databaseMode);
  v.Text("externe Datenbank", c.tableEditor);
  v.Stop(42);
  v.Int("Windows Screendump Origin X", c.printOriginX);
  v.Int("Windows Screendump Origin Y", c.printOriginY);
  v.Real("Windows Screendump Scale", c.printScaleX);
  v.Bool("Windows Screendump Border ?", c.printBorder);
  v.Stop(46);
  // Both reserved flags are still read and written so that every later entry keeps its line.
  v.Bool("reserviert 1", c.reserved47);
  v.Bool("reserviert 2", c.reserved48);
  v.Stop(48);
  // One entry holds a count line and then count-1 lines without keys. Reader and writer both clamp
  // the count to 1..kMaxPlotCommands; for example, 0 reads as 1 and no further lines.
  // ConfigLinesKeeping therefore compares the whole block as one entry.
  v.PlotLines("GRAVOLT Command lines (n, line 2 .. line n)", c.plotCommandCount, c.plotCommands);
  v.Bool("Archive Flag ?", c.archiveMode);
  v.Stop(50);
}

// Entries 51-66: report output, number format, data folder, print settings.
template <class V, class C>
void WalkReportAndPrint(V& v, C& c) {
  v.Bool("reserviert 3", c.reserved51);
  v.Word("Date Code", c.fmt.dateCode);
  v.Int("Header Space Lines", c.headerSpaceLines);
  v.Word("Text Device", c.textDevice);
  v.Bool("Text Device Window ?", c.askTextDevice);
  v.Bool("Small Online Window ?", c.smallOnlineWindow);
  v.Bool("Enter Diagram Limits ?", c.enterDiagramLimits);
  v.Word("Dot=1 Komma=2", c.fmt.decimalSeparator);
  v.Text("Default Data Directory", c.dataDir);
  v.Real("Text Height Factor", c.textHeightFactor);
  v.Int("Input Window Scale %", c.dialogSizePercent);
  v.Text("HTML Browser", c.htmlBrowser);
  // 62 is the reader's kLastStop. A file that ends before this point without ending at a Stop, or
  // that ends after a key line without its value, is reported as truncated.
  v.Stop(62);
  v.Real("Print Scale Vertical", c.printScaleY);
  // The key line stands alone. Each width below is then one value line with no key, which the
  // reader takes without skipping a line.
  v.Key("Line thickness Layer 0..5");
  for (auto& width : c.layerWidths)
    v.Int(nullptr, width);
  v.Bool("Graphic Printout Dialog Box ?", c.graphicPrintDialog);
  // The value is "left|top|width|height|". The reader keeps it only when width and height are
  // nonzero and more lines follow.
  v.Window("Text window left/top/width/height", c.textWindow);
}

// Entries 67-92: units, fonts, 3D view, title block, CAD output, the late additions.
template <class V, class C>
void WalkLateEntries(V& v, C& c) {
  v.Word("Metric Units=0,  English units=1", c.fmt.inchUnits);
  v.Word("printout with header=1, header page 1 only=2", c.headerMode);
  v.Text("Text Font Printout", c.printFontName, model::kFontNameLength);
  v.Word("Text Size Printout", c.printFontSize);
  v.Word("Text Style Printout", c.printFontStyle);
  v.Word("Text Style Graphics", c.graphFontStyle);
  v.Word("Printer: Portrait=1, Landscape=2", c.printOrientation);
  // Unlike Bool, any value other than "FALSE" (case ignored) reads as true.
  v.NotFalse("Edit 3D x,y,z ?", c.ask3dAngles);
  v.Key("3D - Default x,y,z");
  for (auto& angle : c.view3d)
    v.Real(nullptr, angle);
  // These entries have no key line: the reader takes one value line each, and the writer writes
  // only the value.
  v.Word(nullptr, c.titleBlockOption);
  v.Word(nullptr, c.fmt.exportSeparator);
  v.Text(nullptr, c.titleBlockText);
  v.Int("Decimals DXF,TXT", c.cadDecimals);
  v.Word("CAD Text Mode", c.fmt.cadTextMode);
  v.Key("Strichstärke Layer 16..31");
  for (auto& width : c.upperLayerWidths)
    v.Int(nullptr, width);
  v.Word(nullptr, c.fmt.asciiMode);
  v.Int(nullptr, c.fontScalePercent);
  v.Word(nullptr, c.angleDisplay);
  v.Real(nullptr, c.drawingFactor);
  v.Int(nullptr, c.reserved86);
  v.Int(nullptr, c.language);
  v.Int(nullptr, c.mainDrawingKind);
  for (auto& flag : c.titleBlockFlags)
    v.Bool(nullptr, flag);
  // Between 62 and 92 there is no Stop, so a file ending among these entries is reported through
  // truncatedAt.
  v.Stop(92);
  v.Int("Datentabelle Zeichnung (1=vollständig 2=kurz)", c.drawingTableKind);
  v.Text("Allgemeintoleranzen", c.generalTolerances, model::kGeneralTolerancesLength);
  v.Stop(94);
  // A file that ends at Stop(94) leaves this flag at its default.
  v.Bool("PDF/SVG in Layerfarben ?", c.pageLayerColours);
}

// Reader and Writer each pass themselves as V, so reading and writing follow the same order. The
// two title lines are handled before this walk: SkipTitle reads them, and Entries writes them.
template <class V, class C>
void WalkEntries(V& v, C& c) {
  WalkCadAndPrinter(v, c);
  WalkScreenAndFolders(v, c);
  WalkGraphicsAndPrograms(v, c);
  WalkReportAndPrint(v, c);
  WalkLateEntries(v, c);
}

}  // namespace kv40::config::layout
