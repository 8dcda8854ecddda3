/*
 * Finds text styles by name in the working database, creates missing ones and makes them current.
 * The functions that make a style all end in styleFor, which looks the name up and adds a record
 * only when there is none, and then set the result as the drawing's current style. The lookups
 * open the table for reading and create nothing. Apart from these, styleOfRecord turns a style
 * record into a drawing style for a given size and width factor.
 */
#include "plandb/helpers/text_styles.h"

#include <cmath>
#include <memory>

#include "host/db/gitextstyle.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr int kSimplifiedChinese = 134;
// Windows pitch and family in one number: 1 for fixed pitch plus 48 for the modern family.
constexpr int kFixedPitchModern = 49;
constexpr double kStandardWidth = 0.8;

const wchar_t* standardStyle(int bold) { return bold ? L"DIMHT" : L"DIMST"; }
const wchar_t* standardFont(int bold) { return bold ? L"黑体" : L"宋体"; }

// The existing style's id, or a new style's; null when the table refuses.
AcDbObjectId styleFor(AcDbDatabase* db, const CString& name, const CString& font,
                      double widthFactor) {
  // Opened for write even if the style turns out to exist, so that the lookup and a possible add
  // share one opening.
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  Opened<AcDbTextStyleTable> guard(table);
  AcDbObjectId id;
  if (table->getAt(name, id) == Acad::eOk) return id;

  std::unique_ptr<AcDbTextStyleTableRecord> record(new AcDbTextStyleTableRecord);
  if (record->setName(name) != Acad::eOk) return AcDbObjectId::kNull;
  // A factor of -0.8 is stored as 0.8, and 0 as 1.0.
  const double width = std::fabs(widthFactor);
  record->setXScale(width == 0 ? 1.0 : width);
  record->setFont(font, false, false, kSimplifiedChinese, kFixedPitchModern);
  if (table->add(id, record.get()) != Acad::eOk) return AcDbObjectId::kNull;
  record.release()->close();
  return id;
}

}  // namespace

int M_MakeCurFontstyle(CString name, CString font, double widthFactor, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || name.IsEmpty()) return 0;
  const AcDbObjectId style = styleFor(db, name, font, widthFactor);
  if (style.isNull() || db->setTextstyle(style) != Acad::eOk) return 0;
  // The id is handed out only once the style is current; when setTextstyle refuses, a style
  // created just before stays in the table.
  id = style;
  return 1;
}

int M_MakeCurFontstyle(CString name, CString font, double widthFactor) {
  AcDbObjectId id;
  return M_MakeCurFontstyle(name, font, widthFactor, id);
}

int M_MakePxaStyle(int bold, AcDbObjectId& id) {
  return M_MakeCurFontstyle(standardStyle(bold), standardFont(bold), kStandardWidth, id);
}

int M_MakePxaStyle(int bold) {
  AcDbObjectId id;
  return M_MakePxaStyle(bold, id);
}

int M_GetPxaStyle(int bold, AcDbObjectId& id) { return M_GetTextstyleId(standardStyle(bold), id); }

int M_GetTextstyleId(CString name, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || name.IsEmpty()) return 0;
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  Opened<AcDbTextStyleTable> guard(table);
  AcDbObjectId found;
  if (table->getAt(name, found) != Acad::eOk) {
    // Only a missing style clears the caller's id. The earlier returns leave its old value, so go
    // by the result, not by the id.
    id = AcDbObjectId::kNull;
    return 0;
  }
  id = found;
  return 1;
}

namespace plandb {

AcGiTextStyle styleOfRecord(AcDbDatabase* db, AcDbObjectId id, const wchar_t* fallbackFont,
                            double size, double widthFactor) {
  AcGiTextStyle style(db);
  if (id.isNull() || fromAcDbTextStyle(style, id) != Acad::eOk) {
    style = AcGiTextStyle(db);
    style.setFileName(fallbackFont);
    style.setBigFontFileName(L"");
    // The slant is reset only for the fallback; a style read from a record keeps its own, whereas
    // measuringStyle always sets it to 0. The result is not loaded here either.
    style.setObliquingAngle(0);
  }
  style.setTextSize(size);
  style.setXScale(widthFactor);
  return style;
}

}  // namespace plandb
