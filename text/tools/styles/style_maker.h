// Text styles made on demand and made current: the three single-line styles on shape fonts, and
// a style per TrueType family.
#pragma once

#include <span>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbDatabase;

namespace text {

// A single-line style: its name, and the big font file that must be found to offer it.
struct SingleLineStyle {
  const wchar_t* name;
  const wchar_t* bigFont;
};
// "单线宋体", "单线楷体" and "单线黑体" on txt.shx with their big fonts.
std::span<const SingleLineStyle> singleLineStyles();
// The row of the name (compared without regard to case when asked), or null.
const SingleLineStyle* findSingleLineStyle(const CString& name, bool ignoreCase);

// Pitch-and-family values of the TrueType styles made: the chooser's (variable pitch, Swiss) and
// the writer's (fixed pitch, modern).
constexpr int kChooserPitchAndFamily = 34;
constexpr int kWriterPitchAndFamily = 49;

// Makes sure a style of the name exists: an existing one is left as it is; a new one gets the
// row's fonts, or, without a row, the name as TrueType face (bold and italic off, character set
// 134) with the pitch and family. Its id, or null when the table refuses the name.
AcDbObjectId ensureTextStyle(AcDbDatabase* db, const CString& name, const SingleLineStyle* row,
                             int pitchAndFamily);
// Makes the style of that name current: false when the drawing has none or refuses it.
bool makeTextStyleCurrent(AcDbDatabase* db, const CString& name);

}  // namespace text
