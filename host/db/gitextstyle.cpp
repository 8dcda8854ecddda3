#include "host/db/gitextstyle.h"

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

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
  return Acad::eOk;
}
