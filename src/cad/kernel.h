// The drawing kernel: every drawing of the program (tooth forms, tool, meshing, production
// drawings, title block) is written once against these calls, in millimetres and degrees
// (counter-clockwise), and goes to the device chosen when the drawing begins: a DXF file, an
// IGES file, the graphic window, the plot program (through a DXF file of its own) or a text
// listing.
//
// A drawing: CadBeginDrawing, CadLimits, CadTables, CadBeginBlocks, any number of
// CadBlock ... CadEndBlock, CadEndSection, CadEntities, entities and CadInserts,
// CadEndSection, CadEndDrawing. Every call does nothing once p.cancel is set; the drawing
// code tests p.cancel after each step. A failure is recorded in the drawing's own messages
// (DrawingState::messages) and cancels the drawing; it never touches the calculation's log.
// CadEndDrawing after a cancel abandons the drawing: no file appears, no plot program starts.
// A number that is not finite cancels the drawing; it never reaches a file.
#pragma once

#include <string>

#include "cad/cad_device.h"
#include "cad/graphic_session.h"

namespace kv40::cad {

// ---- the drawing ----
// The device of the target (CadDevice::Ask asks for it); a device that writes a file of the
// user's writes target.file, or asks for one with the save dialog when it is empty.
void CadBeginDrawing(GraphicSession& p, const CadTarget& target);
// Writes the file and closes it (DXF, IGES, listing), repaints the window (screen) or starts
// the plot program; a file is renamed over its target only when complete.
void CadEndDrawing(GraphicSession& p);
// After a Save As: the status line of the drawing on screen takes the new file name; false
// when the picture has none (a new picture draws it anew anyway).
bool RenameStatusLine(DrawingContext& p);
void CadOrigin(DrawingContext& p, Extended x, Extended y);
// Drawing limits; DXF header, IGES start and global sections, window header, listing MINMAX;
// on screen and plot the frame (layer 19) and the status text (layer 30).
void CadLimits(DrawingContext& p, Extended xmin, Extended ymin, Extended xmax, Extended ymax);
// DXF devices: the TABLES section in variant n (0, 1 or 2); other devices: nothing.
void CadTables(DrawingContext& p, int n);
// The paper the drawing is made for (sheets printed at 1:1 by the PDF and SVG devices); a
// drawing without it is fitted to an A4 page there. Other devices: nothing.
void CadPaper(DrawingContext& p, const PaperLayout& paper);

// ---- state ----
// Layers 0..31; any number above 31 folds to (n mod 16) + 16.
void CadLayer(DrawingContext& p, int n);
// Screen only: the window's line style.
void CadLineStyle(DrawingContext& p, int n);
// Text height and angle; width factor = configured CAD factor * width / height (0.7 when
// width is 0).
void CadTextStyle(DrawingContext& p, int n, Extended angle, Extended height, Extended width);
// h: 0 left, 1 centre, 2 right; v: 0 base line, 1 middle, 2 top.
void CadTextJustify(DrawingContext& p, int h, int v);
void CadLineSpacing(DrawingContext& p, Extended f);
// Size unit of arrows and dimension texts: f times the configured dimension size factor.
void CadSizeUnit(DrawingContext& p, Extended f);
// 0: the logo blocks are drawn on screen and plot; 2: they are not.
void CadLogoMode(DrawingContext& p, int n);

// ---- entities ----
void CadLine(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2);
void CadCircle(DrawingContext& p, Extended xc, Extended yc, Extended r);
// Arc from a1 to a2 (degrees, counter-clockwise); nothing when r = 0.
void CadArc(DrawingContext& p, Extended xc, Extended yc, Extended a1, Extended a2, Extended r);
// Text at its justified base point; an empty text draws nothing.
void CadText(DrawingContext& p, const std::string& text, Extended x, Extended y);
// CadText at the cursor; the cursor then moves down by height * 1.6 * line spacing.
void CadTextLine(DrawingContext& p, const std::string& text);
// Filled quadrilateral in DXF corner order (the outline runs 1-2-4-3).
void CadSolid(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2, Extended x3,
              Extended y3, Extended x4, Extended y4);
void CadMoveTo(DrawingContext& p, Extended x, Extended y);
void CadLineTo(DrawingContext& p, Extended x, Extended y);
void CadRectangle(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2);
// A polyline; bulgeAngle is the included angle (radians, positive counter-clockwise) of the
// arc from this vertex to the next, 0 for a straight segment. DXF devices with the tooth-form
// option invPolyline get one POLYLINE entity, every other device lines and arcs.
void CadBeginPolyline(DrawingContext& p);
void CadVertex(DrawingContext& p, Extended x, Extended y, Extended bulgeAngle);
void CadEndPolyline(DrawingContext& p);
// Arrowhead with its tip at (x, y); angle points from the tip towards the tail.
void CadArrow(DrawingContext& p, Extended x, Extended y, Extended angle);
// Vertical dimension line from ya to yb at x with its text (upwards) and deviations.
void CadDimension(DrawingContext& p, const std::string& text, const std::string& dev1,
                  const std::string& dev2, Extended ya, Extended yb, Extended x);
// The same with horizontal extension lines from (x1, y1) and (x2, y2) to the line at xd.
void CadDimensionExt(DrawingContext& p, const std::string& text, const std::string& dev1,
                     const std::string& dev2, Extended x1, Extended y1, Extended x2, Extended y2,
                     Extended xd);
// Horizontal dimension line at yd from x1 to x2 with vertical extension lines from (x1, y1)
// and (x2, y2), arrows (from outside when the line is short) and its text centred above.
void CadDimensionHorizontal(DrawingContext& p, const std::string& text, Extended x1, Extended y1,
                            Extended x2, Extended y2, Extended yd);

// ---- blocks and sections ----
void CadBeginBlocks(DrawingContext& p);
void CadBlock(DrawingContext& p, const std::string& name);
void CadEndBlock(DrawingContext& p);
void CadEndSection(DrawingContext& p);
// Starts the entities; on screen and plot also inserts the user's logo blocks (unless the
// logo mode is 2).
void CadEntities(DrawingContext& p);
void CadInsert(DrawingContext& p, const std::string& name, Extended x, Extended y, Extended angle,
               Extended sx, Extended sy);
// The user's logo block file "$<name>.dx$" of the temporary folder (found in any letter case),
// drawn at (x, y) on the screen and the plot device; other devices draw nothing. False when
// there is no such file or the device takes no logos.
bool CadInsertLogo(DrawingContext& p, const std::string& name, Extended x, Extended y,
                   Extended angle, Extended sx, Extended sy);

}  // namespace kv40::cad
