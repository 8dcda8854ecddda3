// Work on the paper viewports of plan sheets.
#include "rgix/sheets/sheet_tools/viewport_tools.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/sheet_tools/explode_to_layer.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"

namespace rgix {
namespace {

using plandb::workingDatabase;

// Text that is empty or doesn't start with a number gives 0, which RestoreVportView treats as no
// stored scale.
double storedNumber(const AcDbEntity* entity, const wchar_t* application) {
  CString text;
  M_GetXdata(entity, application, text);
  return wcstod(text.GetString(), nullptr);
}

}  // namespace

// The view centre is measured from the view target, so the target's x and y are added to get model
// coordinates. With a target at (0, 0) the two are the same.
AcGePoint2d modelCentre(const AcDbViewport* viewport) {
  const AcGePoint3d target = viewport->viewTarget();
  return viewport->viewCenter() + AcGeVector2d(target.x, target.y);
}

int CLayout::EnterPaperSpace() {
  // Starting from 1 means that a failed read is handled like the model tab and refused.
  int tilemode = 1;
  M_GetSysVar(L"TILEMODE", tilemode);
  if (tilemode == 1) {
    acutPrintf(L"\n命令不允许在模型选项卡中使用!");
    return 0;
  }
  plandb::SavedModes modes;
  // Leaves any viewport that is active in the layout, so that the caller's next selection takes
  // place on the paper itself.
  acedCommand(RTSTR, L"_.PSPACE", RTNONE);
  return 1;
}

void CLayout::EnterModelSpace() {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(RTDXF0, L"VIEWPORT", 0);
  // Anything but exactly one viewport ends the call, since a single one is to be switched on and
  // entered.
  if (pickEntities(kPickViewports, true, filter, ids) != RTNORM || ids.length() != 1) return;
  ads_name name;
  acdbGetAdsName(name, ids[0]);
  // MSPACE needs a viewport that is on, so this has to come first.
  acedCommand(RTSTR, L"_MVIEW", RTSTR, L"on", RTENAME, name, RTSTR, L"", RTNONE);
  acedCommand(RTSTR, L"_MSPACE", RTNONE);
}

int CLayout::HasSheetVports() {
  // Group 410 holds the layout name; together with mode "X" this searches the whole drawing
  // without a prompt, whichever tab is current.
  resbuf* filter = acutBuildList(RTDXF0, L"VIEWPORT", 410, L"图则", 0);
  SelectionSetGuard set;
  const int status = acedSSGet(L"X", nullptr, nullptr, filter, set.name());
  acutRelRb(filter);
  return status == RTNORM ? 1 : 0;
}

// A block of this name already in the drawing wins: the file is not read, and changes made to it
// since don't arrive.
int CLayout::LoadFrameBlock(const CString& blockName, const CString& path) {
  AcDbDatabase* db = workingDatabase();
  if (!db) return 0;
  {
    // The scope closes the block table before insert has to write to it.
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    if (table && table->has(blockName)) return 1;
  }
  // Reading a file needs a database built without default contents, hence false; true keeps it
  // apart from any document.
  auto source = std::make_unique<AcDbDatabase>(false, true);
  if (source->readDwgFile(path) != Acad::eOk) return 0;
  AcDbObjectId blockId;
  return db->insert(blockId, blockName, source.get(), true) == Acad::eOk ? 1 : 0;
}

int CLayout::InsertFrame(const CString& blockName, const CString& path) {
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  if (!LoadFrameBlock(blockName, path)) return 0;
  AcDbObjectId blockId;
  {
    Opened<AcDbBlockTable> table(workingDatabase()->blockTableId(), AcDb::kForRead);
    if (!table || table->getAt(blockName, blockId) != Acad::eOk) return 0;
  }
  // The reference starts at the origin, which is also the base point of the drag, so the point
  // picked becomes its insertion point.
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
  reference->setDatabaseDefaults();
  ads_name name;
  if (!M_Append(reference.get(), name)) return 0;
  // Once appended, the object belongs to the drawing: it is closed, not deleted.
  reference.release()->close();
  SelectionSetGuard set;
  acedSSAdd(name, nullptr, set.name());
  const ads_point base = {0, 0, 0};
  ads_point placed;
  if (M_Drag(base, set.name(), placed, 0) != RTNORM) return 0;
  return M_ExplodeToLayer(name, layer);
}

// The result is a flag, not a count: 1 as soon as one viewport took the scale. Zero and negative
// scales are refused before any viewport is opened.
int CLayout::SetVportScale(const AcDbObjectIdArray& viewports, double scale) {
  if (scale <= 0) return 0;
  int set = 0;
  for (AcDbObjectId id : viewports) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (viewport && viewport->setCustomScale(scale) == Acad::eOk) set = 1;
  }
  return set;
}

int CLayout::RestoreVportView(const AcDbObjectIdArray& viewports) {
  int restored = 0;
  for (AcDbObjectId id : viewports) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    const double scale = storedNumber(viewport.get(), L"scale");
    const AcGePoint2d centre(storedNumber(viewport.get(), L"cenptx"),
                             storedNumber(viewport.get(), L"cenpty"));
    // The scale is checked and set first, so a viewport without a usable one keeps its centre as
    // well.
    if (scale <= 0 || viewport->setCustomScale(scale) != Acad::eOk) continue;
    if (viewport->setViewCenter(centre) == Acad::eOk) restored = 1;
  }
  return restored;
}

void CLayout::KeepCommonIds(const AcDbObjectIdArray& other, AcDbObjectIdArray& running) {
  if (running.isEmpty()) {
    running = other;
    return;
  }
  // Runs backwards because removing an entry shifts those behind it, which have been checked by
  // then.
  for (int i = running.length() - 1; i >= 0; --i)
    if (!other.contains(running[i])) running.removeAt(i);
}

// Without sheet parameters the result is 0 and the caller's arrays are left as they were.
int CLayout::GetMainBox(double lowerLeft[2], double upperRight[2]) {
  if (!CheckParm()) return 0;
  lowerLeft[0] = mainMin.x;
  lowerLeft[1] = mainMin.y;
  upperRight[0] = mainMax.x;
  upperRight[1] = mainMax.y;
  return 1;
}

void CLayout::CopyPageToSpace() {
  if (!CheckParm()) return;
  Opened<AcDbBlockTableRecord> page(pageId, AcDb::kForRead);
  if (!page) return;
  for (AcDbObjectId id : page->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    // The clone belongs to the pointer until M_Append succeeds; one that could not be appended is
    // deleted here.
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
    if (copy && M_Append(copy.get())) copy.release()->close();
  }
}

CString DescribeVport(const AcDbViewport* viewport) {
  const double s = viewport->customScale();
  // A scale of 0 can't be divided by, so the paper size is then reported as it is. Otherwise 60
  // high at 0.5 becomes 120 in the model.
  const double h = s != 0 ? viewport->height() / s : viewport->height();
  const double w = s != 0 ? viewport->width() / s : viewport->width();
  const AcGePoint2d c = modelCentre(viewport);
  const AcGePoint3d paper = viewport->centerPoint();
  CString text;
  text.Format(
      L"\n比例：%.3f\n高度：%.3f\n宽度：%.3f\n中心点坐标：(%.3f,%.3f,0)\n左下坐标：(%.3f,%.3f,0)"
      L"\n右上坐标：(%.3f,%.3f,0)\n中心坐标：(%.3f,%.3f,%.3f)",
      s, h, w, c.x, c.y, c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2, paper.x, paper.y,
      paper.z);
  return text;
}

}  // namespace rgix
