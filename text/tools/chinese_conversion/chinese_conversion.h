// Simplified and traditional Chinese converted in texts, character by character in the GBK code
// page: by the two character lists (modes 0 and 1) or between the GBK and Big5 codes (2 and 3).
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace text {

enum ChineseConversion {
  kSimplifiedToTraditional = 0,
  kTraditionalToSimplified = 1,
  kGbCodeToBig5Code = 2,
  kBig5CodeToGbCode = 3,
};

// The lookups: the two bytes of the result, lead byte first. A pair the searched list lacks, or
// whose bytes lie outside a code table's ranges, comes back unchanged.
void JianToFan(unsigned char lead, unsigned char trail, unsigned char result[2]);
void FanToJian(unsigned char lead, unsigned char trail, unsigned char result[2]);
void GbToBig5(unsigned char lead, unsigned char trail, unsigned char result[2]);
void Big5ToGb(unsigned char lead, unsigned char trail, unsigned char result[2]);

// The whole text converted; characters outside GBK, and results that are no GBK character,
// stay as they are. Another mode keeps the text.
CString ConvertChinese(const CString& text, int mode);

// Converts a text (or a kind of it, such as an attribute definition) or a multiline text, whose
// formatting is not kept: 1 when a string was set.
int ConvertTextEntity(AcDbObjectId id, int mode);

// True when the text can hold codes of the mode's source: in mode 3 every two-byte character
// must be a Big5 code that has a GBK character (a text already in GBK holds others, such as 区).
// Any text can for the other modes.
bool InSourceCode(const CString& text, int mode);

// Every text and multiline text of every block record: model space, layouts and block
// definitions.
void ConvertAllTexts(int mode);
// The code conversions (modes 2 and 3) over all texts: the texts they would change are counted
// and the planner asked before any is written; a text that cannot hold the source code is left
// as it is and counted.
void ConvertAllCodes(int mode);
// The texts chosen; Enter or a cancelled selection converts all.
void ConvertSelectedTexts(int mode);

}  // namespace text
