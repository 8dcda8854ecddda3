// The green region's drawing: the gradient, the sand bands and the outline.
#include <memory>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/entity_parts.h"

namespace {

// The position of a name is its gradient number, so a new name goes at the end to keep stored
// regions unchanged: number 5 draws HEMISPHERICAL.
constexpr const wchar_t* kGradientNames[] = {L"LINEAR",           L"CYLINDER",     L"INVCYLINDER",
                                             L"SPHERICAL",        L"INVSPHERICAL", L"HEMISPHERICAL",
                                             L"INVHEMISPHERICAL", L"CURVED",       L"INVCURVED"};

constexpr double kInwardProbe = 0.01;
constexpr double kBandGrowth = 1.25;

using Curves = std::vector<std::unique_ptr<AcDbEntity>>;

// A closed polyline of the vertex list (the list may end on its first vertex).
std::unique_ptr<AcDbPolyline> closedPolyline(const AcGePoint2dArray& vertices,
                                             const AcGeDoubleArray& bulges) {
  // Each vertex takes the bulge at its own index, so the two lists must be equally long;
  // IsInnerPline and makeSandHatch check that before they call.
  auto p = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < vertices.length(); ++i)
    p->addVertexAt(static_cast<unsigned int>(i), vertices[i], bulges[i]);
  p->setClosed(true);
  return p;
}

// The curve's offset curves, owned; false when the host gave none.
bool offsetOf(const AcDbPolyline& curve, double distance, Curves& out) {
  AcDbVoidPtrArray made;
  const bool ok = curve.getOffsetCurves(distance, made) == Acad::eOk && made.length() > 0;
  // Every curve handed back is adopted before the result is returned, so nothing leaks even when
  // the host reports an error after making some.
  for (void* c : made) out.emplace_back(static_cast<AcDbEntity*>(c));
  return ok;
}

AcCmColor rgb(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
  AcCmColor c;
  c.setRGB(r, g, b);
  return c;
}

}  // namespace

int AcdbPxaGreenReg::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // The first band is twice the pattern scale wide, but at least 1: scale 3 gives 6, while scale
  // 0.2 gives 1 instead of 0.4. The minimum also keeps the offset from being zero for a new
  // region, whose scale is 0.
  double band = 2 * m_patscale;
  if (band < 1) band = 1;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  if (!getPline(vertices, bulges)) return 1;
  // Read before any hatch is drawn, so that the outline gets the colour in force on entry whatever
  // the hatches leave in the traits.
  const std::uint16_t traitsColour = mode ? mode->subEntityTraits().color() : 7;
  if (m_viewsoildflg) makeSolidHatch(vertices, bulges, mode, entities);
  if (m_viewsandflg) {
    double area = 0;
    // The side on which a positive offset falls depends on the direction of the outline, so the
    // sign is settled here once and every nested band inherits it.
    if (!IsInnerPline(vertices, bulges, area)) band = -band;
    makeSandHatch(area, band, m_patscale, vertices, bulges, mode, entities);
  }
  if (m_viewlineflg) {
    auto copy = std::unique_ptr<AcDbPolyline>(AcDbPolyline::cast(m_outline.clone()));
    copy->setColor(color());
    if (mode) {
      mode->subEntityTraits().setSelectionMarker(3);
      mode->subEntityTraits().setColor(traitsColour);
      mode->geometry().pline(*copy);
    } else {
      // Without a draw context the caller receives the copy and owns it from then on; with one,
      // the copy is deleted at the end of this block.
      entities.append(copy.release());
    }
  }
  return 1;
}

void AcdbPxaGreenReg::drawOrHand(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities,
                                 AcDbEntity* figure, std::intptr_t marker) const {
  // Ownership of the figure passes in with the call. It is either released into the array or
  // deleted after drawing, so callers give up their pointer and must not use it again.
  std::unique_ptr<AcDbEntity> owned(figure);
  if (!mode) {
    entities.append(owned.release());
    return;
  }
  mode->subEntityTraits().setSelectionMarker(marker);
  plandb::drawAsPart(mode, *owned, *this);
}

int AcdbPxaGreenReg::makeSolidHatch(AcGePoint2dArray vertices, AcGeDoubleArray bulges,
                                    AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->appendLoop(AcDbHatch::kExternal, vertices, bulges);
  hatch->setDatabaseDefaults();
  // A number above 8 falls back to LINEAR, which keeps the subscript inside the nine names.
  hatch->setGradient(AcDbHatch::kPreDefinedGradient,
                     kGradientNames[m_gradientnm > 8 ? 0 : m_gradientnm]);
  hatch->setGradientAngle(m_colorangle);
  hatch->setGradientOneColorMode(false);
  // Colour 1 sits at position 0 of the gradient and colour 2 at position 1; both count only
  // because one-colour mode is switched off above.
  const AcCmColor colours[2] = {rgb(m_red1, m_green1, m_blue1), rgb(m_red2, m_green2, m_blue2)};
  const float values[2] = {0.0f, 1.0f};
  hatch->setGradientColors(2, colours, values);
  hatch->setHatchObjectType(AcDbHatch::kGradientObject);
  hatch->evaluateHatch();
  drawOrHand(mode, entities, hatch.release(), 1);
  return 1;
}

int AcdbPxaGreenReg::IsInnerPline(AcGePoint2dArray vertices, AcGeDoubleArray bulges,
                                  double& area) const {
  if (vertices.length() < 3 || bulges.length() != vertices.length()) return 0;
  const auto outline = closedPolyline(vertices, bulges);
  double outer = 0;
  // The caller's area is written only on success. M_DrawPxaEnt passes 0, and with 0 makeSandHatch
  // stops after its first band.
  if (outline->getArea(outer) == Acad::eOk) area = outer;
  Curves offsets;
  offsetOf(*outline, kInwardProbe, offsets);
  double inner = 0;
  for (const auto& c : offsets) {
    double a = 0;
    if (auto* p = AcDbPolyline::cast(c.get()); p && p->getArea(a) == Acad::eOk) inner += a;
  }
  // A 10 by 10 square has area 100; moved inwards by 0.01 it has 99.6004, giving 1, and moved
  // outwards 100.4004, giving 0. When the probe yields no curve the inner sum stays 0, so an
  // outline with a positive area counts as inward.
  return outer > inner ? 1 : 0;
}

int AcdbPxaGreenReg::makeSandHatch(double area, double offset, double scale,
                                   AcGePoint2dArray vertices, AcGeDoubleArray bulges,
                                   AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (vertices.length() < 3 || bulges.length() != vertices.length()) return 0;
  Curves offsets;
  // A failed offset does not end the call: the hatch then has no inner loop and fills the whole
  // remaining outline, which makes it the innermost band.
  const bool offsetDone = offsetOf(*closedPolyline(vertices, bulges), offset, offsets);

  auto hatch = std::make_unique<AcDbHatch>();
  hatch->appendLoop(AcDbHatch::kExternal, vertices, bulges);
  double innerArea = 0;
  std::vector<std::pair<AcGePoint2dArray, AcGeDoubleArray>> inner;
  if (offsetDone) {
    // An offset can split a narrow outline into several pieces. Each becomes a hole in this band
    // and later the outline of its own nested band, and their areas are summed for the stop test.
    for (const auto& c : offsets) {
      auto* p = AcDbPolyline::cast(c.get());
      if (!p) continue;
      double a = 0;
      if (p->getArea(a) == Acad::eOk) innerArea += a;
      auto& [v, b] = inner.emplace_back();
      plandb::drafting::appendClosedList(*p, v, b);
      hatch->appendLoop(AcDbHatch::kDefault, v, b);
    }
  }
  // Angle and scale are set before the pattern is loaded, because the host applies them when it
  // loads the definition.
  hatch->setPatternAngle(m_patang);
  hatch->setPatternScale(scale);
  // A name the pattern file does not hold draws no band.
  const bool known = hatch->setPattern(AcDbHatch::kPreDefined, m_patnm) == Acad::eOk;
  hatch->setDatabaseDefaults();
  hatch->evaluateHatch();
  // Comes after the database defaults, which would otherwise replace the region's colour with the
  // current one.
  hatch->setColor(color());
  if (known) drawOrHand(mode, entities, hatch.release(), 2);

  // The recursion ends when the offset fails or the pieces are no smaller than the area passed in,
  // which stays that of the full outline at every depth. From scale 3 the bands are 6, 7.5 and
  // 9.375 wide at scales 3, 3.75 and 4.6875.
  if (offsetDone && area > innerArea)
    for (auto& [v, b] : inner)
      makeSandHatch(area, offset * kBandGrowth, scale * kBandGrowth, v, b, mode, entities);
  return 1;
}
