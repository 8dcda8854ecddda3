// The drawing settings as the settings dialog edits them: the scale, text height and unit of the
// working drawing (xrecords of pxa_dict) and the code standard (registry value CodeType).
#pragma once

#include <span>

#include "host/base/cstring.h"

namespace text {

struct DrawingParameters {
  CString scale = L"1:1000";  // "1:N"
  CString height = L"3.50";   // text height in drawing units
  CString unit = L"米";       // "米" or "毫米"
  int codeType = 0;           // 0 the 2011 code, 1 the 1990 code, 2 the village code
};

// The defaults, replaced by each xrecord and by CodeType where they exist.
DrawingParameters readDrawingParameters();

// The integer read after the scale text's first two characters ("1:"); 0 when none.
int scaleDenominator(const CString& scale);
// The text height that suits the scale and unit: N x 3.5 (x 1000 in 毫米) / 1000, "%.2f".
CString heightForScale(const CString& scale, const CString& unit);
// The values as they are stored: "1:N" (1000 for 0), "%.2f" of a height above 0 (else 3.50), and
// 米 for any unit but 毫米 and 米.
DrawingParameters normalizedParameters(const DrawingParameters& typed);

// One integer variable that the settings set.
struct SystemVariableValue {
  const wchar_t* name;
  int value;
};
// The integer variables the settings set, in their order; FILEDIA, the planner's, is not one.
std::span<const SystemVariableValue> settingsVariables();

// Stores normalized values: the three xrecords, TEXTSIZE, SNAPUNIT, MODEMACRO, the integer
// variables and CodeType (where the product key exists). A failing step is passed over. False,
// with nothing stored, when there is no working drawing.
bool storeDrawingParameters(const DrawingParameters& values);

}  // namespace text
