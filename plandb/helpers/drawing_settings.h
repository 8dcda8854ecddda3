// Drawing settings kept as xrecords in the drawing's "pxa_dict", and the process-wide display
// switches.
#pragma once

#include "host/base/cstring.h"
#include "host/db/object.h"
#include "plandb/helpers/export.h"

// Stores the text as the one group-1 value of the xrecord under the key in "pxa_dict" (made on
// the first write). 1 when stored.
PLANDB_API int M_SetXrecord(CString key, CString text);
// The last group-1 text of the xrecord under the key; 0 (output untouched) when there is none.
PLANDB_API int M_GetXrecord(CString key, CString& text);

// The drawing scale's denominator ("图纸比例", "1:1000" by default). Always 1.
PLANDB_API int M_GetPageScale(int& scale);
// The text height ("字体高度", 3.5 by default and for 0); 1 only when the drawing has the setting.
PLANDB_API int M_GetTextHgt(double& height);
// Drawing units per metre ("绘图单位": 1000 for "毫米", else 1); 0 with the output untouched when
// the drawing has no unit.
PLANDB_API int M_GetPageUnit(int& units);
// Asks for the drawing's text size (kTextSizeQuestion, the size offered) and makes it current; 1
// on an answer.
inline constexpr const wchar_t* kTextSizeQuestion = L"输入字体高度";
PLANDB_API int M_GetTextHgtbyMen(double& height);

// Files a new object under the key of a dictionary of the named-object dictionary (made when
// missing). On 1 the object belongs to the database and is still open: the caller closes it.
// On 0 the caller still owns it.
PLANDB_API int M_AddEntToDict(CString dictionary, CString key, AcDbObject* object);

// Line view of 3D entities and plan view: set 0 answers the switch, otherwise stores the value
// and answers 0.
PLANDB_API int M_LoadOrSaveBlockView(int set, int value);
PLANDB_API int M_LoadOrSavePlanView(int set, int value);

// Building green line, building windows, lines of building windows, viewport highlight: mode 1
// stores 1 or 0 (value not 0 or 0), any other mode writes the switch into value. Always 1.
PLANDB_API int M_GetViewGreenLineFlg(int mode, int& value);
PLANDB_API int M_GetViewBudWinFlg(int mode, int& value);
PLANDB_API int M_GetViewBudLineWinFlg(int mode, int& value);
PLANDB_API int M_GetHighlightFlg(int mode, int& value);
