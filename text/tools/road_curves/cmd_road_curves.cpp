// dimrdprm labels picked arcs with their curve elements in a circle dragged into place; dlpm
// marks chainages along a route of straight segments. Both on the layer of "DM-ARC".
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ge/circarc3d.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"
#include "text/tools/road_curves/road_curves_commands.h"
#include "text/tools/road_curves/road_marks.h"

namespace text {
namespace {

// The angle is in radians, anticlockwise from the X axis; the result keeps the z of `from`.
AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  return AcGePoint3d(from.x + distance * std::cos(angle), from.y + distance * std::sin(angle),
                     from.z);
}

// A curve to label: its half central angle, radius and middle point.
struct LabelledCurve {
  double halfAngle = 0;
  double radius = 0;
  AcGePoint3d middle;
};

bool arcCurve(const AcDbArc* arc, LabelledCurve& curve) {
  const double a0 = arc->startAngle();
  double a1 = arc->endAngle();
  // An arc across the zero direction ends at a smaller angle than it starts. From 350° to 10° the
  // end becomes 370°, which gives a half angle of 10° and a middle at 360°; without the turn both
  // would come out wrong.
  if (a1 < a0) a1 += 2 * kPi;
  curve.halfAngle = (a1 - a0) / 2;
  curve.radius = arc->radius();
  curve.middle = polar(arc->center(), (a0 + a1) / 2, curve.radius);
  return true;
}

// Only a first segment that is an arc is labelled.
bool polylineCurve(const AcDbPolyline* polyline, LabelledCurve& curve) {
  AcGeCircArc3d arc;
  AcGePoint3d start, end;
  // The vertex count is tested first because segment 0 needs vertices 0 and 1. A failed query
  // returns before `curve` has been touched.
  if (polyline->numVerts() < 2 || polyline->segType(0) != AcDbPolyline::kArc ||
      polyline->getArcSegAt(0, arc) != Acad::eOk || polyline->getPointAt(0, start) != Acad::eOk ||
      polyline->getPointAt(1, end) != Acad::eOk)
    return false;
  curve.halfAngle = std::fabs(arc.endAng() - arc.startAng()) / 2;
  curve.radius = arc.radius();
  const AcGePoint3d chordMiddle((start.x + end.x) / 2, (start.y + end.y) / 2, 0);
  const AcGePoint3d centre = arc.center();
  curve.middle = polar(centre, std::atan2(chordMiddle.y - centre.y, chordMiddle.x - centre.x),
                       curve.radius);
  return true;
}

// The class name is checked before each static_cast, which has no check of its own. An entity that
// cannot be opened, or is of another class, gives false, and dimrdprm then simply asks for the
// next pick.
bool labelledCurve(AcDbObjectId id, LabelledCurve& curve) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  if (isClassNamed(entity.get(), L"AcDbArc"))
    return arcCurve(static_cast<const AcDbArc*>(entity.get()), curve);
  if (isClassNamed(entity.get(), L"AcDbPolyline"))
    return polylineCurve(static_cast<const AcDbPolyline*>(entity.get()), curve);
  return false;
}

void addToSet(const ads_name entity, SelectionSetGuard& set) {
  // A zero in the name means that no set exists yet: the first entity creates it, and later ones
  // are added to it.
  if (set.name()[1] == 0) {
    acedSSAdd(entity, nullptr, set.name());
    return;
  }
  // Adding to an existing set returns that same set's name, so the result is not needed and the
  // guard keeps the name it already has.
  ads_name same;
  acedSSAdd(entity, set.name(), same);
}

// Builds the label around the origin as a selection set, lets the user drag it into place and
// joins it to the curve with a leader. The five texts are printed even when the drag is cancelled.
void DimArcElements(const CString& layer, AcDbObjectId style, const LabelledCurve& curve,
                    double height) {
  const CurveElements e = curveElements(curve.radius, curve.halfAngle);
  struct Row {
    // A reference into `e`, which is declared before the rows and outlives them.
    const CString& text;
    double y;  // times the height
  };
  const Row rows[] = {{e.R, 2.6}, {e.T, 1.3}, {e.I, 0}, {e.L, -1.3}, {e.E, -2.6}};
  SelectionSetGuard label;
  for (const Row& row : rows) {
    const ads_point at = {0, row.y * height, 0};
    ads_name made;
    // A text that could not be made is left out of the set, and the rest of the label goes on
    // without it.
    if (M_MakText(at, row.text, style, layer, height, made)) addToSet(made, label);
  }
  ads_name circle;
  if (M_MakCir(AcGePoint3d::kOrigin, 4.5 * height, layer, circle)) addToSet(circle, label);
  const ads_point origin = {0, 0, 0};
  ads_point placed;
  // The drag starts from the origin because the label was built there, so the point returned is
  // the new centre of the circle. A cancelled drag gets no leader.
  if (M_Drag(origin, label.name(), placed, 1) == RTNORM) {
    AcGePoint3d centre;
    M_ads_pt(placed, centre);
    const double towards = std::atan2(curve.middle.y - centre.y, curve.middle.x - centre.x);
    // The leader ends on the circle at the point facing the curve. The factor 4.5 must stay equal
    // to the one the circle was made with, or the line would stop short or run inside.
    M_MakeLine(layer, curve.middle, polar(centre, towards, 4.5 * height));
  }
  acutPrintf(L"\n%s; %s; %s; %s; %s", e.I.GetString(), e.T.GetString(), e.R.GetString(),
             e.L.GetString(), e.E.GetString());
}

void DrawChainageMark(const CString& layer, AcDbObjectId style, double height, double theta,
                      const AcGePoint3d& at, double chainage) {
  // The tick crosses the route at a right angle and reaches one text height to either side, so it
  // is twice the height long.
  M_MakeLine(layer, polar(at, theta - kPi / 2, height), polar(at, theta + kPi / 2, height));
  auto* text = new AcDbText;
  text->setDatabaseDefaults();
  text->setTextString(chainageText(chainage).GetString());
  text->setTextStyle(style);
  text->setHeight(height);
  // The quarter turn sets the text along the tick and across the route.
  text->setRotation(theta + kPi / 2);
  text->setWidthFactor(0.8);
  text->setHorizontalMode(AcDb::kTextMid);
  text->setPosition(at);
  // Text that is not left-aligned is placed by its alignment point, so setting the position alone
  // would not put it on the mark.
  text->setAlignmentPoint(at);
  text->setLayer(layer.GetString());
  // When the append fails the drawing has not taken the text over, so it is deleted here;
  // otherwise it is only closed.
  if (!M_Append(text)) {
    delete text;
    return;
  }
  text->close();
}

// Marks one straight segment; the running chainage moves on by its length.
void MarkStraightSegment(const CString& layer, AcDbObjectId style, double height,
                         const AcGePoint3d& a, const AcGePoint3d& b, double interval,
                         double& chainage) {
  const double theta = std::atan2(b.y - a.y, b.x - a.x);
  // `chainage` goes in by value as the start and comes back through the last parameter as the end,
  // so the next segment carries on from there.
  for (const ChainageMark& mark : straightSegmentMarks(a, b, chainage, interval, chainage))
    DrawChainageMark(layer, style, height, theta, mark.at, mark.chainage);
}

}  // namespace

// Layer, text height and style are fetched once and serve for the whole run. The loop ends when a
// pick fails or is cancelled; an entity that is no suitable curve is skipped without a message.
void dimrdprm() {
  const CString layer = M_GetLayerText(L"DM-ARC", 1);
  double height = 0;
  M_GetTextHgt(height);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  for (;;) {
    ads_name picked;
    ads_point where;
    AcDbObjectId id;
    if (acedEntSel(kPickArc, picked, where) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
      return;
    LabelledCurve curve;
    if (labelledCurve(id, curve)) DimArcElements(layer, style, curve, height);
  }
}

void dlpm() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  double height = db->textsize();
  if (!M_GetDist(kChainageTextHeight, height, height, 0)) return;
  // Stored before the remaining questions, so the new height stays the drawing's text size and the
  // next default even if the command is cancelled at one of them.
  db->setTextsize(height);
  double interval = 20;
  // The interval divides the chainage when the marks are worked out, so zero and negative values
  // end the command.
  if (!M_GetReal(kChainageInterval, interval, interval, 0) || interval <= 0) return;
  double chainage = 0;
  if (!M_GetReal(kStartChainage, chainage, chainage, 0)) return;
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  const CString layer = M_GetLayerText(L"DM-ARC", 1);
  plandb::SavedModes modes;
  M_SetOsMode(1);
  ads_point from;
  if (acedGetPoint(nullptr, kRouteStart, from) != RTNORM) return;
  ads_point to;
  while (acedGetPoint(from, kNextPoint, to) == RTNORM) {
    ads_name arc;
    ads_point where;
    // A segment picked as an arc is neither marked nor counted.
    if (acedEntSel(kPickArcSegment, arc, where) != RTNORM) {
      AcGePoint3d a, b;
      M_ads_pt(from, a);
      M_ads_pt(to, b);
      MarkStraightSegment(layer, style, height, a, b, interval, chainage);
    }
    // The end becomes the next start even when the segment was skipped, so the route stays
    // connected while the chainage stands still. The points are arrays and have to be copied by
    // element.
    from[0] = to[0];
    from[1] = to[1];
    from[2] = to[2];
  }
}

}  // namespace text
