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

// Every text and multiline text of every block record: model space, layouts and block
// definitions.
void ConvertAllTexts(int mode);
// The texts chosen; Enter or a cancelled selection converts all.
void ConvertSelectedTexts(int mode);

}  // namespace text
