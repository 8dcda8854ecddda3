// The layout tools: corners, scales and the placing of the sheet, then the viewport or rectangle.
#include <cmath>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/viewport.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/entity_picks.h"
#include "text/tools/layouts/layouts_commands.h"
#include "text/tools/layouts/paper_area.h"

namespace text {
namespace {

// 1000 stands unless M_GetPageScale puts the drawing's own denominator in its place.
int drawingScale() {
  int denominator = 1000;
  M_GetPageScale(denominator);
  return denominator;
}

void setTilemode(int on) { M_SetSysVar(L"TILEMODE", on); }

// A scale answer above 0, or the enabler's refusal; false for a cancel or a refusal.
bool positiveReal(const wchar_t* question, double defaultValue, double& value) {
  if (!M_GetReal(question, defaultValue, value, 0)) return false;
  if (value > 0) return true;
  acutPrintf(L"\n数值须大于零!");
  return false;
}

// Until M_Append succeeds the unique_ptr owns the viewport and frees it on the early return.
// Afterwards the database owns it, so the pointer is released and the object closed. Switching a
// viewport on needs it to be in the database, hence the calls after the append.
void appendViewport(const SheetViewport& sheet, double paperWidth, double paperHeight,
                    const AcGePoint2d& viewCenter) {
  auto viewport = std::make_unique<AcDbViewport>();
  viewport->setDatabaseDefaults();
  viewport->setHeight(sheet.height);
  viewport->setWidth(sheet.width);
  viewport->setCenterPoint(AcGePoint3d(paperWidth / 2, paperHeight / 2, 0));
  if (!M_Append(viewport.get())) return;
  viewport->setLocked();
  viewport->setCustomScale(sheet.scale);
  viewport->setViewCenter(viewCenter);
  viewport->setOn();
  viewport.release()->close();
}

}  // namespace

// The window is picked in model space and the viewport made in paper space. The switch to the
// layout waits until all answers are in, so a cancel or a negative scale leaves the user in model
// space.
void mklayout() {
  const int denominator = drawingScale();
  setTilemode(1);
  ads_point first, second;
  if (acedGetPoint(nullptr, kFirstPoint, first) != RTNORM) return;
  if (acedGetCorner(first, kSecondPoint, second) != RTNORM) return;
  double value = denominator;
  // Zero is let through because it asks for the automatic fit.
  if (!M_GetReal(kViewportScale, denominator, value, 0) || value < 0) return;
  setTilemode(0);
  // These zeros remain when the paper area cannot be read; the viewport is then centred on the
  // paper's origin.
  double paperWidth = 0, paperHeight = 0;
  GetLayoutPaperArea(paperWidth, paperHeight);
  // The corners may be picked in any order, so the differences can be negative.
  const double windowWidth = std::fabs(second[0] - first[0]);
  const double windowHeight = std::fabs(second[1] - first[1]);
  // The denominator becomes paper units per drawing unit: 500 gives 1000 / 500 = 2, and a window
  // of 200 x 100 becomes a viewport of 400 x 200.
  const SheetViewport sheet = sheetViewport(windowWidth, windowHeight, value == 0 ? 0 : 1000 / value,
                                            paperWidth, paperHeight);
  const AcGePoint2d center((first[0] + second[0]) / 2, (first[1] + second[1]) / 2);
  appendViewport(sheet, paperWidth, paperHeight, center);
}

void chglayoutsc() {
  AcDbObjectId id;
  if (pickEntity(kSelectEntities, id) != RTNORM) return;
  Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
  if (!viewport) return;
  const double scale = viewport->customScale();
  double wanted = scale;
  if (!positiveReal(kNewViewportScale, scale, wanted)) return;
  // Size and scale change by the same factor, so the same piece of the model stays in view: 400
  // wide at scale 2 becomes 200 at scale 1. A present scale of 0 has no such factor, and the size
  // is then left alone.
  if (scale != 0) {
    const double height = viewport->height(), width = viewport->width();
    viewport->setHeight(height * wanted / scale);
    viewport->setWidth(width * wanted / scale);
  }
  viewport->setCustomScale(wanted);
}

void vwlayout() {
  // The paper area is read from the active layout, so the layout must be current for the reading;
  // the sheet itself is drawn back in model space.
  setTilemode(0);
  double paperWidth = 0, paperHeight = 0;
  GetLayoutPaperArea(paperWidth, paperHeight);
  const int denominator = drawingScale();
  setTilemode(1);
  double value = denominator;
  if (!positiveReal(kSheetScale, denominator, value)) return;
  // The inverse of the factor in mklayout: at 1:500 a paper width of 420 covers 420 * 0.5 = 210
  // drawing units.
  const double f = value / 1000;
  auto sheet = std::make_unique<AcDbPolyline>();
  sheet->setDatabaseDefaults();
  const AcGePoint2d corners[] = {{0, 0}, {paperWidth * f, 0}, {paperWidth * f, paperHeight * f},
                                 {0, paperHeight * f}};
  for (unsigned i = 0; i < 4; ++i) sheet->addVertexAt(i, corners[i]);
  sheet->setClosed(true);
  sheet->setColorIndex(1);
  ads_name name;
  if (!M_Append(sheet.get(), name)) return;
  // The sheet is closed before the drag, which has to work on it through the selection set.
  sheet.release()->close();
  SelectionSetGuard selection;
  if (acedSSAdd(name, nullptr, selection.name()) != RTNORM) return;
  // The sheet's lower left corner lies at the origin, so the point picked in the drag becomes that
  // corner.
  const ads_point base = {0, 0, 0};
  ads_point placed;
  M_Drag(base, selection.name(), placed, 1);
}

}  // namespace text
