/*
 * Gathers style names from three sources: the system's font enumeration, the drawing's text style
 * table, and the fixed single-line rows of style_maker filtered by a file search. Each function
 * builds a new list on each call and keeps no state between calls. The lists are neither merged
 * nor compared here, so one name may stand in more than one of them.
 */
#include "text/tools/styles/font_names.h"

#include <algorithm>
#include <memory>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/findfile.h"
#include "host/win/font_enum.h"
#include "plandb/helpers/layers.h"
#include "text/tools/styles/style_maker.h"

namespace text {
namespace {

// Keeps the TrueType families named from U+0080 up, once each.
int keepChineseTrueType(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
  auto& names = *reinterpret_cast<std::vector<CString>*>(data);
  const CString name = font->lfFaceName;
  // The emptiness test comes first, so name[0] is read only when there is a character. 宋体 starts
  // at U+5B8B and passes; a name starting with "@" (U+0040) fails.
  const bool chineseName = !name.IsEmpty() && unsigned(name[0]) >= 0x80;
  // With DEFAULT_CHARSET a family is reported once for each character set it supports, so the same
  // name can arrive several times.
  if (type == TRUETYPE_FONTTYPE && chineseName &&
      std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(name);
  // Zero would end the enumeration at this font.
  return 1;
}

}  // namespace

std::vector<CString> chineseTrueTypeFamilies() {
  std::vector<CString> names;
  LOGFONTW everything;
  everything.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(nullptr, &everything, &keepChineseTrueType,
                      reinterpret_cast<LPARAM>(&names), 0);
  return names;
}

std::vector<CString> textStyleNames(AcDbDatabase* db) {
  std::vector<CString> names;
  if (!db) return names;
  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
  AcDbTextStyleTableIterator* raw = nullptr;
  if (!table || table->newIterator(raw) != Acad::eOk) return names;
  // newIterator hands over an iterator the caller must delete.
  std::unique_ptr<AcDbTextStyleTableIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getRecordId(id);
    Opened<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
    names.push_back(M_GetTableName(record.get()));
  }
  return names;
}

std::vector<CString> offeredSingleLineStyles() {
  std::vector<CString> names;
  for (const SingleLineStyle& row : singleLineStyles()) {
    wchar_t found[1024];
    // Only the result counts; the path found is dropped.
    if (acedFindFile(row.bigFont, found) == RTNORM) names.push_back(row.name);
  }
  return names;
}

CString currentTextStyleName(AcDbDatabase* db) {
  if (!db) return CString();
  Opened<AcDbTextStyleTableRecord> current(db->textstyle(), AcDb::kForRead);
  return current ? M_GetTableName(current.get()) : CString();
}

}  // namespace text
