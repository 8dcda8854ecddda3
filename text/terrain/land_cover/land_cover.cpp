/*
 * Turns a boundary into land-cover symbols by letting a hatch do the spacing. A hatch that is
 * never added to a drawing is evaluated inside the boundary, the midpoints of its lines become the
 * dots, and a block reference is appended at each dot. The symbols of neighbouring boundaries
 * therefore follow the hatch pattern's grid, not the outline.
 */
#include "text/terrain/land_cover/land_cover.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/hatch.h"
#include "text/common/append_entity.h"

namespace text {

// The dialog offers the first entry when nothing is remembered. Dixinhatch looks up the chosen
// text as a block name, so a changed string needs a block of the same name.
const std::array<const wchar_t*, 24> kLandCoverKinds = {
    L"稻田",   L"旱地",     L"菜地",       L"果园",       L"桑园",   L"茶园",
    L"橡胶园", L"其他园林", L"有林地",     L"灌木林",     L"疏林",   L"苗圃",
    L"竹林",   L"天然草地", L"人工草地",   L"芦苇地",     L"半荒植物地", L"植物稀少地",
    L"花圃",   L"水生经济作物地", L"石块地", L"盐碱地", L"小草丘地", L"龟裂地",
};

bool NearExistingPoint(const AcGePoint2dArray& points, const AcGePoint2d& point) {
  for (const AcGePoint2d& p : points)
    if (p.distanceTo(point) < 0.001) return true;
  return false;
}

AcGePoint2dArray landCoverDots(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges,
                               double patternScaleBase) {
  AcGePoint2dArray dots;
  // One vertex or none encloses nothing, so the result is empty before a hatch is set up.
  if (vertices.length() < 2) return dots;
  AcDbHatch hatch;
  hatch.setElevation(0);
  hatch.setAssociative(false);
  hatch.setPattern(AcDbHatch::kPreDefined, L"DOTS");
  hatch.setHatchStyle(AcDbHatch::kNormal);
  hatch.appendLoop(AcDbHatch::kExternal, vertices, bulges);
  hatch.setDatabaseDefaults();
  hatch.setPatternScale(patternScaleBase * 16);
  // The pattern is set a second time because AcDbHatch works out its definition lines in
  // setPattern; without this call the new scale would not reach the evaluated lines.
  hatch.setPattern(AcDbHatch::kPreDefined, L"DOTS");
  if (hatch.evaluateHatch() != Acad::eOk) return dots;
  for (int i = 0; i < hatch.numHatchLines(); ++i) {
    AcGePoint2d start, end;
    if (hatch.getHatchLineDataAt(i, start, end) != Acad::eOk) continue;
    // Each dot of the pattern comes back as a tiny line, so its midpoint gives the position.
    const AcGePoint2d dot((start.x + end.x) / 2, (start.y + end.y) / 2);
    if (!NearExistingPoint(dots, dot)) dots.append(dot);
  }
  return dots;
}

int PlaceLandCoverSymbols(const CString& layer, const AcGePoint2dArray& vertices,
                          const AcGeDoubleArray& bulges, double patternScaleBase,
                          double symbolScale, AcDbObjectId block) {
  int placed = 0;
  for (const AcGePoint2d& dot : landCoverDots(vertices, bulges, patternScaleBase)) {
    auto symbol = std::make_unique<AcDbBlockReference>(AcGePoint3d(dot.x, dot.y, 0), block);
    symbol->setDatabaseDefaults();
    symbol->setScaleFactors(AcGeScale3d(symbolScale, symbolScale, symbolScale));
    symbol->setRotation(0);
    symbol->setLayer(layer);
    // release() gives up the pointer, so the unique_ptr no longer deletes the symbol. The result
    // is a flag, not a count: one success sets it and later failures leave it.
    if (appendOrDelete(symbol.release())) placed = 1;
  }
  return placed;
}

}  // namespace text
