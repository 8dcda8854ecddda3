// The text-height change of section symbols already drawn.
#include <cmath>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/sections/section_symbols.h"
#include "object/road/sections/sections_commands.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// A symbol is drawn with bars 2h long and letters 1.5h high, so a bar is 2 / 1.5 = 4/3 of the
// letter height, and x here is the letter height.
constexpr double kBarPerHeight = 1.3333333;

AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  return from + AcGeVector3d(distance * std::cos(angle), distance * std::sin(angle), 0);
}

void resizeLetter(AcDbText* text, const CString& side, double x) {
  // The shift below works on the alignment point, so texts justified in another way are left as
  // they are.
  if (text->horizontalMode() != AcDb::kTextCenter || text->verticalMode() != AcDb::kTextVertMid)
    return;
  // Taken before the new height is set. It is negative when the letter grows, which turns both
  // moves below round.
  const double d = text->height() - x, r = text->rotation();
  double along = 0;
  // The flag tells which way along its rotation the letter moves; a letter with any other flag
  // keeps its size too.
  if (side == L"1")
    along = r;
  else if (side == L"0")
    along = r + M_PI;
  else
    return;
  // Growing from 2.25 to 5 at 90 degrees gives d = -2.75: (-2.25, -14.25) goes to (-2.25, -17),
  // then to (-5, -17).
  text->setAlignmentPoint(polar(polar(text->alignmentPoint(), along, d), r - M_PI / 2, d));
  text->setHeight(x);
}

void resizeBar(AcDbPolyline* bar, double x) {
  bar->setConstantWidth(x / 5);
  if (bar->numVerts() != 2) return;
  AcGePoint2d first, second;
  bar->getPointAt(0, first);
  bar->getPointAt(1, second);
  const AcGeVector2d ray = second - first;
  // A bar without length has no direction to stretch along, and the division below would be by
  // zero.
  if (ray.length() == 0) return;
  // The first vertex, at the red line, stays put and the bar grows outwards from it.
  bar->setPointAt(1, first + ray * (kBarPerHeight * x / ray.length()));
}

}  // namespace

void M_ResizeSectionSymbol(AcDbObjectId part, double x) {
  Opened<AcDbEntity> entity(part, AcDb::kForWrite);
  CString side;
  // The Left flag marks a symbol part, so other texts and polylines on the layer are not touched.
  if (!entity || !M_GetXdata(entity.get(), L"Left", side)) return;
  if (auto* text = AcDbText::cast(entity.get()))
    resizeLetter(text, side, x);
  else if (auto* bar = AcDbPolyline::cast(entity.get()))
    resizeBar(bar, x);
}

int M_ResizeSectionSymbols(const CString& layer, double x) {
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {8, layer},
                                 {-4, L"<OR"},
                                 {0, L"text"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"OR>"},
                                 {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectSectionSymbolsOrAll, L""};
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  // Leaves before anything is changed; other results go on to the resize.
  if (rc == RTCAN) return 1;
  AcDbObjectIdArray parts;
  if (rc == RTNORM) {
    parts = pxaSelectionSetIds(selection.name());
  } else {
    SelectionSetGuard all;
    if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) == RTNORM)
      parts = pxaSelectionSetIds(all.name());
  }
  for (AcDbObjectId part : parts) M_ResizeSectionSymbol(part, x);
  return 0;
}

}  // namespace object
