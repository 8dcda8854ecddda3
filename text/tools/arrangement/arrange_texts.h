// Existing texts split, joined, lined up and spaced: the work of the arrangement commands, on
// object ids, without prompts.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace text {

// How AlignTexts places each text: on a column by its left edge, centre or right edge, or on a
// row by its baseline (its left edge staying).
enum AlignMode : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2, kAlignRow = 3 };

// The most texts one join takes; the texts selected after them are left alone.
constexpr int kJoinLimit = 255;

// Replaces a single-line text by one text per character with its attributes; the text is erased
// only when its character texts were made. False when nothing was made.
bool explodeText(AcDbObjectId text);

// Joins the texts (the first kJoinLimit of them) into one text on the layer of the last one read,
// with the first one's attributes, their strings in the order of their x, left-justified at the
// smallest x; the joined texts are erased when the new text was made. False otherwise.
bool joinTexts(const AcDbObjectIdArray& texts);

// Centre-justifies each text and attribute definition and puts its alignment point so that the
// edge of the mode lies on `value` (an x; a y for kAlignRow).
void alignTexts(const AcDbObjectIdArray& texts, int mode, double value);

// The y of a text's insertion point; 0 when it cannot be opened or is no text.
double TextRowY(AcDbObjectId text);

// Spaces three or more texts evenly in y from the highest to the lowest, the highest staying.
void spaceTextsEvenly(const AcDbObjectIdArray& texts);

// The rotation that turns texts parallel to a line of that angle and keeps them reading left to
// right (an angle above pi/2 and at most 3pi/2 loses pi).
double readableAngle(double lineAngle);

}  // namespace text
