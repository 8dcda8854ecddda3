/*
 * Measures many texts while asking each style only once whether it draws with a shape font.
 * extentsOf fills that record and knownExtentsOf only consults it, so the first has to meet a
 * style before the second can answer for it.
 */
#include "host/db/text_extents.h"

#include "host/db/stub.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"

bool AcDbTextExtents::extentsOf(const AcDbText* text, AcDbExtents& extents) {
  // An exact class match, since a derived class may show a string other than its text.
  if (text->isA() != AcDbText::desc()) return false;
  AcDbStub* style = text->textStyle().stub();
  auto known = shapeFont_.find(style);
  // A null style is recorded as having no shape font, without asking the text.
  if (known == shapeFont_.end())
    known = shapeFont_.emplace(style, style && text->drawsWithShapeFont()).first;
  if (known->second) return text->getGeomExtents(extents) == Acad::eOk;
  extents = text->extentsWithoutShapeFont();
  return true;
}

bool AcDbTextExtents::knownExtentsOf(const AcDbText* text, AcDbExtents& extents) const {
  if (text->isA() != AcDbText::desc()) return false;
  AcDbStub* style = text->textStyle().stub();
  if (style) {
    const auto known = shapeFont_.find(style);
    if (known == shapeFont_.end() || known->second) return false;
  }
  extents = text->extentsWithoutShapeFont();
  return true;
}
