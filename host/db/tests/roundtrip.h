// Round trips for the entity tests: through DXF text and through a drawing file.
#pragma once

#include <string>

#include "host/db/object.h"

class AcDbDatabase;

// Writes `from`'s DXF groups as text, reads the text back and hands the groups to `to`'s
// dxfInFields. The text written is returned in `text`.
Acad::ErrorStatus dxfRoundTrip(const AcDbObject* from, AcDbObject* to, AcDbDatabase* db, std::string& text);

// Saves the drawing into memory and reads it into `loaded` (an empty database).
Acad::ErrorStatus drawingRoundTrip(AcDbDatabase& db, AcDbDatabase& loaded);
