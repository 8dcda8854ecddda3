// Extents of many texts at once: a text whose style draws with no shape font is measured by its
// own fields alone, once the style's kind is found.
#pragma once

#include <unordered_map>

#include "host/db/extents.h"

class AcDbText;
struct AcDbStub;

class AcDbTextExtents {
 public:
  // The text's extents, finding its style's kind when not known yet; false for a text of
  // another class. The text must be readable.
  bool extentsOf(const AcDbText* text, AcDbExtents& extents);
  // The same from the styles found so far, reading nothing but the text: false also for a text
  // whose style draws with a shape font or is not found yet. Several threads may ask at once,
  // while none calls extentsOf.
  bool knownExtentsOf(const AcDbText* text, AcDbExtents& extents) const;

 private:
  std::unordered_map<AcDbStub*, bool> shapeFont_;  // by style: whether it draws with a shape font
};
