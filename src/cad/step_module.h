// The 3D module (libkv40step.so, Open CASCADE) and its C interface: the program hands over the
// sections of shaft and hub, the module builds the solids, checks their fit and returns the
// STEP file's text. Plain C types only, so that no C++ object crosses between the two.
#pragma once

#include <cstddef>

#include "base/module_loader.h"

extern "C" {

typedef struct {
  double x, y;
} Kv40Point;

enum { KV40_EDGE_ARC = 0, KV40_EDGE_CURVE = 1 };

// One edge of a section, in millimetres. An arc runs from `from` to `to` about `centre`
// (counter-clockwise when ccw is not 0). A curve is laid through points[0..count) at the
// increasing params, with the derivatives startTangent and endTangent at its ends; it must
// stay within the request's tolerance of checkPoints[i], the exact form at checkParams[i].
// flank marks the involute flanks, between which the fit check measures the gap.
typedef struct {
  int kind;
  int flank;
  Kv40Point from, to;
  Kv40Point centre;
  double radius;
  int ccw;
  const Kv40Point* points;
  const double* params;
  int count;
  Kv40Point startTangent, endTangent;
  const Kv40Point* checkPoints;
  const double* checkParams;
  int checkCount;
} Kv40Edge;

// One part: its section boundary is `pitch` (one pitch, counter-clockwise about the axis, the
// last edge ending where the first begins after a turn of one pitch), repeated `teeth` times,
// the first pitch turned counter-clockwise by `rotation` radians. A ring (outerRadius > 0)
// is the disc of that radius with the teeth as its hole; else the teeth bound the solid.
// The section is extruded along the axis from z0 to z1.
typedef struct {
  const char* name;  // the product name in the file (UTF-8)
  double red, green, blue;
  const Kv40Edge* pitch;
  int edgeCount;
  int teeth;
  double rotation;
  double outerRadius;
  double z0, z1;
} Kv40Part;

// Called now and then with the share done (0..100); returning 0 cancels the work.
typedef int (*Kv40Progress)(void* context, int percent);

typedef struct {
  const char* title;  // the file's name, for its header
  const Kv40Part* parts;
  int partCount;
  double tolerance;  // largest distance allowed between a curve and its exact check points
  int fitCheck;      // with two parts: their common volume and the smallest gap between flanks
  Kv40Progress progress;
  void* progressContext;
} Kv40SolidRequest;

typedef struct {
  int ok;             // 0: nothing was made; message says why
  int cancelled;      // the progress callback cancelled the work
  char message[512];  // UTF-8
  double volume[2];   // of each part, mm^3
  double commonVolume;
  double gap;        // smallest distance between flanks of the two parts, mm
  double distance;   // smallest distance between the two parts, mm
  double deviation;  // largest distance of a curve from its check points, mm
  char* text;        // the STEP file (AP214), freed by kv40_step_free
  size_t size;
} Kv40SolidResult;

}  // extern "C"

namespace kv40::cad {

// Raised whenever these structures or the entry points change.
inline constexpr int kStepAbiVersion = 1;

inline constexpr base::ModuleInfo kStepModule = {
    "libkv40step.so", "KV40_STEP_MODULE", "kv40_step_abi", kStepAbiVersion, "des 3D-Exports"};
// int kv40_step_write(const Kv40SolidRequest*, Kv40SolidResult*): builds the solids and the
// STEP text, never throws; returns result->ok.
inline constexpr const char* kStepWriteEntry = "kv40_step_write";
using StepWriteFn = int (*)(const Kv40SolidRequest* request, Kv40SolidResult* result);
// void kv40_step_free(Kv40SolidResult*): releases result->text.
inline constexpr const char* kStepFreeEntry = "kv40_step_free";
using StepFreeFn = void (*)(Kv40SolidResult* result);

}  // namespace kv40::cad
