// Bringing the model space of another drawing file into the working drawing as a block.
#pragma once

#include <string>

#include "host/base/status.h"
#include "host/db/objectid.h"

class AcDbDatabase;

// Reads the drawing file and defines the block `name` in `target` from its model space, with the
// file's insertion base as the block's origin (AcDbDatabase::insert: the records and blocks
// the entities name are matched by name, those missing brought over; a block of that name is
// defined again). The drawing's read error (eFileNotFound, ...) when the file cannot be read,
// or the status of the first entity that could not be brought; why, as a sentence, in `why`.
Acad::ErrorStatus pxaInsertDrawingAsBlock(AcDbDatabase* target, const std::wstring& path,
                                          const std::wstring& name, AcDbObjectId& block,
                                          std::wstring& why);

// Why a drawing read whole could not be copied into another: "its drawing could not be brought
// in (eXxx)."
std::wstring pxaNotBroughtIn(Acad::ErrorStatus es);

// The block of that name in the drawing; null when it has none.
AcDbObjectId pxaBlockNamed(AcDbDatabase* db, const std::wstring& name);

// Erases the entities of a block definition (before it is defined again).
void pxaClearBlock(AcDbObjectId block);
