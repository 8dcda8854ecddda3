/*
 * Holds the fixed table of single-line styles and turns a name into a text style record of a
 * drawing. ensureTextStyle looks the name up and adds a record only when there is none;
 * makeTextStyleCurrent only looks up, so a new name has to go through ensureTextStyle first. Both
 * rest on styleNamed, whose null id means that no style was found.
 */
#include "text/tools/styles/style_maker.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include <memory>

namespace text {
namespace {

constexpr SingleLineStyle kSingleLineStyles[] = {
    {L"单线宋体", L"hztxt.shx"},
    {L"单线楷体", L"hzdx.shx"},
    {L"单线黑体", L"hztxt1.shx"},
};
constexpr const wchar_t* kSingleLineFont = L"txt.shx";
constexpr int kGb2312Charset = 134;

// Does not check db, so callers must do so first. The id stays null when the table cannot be
// opened or lacks the name.
AcDbObjectId styleNamed(AcDbDatabase* db, const CString& name) {
  AcDbObjectId id;
  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
  if (table) table->getAt(name.GetString(), id);
  return id;
}

}  // namespace

std::span<const SingleLineStyle> singleLineStyles() { return kSingleLineStyles; }

const SingleLineStyle* findSingleLineStyle(const CString& name, bool ignoreCase) {
  for (const SingleLineStyle& row : kSingleLineStyles) {
    const bool same = ignoreCase ? name.CompareNoCase(row.name) == 0 : name == row.name;
    if (same) return &row;
  }
  return nullptr;
}

AcDbObjectId ensureTextStyle(AcDbDatabase* db, const CString& name, const SingleLineStyle* row,
                             int pitchAndFamily) {
  if (!db) return AcDbObjectId();
  if (AcDbObjectId existing = styleNamed(db, name); !existing.isNull()) return existing;
  auto style = std::make_unique<AcDbTextStyleTableRecord>();
  if (style->setName(name.GetString()) != Acad::eOk) return AcDbObjectId();
  if (row) {
    style->setFileName(kSingleLineFont);
    style->setBigFontFileName(row->bigFont);
  } else {
    style->setFont(name.GetString(), false, false, kGb2312Charset, pitchAndFamily);
  }
  // Opened for write only now, after the read-only opening inside styleNamed has ended.
  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (!table || table->add(id, style.get()) != Acad::eOk) return AcDbObjectId();
  // After add the database owns the record, so it is closed and not deleted; on the earlier
  // returns the unique_ptr still deletes it.
  style.release()->close();
  return id;
}

bool makeTextStyleCurrent(AcDbDatabase* db, const CString& name) {
  if (!db) return false;
  const AcDbObjectId id = styleNamed(db, name);
  return !id.isNull() && db->setTextstyle(id) == Acad::eOk;
}

}  // namespace text
