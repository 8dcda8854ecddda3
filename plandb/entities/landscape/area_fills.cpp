/*
 * Builds two-colour gradient hatches and converts colours for the landscape areas. gradientHatch
 * takes its gradient's name from gradientName and returns an evaluated hatch that the caller owns
 * and that has not been added to a database. The colour word functions share one byte order, and
 * no state is kept between calls.
 */
#include "plandb/entities/landscape/area_fills.h"

namespace plandb::landscape {

namespace {
// The position in this table is the kind, so the order must not change.
constexpr const wchar_t* kGradientNames[] = {L"LINEAR",           L"CYLINDER",     L"INVCYLINDER",
                                             L"SPHERICAL",        L"INVSPHERICAL", L"HEMISPHERICAL",
                                             L"INVHEMISPHERICAL", L"CURVED",       L"INVCURVED"};
}  // namespace

const wchar_t* gradientName(int kind) {
  // Negative kinds fall back to the linear gradient too.
  return kind >= 0 && kind <= 8 ? kGradientNames[kind] : kGradientNames[0];
}

bool isPredefinedPattern(const wchar_t* name) {
  AcDbHatch probe;
  // Null and empty names are refused before the probe hatch is asked.
  return name && *name && probe.setPattern(AcDbHatch::kPreDefined, name) == Acad::eOk;
}

AcCmColor rgbColour(int red, int green, int blue) {
  AcCmColor c;
  c.setRGB(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green),
           static_cast<Adesk::UInt8>(blue));
  return c;
}

AcCmColor colourOfWord(Adesk::UInt32 word) {
  // For example 0x000A141E gives red 30, green 20, blue 10; the top byte is ignored.
  return rgbColour(static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                   static_cast<int>((word >> 16) & 0xFF));
}

CString colourWordText(Adesk::UInt32 word) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>(word & 0xFF),
              static_cast<int>((word >> 8) & 0xFF), static_cast<int>((word >> 16) & 0xFF));
  return text;
}

std::unique_ptr<AcDbHatch> gradientHatch(const std::vector<Loop>& loops, int kind, double angle,
                                         const AcCmColor& from, const AcCmColor& to) {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  for (const Loop& loop : loops) hatch->appendLoop(AcDbHatch::kExternal, loop.points, loop.bulges);
  hatch->setDatabaseDefaults();
  hatch->setGradient(AcDbHatch::kPreDefinedGradient, gradientName(kind));
  hatch->setGradientAngle(angle);
  hatch->setGradientOneColorMode(false);
  const AcCmColor colours[2] = {from, to};
  const float values[2] = {0.0f, 1.0f};
  hatch->setGradientColors(2, colours, values);
  hatch->setHatchObjectType(AcDbHatch::kGradientObject);
  // Evaluated last, once loops, gradient and colours are all in place.
  hatch->evaluateHatch();
  return hatch;
}

}  // namespace plandb::landscape
