// The parcel's area layers: colour fill, pattern hatch and outline, with the value xdata that
// exploded pieces carry.
#include <memory>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/xdata.h"

namespace {

using plandb::land::HatchLoop;

// fillColour compares the whole packed value with this constant, so a colour that shares just some
// of its bits is still filled.
constexpr Adesk::UInt32 kWhite = 0xC2FFFFFF;

// Themes that fill whatever their fill switch says, and those that fill in the entity colour.
bool alwaysFills(int theme) { return theme == 2 || theme == 5 || theme == 6 || theme == 7; }
// Theme 2 is in both lists: it fills with its switch off and takes the parcel's own colour. Theme
// 0 takes the parcel's colour too but still needs its switch, and themes 5, 6 and 7 fill
// regardless from m_trueColor.
bool fillsInEntityColour(int theme) { return theme == 0 || theme == 2; }

// Appends the hole groups of `nums` (a count, then that many indices into the hole points). A
// group naming a missing point is skipped; a count that is negative or runs past the list ends
// the walk.
void appendHoles(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                 const AcGeIntArray& nums, std::vector<HatchLoop>& loops) {
  // The loop header has no step because the body moves `at` past a count and then past its
  // indices. With nums {3,0,1,2,2,3,4} the counts are read at 0 and 4, and the walk ends at 7.
  for (int at = 0; at < nums.length();) {
    const int count = nums[at++];
    // `at` already stands behind the count, so the right side is what is left in the list. In
    // {4,0,1} two entries remain for a count of 4 and the walk stops, which keeps nums[at + j]
    // below inside the list.
    if (count < 0 || count > nums.length() - at) return;
    HatchLoop hole;
    bool fits = true;
    for (int j = 0; j < count && fits; ++j) {
      const int index = nums[at + j];
      // The index is checked against the points alone. Reading bulges[index] relies on holeLoops
      // having found both arrays equally long.
      fits = index >= 0 && index < points.length();
      if (fits) {
        hole.points.append(points[index]);
        hole.bulges.append(bulges[index]);
      }
    }
    // Steps over the full count even when the inner loop stopped early, so the next turn starts on
    // a count and not on a leftover index.
    at += count;
    if (!fits) continue;
    if (hole.points.length() > 1) plandb::land::closeLoop(hole.points, hole.bulges);
    loops.push_back(std::move(hole));
  }
}

}  // namespace

// Gathers the loops shared by the colour fill, the pattern hatch and areasWithin: the outline
// first, then the holes, then the circle around the code. The theme matters here just for the
// place of that circle. With an unusable outline it returns false before adding anything to
// `loops`.
bool AcdbPxaLand::boundaryLoops(int theme, std::vector<HatchLoop>& loops) const {
  if (!plandb::land::isUsable(m_outpts, m_outbulges, 2)) return false;
  // The loop gets its own copy of the outline, so closing it leaves the stored points as they are.
  HatchLoop outer{AcDbHatch::kExternal, m_outpts, m_outbulges};
  plandb::land::closeLoop(outer.points, outer.bulges);
  loops.push_back(std::move(outer));
  holeLoops(loops);
  // This switch governs the code circle alone; the parcel's own holes have been added whatever it
  // says.
  if (m_viewholeflg) {
    HatchLoop circle{AcDbHatch::kTextbox, {}, {}};
    codeCircleLoop(codeLabelCentre(theme), circle.points, circle.bulges);
    loops.push_back(std::move(circle));
  }
  return true;
}

void AcdbPxaLand::holeLoops(std::vector<HatchLoop>& loops) const {
  if (!m_inpts.isEmpty() && m_inbulges.length() == m_inpts.length() && !m_innums.isEmpty())
    appendHoles(m_inpts, m_inbulges, m_innums, loops);
}

// Compares x and y and ignores z. A loop that touches the box edge still counts as within, and a
// parcel without a usable outline gives true because it has no area that could stick out.
bool AcdbPxaLand::areasWithin(int theme, const AcDbExtents& box) const {
  std::vector<HatchLoop> loops;
  if (!boundaryLoops(theme, loops)) return true;
  for (const HatchLoop& loop : loops) {
    AcDbExtents part;
    plandb::land::addExtents(loop.points, loop.bulges, part);
    if (part.isEmpty()) continue;
    const AcGePoint3d &lo = part.minPoint(), &hi = part.maxPoint();
    const AcGePoint3d &boxLo = box.minPoint(), &boxHi = box.maxPoint();
    if (lo.x < boxLo.x || lo.y < boxLo.y || hi.x > boxHi.x || hi.y > boxHi.y) return false;
  }
  return true;
}

// The theme is checked first because it then indexes the per-theme arrays. On a white colour
// `packed` has been written although the result is false, so callers must go by the result.
bool AcdbPxaLand::fillColour(int theme, Adesk::UInt32& packed) const {
  if (!M_CheckTrueColors(theme)) return false;
  if (!m_viewsolidflg[theme] && !alwaysFills(theme)) return false;
  packed = fillsInEntityColour(theme) ? color().color() : m_trueColor[theme];
  return packed != kWhite;
}

bool AcdbPxaLand::shownFillColour(int theme, AcCmEntityColor& shown) const {
  Adesk::UInt32 packed = 0;
  if (!fillColour(theme, packed)) return false;
  shown.setColor(packed);
  // A colour by layer names no actual colour, so the layer's own is looked up. If the layer cannot
  // be opened, `shown` stays by layer and the result is still true.
  if (!shown.isByLayer()) return true;
  Opened<AcDbLayerTableRecord> layer(layerId(), AcDb::kForRead);
  if (layer) shown = layer->color().entityColor();
  return true;
}

int AcdbPxaLand::M_DrawLandSolid(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  Adesk::UInt32 colour = 0;
  if (!fillColour(theme, colour)) return 0;
  std::vector<HatchLoop> loops;
  if (!boundaryLoops(theme, loops)) return 0;
  std::unique_ptr<AcDbHatch> fill = plandb::land::newColourFill(loops, colour);
  // Without a draw context the fill becomes an entity of its own, so it needs the values and a
  // layer. The layer is set after the database defaults because those set a layer too.
  if (!draw) {
    M_SetXData(fill.get());
    fill->setDatabaseDefaults();
    fill->setLayer(layerName().c_str());
  }
  plandb::land::drawOrKeep(draw, *this, std::move(fill), pieces);
  return 1;
}

// One switch serves all themes here, unlike the per-theme switches of the colour fill. A kept
// hatch gets the parcel's layer but no value xdata.
int AcdbPxaLand::M_DrawLandHatch(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (!m_viewpatflg) return 0;
  std::vector<HatchLoop> loops;
  if (!boundaryLoops(theme, loops)) return 0;
  std::unique_ptr<AcDbHatch> hatch =
      plandb::land::newPatternHatch(loops, m_htchPatnm, m_patScale, m_patAngle);
  if (!draw) hatch->setLayer(layerName().c_str());
  plandb::land::drawOrKeep(draw, *this, std::move(hatch), pieces);
  return 1;
}

int AcdbPxaLand::M_DrawOutPline(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (!M_CheckTrueColors(theme) || !m_viewoutlineflg[theme]) return 0;
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  // A result of 1 means that the theme shows its outline, not that a line was made.
  if (!outline) return 1;
  outline->setConstantWidth(m_lineWidth);
  if (draw) {
    plandb::land::drawOutline(draw, *outline);
    return 1;
  }
  CString layer;
  if (M_GetYdCode(1, layer) && !layer.IsEmpty()) outline->setLayer(layer.GetString());
  outline->setColorIndex(AcCmEntityColor::kACIforeground);
  // Must come before release(), after which `outline` holds null and the caller's array has the
  // polyline.
  M_SetXData(outline.get());
  pieces.append(outline.release());
  return 1;
}

int AcdbPxaLand::M_SetXData(AcDbEntity* piece) const {
  CStringArray names, values, units;
  CUIntArray totals, types;
  M_GetValuTxts(3, names, values, units, totals, types);
  // The loop below indexes `values` by the count of names, so lists of unequal length are not
  // written at all. The result is 0 on either path and tells the caller nothing.
  if (names.GetSize() != values.GetSize() || names.GetSize() == 0) return 0;
  for (int i = 0; i < names.GetSize(); ++i) M_AddXdata(piece, names[i], values[i]);
  return 0;
}
