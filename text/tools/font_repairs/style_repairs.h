// Text styles repaired or switched as a whole, over the text style table of a drawing in table
// order (erased records skipped, a record that cannot be opened for write skipped).
#pragma once

#include "host/base/cstring.h"

class AcDbDatabase;

namespace text {

// The TrueType faces and the single-line fonts the repairs give.
inline constexpr const wchar_t* kSongTi = L"宋体";
inline constexpr const wchar_t* kHeiTi = L"黑体";

// Every ordinary style lacking fonts gets "宋体"; gives the number changed.
int giveMissingFontsSongTi(AcDbDatabase& db, const CString& fontsFolder);
// Every shape-file style lacking fonts has its file names cleared; gives the number cleared.
int clearMissingShapeFiles(AcDbDatabase& db, const CString& fontsFolder);

// Every style: 1 "宋体", 2 "黑体", any other choice the single-line fonts.
void switchAllStyles(AcDbDatabase& db, int choice);

}  // namespace text
