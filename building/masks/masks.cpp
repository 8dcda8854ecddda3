// Wipeouts made by class name and the groups that tie a mask to what lies above it.
#include "building/masks/masks.h"

#include <memory>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/wipeout.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/working_database.h"

namespace building {

int MakeWipeout(const AcGePoint2dArray& outline, const CString& layer, AcDbObjectId& id) {
  // The lookup gives null while no module has registered the class, hence the 0.
  auto* cls = AcRxClass::cast(acrxClassDict()->at(L"AcDbWipeout"));
  if (!cls) return 0;
  std::unique_ptr<AcRxObject> made(cls->create());
  auto* wipeout = AcDbWipeout::cast(made.get());
  if (!wipeout || wipeout->setOutline(outline) != Acad::eOk) return 0;
  if (!layer.IsEmpty() && wipeout->setLayer(layer.GetString()) != Acad::eOk) return 0;
  if (!M_Append(wipeout, id)) return 0;
  // Once appended, the object belongs to the database, so the pointer lets go before close(); on
  // the earlier returns it still deletes the wipeout.
  made.release();
  wipeout->close();
  return 1;
}

int MakeMaskGroup(const AcDbObjectIdArray& ids, const CString& description) {
  int pickStyle = 0;
  M_GetSysVar(L"PICKSTYLE", pickStyle);
  // The OR keeps the other bits, so 0 becomes 1 and 2 becomes 3. The setting stays changed even if
  // the group cannot be filed.
  M_SetSysVar(L"PICKSTYLE", pickStyle | 1);
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbDictionary* groups = nullptr;
  if (!db || acdbGetGroupDictionary(db, groups, AcDb::kForWrite) != Acad::eOk) return 0;
  auto* group = new AcDbGroup(description.GetString(), true);
  for (AcDbObjectId id : ids) group->append(id);
  AcDbObjectId groupId;
  // The key "*" has the dictionary generate an anonymous name, so groups do not replace one
  // another. On failure the group is still ours to delete.
  const Acad::ErrorStatus es = groups->setAt(L"*", group, groupId);
  groups->close();
  if (es != Acad::eOk) {
    delete group;
    return 0;
  }
  group->close();
  return 1;
}

}  // namespace building
