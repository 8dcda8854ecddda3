// Locking entities behind a watermark and unlocking them.
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/curve.h"
#include "host/db/dimension.h"
#include "host/db/extents.h"
#include "host/db/hatch.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/working_database.h"
#include "pxa/checks/watermark/watermark_dialog.h"

namespace pxa {
namespace {

// The order of the groups is the order in which SortByKind joins them, and the last entry only
// sizes its array, so a new group belongs before it.
enum LockGroup { kLockAreas, kLockOthers, kLockCurves, kLockTexts, kLockGroupCount };

LockGroup groupOf(const AcDbEntity* entity) {
  if (AcDbHatch::cast(entity) || AcDbSolid::cast(entity)) return kLockAreas;
  if (AcDbText::cast(entity) || AcDbMText::cast(entity) || AcDbDimension::cast(entity))
    return kLockTexts;
  if (AcDbCurve::cast(entity)) return kLockCurves;
  return kLockOthers;
}

// The picked ids, or none when the selection is cancelled or empty.
AcDbObjectIdArray pickObjects(const resbuf* filter) {
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {L"\n选择对象:", L""};
  AcDbObjectIdArray ids;
  if (acedSSGet(L":$", prompts, nullptr, filter, selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

// An id that does not open, such as the null one LockIds passes when the owner was never added, is
// passed over.
void eraseObject(AcDbObjectId id) {
  Opened<AcDbObject> object(id, AcDb::kForWrite);
  if (object) object->erase();
}

// What a lock whose watermark could not be added leaves: the picked entities back in the
// drawing, the hidden block and its owner gone.
void putBack(const AcDbObjectIdArray& hidden, AcDbObjectId info, AcDbObjectId record) {
  for (AcDbObjectId id : hidden) {
    // The last argument opens erased objects too; without it the originals, erased by LockIds,
    // could not be opened and brought back.
    Opened<AcDbEntity> entity(id, AcDb::kForWrite, true);
    if (entity) entity->erase(false);
  }
  eraseObject(info);
  eraseObject(record);
}

}  // namespace

// Picking a text, a line, a hatch and a circle in that order gives hatch, line, circle, text.
AcDbObjectIdArray CPxamarkDlg::SortByKind(const AcDbObjectIdArray& ids) {
  AcDbObjectIdArray groups[kLockGroupCount];
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) groups[groupOf(entity.get())].append(id);
  }
  AcDbObjectIdArray sorted;
  for (const AcDbObjectIdArray& group : groups) sorted.append(group);
  return sorted;
}

void CPxamarkDlg::Lock() {
  const AcDbObjectIdArray ids = SortByKind(pickObjects(nullptr));
  if (ids.isEmpty()) return;
  if (!LockIds(ids)) acutPrintf(L"\n加密失败: 水印不能加入当前空间, 所选对象已恢复原状!");
}

// Copies the entities into an anonymous block record, erases the originals, and links watermark to
// info object to record. Each failure after the originals are erased goes through putBack, which
// needs the list of ids that were really erased.
bool CPxamarkDlg::LockIds(const AcDbObjectIdArray& ids) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return false;
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"*U");
  AcDbObjectId recordId;
  if (db->addAcDbObject(recordId, record) != Acad::eOk) {
    // Until the database accepts the record it belongs to this function and must be deleted;
    // afterwards it is only closed. The same holds for info below.
    delete record;
    return false;
  }
  AcDbExtents box;
  AcDbObjectIdArray hidden;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // Existing watermarks are skipped and stay in the drawing, so one is never hidden inside
    // another.
    if (!entity || AcdbPxaMark::cast(entity.get())) continue;
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) == Acad::eOk) box.addExt(extents);
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
    // The original is erased only once its copy is in the record. When the append fails, the copy
    // is freed by its pointer and the original stays.
    if (!copy || record->appendAcDbEntity(copy.get()) != Acad::eOk) continue;
    copy.release()->close();
    if (entity->erase() == Acad::eOk) hidden.append(id);
  }
  // Must be closed before putBack can run, as that opens the record again for writing.
  record->close();

  auto* info = new AcdbPxaInfo;
  AcDbObjectId infoId;
  if (db->addAcDbObject(infoId, info) != Acad::eOk) {
    delete info;
    putBack(hidden, AcDbObjectId(), recordId);
    return false;
  }
  info->setSubEntId(recordId);
  info->close();

  auto mark = std::make_unique<AcdbPxaMark>();
  mark->setDatabaseDefaults();
  mark->setPassStr(m_password);
  mark->setMarkStr(m_markText);
  mark->setCorpName(m_corpName);
  mark->setCorpCode(m_corpCode);
  mark->setObjName(m_projName);
  mark->setObjType(m_projType);
  mark->setFinishTime(m_issueText);
  mark->setValidTime(static_cast<unsigned long>(m_validNum));
  mark->setRemark(m_remark);
  mark->setMarkColor(m_color);
  mark->setPaperName(m_paperName);
  mark->setStepName(m_stage);
  mark->setTimOutFlg(static_cast<unsigned short>(m_protect));
  mark->setTxtHeight(m_textHeight);
  // The meaning is reversed: the box holds "no printing", the watermark holds "may print", so 1
  // becomes 0 and 0 becomes 1.
  mark->setPlotEntFlg(m_noPrint == 0 ? 1 : 0);
  mark->setCanErase(1);
  // On failure the watermark is still owned by its pointer and is freed on return, after the
  // originals are back.
  if (!M_Append(mark.get())) {
    putBack(hidden, infoId, recordId);
    return false;
  }
  mark->setSubEntId(infoId);
  mark->setExtentPoint(box.minPoint(), box.maxPoint());
  mark.release()->close();
  return true;
}

void CPxamarkDlg::Unlock() {
  ResbufChain filter(acutBuildList(RTDXF0, L"PXAMARK", 0));
  for (AcDbObjectId id : SortByKind(pickObjects(filter.get()))) {
    Opened<AcdbPxaMark> mark(id, AcDb::kForWrite);
    AcDbVoidPtrArray hidden;
    if (!mark || !mark->M_Explode(m_password, hidden)) continue;
    int appended = 0;
    // These entities belong to this loop: each is either appended and closed, or deleted.
    for (void* item : hidden) {
      auto* entity = static_cast<AcDbEntity*>(item);
      if (M_Append(entity)) {
        entity->close();
        ++appended;
      } else {
        delete entity;
      }
    }
    // With nothing put back, the watermark stays in the drawing instead of being erased.
    if (appended == 0) continue;
    mark->setCanErase(m_password);
    mark->erase();
  }
}

}  // namespace pxa
