// The drawing work of the exchange, on the main thread: the selected entities written to a file,
// a received file inserted into the current drawing, and that drawing saved after it.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbDatabase;

namespace object::exchange {

// Writes the entities (base point 0,0,0) as a drawing file; false, with the reason, when it fails.
bool writeEntitiesFile(AcDbDatabase* from, const AcDbObjectIdArray& ids, const CString& file,
                       CString& why);
// Reads the file, without loading any external reference it names, and adds its model space to
// the drawing's; false when the read or the insert failed (the drawing is unchanged then).
bool insertDrawingFile(AcDbDatabase* into, const CString& file);
// Saves the drawing under its own name when that ends in ".dwg" (any case); false otherwise.
bool saveWhenDwg(AcDbDatabase* drawing, const CString& name);

}  // namespace object::exchange
