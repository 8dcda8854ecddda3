// MakePxaLine: the operation of the styled-line dialog's button last pressed, carried out in
// command context: draw, convert, restyle, read back, band width, back to polylines.
#include <memory>

#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/drafting/drafting_commands.h"
#include "building/drafting/styled_lines.h"
#include "host/db/opened.h"
#include "host/db/spline.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace building {
namespace {

CString lineLayer() { return M_GetLayerText(L"XG-JGZ", 1); }

// A selection with its own prompt and filter: the ids in selection order, or none.
AcDbObjectIdArray selectWith(const wchar_t* prompt, const ResbufChain& filter) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

AcDbObjectIdArray selectStyledLines() {
  return selectWith(L"\n选择PXA_LINE实体:", ResbufChain(acutBuildList(RTDXF0, L"PXA_LINE", 0)));
}

// The curve as a lightweight polyline (width 0), made a styled line.
void curveToStyledLine(AcDbObjectId curve, const StyledLineStyle& style, const CString& layer) {
  ads_name source, polyline;
  AcDbObjectId polylineId;
  if (acdbGetAdsName(source, curve) != Acad::eOk || !M_CvtCurvToPln(source, 0, polyline) ||
      acdbGetObjectId(polylineId, polyline) != Acad::eOk)
    return;
  makeStyledLine(polylineId, style, layer);
}

// The spline grows on screen as points are given: its fit point at the index set, or added.
void putFitPoint(AcDbObjectId spline, int index, const AcGePoint3d& point) {
  Opened<AcDbSpline> opened(spline, AcDb::kForWrite);
  if (!opened) return;
  if (index < opened->numFitPoints())
    opened->setFitPointAt(index, point);
  else
    opened->insertFitPointAt(index, point);
}

// A spline through the points given, closed by C; null when the first two were not given.
AcDbObjectId drawSpline(const CString& layer) {
  ads_point first, second;
  if (acedGetPoint(nullptr, L"\n指定第一个点:", first) != RTNORM ||
      acedGetPoint(nullptr, L"\n指定下一点:", second) != RTNORM)
    return AcDbObjectId::kNull;
  const UcsToWorld toWorld;
  AcGePoint3dArray fit;
  fit.append(toWorld(first));
  fit.append(toWorld(second));
  const AcGeVector3d noTangent(0, 0, 0);
  auto spline = std::make_unique<AcDbSpline>(fit, noTangent, noTangent);
  spline->setDatabaseDefaults();
  spline->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(spline.get(), id)) return AcDbObjectId::kNull;
  spline.release()->close();
  for (int index = 2;; ++index) {
    acedInitGet(0, L"C c");
    ads_point next;
    const int rc = acedGetPoint(nullptr, L"\n指定下一点[C-闭合]:", next);
    if (rc == RTKWORD) {
      putFitPoint(id, index, fit[0]);
      break;
    }
    if (rc != RTNORM) break;
    putFitPoint(id, index, toWorld(next));
  }
  return id;
}

void drawLines(const StyledLineStyle& style) {
  const CString layer = lineLayer();
  for (;;) {
    const AcDbObjectId spline = drawSpline(layer);
    if (spline.isNull()) return;
    curveToStyledLine(spline, style, layer);
  }
}

void curvesToLines(const StyledLineStyle& style) {
  const ResbufChain filter(acutBuildList(
      -4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle", RTDXF0, L"POLYLINE", RTDXF0,
      L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  const CString layer = lineLayer();
  for (AcDbObjectId id : selectWith(L"\n选择曲线实体:", filter)) curveToStyledLine(id, style, layer);
}

void readStyle(CMkPxaline& dialog) {
  ads_name picked;
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(L"\n选择PXA_LINE实体:", picked, at) != RTNORM ||
      acdbGetObjectId(id, picked) != Acad::eOk)
    return;
  StyledLineStyle style;
  {
    Opened<AcdbPxaLine> line(id, AcDb::kForRead);
    if (!line) {
      dialog.UpdateData(FALSE);
      return;
    }
    style.readFrom(*line.get());
  }
  dialog.showStyle(style, true);
}

// The enabler takes 0 as a distance; a band needs a width above it.
void askBandWidth(CMkPxaline& dialog) {
  double width = dialog.bandWidth();
  if (!M_GetDist(L"输入实体宽度", width, width, 0)) return;
  if (width <= 0) {
    acutPrintf(L"\n数值须大于零!");
    return;
  }
  dialog.setBandWidth(width);
}

}  // namespace

void MakePxaLine() {
  CMkPxaline* dialog = styledLineDialog();
  if (!dialog) return;
  switch (dialog->m_operation) {
    case CMkPxaline::kDrawLines: drawLines(dialog->style()); break;
    case CMkPxaline::kCurvesToLines: curvesToLines(dialog->style()); break;
    case CMkPxaline::kRestyleLines: restyleLines(selectStyledLines(), dialog->style()); break;
    case CMkPxaline::kReadStyle: readStyle(*dialog); break;
    case CMkPxaline::kAskBandWidth: askBandWidth(*dialog); break;
    case CMkPxaline::kLinesToPolylines: explodeStyledLines(selectStyledLines()); break;
  }
}

}  // namespace building
