/*
 * Copies a text style record's settings into a drawing context's text style, then tells the user
 * about fonts that are missing or damaged. The report comes last because it asks the filled style,
 * not the record, for its fonts. A static set shared by all calls remembers what was told, so a
 * repeated call for the same drawing and fonts prints nothing.
 */
#include "host/db/gitextstyle.h"

#include <set>
#include <utility>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/rx/print.h"

namespace {

// Says once per drawing which font stands in for each font of the style that is missing. Each
// set of font names is looked at once per drawing, as every text asks for its style.
void tellStandIns(const AcGiTextStyle& style, const AcDbDatabase* db) {
  static std::set<std::pair<std::uint64_t, std::wstring>> seen;
  const std::uint64_t drawing = acdbSerialOfDatabase(db);
  std::wstring typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  style.font(typeface, bold, italic, charset, pitch);
  // The line breaks keep the names apart: "ab" with "c" and "a" with "bc" give different keys.
  const std::wstring fonts = typeface + L'\n' + style.fileName() + L'\n' + style.bigFontFileName();
  // emplace gives false for a pair already in the set, so a known combination leaves before its
  // fonts are examined.
  if (!seen.emplace(drawing, fonts).second) return;
  for (const std::wstring& missing : style.missingFonts()) {
    if (!seen.emplace(drawing, missing).second) continue;
    acutPrintf(L"\nThe font %ls is not on this machine: %ls stands in for it.", missing.c_str(),
               acgiFontFamily(style.drawingFont()).c_str());
  }
  for (const auto& [damaged, why] : style.damagedFonts()) {
    // Missing and damaged fonts share the set, so a name told above is not told again here.
    if (!seen.emplace(drawing, damaged).second) continue;
    acutPrintf(L"\nThe font %ls is damaged: %ls. %ls stands in for it.", damaged.c_str(),
               why.c_str(), acgiFontFamily(style.drawingFont()).c_str());
  }
}

}  // namespace

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& textStyleId) {
  Opened<AcDbTextStyleTableRecord> record(textStyleId, AcDb::kForRead);
  if (!record) return record.status();
  std::wstring typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  record->font(typeface, bold, italic, charset, pitch);
  style.setFont(typeface, bold, italic, charset, pitch);
  style.setFileName(record->fileName());
  style.setBigFontFileName(record->bigFontFileName());
  std::wstring name;
  record->getName(name);
  style.setStyleName(name);
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  style.setObliquingAngle(record->obliquingAngle());
  style.setFlagBits(record->flagBits());
  style.setIsVertical(record->isVertical());
  tellStandIns(style, record->database());
  return Acad::eOk;
}
