/*
 * Finds the theme in force and builds the paper layouts named after the themes. The theme names
 * come from the parcel class, and their position in that list is the theme number used throughout.
 * For a missing layout, makeSystemDrawings first creates it and makes it current, then copies the
 * frames and adds the viewport, since both go to the current paper space. Existing layouts are
 * skipped, so a repeated run fills gaps without doubling content. New entities are held by a
 * unique_ptr until the drawing has accepted them.
 */
#include "rgix/parcels/themes/system_drawings.h"

#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace rgix {
namespace {

// The title offered by ChgPaperName for each theme's system drawing.
constexpr const wchar_t* kTitles[kThemeCount] = {
    L"",
    L"道路交通规划图",
    L"土地利用规划图",
    L"控制指标规划图",
    L"公共服务设施规划图",
    L"绿地系统规划图",
    L"开发强度控制图",
    L"高度控制控制图",
    L"住宅用地布局图",
    L"功能结构规划图",
    L"景观结构规划图",
    L"给水工程规划图",
    L"雨水工程规划图",
    L"污水工程规划图",
    L"电力工程规划图",
    L"通信工程规划图",
    L"燃气工程规划图",
    L"环卫工程规划图",
    L"村民安置用地规划图",
    L"人口密度分析图",
    L"绿地率分析图",
    L"建筑密度分析图",
    L"容积率三维图",
};

// Layers of survey content hidden in every system drawing's viewport.
constexpr const wchar_t* kHiddenLayerKeys[] = {L"DM-ARC", L"DM-BG", L"DM-DIM", L"DM-POD", L"DM-ZB"};

constexpr double kFrameWidth = 0.001;

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The model-space theme of the drawing's first parcel; 0 without one.
int firstParcelTheme(AcDbDatabase* db) {
  Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForRead);
  if (!model) return 0;
  for (AcDbObjectId id : model->entityIds()) {
    if (id.isErased()) continue;
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    // Entities of other classes are passed over. A parcel that fails to open for another reason
    // ends the search with theme 0 instead of letting a later parcel decide.
    if (land.status() == Acad::eNotThatKindOfClass) continue;
    Adesk::UInt16 theme = 0;
    if (land) land->viewType(theme);
    return theme;
  }
  return 0;
}

// The ids of the hidden survey layers that the drawing has.
AcDbObjectIdArray hiddenLayers(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return ids;
  // Takes over the table already opened by getLayerTable and closes it on return.
  Opened<AcDbLayerTable> layers(table);
  for (const wchar_t* key : kHiddenLayerKeys) {
    AcDbObjectId id;
    // A key whose layer the drawing lacks is left out, so the list can be empty; addViewport then
    // skips the freezing.
    if (layers->getAt(M_GetLayerText(key, 0), id) == Acad::eOk) ids.append(id);
  }
  return ids;
}

// Turning off viewport creation keeps the host from putting its own viewport into a new layout,
// which leaves the one from addViewport alone there. The options are not put back afterwards.
void setSystemDrawingOptions() {
  AcApLayoutManager* layouts = acedLayoutManager();
  layouts->setShowPaperBackground(false);
  layouts->setCreateViewports(false);
  layouts->setShowPaperMargins(false);
  layouts->setShowPageSetup(false);
  layouts->setShowPrintBorder(false);
  layouts->setShowTabs(true);
}

// A copy marked for numbering gets the drawing number and, a polyline, a hairline width.
void numberFrame(AcDbEntity* copy, int theme) {
  CString use;
  if (!M_GetXdata(copy, L"UsePlot", use) || use.CompareNoCase(L"1") != 0) return;
  CString number;
  // One above the theme: theme 5 gives "6", and the first system drawing, theme 1, gives "2".
  number.Format(L"%d", theme + 1);
  M_AddXdata(copy, L"CodeName", number);
  if (AcDbPolyline* pline = AcDbPolyline::cast(copy)) pline->setConstantWidth(kFrameWidth);
}

// The locked viewport of a system drawing on the model window, the hidden layers frozen in it.
void addViewport(const AcGePoint3d& lo, const AcGePoint3d& hi, const AcDbObjectIdArray& frozen,
                 const CString& layer) {
  // Position and size on paper equal the model window's: corners (10,20) and (210,170) give a
  // viewport 200 by 150 centred on (110,95). Frame copies keep their model coordinates too, so
  // frame and viewport coincide.
  const AcGePoint3d centre((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0);
  auto viewport = std::make_unique<AcDbViewport>();
  viewport->setDatabaseDefaults(workingDatabase());
  viewport->setHeight(hi.y - lo.y);
  viewport->setWidth(hi.x - lo.x);
  viewport->setCenterPoint(centre);
  viewport->setLayer(layer);
  viewport->setNumber(acdbNextViewportNumber(workingDatabase()->paperSpaceId()));
  AcDbObjectId id;
  // When the append fails, the unique_ptr frees the viewport. After success the drawing owns it,
  // and the still open pointer passes to Opened, which closes it.
  if (!M_AppendToPaper(viewport.get(), id)) return;
  Opened<AcDbViewport> added(viewport.release());
  // Scale 1 with a view straight down on the origin makes view coordinates equal model x and y, so
  // the same centre serves for the paper position and for the view.
  added->setCustomScale(1);
  added->setViewDirection(AcGeVector3d(0, 0, 1));
  added->setViewTarget(AcGePoint3d(0, 0, 0));
  added->setViewCenter(AcGePoint2d(centre.x, centre.y));
  if (!frozen.isEmpty()) added->freezeLayersInViewport(frozen);
  added->setLocked();
  added->setOn();
}

}  // namespace

// The names are asked of a temporary parcel that is not added to a drawing and is freed on return.
void M_GetSysLayoutNames(CStringArray& names) {
  auto parcel = std::make_unique<AcdbPxaLand>();
  parcel->M_GetLayoutTxts(names);
}

CString systemDrawingTitle(int theme) {
  return theme >= 0 && theme < kThemeCount ? CString(kTitles[theme]) : CString();
}

int M_GetCurViewType() {
  AcDbDatabase* db = workingDatabase();
  if (!db) return 0;
  if (db->tilemode()) return firstParcelTheme(db);
  // In paper space the layout name decides: 强度 gives 6, while a name that is no theme gives 0.
  return AcdbPxaLand::M_GetLayoutTheme(acdbLayoutManager()->getActiveLayoutName(false, db).c_str());
}

int M_MakeSysLayout(const CString& name) {
  AcDbLayoutManager* layouts = acdbLayoutManager();
  if (layouts->layoutExists(name)) return 0;
  // Set before the layout is created and shown, because the options govern what the host adds and
  // displays then.
  setSystemDrawingOptions();
  AcDbObjectId layout, block;
  if (layouts->createLayout(name, layout, block) != Acad::eOk) return 0;
  return layouts->setCurrentLayout(name) == Acad::eOk ? 1 : 0;
}

int M_CopyToPaper(const AcDbObjectIdArray& ids, int theme, int numbering) {
  int appended = 0;
  for (AcDbObjectId id : ids) {
    std::unique_ptr<AcDbEntity> copy;
    {
      Opened<AcDbEntity> source(id, AcDb::kForRead);
      if (!source) continue;
      copy.reset(AcDbEntity::cast(source->clone()));
    }
    if (!copy) continue;
    if (numbering == 1) numberFrame(copy.get(), theme);
    AcDbObjectId added;
    // A refused copy is freed by the unique_ptr and the loop goes on with the next entity; an
    // accepted one belongs to the drawing and needs closing, not deleting.
    if (!M_AppendToPaper(copy.get(), added)) continue;
    copy.release()->close();
    appended = 1;
  }
  return appended;
}

int makeSystemDrawings(const AcDbObjectIdArray& frames, const AcGePoint3d& corner1,
                       const AcGePoint3d& corner2) {
  // Sorted per axis, so any two opposite corners give the same window and the width and height
  // come out non-negative.
  const AcGePoint3d lo(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y), 0);
  const AcGePoint3d hi(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y), 0);
  const CString layer = M_GetLayerText(L"TX-TUK", 1);
  const AcDbObjectIdArray frozen = hiddenLayers(workingDatabase());
  CStringArray names;
  M_GetSysLayoutNames(names);
  int made = 0;
  for (int theme = 1; theme < kThemeCount; ++theme) {
    // A 0 covers both an existing layout and one that could not be made. After a 1 the new layout
    // is current, which the copy, the viewport and the zoom below depend on.
    if (!M_MakeSysLayout(names[theme])) continue;
    M_CopyToPaper(frames, theme, 1);
    addViewport(lo, hi, frozen, layer);
    M_ZoomWindow(corner1, corner2);
    ++made;
  }
  return made;
}

}  // namespace rgix
