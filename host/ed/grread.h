// Low-level input and temporary graphics: raw input events and vectors drawn over the view.
#pragma once

#include <vector>

#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

// Kinds of event acedGrRead answers in *type.
enum {
  PXA_GRREAD_DRAG = 5,   // cursor position (with tracking)
  PXA_GRREAD_KEY = 2,    // a key: result RTSHORT with its character code
  PXA_GRREAD_POINT = 3,  // a picked point: result RTPOINT
  PXA_GRREAD_RIGHT = 11, // the right button: result RTSHORT 0
};

// Reads one input event. From a script or a test queue: cursor motion (">x,y") is a drag event
// when track is not 0 and passed over otherwise; a point ("x,y", "@dx,dy", ...) is a picked
// point; the line "*right*" the right button; a single character a key press; an empty line the
// Enter key (13); a longer text its characters one event each, then Enter. RTNORM; RTCAN for Escape or input that ran out; RTERROR
// for null arguments.
int acedGrRead(int track, int* type, resbuf* result);

// A temporary vector over the view: not part of the drawing, never in a picture, gone on redraw.
struct PxaTemporaryVector {
  AcGePoint3d from;
  AcGePoint3d to;
  int color;  // palette index; -1 draws in contrast ink
  bool highlighted;
};

// Draws a vector. Colour -1 is contrast ink: drawing the same vector again in it takes it away.
// Colour 0 is the background: it takes away every vector lying on it and leaves nothing itself.
int acedGrDraw(const ads_point from, const ads_point to, int color, int hl);
// Draws vectors of a list: RTSHORT sets the colour of those that follow (negative: highlighted),
// and each two points (RTPOINT or RT3DPOINT) make a vector, transformed by mat when given.
// RTERROR for a point without its pair or another type.
int acedGrVecs(const resbuf* vlist, ads_matrix mat);
// Redraws: a null entity name the whole view (clearing temporary vectors); an entity with mode 1
// (draw), 2 (undraw), 3 (highlight) or 4 (unhighlight). RTERROR for an unknown entity or mode.
int acedRedraw(const ads_name ent, int mode);
// Brings the view up to date with the drawing: a window repaints what changed; pictures are drawn
// from the drawing when they are written, so without a window there is nothing to catch up.
void acedUpdateDisplay();
// What acedUpdateDisplay runs (a window sets it); returns the one set before.
void (*pxaSetDisplayUpdate(void (*update)()))();

// The temporary vectors drawn since the last redraw, in drawing order.
const std::vector<PxaTemporaryVector>& pxaTemporaryVectors();
void pxaClearTemporaryVectors();
