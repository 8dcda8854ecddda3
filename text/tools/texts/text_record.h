// TextRecord: the description of the text, or the texts one a character, that MakeTexts makes.
#pragma once

#include "host/base/cstring.h"
#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace text {

struct TextRecord {
  double height = 0;
  double widthFactor = 0;
  double rotation = 0;  // radians, of each text made
  double oblique = 0;   // radians
  double advance = 0;   // radians: the direction in which the characters of a split string follow
  int mirroredInX = 0;
  int mirroredInY = 0;
  CString string;
  AcDbObjectId style;  // null: the drawing's current style
  int horizontalMode = 0;  // AcDb::TextHorzMode, 0 left
  int verticalMode = 0;    // AcDb::TextVertMode, 0 baseline
  AcGePoint3d position;        // world coordinates: the start of the (first) text
  AcGePoint3d alignmentPoint;  // given to every text made
};

// A record of a left-baseline text in the current style, not mirrored, not oblique.
inline TextRecord leftBaselineRecord(double height, double widthFactor, double rotation,
                                     double advance, const CString& string,
                                     const AcGePoint3d& position) {
  TextRecord record;
  record.height = height;
  record.widthFactor = widthFactor;
  record.rotation = rotation;
  record.advance = advance;
  record.string = string;
  record.position = position;
  return record;
}

}  // namespace text
