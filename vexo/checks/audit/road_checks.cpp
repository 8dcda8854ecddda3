/*
 * Judges the coordinate annotations and slope labels of a road plan and turns each group into one
 * result line. The coordinate check first gathers the layer's polylines as possible leaders, then
 * passes every marker and block on that layer to CheckCoordMark, which raises the shared counters.
 * A marker is judged from its own data alone, while a block needs a leader joining the point its
 * texts state to the point where it is inserted. The slope check cuts the slope out of each label,
 * sorts by value and reports the largest and those over the limit.
 */
#include "vexo/checks/audit/road_checks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "vexo/checks/audit/audit_reading.h"

namespace vexo {
namespace {

constexpr double kMarkerTolerance = 0.0001;
constexpr double kLeaderTolerance = 0.001;
// The limit itself passes: 8 is accepted, 8.1 is flagged.
constexpr double kSteepestSlope = 8;

// Compares the object's own class name, so an object of a derived class does not match. The static
// casts in CheckCoordMark rest on this test.
bool isClass(const AcDbObject* object, const wchar_t* name) {
  return rxEqualNoCase(object->isA()->name(), name);
}

// A coordinate marker: its marked point against its coordinate value.
bool markerIsCorrect(const AcdbPxaZb* marker, CString& error) {
  // The first point is read crosswise, item 1 as x and item 0 as y, while items 10 and 11 go to x
  // and y in order. Changing one pair alone would make the comparison meaningless.
  double px = 0, py = 0, vx = 0, vy = 0;
  unsigned long flag = 0;
  CString unused;
  marker->getData(1, px, flag, unused);
  marker->getData(0, py, flag, unused);
  marker->getData(10, vx, flag, unused);
  marker->getData(11, vy, flag, unused);
  if (AcGePoint3d(px, py, 0).distanceTo(AcGePoint3d(vx, vy, 0)) < kMarkerTolerance) return true;
  error.Format(L"(%.2f,%.2f)", vx, vy);
  return false;
}

// The point the "X=" (northing) and "Y=" (easting) texts of a block definition state; the number
// of such texts.
int statedPoint(AcDbObjectId definition, AcGePoint3d& stated) {
  Opened<AcDbBlockTableRecord> block(definition, AcDb::kForRead);
  // Zero texts makes the caller pass the block over as no annotation, not count it as an error.
  if (!block) return 0;
  int texts = 0;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    const CString string = text->textStringConst();
    const CString head = string.Left(2);
    if (head.CompareNoCase(L"X=") == 0) {
      // Northing is the drawing's y, so "X=100" with "Y=200" states the point (200, 100).
      stated.y = AuditLeadingNumber(string.Mid(2));
      ++texts;
    } else if (head.CompareNoCase(L"Y=") == 0) {
      stated.x = AuditLeadingNumber(string.Mid(2));
      ++texts;
    }
  }
  return texts;
}

struct Slope {
  CString text;
  double value;
};

// The slope text of a label: from after the first "=" (else the first blank) to the first "%",
// which must stand after the first character.
bool slopeOf(const CString& label, CString& slope) {
  // Below 1 covers both a label without "%" and one that begins with it. "i=2.5%" gives "2.5%", "i
  // 3%" gives "3%", and "4%" is kept whole.
  const int percent = label.Find(L'%');
  if (percent < 1) return false;
  const CString kept = label.Left(percent + 1);
  // Searched in the cut text, so an "=" or blank after the "%" has no effect.
  int mark = kept.Find(L'=');
  if (mark < 0) mark = kept.Find(L' ');
  slope = mark < 0 ? kept : kept.Mid(mark + 1);
  return true;
}

}  // namespace

void GetLayerPlines(const CString& layer, AcDbObjectIdArray& ids) {
  const ResbufChain filter = AuditFilterOnLayer(L"LWPOLYLINE", layer);
  for (AcDbObjectId id : AuditSelectAll(filter.get())) ids.append(id);
}

// The comparison is flat: heights of A and B are dropped. Both ends must match the same polyline,
// so two lines that each touch one point do not count.
int HasLeader(AcDbObjectIdArray leaders, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint2d a2(a.x, a.y), b2(b.x, b.y);
  for (AcDbObjectId id : leaders) {
    Opened<AcDbPolyline> leader(id, AcDb::kForRead);
    if (!leader || leader->numVerts() != 2) continue;
    AcGePoint2d first, second;
    leader->getPointAt(0, first);
    leader->getPointAt(1, second);
    acutPrintf(L"\n(%.2f,%.2f)(%.2f,%.2f)(%.2f,%.2f)(%.2f,%.2f)", a.x, a.y, b.x, b.y, first.x,
               first.y, second.x, second.y);
    const bool forward =
        a2.distanceTo(first) < kLeaderTolerance && b2.distanceTo(second) < kLeaderTolerance;
    const bool backward =
        a2.distanceTo(second) < kLeaderTolerance && b2.distanceTo(first) < kLeaderTolerance;
    if (forward || backward) return 1;
  }
  return 0;
}

// Returns 0 for a wrong annotation and also for an entity that is no annotation. A caller that
// must tell them apart has to watch the counters.
int CheckCoordMark(AcDbObjectId entity, AcDbObjectIdArray leaders, int& annotations, int& errors,
                   CString& error) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (!opened) return 0;
  if (isClass(opened.get(), L"AcdbPxaZb")) {
    ++annotations;
    if (markerIsCorrect(static_cast<const AcdbPxaZb*>(opened.get()), error)) return 1;
    ++errors;
    return 0;
  }
  if (!isClass(opened.get(), L"AcDbBlockReference")) return 0;
  const auto* reference = static_cast<const AcDbBlockReference*>(opened.get());
  AcGePoint3d stated(0, 0, 0);
  // Other blocks may share the layer; without exactly two coordinate texts they raise neither
  // counter.
  if (statedPoint(reference->blockTableRecord(), stated) != 2) return 0;
  ++annotations;
  const AcGePoint3d inserted = reference->position();
  if (HasLeader(leaders, stated, inserted)) return 1;
  ++errors;
  // A block is reported by where it sits, whereas a marker is reported by its coordinate value.
  error.Format(L"(%.2f,%.2f)", inserted.x, inserted.y);
  return 0;
}

void CheckRoadCoord(CStringArray& results) {
  const CString layer = AuditLayerOf(L"DM-ZB");
  AcDbObjectIdArray leaders;
  GetLayerPlines(layer, leaders);
  const ResbufChain filter = AuditFilterOnLayer(L"INSERT,PXA_ZB", layer);
  int annotations = 0, errors = 0;
  CString errorList;
  for (AcDbObjectId id : AuditSelectAll(filter.get())) {
    CString error;
    // The return value cannot single out errors, so a raised counter decides whether the text
    // joins the list.
    const int before = errors;
    CheckCoordMark(id, leaders, annotations, errors, error);
    if (errors > before) errorList += error;
  }
  CString line;
  if (annotations == 0)
    line = L"道路坐标：不符合要求，没有按标准标注坐标。";
  else if (errors == 0)
    line.Format(L"道路坐标：基本符合要求，总计标注了%d个坐标点。", annotations);
  else
    line.Format(L"道路坐标：不符合要求，有%d个坐标数据错误，分别是：%s", errors, errorList);
  results.Add(line);
}

void CheckRoadSlope(CStringArray& results) {
  const ResbufChain filter = AuditFilterOnLayer(L"text", AuditLayerOf(L"dm-pod"));
  std::vector<Slope> slopes;
  for (AcDbObjectId id : AuditSelectAll(filter.get())) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    CString slope;
    // The text keeps its "%" for the report; the number serves for sorting and for the limit.
    if (text && slopeOf(text->textStringConst(), slope))
      slopes.push_back({slope, AuditLeadingNumber(slope)});
  }
  if (slopes.empty()) {
    results.Add(L"道路坡度：不符合要求，没有按标准生成道路坡度。");
    return;
  }
  // Puts the largest slope first, where both messages below read it; the empty case has already
  // returned. Equal values keep the order in which they were selected.
  std::stable_sort(slopes.begin(), slopes.end(),
                   [](const Slope& a, const Slope& b) { return a.value > b.value; });
  int flagged = 0;
  CString flags;
  for (const Slope& slope : slopes) {
    if (slope.value <= kSteepestSlope) continue;
    // The counter is raised while the separator is chosen, so the first entry gets none. Labels of
    // 9%, 8% and 8.5% give "9%"、"8.5%" and a count of 2.
    flags += (flagged++ == 0 ? L"\"" : L"、\"") + slope.text + L"\"";
  }
  CString line;
  if (flagged > 0)
    line.Format(L"道路坡度：最大坡度为%s，共有%d个坡度不符合要求，分别为：%s。", slopes[0].text,
                flagged, flags);
  else
    line.Format(L"道路坡度：基本符合要求，总计标注了%d个坡度，最大坡度为%s。",
                static_cast<int>(slopes.size()), slopes[0].text);
  results.Add(line);
}

}  // namespace vexo
