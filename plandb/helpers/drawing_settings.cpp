/*
 * Keeps named text settings as xrecords in one dictionary of the working drawing and turns the
 * stored text into a scale, a text height and a unit factor. The typed getters all read through
 * M_GetXrecord, which leaves its output alone when nothing is found. New database objects are held
 * by a unique_ptr until setAt accepts them and by an Opened guard afterwards, so every early
 * return either deletes or closes what it made. The dictionary has to be in place before a record
 * can be put into it.
 */
#include "plandb/helpers/drawing_settings.h"

#include <cwchar>
#include <memory>

#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/xrecord.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr const wchar_t* kSettingsDictionary = L"pxa_dict";
constexpr const wchar_t* kScaleKey = L"图纸比例";
constexpr const wchar_t* kTextHeightKey = L"字体高度";
constexpr const wchar_t* kUnitKey = L"绘图单位";
constexpr const wchar_t* kMillimetre = L"毫米";

// The dictionary under a name of the named-object dictionary, opened for writing and made when
// missing; null when the name holds something else.
Opened<AcDbDictionary> dictionaryForWrite(AcDbDictionary* named, const wchar_t* name) {
  AcDbObjectId id;
  if (named->getAt(name, id) == Acad::eOk) {
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, id, AcDb::kForWrite) != Acad::eOk) return nullptr;
    return Opened<AcDbDictionary>(dict);
  }
  // The unique_ptr keeps ownership until setAt succeeds, so a refused dictionary is deleted on
  // return. After that the database owns it, and release() passes the still open object to a guard
  // that only closes it.
  std::unique_ptr<AcDbDictionary> dict(new AcDbDictionary);
  if (named->setAt(name, dict.get(), id) != Acad::eOk) return nullptr;
  return Opened<AcDbDictionary>(dict.release());
}

}  // namespace

int M_SetXrecord(CString key, CString text) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!named) return 0;
  Opened<AcDbDictionary> settings = dictionaryForWrite(named.get(), kSettingsDictionary);
  if (!settings) return 0;

  // Each write files a new xrecord under the key, which takes the place of an earlier one, so the
  // record holds just the value written here.
  std::unique_ptr<AcDbXrecord> made(new AcDbXrecord);
  AcDbObjectId id;
  if (settings->setAt(key, made.get(), id) != Acad::eOk) return 0;
  Opened<AcDbXrecord> record(made.release());
  // Zero-initialising leaves rbnext null, which ends the chain after this one value.
  resbuf value{};
  value.restype = 1;
  value.resval.rstring = const_cast<wchar_t*>(text.GetString());
  return record->setFromRbChain(&value) == Acad::eOk ? 1 : 0;
}

int M_GetXrecord(CString key, CString& text) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  // The ids outlive the two blocks below, so each dictionary is closed before the next object is
  // opened.
  AcDbObjectId settingsId, recordId;
  {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named || named->getAt(kSettingsDictionary, settingsId) != Acad::eOk) return 0;
  }
  {
    Opened<AcDbDictionary> settings(settingsId, AcDb::kForRead);
    if (!settings || settings->getAt(key, recordId) != Acad::eOk) return 0;
  }
  Opened<AcDbXrecord> record(recordId, AcDb::kForRead);
  if (!record) return 0;
  resbuf* head = nullptr;
  record->rbChain(head);
  ResbufChain chain(head);
  int found = 0;
  // The loop runs to the end of the chain: with "a" followed by "b" the output ends as "b".
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == 1 && rb->resval.rstring) {
      text = rb->resval.rstring;
      found = 1;
    }
  return found;
}

int M_GetPageScale(int& scale) {
  // The result of the lookup can be ignored because a missing record leaves this default in place;
  // only a record stored with empty text reaches the branch below.
  CString text = L"1:1000";
  M_GetXrecord(kScaleKey, text);
  if (text.IsEmpty()) {
    scale = 1000;
    return 1;
  }
  // The text is "1:" and the denominator; whatever stands first loses two characters.
  const int read = static_cast<int>(std::wcstol(text.Mid(2).GetString(), nullptr, 10));
  // "1:500" is cut to "500" and gives 500. "1:" leaves nothing and "500" leaves "0"; both read as
  // 0 and fall back to 1000.
  scale = read == 0 ? 1000 : read;
  return 1;
}

int M_GetTextHgt(double& height) {
  CString text = L"3.50";
  const int found = M_GetXrecord(kTextHeightKey, text);
  // Empty, unreadable and zero text all read as 0 and become 3.5 below, yet the result still tells
  // whether a record exists: a stored "0" gives 3.5 and 1.
  const double read = text.IsEmpty() ? 0 : std::wcstod(text.GetString(), nullptr);
  height = read == 0 ? 3.5 : read;
  return found;
}

int M_GetPageUnit(int& units) {
  CString text;
  if (!M_GetXrecord(kUnitKey, text)) return 0;
  units = text.CompareNoCase(kMillimetre) == 0 ? 1000 : 1;
  return 1;
}

int M_GetTextHgtbyMen(double& height) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  double answer = 0;
  if (!M_GetDist(kTextSizeQuestion, db->textsize(), answer, 0)) return 0;
  if (db->setTextsize(answer) != Acad::eOk) return 0;  // a size the drawing refuses (0)
  // Written only once the drawing has taken the size, so a cancelled or refused answer leaves the
  // caller's value as it was.
  height = answer;
  return 1;
}

int M_AddEntToDict(CString dictionary, CString key, AcDbObject* object) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || !object) return 0;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!named) return 0;

  AcDbObjectId id;
  // The status is kept because only a missing key may lead to a new dictionary; another failure
  // must not replace what stands under the name.
  const Acad::ErrorStatus lookup = named->getAt(dictionary, id);
  if (lookup == Acad::eOk) {
    Opened<AcDbDictionary> existing(id, AcDb::kForWrite);
    if (!existing) return 0;
    AcDbObjectId objectId;
    return existing->setAt(key, object, objectId) == Acad::eOk ? 1 : 0;
  }
  if (lookup != Acad::eKeyNotFound) return 0;

  std::unique_ptr<AcDbDictionary> made(new AcDbDictionary);
  if (named->setAt(dictionary, made.get(), id) != Acad::eOk) return 0;
  Opened<AcDbDictionary> added(made.release());
  AcDbObjectId objectId;
  if (added->setAt(key, object, objectId) == Acad::eOk) return 1;
  added->erase();  // the new dictionary would stay empty
  return 0;
}
