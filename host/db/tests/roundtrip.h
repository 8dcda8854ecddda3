// Round trips for the entity tests: through DXF text and through a drawing file.
#pragma once

#include <string>
#include <vector>

#include "host/db/object.h"

class AcDbDatabase;
class AcDbEntity;

// Writes `from`'s DXF groups as text, reads the text back and hands the groups to `to`'s
// dxfInFields. The text written is returned in `text`.
Acad::ErrorStatus dxfRoundTrip(const AcDbObject* from, AcDbObject* to, AcDbDatabase* db,
                               std::string& text);

// Hands the groups of DXF text to `to`'s dxfInFields.
Acad::ErrorStatus dxfReadText(const std::string& text, AcDbObject* to, AcDbDatabase* db);

// Saves the drawing into memory and reads it into `loaded` (an empty database).
Acad::ErrorStatus drawingRoundTrip(AcDbDatabase& db, AcDbDatabase& loaded);

// Writes the drawing as DXF text and reads it into `loaded` (a new drawing).
Acad::ErrorStatus dxfDrawingRoundTrip(AcDbDatabase& db, AcDbDatabase& loaded);

// Adds an entity to the database's model space and closes it; its id (null when it failed).
AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity);

// The drawing file's bytes of the database (empty when it could not be written).
std::vector<unsigned char> drawingBytes(AcDbDatabase& db);
