// The sheet makers: every sheet of the boundaries drawn over the plan, side by side in the layout
// "图则" or each in a layout "图则%d" of its own.
#include <cmath>
#include <cwchar>
#include <utility>

#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/sheet_plot.h"
#include "rgix/sheets/layouts/sheet_walk.h"

namespace rgix {
namespace {

// The gap between sheets of the single layout.
constexpr double kSheetGap = 50;

// What both makers need before the first sheet: the two layers, the parameters, the sorted sheet
// list, the frozen-layer lists and the parcel table. False ends the command.
bool prepareSheets(CLayout& layout, int mode, CString& vportLayer, CString& hatchLayer) {
  vportLayer = layout.MakeVportLayer(L"TX-TZV");
  hatchLayer = M_GetLayerText(L"TX-TUZ", 1);
  if (!layout.CheckParm() || !layout.GetStreetLines(mode)) return false;
  if (!layout.GetVportLayers() && !layout.ReadTuzeLayer()) return false;
  layout.LoadLands();
  layout.SortSheets();
  // Viewport layer overrides must be shown, or the grey that SetPlaceColor gives the position
  // viewport would not appear.
  M_SetSysVar(L"VPLAYEROVERRIDESMODE", 1);
  // Viewports over this limit stay blank, and each sheet adds up to four.
  M_SetSysVar(L"MAXACTVP", 64);
  return layout.pageMax.x - layout.pageMin.x > 0 && layout.pageMax.y - layout.pageMin.y > 0;
}

// Makes the named layout current, creating it with the sheet options when missing.
int setLayoutCurrent(const CString& name) {
  AcApLayoutManager* manager = acedLayoutManager();
  if (manager->layoutExists(name)) return manager->setCurrentLayout(name) == Acad::eOk ? 1 : 0;
  manager->setShowPageSetup(false);
  // Switched off before createLayout, so that a new layout starts without a default viewport
  // beside those the sheets make.
  manager->setCreateViewports(false);
  manager->setShowPaperBackground(false);
  manager->setShowPaperMargins(false);
  manager->setShowPrintBorder(false);
  manager->setShowTabs(true);
  AcDbObjectId layout, block;
  if (manager->createLayout(name, layout, block) != Acad::eOk) return 0;
  return manager->setCurrentLayout(name) == Acad::eOk ? 1 : 0;
}

}  // namespace

// Puts the sheets into one layout on a grid of sheetCols columns, filled left to right and then
// upwards. Mode 1 starts the grid at the origin, any other mode at a point the user gives.
void CLayout::MakeLayout(int mode) {
  CString vportLayer, hatchLayer;
  // The boundaries are picked before the layout is switched, so a failed preparation creates no
  // layout and the insertion point below is asked in paper space.
  if (!prepareSheets(*this, mode, vportLayer, hatchLayer) || !SetTuzeLayout()) return;
  const double w = pageMax.x - pageMin.x + kSheetGap;
  const double h = pageMax.y - pageMin.y + kSheetGap;
  if (mode == 1) {
    basePt.set(0, 0, 0);
    M_ZoomWindow(basePt, AcGePoint3d(sheetCols * w, sheetCols * h, 0));
  } else {
    ads_point at;
    if (acedGetPoint(nullptr, L"\n输入插入点:", at) != RTNORM) return;
    basePt.set(at[0], at[1], 0);
  }
  forEachSheet(*this, [&](int i) {
    // CopyPageInto, UpdatePageEnts and the viewport code read the code from this member, so it
    // must be set before the sheet is made.
    sheetCode = static_cast<int>(sheetCodes[i]);
    // With 4 columns, a page of 420 by 297 and the gap of 50, index 5 has column 1 and row 1 and
    // lands 470 right of and 347 above basePt.
    const AcGePoint3d cell(basePt.x + (i % sheetCols) * w, basePt.y + (i / sheetCols) * h, 0);
    const AcGeMatrix3d page = AcGeMatrix3d::translation(cell - pageMin);
    // A sheet without a road boundary leaves its cell empty, since the cell follows from i.
    if (!roadLines[i].isNull())
      MakeSheet(vportLayer, hatchLayer, roadLines[i], landLines[i], textLines[i], page);
  });
  int modes[4];
  M_SetMode(modes, 0);
  acedCommand(RTSTR, L"_.regen", RTNONE);
  M_SetMode(modes, 1);
}

// The layout number is the position in the sorted list and not the sheet code: codes 3, 7 and 9 go
// to 图则1, 图则2 and 图则3. A sheet without a road boundary leaves a hole in that numbering.
void CLayout::MakeLayouts() {
  CString vportLayer, hatchLayer;
  if (!prepareSheets(*this, 1, vportLayer, hatchLayer)) return;
  forEachSheet(*this, [&](int i) {
    sheetCode = static_cast<int>(sheetCodes[i]);
    if (!roadLines[i].isNull())
      MakeLayoutSheet(vportLayer, hatchLayer, roadLines[i], landLines[i], textLines[i], i + 1);
  });
}

// Fills the parallel sheet lists from the StreetCode and StreetType xdata of the picked polylines.
// Answers 1 when at least one line was taken; lines lacking either value or with an unknown type
// are passed over.
int CLayout::GetStreetLines(int mode) {
  // The filter reads a layer name as a wildcard pattern, so special characters in the name are
  // escaped.
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(L"TX-LIN", 0).GetString());
  resbuf* filter = acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layer.c_str(), 0);
  AcDbObjectIdArray ids;
  if (mode == 1) {
    if (pickEntities(nullptr, false, filter, ids) != RTNORM) return 0;
  } else {
    M_SetSysVar(L"TILEMODE", 1);
    if (pickEntities(L"\n选择图则界线(道路、用地及文字三个视口界线):", false, filter, ids) !=
        RTNORM)
      return 0;
  }
  int added = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> boundary(id, AcDb::kForRead);
    CString code, type;
    if (boundary && M_GetXdata(boundary.get(), L"StreetCode", code) &&
        M_GetXdata(boundary.get(), L"StreetType", type) && AddStreetLine(code, type, id))
      added = 1;
  }
  return added;
}

// Files a line under its sheet number and keeps the four lists equally long, so that one index
// means one sheet. Code 12 with type 1 and then code 12 with type 0 end in the same entry; a
// second line of the same kind replaces the first.
int CLayout::AddStreetLine(const CString& code, const CString& type, AcDbObjectId id) {
  const int n = sheetCodes.GetSize();
  if (roadLines.length() != n || landLines.length() != n || textLines.length() != n) return 0;
  AcDbObjectIdArray* lines[] = {&roadLines, &landLines, &textLines};
  const int kind = type == L"0" ? 0 : type == L"1" ? 1 : type == L"2" ? 2 : -1;
  if (kind < 0) return 0;
  // Codes are compared as numbers, so 05 and 5 mean the same sheet; a code without digits reads as
  // 0.
  const UINT number = static_cast<UINT>(std::wcstol(code.GetString(), nullptr, 10));
  for (int k = 0; k < n; ++k)
    if (sheetCodes[k] == number) {
      (*lines[kind])[k] = id;
      return 1;
    }
  sheetCodes.Add(number);
  for (int i = 0; i < 3; ++i) lines[i]->append(i == kind ? id : AcDbObjectId::kNull);
  return 1;
}

// Selection sort by sheet number, 2 before 10. Each exchange moves all four lists together, as
// otherwise a sheet would get another sheet's boundaries.
void CLayout::SortSheets() {
  const int n = sheetCodes.GetSize();
  if (roadLines.length() != n || landLines.length() != n || textLines.length() != n) return;
  for (int i = 0; i < n; ++i) {
    int least = i;
    for (int j = i + 1; j < n; ++j)
      if (sheetCodes[j] < sheetCodes[least]) least = j;
    if (least == i) continue;
    std::swap(sheetCodes[i], sheetCodes[least]);
    std::swap(roadLines[i], roadLines[least]);
    std::swap(landLines[i], landLines[least]);
    std::swap(textLines[i], textLines[least]);
  }
}

int CLayout::SetTuzeLayout() { return setLayoutCurrent(L"图则"); }

int CLayout::SetSheetLayout(int n) {
  CString name;
  name.Format(L"图则%d", n);
  return setLayoutCurrent(name);
}

CString CLayout::MakeVportLayer(const CString& key) {
  CString layer, linetype;
  unsigned long colour = 7;
  M_GetLayTxtClrTyp(key, layer, linetype, colour);
  M_MakeLayer(layer, colour, false);  // answers 0 for a layer the drawing already has
  // Viewport frames and clip outlines lie on this layer, so it is kept from plotting.
  if (SetLayerPlottable(layer, 0) && !linetype.IsEmpty()) M_SetLayLineTyle(layer, linetype);
  return layer;
}

int CLayout::SetLayerPlottable(const CString& layer, int flag) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (layer.IsEmpty() || !db) return 0;
  AcDbObjectId id;
  {
    Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
    if (!layers || layers->getAt(layer, id) != Acad::eOk) return 0;
  }
  Opened<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
  return record && record->setIsPlottable(flag != 0) == Acad::eOk ? 1 : 0;
}

// Needs the target layout current, since page and viewports go into its paper space. When the page
// cannot be copied no viewport is made; a viewport that fails does not change the answer.
int CLayout::MakeSheet(const CString& vportLayer, const CString& hatchLayer, AcDbObjectId road,
                       AcDbObjectId land, AcDbObjectId text, const AcGeMatrix3d& page) {
  AcGePoint3d low, high;
  if (road.isNull() || !sheetModelArea(road, low, high)) return 0;
  const AcGePoint2dArray landPoints = sheetBoundaryPoints(land);
  const AcGePoint2dArray textPoints = sheetBoundaryPoints(text);
  if (!InsertPage(page, landPoints, low, high)) return 0;
  MakeSheetVport(vportLayer, page, low, high, landPoints, landHideLays, kLandVport);
  MakeSheetVport(vportLayer, page, low, high, AcGePoint2dArray(), roadHideLays, kRoadVport);
  MakeSheetVport(vportLayer, page, low, high, textPoints, textHideLays, kTextVport);
  MakePlaceVport(vportLayer, hatchLayer, page, landPoints, placeHideLays);
  return 1;
}

// Builds the sheet in model coordinates: instead of shrinking the model to the page, the template
// is enlarged until its main box lies on the model area, and the main viewports then show the
// model at scale 1.
int CLayout::MakeLayoutSheet(const CString& vportLayer, const CString& hatchLayer,
                             AcDbObjectId road, AcDbObjectId land, AcDbObjectId text, int n) {
  AcGePoint3d low, high;
  if (road.isNull() || !sheetModelArea(road, low, high) || !SetSheetLayout(n)) return 0;
  const AcGePoint2dArray landPoints = sheetBoundaryPoints(land);
  const AcGePoint2dArray textPoints = sheetBoundaryPoints(text);
  // The diagonals give the enlargement: a main box of 400 by 300 and a model area of 800 by 600
  // give 1000 / 500 = 2.
  const double mainDiagonal = AcGePoint2d(mainMin.x, mainMin.y).distanceTo({mainMax.x, mainMax.y});
  const double k =
      mainDiagonal > 0 ? AcGePoint2d(low.x, low.y).distanceTo({high.x, high.y}) / mainDiagonal : 1;
  // Read from the right: the main box's lower corner goes to the origin, the page is enlarged by
  // k, and the corner is moved onto that of the model area.
  const AcGeMatrix3d page = AcGeMatrix3d::translation(low.asVector()) * AcGeMatrix3d::scaling(k) *
                            AcGeMatrix3d::translation(-mainMin.asVector());
  // SetScaleBar reads this inside InsertPage, where the bar must grow with the page; it goes back
  // to 1 below so that later pages are not affected.
  barScale = k;
  const int copied = InsertPage(page, landPoints, low, high);
  if (copied) {
    MakeLayoutVport(vportLayer, low, high, landPoints, landHideLays, kLandVport);
    MakeLayoutVport(vportLayer, low, high, AcGePoint2dArray(), roadHideLays, kRoadVport);
    MakeLayoutVport(vportLayer, low, high, textPoints, textHideLays, kTextVport);
    MakeLayoutPlaceVport(vportLayer, hatchLayer, page, landPoints, placeHideLays);
    // The copy is k times the template in model units: the layout plots it whole, at the
    // template's size, and shows it whole.
    const AcGePoint3d pageLow = AcGePoint3d(pageMin).transformBy(page),
                      pageHigh = AcGePoint3d(pageMax).transformBy(page);
    SetSheetPlotWindow(pageLow, pageHigh, pageMax.x - pageMin.x, pageMax.y - pageMin.y);
    low = pageLow;
    high = pageHigh;
  }
  barScale = 1;
  M_ZoomWindow(low, high);
  return copied;
}

}  // namespace rgix
