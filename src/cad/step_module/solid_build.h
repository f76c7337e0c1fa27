// Inside the 3D module: sections to solids, the fit of two solids, solids to STEP text.
#pragma once

#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <string>
#include <vector>

#include "cad/step_module.h"

namespace kv40::cad::step {

// A failure of a geometric step, with the German text the user sees.
struct BuildError {
  std::string text;
};

// The solid of one part, its section in the middle plane z = 0 and the flank edges of that
// section; deviation grows to the largest distance between a curve laid through the section's
// points and the exact check points. Throws BuildError (and Open CASCADE may throw
// Standard_Failure).
struct PartShape {
  TopoDS_Solid solid;
  TopoDS_Face section;
  TopoDS_Compound flanks;
  // every pitch of the section is this piece (between the radial lines through the ends of
  // the first pitch) turned by a multiple of the pitch angle; the piece's flank edges
  int teeth = 0;
  TopoDS_Face piece;
  TopoDS_Compound pieceFlanks;
  double z0 = 0, z1 = 0;
};
PartShape PartSolid(const Kv40Part& part, double& deviation);

struct Fit {
  double commonVolume = 0;
  double gap = 0;       // between the flanks
  double distance = 0;  // between the parts
};
// The common volume of two parts, the smallest distance between their flanks and between
// them.
Fit CheckFit(const PartShape& a, const PartShape& b);

double Volume(const TopoDS_Shape& s);

struct NamedSolid {
  TopoDS_Shape shape;
  std::string name;
  double red = 0, green = 0, blue = 0;
};
// The STEP file (AP214, millimetres) with each solid as a product of its name and colour;
// title names the file in its header.
std::string StepText(const std::vector<NamedSolid>& solids, const std::string& title);

}  // namespace kv40::cad::step
