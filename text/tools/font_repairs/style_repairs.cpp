/*
 * Repairs or switches text styles through one shared walk over the style table. Each public
 * function hands forEachStyle a change that judges a single open record, alters it and says
 * whether it counts. The two repairs divide the styles by isShapeFile, so no style is handled by
 * both; switchAllStyles makes no such distinction and ignores the count.
 */
#include "text/tools/font_repairs/style_repairs.h"

#include <functional>
#include <memory>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "text/tools/font_repairs/font_presence.h"

namespace text {
namespace {

constexpr int kGb2312 = 134;
// The Windows pitch and family value: fixed pitch, 1, plus the modern family, 48.
constexpr int kFixedModern = 49;

bool giveTrueType(AcDbTextStyleTableRecord& style, const wchar_t* face) {
  return style.setFont(face, false, false, kGb2312, kFixedModern) == Acad::eOk;
}

// Runs the change on every style record opened for write; gives how many it counted.
int forEachStyle(AcDbDatabase& db, const std::function<bool(AcDbTextStyleTableRecord&)>& change) {
  Opened<AcDbTextStyleTable> table(db.textStyleTableId(), AcDb::kForRead);
  AcDbTextStyleTableIterator* raw = nullptr;
  if (!table || table->newIterator(raw) != Acad::eOk) return 0;
  // The caller owns the iterator that newIterator hands out, so it is deleted here on leaving.
  std::unique_ptr<AcDbTextStyleTableIterator> it(raw);
  int counted = 0;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getRecordId(id);
    Opened<AcDbTextStyleTableRecord> style(id, AcDb::kForWrite);
    // A change that returns false only keeps the record out of the count; the walk goes on.
    if (style && change(*style.get())) ++counted;
  }
  return counted;
}

}  // namespace

int giveMissingFontsSongTi(AcDbDatabase& db, const CString& fontsFolder) {
  return forEachStyle(db, [&](AcDbTextStyleTableRecord& style) {
    if (style.isShapeFile() || !styleLacksFonts(style, fontsFolder)) return false;
    // Both names go even if only one file is missing: a style with "txt.shx" and a lost big font
    // keeps neither.
    style.setFileName(L"");
    style.setBigFontFileName(L"");
    return giveTrueType(style, kSongTi);
  });
}

int clearMissingShapeFiles(AcDbDatabase& db, const CString& fontsFolder) {
  return forEachStyle(db, [&](AcDbTextStyleTableRecord& style) {
    // Empty names count as present, so a style cleared once is not counted again by a second run.
    if (!style.isShapeFile() || !styleLacksFonts(style, fontsFolder)) return false;
    style.setFileName(L"");
    style.setBigFontFileName(L"");
    return true;
  });
}

void switchAllStyles(AcDbDatabase& db, int choice) {
  forEachStyle(db, [&](AcDbTextStyleTableRecord& style) {
    // The TrueType choices set only the face and leave the style's file names as they are.
    if (choice == 1) return giveTrueType(style, kSongTi);
    if (choice == 2) return giveTrueType(style, kHeiTi);
    style.setFont(L"", false, false, 0, 0);  // a face set before would draw in place of the files
    style.setBigFontFileName(L"hzdx.shx");
    style.setFileName(L"txt.shx");
    return true;
  });
}

}  // namespace text
