/*
 * Makes the current layout plot a given window of paper space, fitted and centred on a paper its
 * plot device offers. paperFor picks that paper by the page's own size, while the window comes in
 * drawing units that may be enlarged; SetSheetPlotWindow then applies both through the plot
 * settings validator. The layout must be made current beforehand, because it is found through the
 * database's paper space.
 */
#include "rgix/sheets/layouts/sheet_plot.h"

#include <string>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/plotdevices.h"
#include "host/db/plotsettingsvalidator.h"
#include "plandb/helpers/working_database.h"

namespace rgix {
namespace {

// A paper a little short of the page still takes it (drawn sizes are rounded).
constexpr double kPaperSlack = 0.5;

// The device's paper turned as the page is that holds the page with the least paper to spare,
// else the largest so turned; empty when the device lists none.
std::wstring paperFor(const AcDbPlotSettings& settings, double width, double height) {
  const AcDbPlotDevice* device = acdbFindPlotDevice(settings.plotCfgName().c_str());
  if (!device) return {};
  const bool landscape = width >= height;
  const AcDbPlotMedia* holding = nullptr;
  const AcDbPlotMedia* largest = nullptr;
  for (const AcDbPlotMedia& media : device->media) {
    // Only papers turned like the page compete, which lets the plot rotation stay at 0; a square
    // counts as landscape.
    if ((media.width >= media.height) != landscape) continue;
    const double area = media.width * media.height;
    if (!largest || area > largest->width * largest->height) largest = &media;
    // A page of 420 by 297 still fits a paper of 419.6 by 296.8.
    const bool holds = media.width + kPaperSlack >= width && media.height + kPaperSlack >= height;
    if (holds && (!holding || area < holding->width * holding->height)) holding = &media;
  }
  const AcDbPlotMedia* chosen = holding ? holding : largest;
  return chosen ? chosen->canonical : std::wstring();
}

}  // namespace

int SetSheetPlotWindow(const AcGePoint3d& low, const AcGePoint3d& high, double width,
                       double height) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbLayout> layout(acdbLayoutOfBlock(db, db->paperSpaceId()), AcDb::kForWrite);
  if (!layout) return 0;
  AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
  AcDbLayout* settings = layout.get();
  const std::wstring paper = paperFor(*settings, width, height);
  // With no paper found the layout keeps the one it has.
  if (!paper.empty() &&
      validator->setCanonicalMediaName(settings, paper.c_str()) != Acad::eOk)
    return 0;
  // The window area is set before the window type, since the type needs a window to refer to.
  const bool set =
      validator->setPlotRotation(settings, AcDbPlotSettings::k0degrees) == Acad::eOk &&
      validator->setPlotWindowArea(settings, low.x, low.y, high.x, high.y) == Acad::eOk &&
      validator->setPlotType(settings, AcDbPlotSettings::kWindow) == Acad::eOk &&
      validator->setUseStandardScale(settings, true) == Acad::eOk &&
      validator->setStdScaleType(settings, AcDbPlotSettings::kScaleToFit) == Acad::eOk &&
      validator->setPlotCentered(settings, true) == Acad::eOk;
  return set ? 1 : 0;
}

}  // namespace rgix
