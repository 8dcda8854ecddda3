// mkgrnln's first steps: the green lines of every picked centre line, and the divider axes cut
// back from every junction of the centre lines.
#include <cwchar>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/greenbelts/green_belts.h"
#include "object/road/greenbelts/greenbelts_commands.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "object/tools/shared_helpers/road_parm_parser.h"
#include "object/tools/shared_helpers/side_offsets.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// The red-line width a centre line without RD-HXK counts in the junction search.
constexpr double kPresetRedWidth = 80;

// Three decimals are what tagNumber later reads back. A width of 0.0004 becomes "0.000", so it
// counts as zero when the outlines are made.
CString tagText(double width) {
  CString text;
  text.Format(L"%.3f", width);
  return text;
}

// A copy uses offsets of 0 and the first tag alone; other lines carry a tag for each side, as the
// two belts may differ in width.
void drawGreenLine(const ads_name centre, const GreenLine& g, const CString& layer) {
  if (g.copy)
    M_OffsetBothSides(centre, 0, 0, layer, g.key, tagText(g.firstTag), kLayerAndTag);
  else
    M_OffsetBothSidesTags(centre, g.first, g.second, layer, g.key, tagText(g.firstTag),
                          tagText(g.secondTag), kLayerAndTag);
}

void trimAt(const ads_name cutter, const ads_name entity, const AcGePoint3d& pick) {
  ads_point at;
  at[0] = pick.x;
  at[1] = pick.y;
  at[2] = pick.z;
  plandb::SavedModes modes;
  // The entity goes in as a list of its name and a point, the form a pick on screen gives, and the
  // part at that point is the part trimmed away. The first empty string ends the choice of cutting
  // edges, the second ends the command.
  acedCommand(RTSTR, L"_.trim", RTENAME, cutter, RTSTR, L"", RTLB, RTENAME, entity, RTPOINT, at,
              RTLE, RTSTR, L"", RTNONE);
}

}  // namespace

// Offsets run from the centre line, so each sums the strips on its side plus half the strip the
// centre line lies in. The widths are listed from the first side's outermost strip to the second
// side's, and the outlx tags carry those two outermost widths.
std::vector<GreenLine> greenLinesOf(int kind, const double w[11]) {
  switch (kind) {
    // For 3+5+7.5+2+7.5+5+3 the divider is w[3] = 2 and lies on the centre line, so its axis is a
    // copy. The outer lines lie at 3+5+7.5+1 = 16.5 on both sides.
    case 1:
      return {{L"width", true, 0, 0, w[3], w[3]},
              {L"outlx", false, w[0] + w[1] + w[2] + w[3] / 2, w[4] + w[5] + w[6] + w[3] / 2, w[0],
               w[6]}};
    // Two dividers flank the middle strip w[4]. For 2+4+5+1+12+3+5+4+0 their axes lie at 0.5+6 =
    // 6.5 and 1.5+6 = 7.5, and the outer lines at 18 on both sides.
    case 2:
      return {{L"width", false, w[3] / 2 + w[4] / 2, w[5] / 2 + w[4] / 2, w[3], w[5]},
              {L"outlx", false, w[0] + w[1] + w[2] + w[3] + w[4] / 2,
               w[5] + w[6] + w[7] + w[8] + w[4] / 2, w[0], w[8]}};
    // Three dividers: one on the centre line and one on each side of it. With the widths 1 to 11
    // in order, the side axes lie at 2+5+3 = 10 and 4+7+3 = 14.
    case 3: {
      std::vector<GreenLine> lines = {
          {L"width", false, w[3] / 2 + w[4] + w[5] / 2, w[7] / 2 + w[6] + w[5] / 2, w[3], w[7]},
          {L"width", true, 0, 0, w[5], w[5]}};
      const double first = w[0] + w[1] + w[2] + w[3] + w[4] + w[5] / 2;
      // Only the first side is tested: when its strips and w[5] are all 0, neither outer line is
      // listed, whatever the second side holds.
      if (first > 0)
        lines.push_back(
            {L"outlx", false, first, w[6] + w[7] + w[8] + w[9] + w[10] + w[5] / 2, w[0], w[10]});
      return lines;
    }
    default: return {};
  }
}

int M_MakeGreenLines() {
  const RoadLayersMemory& layers = roadLayers();
  ResbufChain filter(
      roadFilter({{-4, L"<AND"}, {8, layers.centre}, {0, L"LWPOLYLINE"}, {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectCentreLinesToGreen, L""};
  SelectionSetGuard selection;
  // A cancelled or empty selection returns 0, on which mkgrnln stops before trimming or outlining
  // anything.
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  int drawn = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    ads_name centre;
    CString parm;
    // The widths start from zero for each road, so none carry over from the road before.
    double w[kRoadParmWidths] = {};
    int kind = -1;
    if (acdbGetAdsName(centre, id) != Acad::eOk || !M_GetEntXdata(centre, kRoadParmKey, parm) ||
        !M_ParseRoadParm(parm, w, kind))
      continue;
    const std::vector<GreenLine> lines = greenLinesOf(kind, w);
    for (const GreenLine& g : lines) drawGreenLine(centre, g, layers.green);
    if (!lines.empty()) drawn = 1;
  }
  return drawn;
}

void M_GetJunctionPoints(std::vector<AcGePoint3d>& points, std::vector<double>& radii) {
  SelectionSetGuard centres;
  if (!M_SelectAllByGroups(8, roadLayers().centre, 0, L"LWPOLYLINE", centres.name())) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(centres.name());
  std::vector<double> widths;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    CString value;
    // Every id gets an entry, even one that doesn't open or has no width, because widths is
    // indexed in step with ids below.
    widths.push_back(line && M_GetXdata(line.get(), kRedWidthKey, value)
                         ? std::wcstod(value.GetString(), nullptr)
                         : kPresetRedWidth);
  }
  for (int i = 0; i < ids.length(); ++i)
    for (int j = i + 1; j < ids.length(); ++j) {
      // Each pair is taken once and no line is paired with itself. Three lines through one spot
      // therefore give three entries there, each with the larger width of its own pair, such as 40
      // for widths 40 and 30.
      AcGePoint3dArray meet;
      if (!M_InterPtsOfIds(ids[i], ids[j], meet)) continue;
      for (const AcGePoint3d& p : meet) {
        points.push_back(p);
        radii.push_back(std::max(widths[i], widths[j]));
      }
    }
}

void M_TrimAxesAtPoint(const CString& layer, const AcGePoint3d& point, double radius) {
  SelectionSetGuard near;
  // The selection is made anew for each junction, since trimming at an earlier one may have split
  // an axis into two entities.
  if (!M_SelectNearPoint(layer, L"LWPOLYLINE", point, radius, near.name())) return;
  ads_name cutter;
  if (!M_MakCir(point, radius, L"0", cutter)) return;
  // The probe is 0.5 smaller than the cutting circle, so the pick point falls inside the cutter
  // and the inner part of the axis is removed. With radius 40, an axis along y = 0 through the
  // centre is picked at x = 39.5 or -39.5 and loses the stretch from -40 to 40.
  AcDbCircle probe(point, AcGeVector3d::kZAxis, radius - 0.5);
  for (AcDbObjectId id : pxaSelectionSetIds(near.name())) {
    AcGePoint3d pick;
    {
      Opened<AcDbEntity> axis(id, AcDb::kForRead);
      CString width;
      AcGePoint3dArray meet;
      // Outer green lines share the layer but have no width tag, so they pass untouched here;
      // M_CutOuterLines deals with them.
      if (!axis || !M_GetXdata(axis.get(), L"width", width) ||
          !M_IntersectWith(axis.get(), &probe, AcDb::kOnBothOperands, meet) || meet.isEmpty())
        continue;
      // The axis is opened in an inner block so that it is closed again before the trim command
      // has to modify it.
      pick = meet[0];
    }
    ads_name entity;
    if (acdbGetAdsName(entity, id) == Acad::eOk) trimAt(cutter, entity, pick);
  }
  // The circle is only a temporary cutting edge and must go once the axes near this point are
  // done.
  M_DelEnt(cutter, L"AcDbCircle");
}

void M_TrimAxesAtJunctions() {
  std::vector<AcGePoint3d> points;
  std::vector<double> radii;
  // The crossings come from all centre lines on the layer, not just the picked ones, so a picked
  // road is also cut back where it meets an unpicked one.
  M_GetJunctionPoints(points, radii);
  M_RefreshDisplay();
  const int n = static_cast<int>(points.size());
  acedSetStatusBarProgressMeter(L"正在处理", 0, n);
  for (int i = 0; i < n; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    M_TrimAxesAtPoint(roadLayers().green, points[i], radii[i]);
  }
  acedRestoreStatusBar();
}

}  // namespace object
