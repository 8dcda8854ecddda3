// What the DXF filing of entities and table records shares beside dxfgroups.h: texts of
// groups, the default normal, and names resolved to table records.
#pragma once

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/symboltable.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/gi/color.h"

inline const wchar_t* dxfTextOf(const resbuf& group) {
  return group.resval.rstring ? group.resval.rstring : L"";
}
// True for a normal that is not the world's Z axis (only then is group 210 written).
inline bool dxfIsTilted(const AcGeVector3d& normal) {
  return normal.x != 0 || normal.y != 0 || normal.z != 1;
}

// A true colour as group 420 holds it (0x00RRGGBB), and back.
inline Adesk::Int32 dxfTrueColorOf(const AcCmColor& color) {
  return static_cast<Adesk::Int32>((color.red() << 16) | (color.green() << 8) | color.blue());
}
inline void dxfSetTrueColor(AcCmColor& color, Adesk::Int32 group) {
  const auto rgb = static_cast<std::uint32_t>(group);
  color.setRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The object of a handle's text in the database; null when the text names none there.
inline AcDbObjectId dxfIdOfHandle(AcDbDatabase* db, const wchar_t* text) {
  AcDbObjectId id;
  AcDbHandle handle;
  if (!db || !text || !AcDbHandle::fromText(text, handle) || handle.isNull() ||
      db->getAcDbObjectId(id, false, handle) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

// The id of a named record of one of the database's tables; null when it is not there.
template <class Table>
AcDbObjectId dxfRecordNamed(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  Table* table = nullptr;
  if (!db || !name || !*name || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

// The object a group names by handle (320 to 369), null when the database has none of it.
inline AcDbObjectId dxfObjectIdOf(AcDbDxfFiler* filer, const resbuf& group) {
  AcDbObjectId id;
  AcDbHandle handle;
  if (filer->database() && group.resval.rstring &&
      AcDbHandle::fromText(group.resval.rstring, handle) && !handle.isNull())
    filer->database()->getAcDbObjectId(id, false, handle);
  return id;
}
