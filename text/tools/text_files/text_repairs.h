// Texts repaired and reshaped: "\U+XXXX" codes decoded, texts found by their content, text
// outlines, texts turned into multiline texts and underlined.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"

class AcDbText;

namespace text {

// Replaces each backslash, "U", "+" and four hexadecimal digits by the double-byte character of
// the system code page those digits give (each digit: its code less 48 up to "9", else less 55,
// low four bits); a code whose two bytes are no such character stays as it is. The rest of the
// string is kept whole.
CString DecodeUPlusCodes(const CString& string);

// Decodes the codes of each text (its string) and multiline text (its contents, so that its
// formatting stays); only a text that held a code is rewritten. How many were.
int decodeTexts(const AcDbObjectIdArray& ids);

// A text or multiline text holding the search string: its insertion point and height.
struct TextHit {
  double x, y, height;
};
// The texts and multiline texts (their plain text) that hold the string, case-sensitively, in
// the order of the ids.
std::vector<TextHit> findTexts(const AcDbObjectIdArray& ids, const CString& search);

// The closed outline of the text's box: c0, c1, c2, c3, c0 (lower left first, c3 the upper left)
// turned by its rotation and moved to its position. False when the host gives no box.
bool TextBoxOutline(const AcDbText& text, std::vector<AcGePoint2d>& outline);

// Replaces a single-line text by a multiline text of its string, layer, rotation, height and
// style, top left at the box's upper left, as wide as the box and one height more; the text
// stays when the multiline text cannot be appended.
void TextToMText(AcDbObjectId id);

// Draws two polylines under a single-line text, on its layer in its colour: 0.2 h below the box a
// line 0.1 h wide, 0.4 h below it a thin one.
void UnderlineText(AcDbObjectId id);

}  // namespace text
