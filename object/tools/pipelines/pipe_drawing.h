// Pipelines drawn point by point: one polyline per segment carrying its label in DIM, the label
// along the segment and, for gravity drains, a flow arrow; existing pipes restyled and curves
// made pipes.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/point2d.h"

namespace object {

// What a pipe of one kind is drawn with.
struct PipeStyle {
  int kind = 0;
  CString labelPrompt;
  CString layer;
  CString linetype;
  double linetypeScale = 1;
  double width = 0.8;
  double height = 3.5;
  AcDbObjectId textStyle;
};

// Loads the linetype from the system folder's acadiso.lin; true when the drawing has it after.
bool LoadLinetype(const CString& name);

// The label asked for (the kind's last one offered) and kept after the kind's case rule; "." is
// no label. Drains get an arrow. False when cancelled.
bool PromptPipeLabel(const CString& prompt, int kind, CString& label, bool& arrow);
// The label text above the segment, reading left to right, and the arrow below it along the
// drawing direction: 1 when the text was added.
int PlacePipeLabel(const AcGePoint2d& p1, const AcGePoint2d& p2, const CString& layer,
                   const CString& label, double height, AcDbObjectId style, bool arrow);
// One segment asked for its label and drawn with it: the result of its label.
int DrawPipeSegment(const AcGePoint2d& p1, const AcGePoint2d& p2, const PipeStyle& style);
// The points picked one after another, C closing, G and O at the first point restyling pipes or
// making curves pipes.
void PipeDrawLoop(const PipeStyle& style);
// Picked pipes and their labels given the style and a new label.
void ModifyPipes(const PipeStyle& style);
// Picked curves made pipes of the style, each segment labelled at its middle.
void PipesFromCurves(const PipeStyle& style);

// The middle of each segment (half the arc length on arcs) with the direction from its start to
// its end.
struct SegmentMiddle {
  AcGePoint2d point;
  double angle = 0;
};
std::vector<SegmentMiddle> SegmentMidpoints(const AcDbPolyline* polyline);

// The body of the pipeline commands for a kind 0 to 11.
void DrawPipeline(int kind);

}  // namespace object
