// A new library block made from objects of the current drawing: selected, given a base point and
// a name, defined in the drawing with its icon and stored in the library.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbDatabase;

namespace vexo {

class LibraryDrawing;

// Defines the block `name` in the drawing from the entities with `base` (world) as its origin,
// keeping the entities, and makes its icon: its id, null when it could not be defined.
AcDbObjectId DefineBlockFromEntities(AcDbDatabase* drawing, const AcDbObjectIdArray& entities,
                                     const AcGePoint3d& base, const CString& name);
// Asks for the objects, "\n插入点:" and "\n图块名称:" (spaces allowed), defines the block in the
// current drawing and stores it in the library: true when stored. Nothing selected, a cancel or
// an empty name ends it with false.
bool CreateBlockFromSelection(const LibraryDrawing& library);

}  // namespace vexo
