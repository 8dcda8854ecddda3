// RdDataInfo: every centre line takes the data of the information line it runs along.
#include "pxa/checks/road_info/road_data_info.h"

#include <array>

#include "host/db/curve.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/check_items.h"
#include "pxa/checks/road_info/road_info_commands.h"
#include "pxa/checks/road_info/road_info_data.h"

namespace pxa {
namespace {

// Largest offset between a centre line's point and an information line, exclusive: a distance of
// exactly 0.001 no longer matches. The boxes are grown by the same amount.
constexpr double kMatchTolerance = 0.001;
constexpr double kSpread = 1.0;

// Collects every matching entity of the drawing without user input; the result is empty when there
// is no filter or nothing is found.
AcDbObjectIdArray selectAll(const wchar_t* layerKey, const wchar_t* kinds) {
  AcDbObjectIdArray ids;
  ResbufChain filter(keyFilterList(andFilterPairs(layerKey, kinds, L"", L"LT")));
  SelectionSetGuard selection;
  if (filter && acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

bool passesNear(AcDbObjectId lineId, const AcGePoint3dArray& points) {
  Opened<AcDbCurve> line(lineId, AcDb::kForRead);
  if (!line) return false;
  // Each point has to be close. An information line that merely crosses at a right angle touches
  // the middle point but is 1 away from the other two, so it is rejected.
  for (const AcGePoint3d& p : points) {
    AcGePoint3d nearest;
    // The false argument keeps the nearest point on the curve itself rather than on its extension.
    if (line->getClosestPointTo(p, nearest, false) != Acad::eOk ||
        nearest.distanceTo(p) >= kMatchTolerance)
      return false;
  }
  return true;
}

}  // namespace

bool middlePoints(AcDbObjectId centreLine, AcGePoint3dArray& points) {
  Opened<AcDbCurve> line(centreLine, AcDb::kForRead);
  double end = 0, length = 0;
  // The length limit keeps the three distances on the curve: length 10 gives 4, 5 and 6, and the
  // shortest allowed length, 2, gives 0, 1 and 2.
  if (!line || line->getEndParam(end) != Acad::eOk ||
      line->getDistAtParam(end, length) != Acad::eOk || length < 2 * kSpread)
    return false;
  points.setLogicalLength(0);
  for (double at : {length / 2 - kSpread, length / 2, length / 2 + kSpread}) {
    AcGePoint3d p;
    if (line->getPointAtDist(at, p) != Acad::eOk) return false;
    points.append(p);
  }
  return true;
}

InformationLines::InformationLines(const AcDbObjectIdArray& ids) {
  lines_.reserve(ids.length());
  // A straight horizontal or vertical line has a box without thickness; without the margin a point
  // 0.0005 beside it would be thrown out before its distance is measured.
  const AcGeVector3d margin(kMatchTolerance, kMatchTolerance, kMatchTolerance);
  for (AcDbObjectId id : ids) {
    Line line{id};
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents box;
    if (entity && entity->getGeomExtents(box) == Acad::eOk) {
      line.low = box.minPoint() - margin;
      line.high = box.maxPoint() + margin;
      line.boxed = true;
    }
    // Lines without a box are stored too, in the order given, which decides the winner when
    // several lines match.
    lines_.push_back(line);
  }
}

AcDbObjectId InformationLines::match(const AcGePoint3dArray& points) const {
  // A cheap test that loses no match: a point within the tolerance of the line also lies within
  // the grown box. Being inside proves nothing yet, so passesNear still measures.
  const auto inside = [&points](const Line& line) {
    for (const AcGePoint3d& p : points)
      if (p.x < line.low.x || p.y < line.low.y || p.z < line.low.z || p.x > line.high.x ||
          p.y > line.high.y || p.z > line.high.z)
        return false;
    return true;
  };
  for (const Line& line : lines_)
    if ((!line.boxed || inside(line)) && passesNear(line.id, points)) return line.id;
  return AcDbObjectId::kNull;
}

bool copyRoadInformation(AcDbObjectId informationLine, AcDbObjectId centreLine) {
  std::array<CString, kRoadInfoKeys.size()> values;
  bool any = false;
  {
    // The inner block ends the read access before the centre line is opened for writing.
    Opened<AcDbEntity> source(informationLine, AcDb::kForRead);
    if (!source) return false;
    // The call stands left of "||" so that each key is read even after one was found; the other
    // way round, reading would stop at the first hit. The write loop below relies on the same
    // order.
    for (size_t i = 0; i < kRoadInfoKeys.size(); ++i)
      any = M_GetXdata(source.get(), kRoadInfoKeys[i], values[i]) || any;
  }
  if (!any) return false;
  // Index 1 is RD-PRM. A section with four plus signs, such as "a+b+c+d+e", becomes "0;a+b+c+d+e".
  values[1] = centreLineSection(values[1]);
  Opened<AcDbEntity> target(centreLine, AcDb::kForWrite);
  if (!target) return false;
  bool written = false;
  for (size_t i = 0; i < kRoadInfoKeys.size(); ++i)
    written = M_AddXdata(target.get(), kRoadInfoKeys[i], values[i]) || written;
  return written;
}

void RdDataInfo() {
  const AcDbObjectIdArray centreLines = selectAll(L"DL-ZX", L"line,arc,circle,LWPOLYLINE");
  if (centreLines.isEmpty()) {
    acutPrintf(L"\n找不到道路中线!");
    return;
  }
  const AcDbObjectIdArray informationLines = selectAll(L"DL-FZX", L"LWPOLYLINE");
  if (informationLines.isEmpty()) {
    acutPrintf(L"\n请先生成道路信息线!");
    return;
  }
  // Built once before the loop, so the boxes are not computed again for each centre line.
  const InformationLines candidates(informationLines);
  int done = 0;
  acedSetStatusBarProgressMeter(L"正在处理", 0, centreLines.length());
  // A user break ends the loop early; lines handled by then keep their data, and the totals are
  // still printed.
  for (int i = 0; i < centreLines.length() && !acedUsrBrk(); ++i) {
    AcGePoint3dArray points;
    // Centre lines that are too short or unreadable are passed over but still advance the progress
    // bar.
    if (middlePoints(centreLines[i], points)) {
      const AcDbObjectId match = candidates.match(points);
      if (!match.isNull() && copyRoadInformation(match, centreLines[i])) ++done;
    }
    acedSetStatusBarProgressMeterPos(i + 1);
  }
  acedRestoreStatusBar();
  acutPrintf(L"\n道路中线:%d,信息线:%d,添加信息:%d", centreLines.length(),
             informationLines.length(), done);
}

}  // namespace pxa
