/*
 * Turns objects picked on screen into a block of the current drawing and hands that block on to a
 * library. CreateBlockFromSelection asks for the selection, the insertion point and the name in
 * that order, and leaves at the first step that fails, before the drawing has been changed.
 * DefineBlockFromEntities then writes the entities out to a temporary database and inserts it back
 * under the name.
 */
#include "vexo/furniture/library/block_from_selection.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "vexo/furniture/library/library_drawing.h"

namespace vexo {
namespace {

// The entities of the selection set.
AcDbObjectIdArray selectedEntities(const ads_name selection) {
  AcDbObjectIdArray ids;
  Adesk::Int32 count = 0;
  if (acedSSLength(selection, &count) != RTNORM) return ids;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name entity;
    AcDbObjectId id;
    // A name that gives no object id is skipped, so the array can be shorter than the selection.
    if (acedSSName(selection, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
      ids.append(id);
  }
  return ids;
}

}  // namespace

AcDbObjectId DefineBlockFromEntities(AcDbDatabase* drawing, const AcDbObjectIdArray& entities,
                                     const AcGePoint3d& base, const CString& name) {
  AcDbDatabase* raw = nullptr;
  if (!drawing || drawing->wblock(raw, entities, base) != Acad::eOk || !raw)
    return AcDbObjectId();
  // wblock allocates the database and leaves it to the caller, so the unique_ptr frees it on both
  // returns below.
  std::unique_ptr<AcDbDatabase> copy(raw);
  AcDbObjectId block;
  if (drawing->insert(block, name.GetString(), copy.get(), true) != Acad::eOk)
    return AcDbObjectId();
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.blockicon", RTSTR, name.GetString(), RTNONE);
  return block;
}

bool CreateBlockFromSelection(const LibraryDrawing& library) {
  AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
  SelectionSetGuard selection;
  if (!drawing || acedSSGet(nullptr, nullptr, nullptr, nullptr, selection.name()) != RTNORM)
    return false;
  const AcDbObjectIdArray entities = selectedEntities(selection.name());
  if (entities.isEmpty()) return false;
  ads_point picked, base;
  if (acedGetPoint(nullptr, L"\n插入点:", picked) != RTNORM) return false;
  wchar_t name[512] = L"";
  if (acedGetString(1, L"\n图块名称:", name) != RTNORM || !*name) return false;
  // The point is picked in user coordinates, while the block's origin is wanted in world
  // coordinates.
  M_ToWcs(picked, base);
  const AcDbObjectId block =
      DefineBlockFromEntities(drawing, entities, AcGePoint3d(base[0], base[1], base[2]), name);
  return !block.isNull() && StoreBlockInLibrary(library, drawing, block);
}

}  // namespace vexo
