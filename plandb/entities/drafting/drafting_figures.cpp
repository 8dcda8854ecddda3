/*
 * Builds a single-line text entity that the caller owns.
 */
#include "plandb/entities/drafting/drafting_figures.h"

namespace plandb::drafting {

std::unique_ptr<AcDbText> makeText(const AcGePoint3d& at, const CString& line, AcDbObjectId style,
                                   double height, double widthFactor) {
  auto text = std::make_unique<AcDbText>();
  // Defaults go first, so the explicit settings below override them; a null style keeps the
  // default one.
  text->setDatabaseDefaults();
  text->setPosition(at);
  text->setTextString(line.GetString());
  if (!style.isNull()) text->setTextStyle(style);
  text->setHeight(height);
  text->setRotation(0);
  text->setWidthFactor(widthFactor);
  return text;
}

}  // namespace plandb::drafting
