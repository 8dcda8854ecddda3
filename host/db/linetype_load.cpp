/*
 * Reads a linetype file, filters its linetypes by a caller's test and adds those that the drawing
 * lacks. Each accepted one becomes a table record through recordOf() and then passes to the
 * linetype table. The names are sorted into loaded and present, and existing records are never
 * overwritten.
 */
#include "host/db/linetype_load.h"

#include <cmath>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/gi/linetype.h"

namespace {

// The record of a file's linetype: its dashes, texts on the drawing's styles of their names.
AcDbLinetypeTableRecord* recordOf(AcDbDatabase* db, const AcGiLinetype& linetype) {
  auto* record = new AcDbLinetypeTableRecord;
  // A name that the record refuses ends the build; the record belongs to nobody yet and is deleted
  // here.
  if (record->setName(linetype.name.c_str()) != Acad::eOk) {
    delete record;
    return nullptr;
  }
  record->setComments(linetype.description.c_str());
  record->setPatternLength(linetype.patternLength());
  // The number of dashes is set before the loop so that setDashAt() has a place for each index.
  record->setNumDashes(static_cast<int>(linetype.pattern.size()));
  Opened<AcDbTextStyleTable> styles(db->textStyleTableId(), AcDb::kForRead);
  for (size_t i = 0; i < linetype.pattern.size(); ++i) {
    const AcGiLinetypeElement& e = linetype.pattern[i];
    AcDbLinetypeDash dash;
    dash.length = e.length;
    if (e.kind == AcGiLinetypeElement::kText) {
      dash.text = e.text;
      dash.shapeScale = e.scale;
      // The file's angles are in degrees and the record's in radians: 90 becomes about 1.571.
      dash.shapeRotation = e.rotation * M_PI / 180;
      dash.shapeOffset = AcGeVector2d(e.xOffset, e.yOffset);
      dash.shapeIsUcsOriented = e.rotationKind == AcGiLinetypeElement::kAbsolute;
      // The style is looked up by name in this drawing, as an id from elsewhere would mean nothing
      // here.
      if (styles) styles->getAt(e.styleOrFile.c_str(), dash.shapeStyle);
    }
    record->setDashAt(static_cast<int>(i), dash);
  }
  return record;
}

}  // namespace

Acad::ErrorStatus pxaLoadLinetypes(AcDbDatabase* db,
                                   const std::function<bool(const std::wstring&)>& wanted,
                                   const std::string& path, PxaLinetypeLoad& result) {
  AcGiLinetypeFile file;
  // A file with a line that cannot be read still gives its other linetypes.
  if (!db || (!acgiLoadLinetypeFile(path, file) && file.linetypes.empty()))
    return Acad::eFileNotFound;
  // It is set for names already present too, so eKeyNotFound means that no name was wanted, not
  // that nothing was new.
  bool any = false;
  for (const AcGiLinetype& linetype : file.linetypes) {
    if (!wanted(linetype.name)) continue;
    any = true;
    // The table is opened within the loop, after the test, so wanted() is not called while this
    // pass holds it for writing.
    Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForWrite);
    if (!table) return table.status();
    if (table->has(linetype.name.c_str())) {
      result.present.push_back(linetype.name);
      continue;
    }
    AcDbLinetypeTableRecord* record = recordOf(db, linetype);
    AcDbObjectId id;
    if (!record || table->add(id, record) != Acad::eOk) {
      // The table has not taken the record, so it is freed here; deleting null does nothing. The
      // remaining linetypes are still tried, and this name goes into neither list.
      delete record;
      continue;
    }
    // After a successful add the database owns the record, so it is closed and not deleted.
    record->close();
    result.loaded.push_back(linetype.name);
  }
  return any ? Acad::eOk : Acad::eKeyNotFound;
}
