// External references: blocks that name a drawing file and show its model space through their
// references. The file is read, read-only, into a side database kept for the block, when the
// reference is attached and when the drawing holding it is opened; binding makes the block an
// ordinary one holding copies of that model space.
#pragma once

#include <string>

#include "host/base/status.h"
#include "host/db/objectid.h"

class AcDbBlockTableRecord;
class AcDbDatabase;

// The drawing file that the block names; empty for a block that is no external reference.
const std::wstring& acdbXrefPathName(const AcDbBlockTableRecord* block);
inline bool acdbIsXref(const AcDbBlockTableRecord* block) {
  return !acdbXrefPathName(block).empty();
}
// Names the drawing file (the block open for write; an empty path makes it an ordinary block).
// A changed path lets the side database go; acdbLoadXref reads it again.
Acad::ErrorStatus acdbSetXrefPathName(AcDbBlockTableRecord* block, const wchar_t* path);
// The side database of a loaded external reference, read-only; null for other blocks and for
// a reference whose drawing could not be read.
AcDbDatabase* acdbXrefDatabase(AcDbObjectId block);
// The same for a record at hand, whatever its open state.
AcDbDatabase* acdbXrefDatabaseOf(const AcDbBlockTableRecord* block);

// Reads the block's drawing into its side database: the path as filed, else the path in
// `hostFolder`, else the file's name in `hostFolder`. The block's origin becomes the drawing's
// insertion base. The drawing's read error when it cannot be read; eSelfReference for a drawing
// being read already (one that references itself, directly or through others).
Acad::ErrorStatus acdbLoadXref(AcDbObjectId block, const wchar_t* hostFolder);
// Loads every external reference of the drawing; the first failure is answered, the others
// load all the same.
Acad::ErrorStatus acdbLoadXrefs(AcDbDatabase* db, const wchar_t* hostFolder);
// A new external reference `name` naming the file, loaded. The file's read error leaves no
// block behind, with the reader's reason in `why`; eDuplicateKey when the drawing has a block of
// that name already.
Acad::ErrorStatus acdbAttachXref(AcDbDatabase* db, const wchar_t* path, const wchar_t* name,
                                 AcDbObjectId& block, std::wstring* why = nullptr);
// Copies the side database's model space into the block, which then is an ordinary block (its
// references stay); eNotApplicable for a block that is no loaded external reference.
Acad::ErrorStatus acdbBindXref(AcDbObjectId block);
// The block whose entities the references of `block` show: the side model space of a loaded
// external reference, else the block itself.
AcDbObjectId acdbShownBlock(AcDbObjectId block);

// For the block records' own filing and lifetime: the path as a record reads it (no undo), and
// the record's going.
void acdbFileXrefPath(const AcDbBlockTableRecord* block, const std::wstring& path);
void acdbForgetXref(const AcDbBlockTableRecord* block);
