// Numbers written as texts: read from single-line texts, attribute definitions and multiline
// texts, combined, and placed back as a result text that the planner drags into place.
#pragma once

#include <optional>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// What a number text gives: its number and the look of the text that carries it.
struct TextNumber {
  double value = 0;
  double height = 3.5;
  double widthFactor = 1;
  AcDbObjectId style;
};

// The leading number of a text (0 when it starts with none) with the text's height, width factor
// and style; an attribute definition's number is that of its tag, a multiline text's that of its
// plain text (width factor 1). 1, or 0 for any other entity.
int M_ReadTextNumber(AcDbObjectId entity, TextNumber& number);

// The options of addtxt.
enum Arithmetic { kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3, kPercent = 4, kRatio = 5 };

// The numbers of a selection combined in its order: the first sets the result (0 when it could
// not be read), each later readable one is added, subtracted, multiplied by or divided into it
// (options 3 and 4; a divisor of 0 is skipped).
double combineNumbers(int option, const std::vector<std::optional<double>>& numbers);

// The result as written: with the decimals, option 4 times 100 and followed by "%".
CString resultText(double value, int decimals, int option);

// The result as a text on the layer of TX-TXT, dragged from the origin into place (dropped on
// cancel); "\n结果是:%s" once it is placed.
void M_PlaceResultText(double value, double height, double widthFactor, AcDbObjectId style,
                       int option);

// Option 5 of addtxt: a picked total, then each picked number as its percentage of the total.
void M_RatioNumbers();

}  // namespace object
