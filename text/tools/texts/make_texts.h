// Making texts from a TextRecord, whole or one a character, and measuring them as the host draws
// them.
#pragma once

#include "host/ed/ssget.h"
#include "text/tools/texts/text_record.h"

class AcDbText;

namespace text {

// Empties the set, sets TEXTSIZE to the record's height, then makes one text of the whole string
// (perCharacter 0) or one text per character (1; characters below U+0020 are skipped), each placed
// where the text of the characters before it ends along the advance direction. The texts go on
// the layer, into the current space and into the set. 1 when at least one was appended.
int MakeTexts(const CString& layer, const TextRecord& record, int perCharacter,
              SelectionSetGuard& made);

// The record of an existing text: its height, width factor, rotation (also the advance), oblique
// angle, mirroring, string, style, justification, position and alignment point.
TextRecord recordOfText(const AcDbText& text);

// Where along its own width a text's alignment point lies, by horizontal mode (0 left, 0.5
// centre and middle, 1 right; 0 for aligned and fit).
double alignedFraction(int horizontalMode);
// The start of a text's baseline: its position, or for a justified text its alignment point less
// the justified part of its width, taken along the world x axis.
AcGePoint3d textStart(const AcDbText& text);

// The width of the string drawn in the style (null: the current one) at the height, width factor
// and oblique angle, from the host's text box; 0 when the host gives none.
double TextBoxWidth(const CString& string, AcDbObjectId style, double height, double widthFactor,
                    double oblique);

}  // namespace text
