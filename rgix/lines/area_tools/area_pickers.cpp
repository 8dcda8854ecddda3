// The area pickers and their building blocks: labels, temporary trace polylines, sums.
#include "rgix/lines/area_tools/area_pickers.h"

#include <cwchar>
#include <memory>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/db/text.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/win/progress_meter.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/area_tools/solid_fills.h"

namespace rgix {
namespace {

// One mu is a fifteenth of a hectare: 10000 / 15.
constexpr double kSquareMetresPerMu = 666.6666666666666;
// Sum of the OSMODE bits 1 (endpoint), 32 (intersection) and 512 (nearest).
constexpr int kEndIntersectionNearest = 545;
// Counts every prompt, including those answered with U, so that the loop is sure to end.
constexpr int kMaxTracePrompts = 10000;

// What a picker does with a closed boundary polyline it made: fill it, or measure it and in mode
// 2 label it. 1 on success.
int useBoundary(const ads_name boundary, const AreaPickParams& params, bool waitAfterArea) {
  // A fill ends here; `params.area` is not written in this mode.
  if (params.mode == kSolidFill) return M_MakeSolidFill(boundary, params.fillKind, params.colour);
  double area = 0;
  if (!M_GetPlineAreaByName(boundary, &area)) return 0;
  if (params.area) *params.area = area;
  // The inner-point picker erases its highlighted boundary right after this call, so the wait
  // keeps it visible until the user presses Enter. The answer itself is not used.
  if (params.mode == kAreaOnly && waitAfterArea) {
    wchar_t answer[64];
    acedGetString(0, L"\n按回车键退出", answer);
  }
  if (params.mode == kAreaLabel) M_DragAreaLabel(area, params.unit, params.textHeight);
  return 1;
}

// The area one selected entity adds to a sum; false when it adds nothing. A hatch without an
// area counts as a failure.
bool entityArea(const AcDbEntity* entity, double& area, int& failures) {
  if (auto* text = AcDbText::cast(entity)) {
    // Takes the number at the start of the text: "12.5 ha" adds 12.5. A text that starts with no
    // number adds 0 but still counts as a contribution.
    area = std::wcstod(M_GetEntTextStr(text).GetString(), nullptr);
    return true;
  }
  if (auto* hatch = AcDbHatch::cast(entity)) {
    if (hatch->getArea(area) == Acad::eOk) return true;
    ++failures;
    return false;
  }
  if (auto* land = AcdbPxaLand::cast(entity)) return land->landArea(area) == Acad::eOk;
  // Must come before the general curve test, because a 3D polyline is a curve too and would
  // otherwise not be measured in plan.
  if (auto* poly3d = AcDb3dPolyline::cast(entity)) {
    area = M_Get3dPlineArea(poly3d);
    return true;
  }
  if (auto* region = AcDbRegion::cast(entity)) return region->getArea(area) == Acad::eOk;
  if (auto* curve = AcDbCurve::cast(entity)) return curve->getArea(area) == Acad::eOk;
  return false;
}

// The -4 entries bracket an OR group, so one matching type is enough. "POLYLINE" is also the DXF
// name of 3D polylines.
resbuf* sumFilter() {
  return acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"hatch", RTDXF0, L"circle", RTDXF0,
                       L"POLYLINE", RTDXF0, L"LWPOLYLINE", RTDXF0, L"spline", RTDXF0, L"ELLIPSE",
                       RTDXF0, L"REGION", RTDXF0, L"PXA_LAND", -4, L"OR>", 0);
}

// The polyline followed by a trace: made at the second point, erased when the trace is done.
class TracePolyline {
 public:
  // Runs on every way out of the picker, so a cancelled trace leaves no polyline behind.
  ~TracePolyline() {
    if (made()) M_DelTempPline(name_);
  }
  bool made() const { return name_[1] != 0; }
  const long* name() const { return name_; }
  int vertices() const {
    Opened<AcDbPolyline> pline(id(), AcDb::kForRead);
    return pline ? static_cast<int>(pline->numVerts()) : 0;
  }
  // false when it cannot be appended (it is deleted then).
  bool make(const AcGePoint2d& first, const AcGePoint2d& second) {
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, first);
    pline->addVertexAt(1, second);
    pline->setDatabaseDefaults();
    AcDbObjectId appended;
    // Once appended, the polyline belongs to the database and is only closed; if appending fails
    // it still belongs to this method and must be deleted.
    if (!M_Append(pline, appended)) {
      delete pline;
      return false;
    }
    // It has to be closed here, since vertices() opens it again through its name.
    pline->close();
    acdbGetAdsName(name_, appended);
    return true;
  }

 private:
  AcDbObjectId id() const {
    AcDbObjectId found;
    acdbGetObjectId(found, name_);
    return found;
  }
  ads_name name_ = {0, 0};
};

enum class TraceEnd { kFinished, kCancelled };

// Asks the trace's points into the polyline. Enter with fewer than two vertices cancels; U takes
// the last vertex back (never the first) and lowers the count with it.
TraceEnd tracePoints(TracePolyline& trace) {
  AcGePoint2d first, last;
  int points = 0;
  for (int asked = 0; asked < kMaxTracePrompts; ++asked) {
    // These settings hold for one input call only, so they are renewed before every prompt. The 0
    // leaves Enter allowed, which comes back as RTNONE.
    acedInitGet(0, L"U u C c");
    ads_point base = {last.x, last.y, 0}, picked;
    const int rc = points == 0 ? acedGetPoint(nullptr, L"\n输入第一点:", picked)
                               : acedGetPoint(base, L"\n输入下一点或[回退(U)/闭合(C)]:", picked);
    if (rc == RTNORM) {
      const AcGePoint2d point(picked[0], picked[1]);
      // One point makes no polyline yet; it is kept in `first` until the second one arrives.
      if (points == 0) {
        first = point;
      } else if (!trace.made()) {
        if (!trace.make(first, point)) return TraceEnd::kCancelled;
      } else {
        M_EditTracePline(&last, trace.name(), point, 0);
      }
      // Also the start of the rubber-band line at the next prompt.
      last = point;
      ++points;
    } else if (rc == RTNONE) {
      if (points < 2) return TraceEnd::kCancelled;
      M_EditTracePline(&last, trace.name(), last, 1);
      return TraceEnd::kFinished;
    } else if (rc == RTKWORD) {
      wchar_t keyword[8] = {};
      acedGetInput(keyword);
      if (keyword[0] == L'C' || keyword[0] == L'c') {
        if (!trace.made()) return TraceEnd::kCancelled;
        M_EditTracePline(&last, trace.name(), last, 1);
        return TraceEnd::kFinished;
      }
      // With only the first point given there is no polyline, and U changes nothing.
      if (trace.made()) {
        M_EditTracePline(&last, trace.name(), last, 2);
        // The count is read from the polyline rather than lowered by one, because U never removes
        // the first vertex. After points A, B, C one U leaves `last` at B and `points` at 2;
        // further ones stop at A and 1.
        points = trace.vertices();
      }
    } else {
      // Escape or any other failed input; the caller's TracePolyline then erases what was drawn.
      return TraceEnd::kCancelled;
    }
  }
  return TraceEnd::kCancelled;
}

}  // namespace

CString M_AreaUnitName(int unit) {
  if (unit == 1) return L"公顷";
  if (unit == 2) return L"亩";
  return L"平米";
}

double M_AreaInUnit(double area, int unit) {
  // 25000 square metres give 2.5; in the next unit 2000 give 3.
  if (unit == 1) return area / 10000;
  if (unit == 2) return area / kSquareMetresPerMu;
  return area;
}

void M_DragAreaLabel(double area, int unit, double textHeight) {
  CString value;
  // Converted first, then rounded: 12345 square metres in unit 1 become "1.23".
  value.Format(L"%.2f", M_AreaInUnit(area, unit));
  auto* text =
      new AcDbText(AcGePoint3d::kOrigin, value.GetString(), AcDbObjectId::kNull, textHeight, 0);
  text->setDatabaseDefaults();
  text->setLayer(M_GetLayerText(L"TX-SHO", 1).GetString());
  SelectionSetGuard label;
  ads_name name;
  if (M_Append(text, name)) {
    text->close();
    acedSSAdd(name, nullptr, label.name());
  } else {
    delete text;
    // Without a label the drag still runs on an empty set, so the user gets the printed area all
    // the same.
    acedSSAdd(nullptr, nullptr, label.name());
  }
  const ads_point base = {0, 0, 0};
  ads_point at;
  if (M_Drag(base, label.name(), at, 1) == RTNORM)
    acutPrintf(L"\n面积为:%s(%s)", value, M_AreaUnitName(unit));
}

double M_Get3dPlineArea(const AcDb3dPolyline* polyline) {
  if (!polyline) return 0;
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetCurve3dPts(polyline, points, bulges)) return 0;
  // Lives on the stack and is never added to the drawing, so nothing has to be erased. Heights are
  // dropped and vertices are joined by straight segments.
  AcDbPolyline plan;
  for (int i = 0; i < points.length(); ++i)
    plan.addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
  plan.setClosed(polyline->isClosed());
  double area = 0;
  return plan.getArea(area) == Acad::eOk ? area : 0;
}

int M_GetPlineAreaByName(const ads_name name, double* area) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  Opened<AcDbPolyline> pline(id, AcDb::kForRead);
  double value = 0;
  // On failure `*area` keeps its old value.
  if (!pline || pline->getArea(value) != Acad::eOk) return 0;
  *area = value;
  return 1;
}

// The point is passed by value, so a caller may give the same variable as point and result, as
// tracePoints does with `last`.
AcGePoint2d* M_EditTracePline(AcGePoint2d* result, const ads_name polyline, AcGePoint2d point,
                              int op) {
  *result = M_SetVetx(polyline, point, 0, op);
  return result;
}

void M_DelTempPline(const ads_name name) { M_DelEnt(name, L"AcDbPolyline"); }

int M_SumPickedAreas(double* area, int mode, int unit, double textHeight) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择数字、闭合曲线或填充图案:", false, sumFilter(), ids) != RTNORM) return 0;
  double sum = 0;
  int failures = 0;
  bool found = false;
  {
    // The meter's block ends before the label is dragged and before messages are printed.
    ProgressMeter meter;
    meter.start(L"正在生成边界线", 0, ids.length());
    for (int i = 0; i < ids.length(); ++i) {
      Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
      double value = 0;
      if (entity && entityArea(entity.get(), value, failures)) {
        sum += value;
        found = true;
      }
      meter.setPos(i + 1);
      // An interrupted run throws its partial sum away: `*area` stays as it was, no label is made
      // and the result is 0.
      if (acedUsrBrk()) {
        found = false;
        break;
      }
    }
  }
  if (found) {
    *area = sum;
    if (mode == kAreaLabel) M_DragAreaLabel(sum, unit, textHeight);
  }
  // Only hatches are counted here; other entities without an area are passed over silently.
  if (failures > 0) acutPrintf(L"\n错误!其中有%d个对象获取面积失败!", failures);
  return found ? 1 : 0;
}

int M_AreaByInnerPoint(AreaPickParams params) {
  ads_point inside;
  if (acedGetPoint(nullptr, L"\n点取边界内一点:", inside) != RTNORM) return 0;
  const AcDbObjectId made = plandb::boundaryAround(inside);
  if (made.isNull()) return 0;
  ads_name boundary;
  acdbGetAdsName(boundary, made);
  bool closedPolyline = false;
  {
    // The entity is closed at the end of this block, because highlighting, measuring and erasing
    // reach it again by name.
    Opened<AcDbEntity> entity(made, AcDb::kForRead);
    auto* pline = entity ? AcDbPolyline::cast(entity.get()) : nullptr;
    closedPolyline = pline && pline->isClosed();
  }
  // Mode 3 highlights the boundary and mode 4 takes the highlight off.
  acedRedraw(boundary, 3);
  if (!closedPolyline) {
    acedRedraw(boundary, 4);
    return 0;
  }
  const int result = useBoundary(boundary, params, true);
  M_DelTempPline(boundary);
  return result;
}

int M_AreaByPickedPoints(AreaPickParams params) {
  // Built before the snap mode is changed, so that it meets the user's own setting and not the one
  // for tracing.
  plandb::SavedModes modes;
  M_SetOsMode(kEndIntersectionNearest);
  TracePolyline trace;
  if (tracePoints(trace) != TraceEnd::kFinished || !trace.made()) return 0;
  // The trace is erased by its destructor, after the result has been worked out.
  return useBoundary(trace.name(), params, false);
}

int M_AreaByLinkedCurves(double* area) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // An area needs at least two vertices, and the loop below reads one bulge for each point.
  if (!M_GetLinkPlinePts(points, bulges) || points.length() <= 1 ||
      bulges.length() != points.length())
    return 0;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) outline.addVertexAt(i, points[i], bulges[i]);
  // Closing adds the segment from the last point back to the first.
  outline.setClosed(true);
  double value = 0;
  if (outline.getArea(value) != Acad::eOk) return 0;
  *area = value;
  return 1;
}

// The mode is ignored. `*area` is set by the first call and must be, since the label reads it.
int M_AreaLabelByLinkedCurves(double* area, int /*mode*/, int unit, double textHeight) {
  if (!M_AreaByLinkedCurves(area)) return 0;
  M_DragAreaLabel(*area, unit, textHeight);
  return 1;
}

}  // namespace rgix
