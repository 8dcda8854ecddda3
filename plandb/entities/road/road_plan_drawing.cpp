// The road in plan: the world draw by regeneration type, and the one routine that draws or
// explodes the plan in its order (fills, hatches, outlines, arcs, name, slope label), with the
// solid fill and the pattern hatch of the two fill regions.
#include <memory>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/road/road.h"
#include "plandb/helpers/entity_parts.h"

namespace {

constexpr std::intptr_t kSolidMarker = 101;
constexpr std::intptr_t kHatchMarker = 102;
constexpr std::uint16_t kPlanWhite = 7;
const wchar_t* const kDefaultPattern = L"net";

// Appends one external loop per face of more than two points; the walk goes on past the others.
void addLoops(AcDbHatch& hatch, const AcGePoint3dArray& points, const AcGeIntArray& faces) {
  for (int at = 0; at < faces.length(); at += faces[at] + 1) {
    const int n = faces[at];
    if (n < 0) break;
    if (n <= 2 || at + n >= faces.length()) continue;
    AcGePoint2dArray loop;
    AcGeDoubleArray bulges;
    bool inside = true;
    for (int k = 1; k <= n; ++k) {
      const int i = faces[at + k];
      if (i < 0 || i >= points.length()) {
        inside = false;
        break;
      }
      loop.append(AcGePoint2d(points[i].x, points[i].y));
    }
    if (!inside) continue;
    loop.append(loop[0]);
    for (int k = 0; k < loop.length(); ++k) bulges.append(0.0);
    hatch.appendLoop(AcDbHatch::kExternal, loop, bulges);
  }
}

}  // namespace

bool AcdbPxaxgRoad::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  AcDbVoidPtrArray none;  // with a context nothing is added
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode: M_DrawPxaEnt(mode, none, 1); return true;
    case kAcGiSaveWorldDrawForProxy: M_DrawPxaEnt(mode, none, 0); return true;
    case kAcGiHideOrShadeCommand: return false;
    case kAcGiShadedDisplay: {
      AcGiMapper mapper;
      mapper.setProjection(AcGiMapper::kBox);
      mapper.setUTiling(AcGiMapper::kMirror);
      mapper.setVTiling(AcGiMapper::kMirror);
      mode->subEntityTraits().setMapper(&mapper);
      return false;
    }
    default: return true;
  }
}

int AcdbPxaxgRoad::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, int full) const {
  assertReadEnabled();
  const plandb::road::RoadData& d = data();
  if (d.viewsectflg) {
    M_DrawRoadSection(draw, ents);
    return 1;
  }
  CString idText;
  M_GetTimeText(idText);
  if (d.viewsoildflg && d.savingflg == 0 && full == 1) M_DrawRoadSolid(draw, ents);
  if (d.viewhatchflg) M_DrawRoadHatch(draw, ents);
  M_DrawRoadPline(draw, ents, d.lbxpts, d.lbxbugs, idText, 1);
  M_DrawRoadPline(draw, ents, d.rbxpts, d.rbxbugs, idText, 3);
  if (d.viewcenflg) M_DrawRoadPline(draw, ents, d.cenpts, d.cenbugs, idText, 2);
  M_DrawRoadPline(draw, ents, d.lhxpts, d.lhxbugs, idText, 0);
  M_DrawRoadPline(draw, ents, d.rhxpts, d.rhxbugs, idText, 4);
  M_DrawRoadArc(draw, ents, idText);
  if (d.viewnameflg) M_DrawRoadName(draw, ents);
  if (d.viewpoduflg) M_DrawRoadPodu(draw, ents);
  return 1;
}

void AcdbPxaxgRoad::M_DrawRoadSolid(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  if (draw && draw->isDragging()) return;
  const plandb::road::RoadData& d = data();
  M_DrawSolid(draw, ents, d.zxfillpts, d.zxfillfaces, d.colorzx);
  M_DrawSolid(draw, ents, d.bxfillpts, d.bxfillfaces, d.colorbx);
}

void AcdbPxaxgRoad::M_DrawRoadHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  if (draw && draw->isDragging()) return;
  const plandb::road::RoadData& d = data();
  M_DrawHatch(draw, ents, d.zxfillpts, d.zxfillfaces);
  M_DrawHatch(draw, ents, d.bxfillpts, d.bxfillfaces);
}

void AcdbPxaxgRoad::M_DrawSolid(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents,
                                AcGePoint3dArray points, AcGeIntArray faces,
                                unsigned long colour) const {
  if (points.length() < 3 || faces.length() < 4) return;
  const AcCmEntityColor rgb(static_cast<std::uint8_t>(colour & 0xFF),
                            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                            static_cast<std::uint8_t>((colour >> 16) & 0xFF));
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  addLoops(*hatch, points, faces);
  hatch->setDatabaseDefaults();
  hatch->setAssociative(false);
  hatch->setHatchObjectType(AcDbHatch::kHatchObject);
  hatch->evaluateHatch(true);
  hatch->setColor(AcCmColor(rgb));
  if (!draw) {
    plandb::takeOwnerLayer(*hatch, *this);
    ents.append(hatch.release());
    return;
  }
  draw->subEntityTraits().setSelectionMarker(kSolidMarker);
  plandb::drawAsPart(draw, *hatch, *this);
}

void AcdbPxaxgRoad::M_DrawHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents,
                                AcGePoint3dArray points, AcGeIntArray faces) const {
  if (points.length() < 3 || faces.length() < 4) return;
  const plandb::road::RoadData& d = data();
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setHatchStyle(AcDbHatch::kNormal);
  if (d.patscale > 0) hatch->setPatternScale(d.patscale);
  hatch->setPatternAngle(d.patang);
  hatch->setDatabaseDefaults();
  addLoops(*hatch, points, faces);
  // A pattern that does not load leaves the hatch out, rather than a solid over the road.
  const wchar_t* pattern = d.patnm.IsEmpty() ? kDefaultPattern : d.patnm.GetString();
  if (hatch->setPattern(AcDbHatch::kPreDefined, pattern) != Acad::eOk) return;
  // Drawn, the hatch works out the lines it shows itself (a pattern too fine for the view's
  // pixels fills instead); handed out, it carries them all.
  if (!draw) hatch->evaluateHatch(true);
  hatch->setColorIndex(kPlanWhite);
  if (!draw) {
    plandb::takeOwnerLayer(*hatch, *this);
    ents.append(hatch.release());
    return;
  }
  draw->subEntityTraits().setColor(kPlanWhite);
  draw->subEntityTraits().setSelectionMarker(kHatchMarker);
  plandb::drawAsPart(draw, *hatch, *this);
}
