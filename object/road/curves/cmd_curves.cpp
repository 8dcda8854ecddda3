// MakeHHCurve: the transition curve between two picked lines, the lines cut back to it and its
// six elements written at a picked point.
#include <cmath>
#include <memory>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/curves/curves_commands.h"
#include "object/road/curves/transition_curve.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

constexpr double kDefaultLs = 70;

// A picked straight line: its entity and its first and second points.
struct StraightLine {
  AcDbObjectId id;
  AcGePoint3d first, second;
};

bool straightOf(AcDbObjectId id, StraightLine& line) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  if (auto* pline = AcDbPolyline::cast(entity.get())) {
    double bulge = 0;
    if (pline->numVerts() != 2 || pline->getBulgeAt(0, bulge) != Acad::eOk ||
        std::fabs(bulge) >= 1e-5)
      return false;
    pline->getPointAt(0, line.first);
    pline->getPointAt(1, line.second);
  } else if (auto* l = AcDbLine::cast(entity.get())) {
    line.first = l->startPoint();
    line.second = l->endPoint();
  } else {
    return false;
  }
  line.id = id;
  return true;
}

// The first two straight lines of the user's selection, in selection order.
bool M_SelectTwoLines(StraightLine& a, StraightLine& b) {
  ResbufChain filter(roadFilter({{-4, L"<OR"}, {0, L"LWPOLYLINE"}, {0, L"LINE"}, {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {kSelectTwoLines, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  int found = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    if (found < 2 && straightOf(id, found == 0 ? a : b)) ++found;
  }
  return found == 2;
}

// The transition length: typed, 70 by default, or from a design speed after V. False when the
// command ends.
bool askTransitionLength(double R, double& Ls) {
  CString prompt;
  prompt.Format(L"%ls<%.2f>:", kTransitionLength, kDefaultLs);
  acedInitGet(0, L"V v");
  double typed = 0;
  const int answer = acedGetReal(prompt.GetString(), &typed);
  if (answer == RTNORM) {
    Ls = typed;
    return true;
  }
  if (answer == RTKWORD) {
    double V = 0;
    if (R <= 0 || !M_GetReal(kDesignSpeed, 0, V, 0)) return false;
    Ls = transitionLength(R, V);
    return true;
  }
  Ls = kDefaultLs;
  return true;
}

// The circular arc from SC to CS: the minor arc of radius R, turning to the side g.
int makeCurveArc(const CString& layer, const AcGePoint3d& sc, const AcGePoint3d& cs, double R,
                 int g) {
  if (R <= 0) return 0;
  const double h = std::asin(sc.distanceTo(cs) / (2 * R));
  auto arc = std::make_unique<AcDbPolyline>();
  arc->addVertexAt(0, AcGePoint2d(sc.x, sc.y), g * std::tan(h / 2), 0, 0);
  arc->addVertexAt(1, AcGePoint2d(cs.x, cs.y), 0, 0, 0);
  arc->setDatabaseDefaults();
  arc->setElevation(0);
  arc->setConstantWidth(0);
  arc->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(arc.get(), id)) return 0;
  arc.release()->close();
  return 1;
}

// Moves the end of the line nearer the intersection point to the new point; the line takes the
// layer.
void M_TrimLineToPoint(const CString& layer, AcDbObjectId id, const AcGePoint3d& to,
                       const AcGePoint3d& ip) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return;
  entity->setLayer(layer.GetString());
  if (auto* pline = AcDbPolyline::cast(entity.get())) {
    if (pline->numVerts() != 2) return;
    AcGePoint3d p0, p1;
    pline->getPointAt(0, p0);
    pline->getPointAt(1, p1);
    pline->setPointAt(ip.distanceTo(p0) < ip.distanceTo(p1) ? 0 : 1, AcGePoint2d(to.x, to.y));
  } else if (auto* line = AcDbLine::cast(entity.get())) {
    const AcGePoint3d flat(to.x, to.y, 0);
    if (ip.distanceTo(line->startPoint()) < ip.distanceTo(line->endPoint()))
      line->setStartPoint(flat);
    else
      line->setEndPoint(flat);
  }
}

void M_MakeCurveText(const CString& layer, const AcGePoint3d& base, const CString& text, int k) {
  auto label = std::make_unique<AcDbText>();
  label->setDatabaseDefaults();
  label->setPosition(AcGePoint3d(base.x, base.y - k * 1.3 * 3.5, 0));
  label->setHeight(3.5);
  label->setWidthFactor(1);
  label->setRotation(0);
  label->setTextString(text.GetString());
  label->setLayer(layer.GetString());
  AcDbObjectId id;
  if (M_Append(label.get(), id)) label.release()->close();
}

}  // namespace

void MakeHHCurve() {
  StraightLine first, second;
  if (!M_SelectTwoLines(first, second)) {
    acutPrintf(L"\n请选择两条直线!");
    return;
  }
  double R = 500, Ls = kDefaultLs;
  if (!M_GetReal(kCurveRadius, 500, R, 0) || R <= 0) return;
  if (!askTransitionLength(R, Ls) || Ls <= 0) return;
  const CString centre = M_GetLayerText(L"DL-ZX", 1);
  const CString labels = M_GetLayerText(L"DM-ARC", 1);
  CurveLayout layout;
  // Parallel lines have no intersection point; SC and CS farther apart than 2R leave no arc of
  // radius R between them: nothing is drawn and no line is cut.
  if (!layoutCurve(first.first, first.second, second.first, second.second, R, Ls, layout) ||
      layout.sc.distanceTo(layout.cs) > 2 * R)
    return;
  M_MakePlineByPoints(centre, layout.spiral1);
  M_MakePlineByPoints(centre, layout.spiral2);
  makeCurveArc(centre, layout.sc, layout.cs, R, layout.e.g);
  M_TrimLineToPoint(centre, first.id, layout.ts, layout.ip);
  M_TrimLineToPoint(centre, second.id, layout.st, layout.ip);
  ads_point at;
  if (acedGetPoint(nullptr, kCurveLabelPoint, at) != RTNORM) return;
  const std::vector<CString> texts = curveLabels(layout.e);
  for (int k = 0; k < static_cast<int>(texts.size()); ++k)
    M_MakeCurveText(labels, AcGePoint3d(at[0], at[1], 0), texts[k], k);
}

}  // namespace object
