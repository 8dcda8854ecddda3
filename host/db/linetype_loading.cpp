// Loading linetypes from a linetype file into the drawing's linetype table.
#include <cmath>
#include <memory>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/gi/linetype.h"

namespace {

// A file's linetype as a table record: each dash with the text or shape drawn at its end.
std::unique_ptr<AcDbLinetypeTableRecord> recordOf(const AcGiLinetype& linetype,
                                                  AcDbObjectId textStyle) {
  // The unique_ptr keeps the record until a table takes it, so an early return by the caller frees
  // it.
  auto record = std::make_unique<AcDbLinetypeTableRecord>();
  record->setName(linetype.name.c_str());
  record->setComments(linetype.description.c_str());
  record->setPatternLength(linetype.patternLength());
  std::vector<AcDbLinetypeDash> dashes;
  // Only dash elements make new entries; a text or shape is attached to the dash before it. The
  // elements 0.5, -0.2, a text and -0.25 give three dashes, with the text on the -0.2 one.
  for (const AcGiLinetypeElement& element : linetype.pattern) {
    if (element.kind == AcGiLinetypeElement::kDash) {
      AcDbLinetypeDash dash;
      dash.length = element.length;
      dashes.push_back(dash);
      continue;
    }
    // A pattern that opens with a text or shape has no dash to carry it, so an entry with default
    // values is added first.
    if (dashes.empty()) dashes.emplace_back();
    AcDbLinetypeDash& dash = dashes.back();
    dash.shapeStyle = textStyle;
    dash.shapeScale = element.scale;
    // Degrees from the file become radians: 45 becomes about 0.785.
    dash.shapeRotation = element.rotation * M_PI / 180;
    dash.shapeIsUcsOriented = element.rotationKind == AcGiLinetypeElement::kAbsolute;
    dash.shapeOffset = AcGeVector2d(element.xOffset, element.yOffset);
    if (element.kind == AcGiLinetypeElement::kText) dash.text = element.text;
  }
  // The count comes from the merged dashes, not from the file's elements, and must be set before
  // the dashes are stored by index.
  record->setNumDashes(static_cast<int>(dashes.size()));
  for (int i = 0; i < static_cast<int>(dashes.size()); ++i) record->setDashAt(i, dashes[i]);
  return record;
}

// The text style a linetype's texts name, or the drawing's first style.
AcDbObjectId styleFor(AcDbDatabase* db, const AcGiLinetype& linetype) {
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  Opened<AcDbTextStyleTable> styles(table);
  AcDbObjectId id;
  // The first text whose style the drawing has decides for the whole linetype; shapes are passed
  // over, as their field names a file.
  for (const AcGiLinetypeElement& element : linetype.pattern)
    if (element.kind == AcGiLinetypeElement::kText &&
        styles->getAt(element.styleOrFile.c_str(), id) == Acad::eOk)
      return id;
  // With no match the first style in the table serves, and an empty table gives a null id.
  std::vector<AcDbObjectId> ids = styles->recordIds();
  return ids.empty() ? AcDbObjectId::kNull : ids.front();
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const wchar_t* ltName, const wchar_t* fileName) {
  if (!ltName || !fileName) return Acad::eInvalidInput;
  AcGiLinetypeFile file;
  // A file that was read only in part is still used as long as it gave at least one linetype.
  if (!acgiLoadLinetypeFile(wideToUtf8(fileName), file) && file.linetypes.empty())
    return Acad::eFileNotFound;
  AcDbLinetypeTable* table = nullptr;
  if (getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return Acad::eNotOpenForWrite;
  Opened<AcDbLinetypeTable> linetypes(table);
  // The two counters tell apart a pattern that fits nothing and one that fits only linetypes
  // already in the drawing.
  int matched = 0, loaded = 0;
  for (const AcGiLinetype& linetype : file.linetypes) {
    if (!matchesWildcard(linetype.name.c_str(), ltName)) continue;
    ++matched;
    // An existing linetype is kept as it is; it counts as matched but not as loaded.
    if (linetypes->has(linetype.name.c_str())) continue;
    std::unique_ptr<AcDbLinetypeTableRecord> record = recordOf(linetype, styleFor(this, linetype));
    // A failed add ends the whole load, and the record is freed on return. Linetypes added before
    // it stay in the table.
    if (Acad::ErrorStatus es = linetypes->add(record.get()); es != Acad::eOk) return es;
    // Ownership is given up only after the add has succeeded, as the database holds the record
    // from then on; closing ends the access to it.
    record.release()->close();
    ++loaded;
  }
  if (matched == 0) return Acad::eKeyNotFound;
  // With three matches of which two were present, one is loaded and the result is eOk; with all
  // three present it is eDuplicateKey.
  return loaded == 0 ? Acad::eDuplicateKey : Acad::eOk;
}
