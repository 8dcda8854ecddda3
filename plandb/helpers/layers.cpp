/*
 * Makes layers in the working drawing, gives them linetypes, and reads or changes the layer and
 * colour of single entities. M_GetLayerText ties the layer part together: it looks a key up in the
 * layer table, makes the layer through M_MakeLayer and, only when that layer is new, sets its
 * linetype through M_SetLayLineTyle, which first loads it by M_LoadSysLinetype. Failure is given
 * as a return value of 0 or an empty name, and nothing is told to the user here.
 */
#include "plandb/helpers/layers.h"

#include <cwchar>
#include <memory>
#include <string>

#include "host/base/file.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"

namespace {

// A true colour: the colour method "by red, green and blue" in the top byte.
constexpr unsigned long kTrueColourMethod = 0xC2000000ul;

// Leading blanks, a sign and digits, as the C library reads an int; 0 without digits.
int leadingInt(const CString& text) {
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

}  // namespace

// "255,128,0" gives 0xC2FF8000. Each part is cut to its low byte, so 300 counts as 44, and a part
// without digits counts as 0. On failure `colour` is untouched.
int M_GetColorbyText(CString text, unsigned long& colour) {
  const int first = text.Find(L',');
  if (first < 0) return 0;
  const int second = text.Find(L',', first + 1);
  if (second < 0) return 0;
  const CString blue = text.Mid(second + 1);
  if (blue.IsEmpty()) return 0;
  const unsigned long r = leadingInt(text.Left(first)) & 0xFF;
  const unsigned long g = leadingInt(text.Mid(first + 1, second - first - 1)) & 0xFF;
  const unsigned long b = leadingInt(blue) & 0xFF;
  colour = kTrueColourMethod | r << 16 | g << 8 | b;
  return 1;
}

CString M_GetLayerText(CString key, int create) {
  CString layer, linetype;
  unsigned long colour = 0;
  // The result can be ignored because the look-up fills in defaults when the table has no row for
  // the key.
  M_GetLayTxtClrTyp(key, layer, linetype, colour);
  // M_MakeLayer gives 0 for a layer that exists, so the linetype of such a layer is never touched.
  if (create == 1 && M_MakeLayer(layer, colour, false) && !linetype.IsEmpty())
    M_SetLayLineTyle(layer, linetype);
  return layer;
}

namespace {

// A value with anything in its top byte, such as 0xC2FF8000, is handed over complete; 7 has none
// there and becomes colour index 7.
AcCmColor layerColour(unsigned long colour) {
  AcCmColor c;
  if (colour >> 24)
    c.setColor(static_cast<std::uint32_t>(colour));
  else
    c.setColorIndex(static_cast<std::int16_t>(colour & 0xFFFF));
  return c;
}

// A null database and a table that does not open both give an empty result, so callers need only
// one test.
template <class Table>
Opened<Table> openTable(AcDbDatabase* db, AcDb::OpenMode mode) {
  Table* table = nullptr;
  if (!db || db->getSymbolTable(table, mode) != Acad::eOk) return nullptr;
  return Opened<Table>(table);
}

}  // namespace

int M_MakeLayer(CString name, unsigned long colour, bool locked) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (name.IsEmpty()) return 0;
  auto table = openTable<AcDbLayerTable>(db, AcDb::kForWrite);
  // This return also covers a null `db`, which is why `db` can be used without a test further
  // down.
  if (!table || table->has(name)) return 0;
  std::unique_ptr<AcDbLayerTableRecord> record(new AcDbLayerTableRecord);
  if (record->setName(name) != Acad::eOk) return 0;
  record->setColor(layerColour(colour));
  record->setIsLocked(locked);
  record->setLinetypeObjectId(db->continuousLinetype());
  if (table->add(record.get()) != Acad::eOk) return 0;
  // Once added, the record belongs to the database and must be closed, not deleted. On the earlier
  // returns the unique_ptr still owns it and frees it.
  record.release()->close();
  return 1;
}

namespace {

const wchar_t* const kLinetypeFile = L"acadiso.lin";

bool hasLinetype(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  auto table = openTable<AcDbLinetypeTable>(db, AcDb::kForRead);
  return table && table->getAt(name, id) == Acad::eOk;
}

// Why the linetype did not come from the file: it cannot be read, or it lacks the name.
CString linetypeFileReason(const CString& file, const CString& name, Acad::ErrorStatus loaded) {
  std::string bytes;
  std::wstring unread;
  // The load's status alone does not settle the cause: the file is read here as a test, and if
  // that works the reason given is the missing name instead.
  if (loaded == Acad::eFileNotFound && !readWholeFile(file.GetString(), bytes, &unread))
    return M_FileReason(file, L"无法读取文件 (" + CString(unread) + L")");
  if (loaded == Acad::eFileNotFound || loaded == Acad::eKeyNotFound)
    return M_FileReason(file, L"其中没有线型 " + name);
  return M_FileReason(file, M_StatusReason(loaded));
}

}  // namespace

// Success is judged by whether the drawing has the linetype afterwards, not by the status of the
// load, which serves only to word the reason.
int M_LoadSysLinetype(const CString& name, AcDbObjectId& id, CString* why) {
  CString reason;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || name.IsEmpty()) {
    reason = db ? L"没有给出线型名" : L"没有打开的图形";
  } else {
    CString folder;
    if (!M_GetPxaSysDir(folder)) {
      // Without the system folder nothing can be loaded, but a linetype the drawing already has is
      // still good enough.
      if (hasLinetype(db, name, id)) return 1;
      reason = M_FileReason(kLinetypeFile, plandb::installationProblem());
    } else {
      const CString file = folder + kLinetypeFile;
      // A name the drawing has already is refused by the load; the look-up settles it.
      const Acad::ErrorStatus loaded = db->loadLineTypeFile(name.GetString(), file.GetString());
      if (hasLinetype(db, name, id)) return 1;
      reason = linetypeFileReason(file, name, loaded);
    }
  }
  // Only failures get this far, so on success `why` keeps its old text.
  if (why) *why = reason;
  return 0;
}

int M_SetLayLineTyle(CString layer, CString linetype) {
  if (layer.IsEmpty()) return 0;
  AcDbObjectId linetypeId;
  // The linetype comes first: if it cannot be had, the layer is not looked at and the result is 0.
  // After this step the result is 1, even when the layer is missing.
  if (!M_LoadSysLinetype(linetype, linetypeId)) return 0;
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbObjectId layerId;
  {
    // The inner block ends the table's guard before the layer record is opened for writing; only
    // the id is carried out.
    auto layers = openTable<AcDbLayerTable>(db, AcDb::kForRead);
    if (!layers || layers->getAt(layer, layerId) != Acad::eOk) return 1;
  }
  Opened<AcDbLayerTableRecord> record(layerId, AcDb::kForWrite);
  if (record) record->setLinetypeObjectId(linetypeId);
  return 1;
}

int M_GetCurLayer(CString& name) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbLayerTableRecord> record(db->clayer(), AcDb::kForRead);
  if (!record) {
    name = L"0";
    return 0;
  }
  name = M_GetTableName(record.get());
  return 1;
}

int M_SetCurLayer(AcDbObjectId layer) {
  AcDbDatabase* db = plandb::workingDatabase();
  return db && db->setClayer(layer) == Acad::eOk ? 1 : 0;
}

namespace {

AcDbObjectId idOf(const ads_name entity) {
  AcDbObjectId id;
  // The status is not passed on; callers give 0 when the entity does not open under the id.
  acdbGetObjectId(id, entity);
  return id;
}

}  // namespace

int M_GetObjLayer(const ads_name entity, CString& layer) {
  Opened<AcDbEntity> ent(idOf(entity), AcDb::kForRead);
  if (!ent) return 0;
  layer = M_GetEntLayer(ent.get());
  return 1;
}

int M_SetObjLayer(const ads_name entity, CString layer) {
  Opened<AcDbEntity> ent(idOf(entity), AcDb::kForWrite);
  return ent && ent->setLayer(layer) == Acad::eOk ? 1 : 0;
}

int M_SetObjColor(const ads_name entity, unsigned long colour) {
  AcCmColor c;
  // 0xC2FF8000 is above the limit, so its low bytes set red 255, green 128 and blue 0 and the top
  // byte is dropped. Results of M_GetColorbyText always take this branch; 7 is set as an index.
  if (colour > 0xFFFFFF)
    c.setRGB(static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
             static_cast<std::uint8_t>(colour));
  else
    c.setColorIndex(static_cast<std::int16_t>(colour));
  Opened<AcDbEntity> ent(idOf(entity), AcDb::kForWrite);
  return ent && ent->setColor(c) == Acad::eOk ? 1 : 0;
}

CString M_GetEntLayer(const AcDbEntity* entity) {
  return entity ? CString(entity->layerName()) : CString();
}

CString M_GetEntLineType(const AcDbEntity* entity) {
  return entity ? CString(entity->linetypeName()) : CString();
}

CString M_GetTableName(const AcDbSymbolTableRecord* record) {
  std::wstring name;
  if (!record || record->getName(name) != Acad::eOk) return CString();
  return CString(name);
}
