// FILLET: rounds the corner of two lines, or every corner of a polyline, with an arc of the
// fillet radius (radius 0 makes a sharp corner).
#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

double& filletRadius() {
  static double radius = 0;
  return radius;
}

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

// A line of the fillet: its end that stays (on the picked side of the corner) and whether
// that end is its start.
struct FilletSide {
  AcGePoint2d kept;
  bool keptIsStart = false;
  AcGeVector2d along;  // from the corner toward the kept end
};

FilletSide sideOf(const AcDbLine* line, const AcGePoint2d& corner, const AcGePoint2d& pick) {
  const AcGePoint2d s = flat(line->startPoint()), e = flat(line->endPoint());
  const AcGeVector2d dir = (e - s).normal();
  // The pick decides the side: the part of the line beyond the corner toward the pick.
  const double sign = (pick - corner).dotProduct(dir) >= 0 ? 1.0 : -1.0;
  FilletSide side;
  side.along = dir * sign;
  side.keptIsStart = sign < 0;
  side.kept = side.keptIsStart ? s : e;
  return side;
}

// A picked object; an object named by handle and no point has no pick.
struct FilletPick {
  AcDbObjectId id;
  std::optional<AcGePoint2d> at;
};

// Where a line without a pick is taken: at its end away from the other line, so that the end
// nearest the other line is the one filleted.
AcGePoint2d keptEndOf(const AcDbLine* line, const AcDbLine* other) {
  AcGePoint3d nearStart, nearEnd;
  other->getClosestPointTo(line->startPoint(), nearStart);
  other->getClosestPointTo(line->endPoint(), nearEnd);
  const bool startIsNearer =
      line->startPoint().distanceTo(nearStart) <= line->endPoint().distanceTo(nearEnd);
  return flat(startIsNearer ? line->endPoint() : line->startPoint());
}

// Takes back one fillet.
using FilletUndo = std::function<void()>;

// The corner of two lines rounded (the lines cut back to the arc when trimming); false with a
// message when it cannot be.
bool filletLines(const FilletPick& one, const FilletPick& two, bool trim, FilletUndo& undo) {
  Opened<AcDbLine> first(one.id, AcDb::kForWrite), second(two.id, AcDb::kForWrite);
  if (!first || !second || one.id == two.id) {
    acutPrintf(L"\nCannot fillet these objects.");
    return false;
  }
  const AcGePoint2d firstPick = one.at ? *one.at : keptEndOf(first.get(), second.get());
  const AcGePoint2d secondPick = two.at ? *two.at : keptEndOf(second.get(), first.get());
  const AcGePoint2d a = flat(first->startPoint()), b = flat(first->endPoint());
  const AcGePoint2d c = flat(second->startPoint()), d = flat(second->endPoint());
  const AcGeVector2d u = b - a, v = d - c;
  const double cross = u.x * v.y - u.y * v.x;
  if (std::fabs(cross) <= 1e-12 * u.length() * v.length()) {
    acutPrintf(L"\nLines are parallel.");
    return false;
  }
  const double t = ((c.x - a.x) * v.y - (c.y - a.y) * v.x) / cross;
  const AcGePoint2d corner = a + u * t;
  const FilletSide s1 = sideOf(first.get(), corner, firstPick),
                   s2 = sideOf(second.get(), corner, secondPick);
  const double r = filletRadius();
  const double angle = std::acos(std::clamp(s1.along.dotProduct(s2.along), -1.0, 1.0));
  const double reach = r > 0 ? r / std::tan(angle / 2) : 0;
  if (reach > (s1.kept - corner).dotProduct(s1.along) + 1e-9 ||
      reach > (s2.kept - corner).dotProduct(s2.along) + 1e-9) {
    acutPrintf(L"\nRadius is too large.");
    return false;
  }
  const AcGePoint2d t1 = corner + s1.along * reach, t2 = corner + s2.along * reach;
  const double z = first->startPoint().z;
  auto setEnd = [z](AcDbLine* line, const FilletSide& side, const AcGePoint2d& p) {
    if (side.keptIsStart)
      line->setEndPoint({p.x, p.y, z});
    else
      line->setStartPoint({p.x, p.y, z});
  };
  const AcGePoint3d before[] = {first->startPoint(), first->endPoint(), second->startPoint(),
                                second->endPoint()};
  if (trim) {
    setEnd(first.get(), s1, t1);
    setEnd(second.get(), s2, t2);
  }
  auto arcId = std::make_shared<AcDbObjectId>();
  undo = [ids = std::array<AcDbObjectId, 2>{one.id, two.id}, before = std::to_array(before),
          arcId] {
    for (int i = 0; i < 2; ++i) {
      Opened<AcDbLine> line(ids[i], AcDb::kForWrite);
      if (!line) continue;
      line->setStartPoint(before[2 * i]);
      line->setEndPoint(before[2 * i + 1]);
    }
    Opened<AcDbEntity> arc(*arcId, AcDb::kForWrite);
    if (arc) arc->erase();
  };
  if (r <= 0) return true;
  const AcGeVector2d bisector = (s1.along + s2.along).normal();
  const AcGePoint2d center = corner + bisector * (r / std::sin(angle / 2));
  const AcGeVector2d from = t1 - center, to = t2 - center;
  const bool ccw = from.x * to.y - from.y * to.x > 0;
  const AcGeVector2d startV = ccw ? from : to, endV = ccw ? to : from;
  auto* arc = new AcDbArc({center.x, center.y, z}, r, std::atan2(startV.y, startV.x),
                          std::atan2(endV.y, endV.x));
  arc->setPropertiesFrom(first.get());
  *arcId = pxaAppendToBlock(first->blockId(), arc);
  return true;
}

struct PolylineVertex {
  AcGePoint2d p;
  double bulge;
};

void setVertices(AcDbPolyline* pline, const std::vector<PolylineVertex>& vertices) {
  pline->reset(false, 0);
  for (unsigned i = 0; i < vertices.size(); ++i)
    pline->addVertexAt(i, vertices[i].p, vertices[i].bulge);
}

// Every corner between two straight segments of the polyline rounded.
void filletPolyline(AcDbObjectId id, FilletUndo& undo) {
  Opened<AcDbPolyline> pline(id, AcDb::kForWrite);
  if (!pline) {
    acutPrintf(L"\nObject is not a polyline.");
    return;
  }
  const double r = filletRadius();
  const unsigned n = pline->numVerts();
  const bool closed = pline->isClosed();
  using Vertex = PolylineVertex;
  std::vector<Vertex> in(n), out;
  for (unsigned i = 0; i < n; ++i) {
    pline->getPointAt(i, in[i].p);
    pline->getBulgeAt(i, in[i].bulge);
  }
  int filleted = 0;
  for (unsigned i = 0; i < n; ++i) {
    const bool inner = closed || (i > 0 && i + 1 < n);
    const Vertex& prev = in[(i + n - 1) % n];
    const Vertex& next = in[(i + 1) % n];
    if (!inner || r <= 0 || prev.bulge != 0 || in[i].bulge != 0) {
      out.push_back(in[i]);
      continue;
    }
    const AcGeVector2d d1 = (prev.p - in[i].p).normal(), d2 = (next.p - in[i].p).normal();
    const double angle = std::acos(std::clamp(d1.dotProduct(d2), -1.0, 1.0));
    const double reach = r / std::tan(angle / 2);
    if (angle < 1e-9 || std::fabs(angle - M_PI) < 1e-9 ||
        reach > prev.p.distanceTo(in[i].p) / 2 + 1e-9 ||
        reach > next.p.distanceTo(in[i].p) / 2 + 1e-9) {
      out.push_back(in[i]);
      continue;
    }
    const AcGeVector2d inward = in[i].p - prev.p, outward = next.p - in[i].p;
    const double turn = inward.x * outward.y - inward.y * outward.x > 0 ? 1.0 : -1.0;
    out.push_back({in[i].p + d1 * reach, turn * std::tan((M_PI - angle) / 4)});
    out.push_back({in[i].p + d2 * reach, 0.0});
    ++filleted;
  }
  setVertices(pline.get(), out);
  undo = [id, in] {
    Opened<AcDbPolyline> before(id, AcDb::kForWrite);
    if (before) setVertices(before.get(), in);
  };
  acutPrintf(L"\n%d lines were filleted", filleted);
}

// The pick point of an object: the point picked, or for one named by handle the point asked
// after it (Enter: none). False for Escape.
bool pointOf(bool byPoint, ads_point picked, FilletPick& pick) {
  if (!byPoint) {
    const int rc = pxaAskPointOnObject(picked);
    if (rc == RTCAN) return false;
    if (rc != RTNORM) return true;
  }
  pick.at = AcGePoint2d(picked[0], picked[1]);
  return true;
}

bool trimMode() { return pxaShortVar(L"TRIMMODE", 1) != 0; }

// Trim or No trim, kept in TRIMMODE.
void askTrimMode() {
  pxaAskModeVariable(L"TRIMMODE", L"Trim No", L"\nEnter Trim mode option [Trim/No trim] <Trim>: ",
                     L"\nEnter Trim mode option [Trim/No trim] <No trim>: ");
}

}  // namespace

namespace hostcmd {

// One fillet, or with Multiple one after another until Enter. Radius and Polyline end a single
// fillet (callers set the radius in a call of its own).
void filletCommand() {
  acutPrintf(L"\nCurrent settings: Mode = %ls, Radius = %.4f", trimMode() ? L"TRIM" : L"NOTRIM",
             filletRadius());
  bool multiple = false;
  std::vector<FilletUndo> done;
  for (;;) {
    AcDbObjectId firstId;
    ads_point firstPick;
    std::wstring keyword;
    bool byPoint = false;
    const int rc = pxaAskForEntityOrKeyword(
        L"\nSelect first object or [Undo/Polyline/Radius/Trim/Multiple]: ",
        L"Undo Polyline Radius Trim Multiple", firstId, firstPick, &byPoint, keyword);
    if (rc == RTNONE || rc == RTCAN || (rc == RTERROR && !multiple)) return;
    if (rc == RTERROR) continue;
    FilletUndo undo;
    if (keyword == L"Radius") {
      wchar_t prompt[64];
      std::swprintf(prompt, 64, L"\nSpecify fillet radius <%.4f>: ", filletRadius());
      ads_real r = 0;
      acedInitGet(RSG_NONEG, nullptr);
      if (acedGetDist(nullptr, prompt, &r) == RTNORM) filletRadius() = r;
    } else if (keyword == L"Polyline") {
      AcDbObjectId id;
      ads_point pick;
      if (pxaAskForEntity(L"\nSelect 2D polyline: ", id, pick, nullptr) == RTNORM)
        filletPolyline(id, undo);
    } else if (keyword == L"Trim") {
      askTrimMode();
      continue;
    } else if (keyword == L"Multiple") {
      multiple = true;
      continue;
    } else if (keyword == L"Undo") {
      if (done.empty()) {
        acutPrintf(L"\nCommand has been completely undone.");
      } else {
        done.back()();
        done.pop_back();
      }
      continue;
    } else {
      FilletPick first{firstId, {}}, second;
      ads_point secondPick;
      if (!pointOf(byPoint, firstPick, first)) return;
      if (pxaAskForEntity(L"\nSelect second object or shift-select to apply corner: ", second.id,
                          secondPick, &byPoint) != RTNORM ||
          !pointOf(byPoint, secondPick, second))
        return;
      filletLines(first, second, trimMode(), undo);
    }
    if (!multiple) return;
    if (undo) done.push_back(std::move(undo));
  }
}

}  // namespace hostcmd
