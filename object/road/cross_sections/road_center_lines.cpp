/*
 * Turns picked curves into road centre lines and draws their edge and red lines.
 * M_MakeRoadCenterLines takes the road id prefix and the selection and packs the widths.
 * makeRoadCentreLines then handles the curves one by one: make the centre polyline, mark it with
 * its layer and keys, offset the side lines under the same road id. A curve that fails one of the
 * first two steps is skipped and the rest go on.
 */
#include "object/road/cross_sections/road_center_lines.h"

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "object/road/road_data/road_ids.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// The keys in the order they are written.
struct CentreLineKeys {
  CString redWidth, carriageway, roadParm, roadType;
};

// Puts the polyline on the centre-line layer with its keys: false when it does not open.
bool markCentreLine(const ads_name line, const CentreLineKeys& keys, const CString& roadId) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, line) != Acad::eOk) return false;
  // The polyline is open for write just within this function, ahead of the offsetting that reads
  // the same line.
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  if (!curve) return false;
  curve->setLayer(roadLayers().centre.GetString());
  M_AddXdata(curve.get(), kRedWidthKey, keys.redWidth);
  M_AddXdata(curve.get(), kCarriagewayKey, keys.carriageway);
  M_AddXdata(curve.get(), kRoadCodeKey, roadId);
  M_AddXdata(curve.get(), kRoadParmKey, keys.roadParm);
  M_AddXdata(curve.get(), kRoadTypeKey, keys.roadType);
  return true;
}

}  // namespace

void makeRoadCentreLines(const AcDbObjectIdArray& curves, const CString& prefix,
                         const CentreLineParms& parms) {
  const HalfWidths& h = parms.half;
  // The stored widths are full widths, left plus right, as text with two decimals: halves of 15
  // and 15 give 30.00.
  CentreLineKeys keys{formatted(L"%.2f", h.leftRed + h.rightRed),
                      formatted(L"%.2f", h.leftEdge + h.rightEdge), parms.roadParm, CString()};
  keys.roadType.Format(L"%d", parms.roadType);
  for (int i = 0; i < curves.length(); ++i) {
    // The number comes from the place in the selection, so a skipped curve leaves a gap in the
    // road ids.
    const CString roadId = roadIdText(prefix, static_cast<unsigned>(i));
    ads_name line;
    if (!centrePolyline(curves[i], line) || !markCentreLine(line, keys, roadId)) continue;
    // The order here is edges before red lines, the reverse of HalfWidths, which begins with the
    // red lines. Swapping them would exchange the two pairs of side lines.
    offsetSideLines(line, roadId, {h.leftEdge, h.rightEdge, h.leftRed, h.rightRed});
  }
}

void M_MakeRoadCenterLines(double leftRed, double rightRed, double leftEdge, double rightEdge,
                           const CString& roadParm, int roadType) {
  CString prefix;
  M_GetRoadIdPrefix(prefix);
  ResbufChain filter(roadFilter({{-4, L"<OR"},
                                 {0, L"line"},
                                 {0, L"arc"},
                                 {0, L"circle"},
                                 {0, L"POLYLINE"},
                                 {0, L"SPLINE"},
                                 {0, L"ELLIPSE"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {L"\n选择需转为道路中线的曲线实体:", L""};
  SelectionSetGuard selection;
  // A cancelled or empty selection ends the command here with nothing drawn.
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const CentreLineParms parms{{leftRed, rightRed, leftEdge, rightEdge}, roadParm, roadType};
  makeRoadCentreLines(pxaSelectionSetIds(selection.name()), prefix, parms);
}

}  // namespace object
