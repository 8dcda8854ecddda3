/*
 * Reads, normalizes and stores the drawing's scale, text height and unit together with the code
 * standard. The first three are kept as text in the drawing's Xrecords, the code standard under a
 * registry value. Storing also sets the text size, the snap unit, the status line text and a fixed
 * table of system variables.
 */
#include "text/tools/settings/drawing_parameters.h"

#include <cwchar>

#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"

namespace text {
namespace {

constexpr const wchar_t* kScaleKey = L"图纸比例";
constexpr const wchar_t* kHeightKey = L"字体高度";
constexpr const wchar_t* kUnitKey = L"绘图单位";
constexpr const wchar_t* kMillimetres = L"毫米";
constexpr const wchar_t* kMetres = L"米";
constexpr double kDefaultHeight = 3.5;

// FILEDIA is not among them: whether file prompts open choosers is the planner's (a script
// answers them on the command line), not the drawing's.
constexpr SystemVariableValue kVariables[] = {
    {L"MEASUREMENT", 1}, {L"MBUTTONPAN", 1},  {L"AUTOSNAP", 7},     {L"APBOX", 0},
    {L"ATTMODE", 1},     {L"EXPLMODE", 1},    {L"GRIPS", 1},        {L"HIGHLIGHT", 1},
    {L"ISAVEBAK", 1},    {L"PICKADD", 1},     {L"PICKAUTO", 1},     {L"PICKFIRST", 1},
    {L"PROXYNOTICE", 0}, {L"PROXYSHOW", 1},   {L"QTEXTMODE", 0},    {L"RASTERPREVIEW", 1},
    {L"SORTENTS", 96},   {L"TEXTFILL", 1},    {L"UCSICON", 1},
};

bool isMillimetres(const CString& unit) { return unit.CompareNoCase(kMillimetres) == 0; }

CString twoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

void setSnapUnit() {
  resbuf unit{};
  unit.restype = RTPOINT;
  // Sets x and y; z stays zero from the initializer.
  unit.resval.rpoint[0] = unit.resval.rpoint[1] = 10.0;
  acedSetVar(L"snapunit", &unit);
}

}  // namespace

DrawingParameters readDrawingParameters() {
  DrawingParameters values;
  M_GetXrecord(kScaleKey, values.scale);
  M_GetXrecord(kHeightKey, values.height);
  M_GetXrecord(kUnitKey, values.unit);
  CString codeType;
  // Without a stored value the default of the structure remains.
  if (M_GetPxaReg(L"CodeType", codeType)) values.codeType = int(std::wcstol(codeType.GetString(), nullptr, 10));
  return values;
}

int scaleDenominator(const CString& scale) {
  // Skips the leading "1:", so "1:500" gives 500; text with no number there gives 0.
  return int(std::wcstol(scale.Mid(2).GetString(), nullptr, 10));
}

CString heightForScale(const CString& scale, const CString& unit) {
  const double factor = isMillimetres(unit) ? 1000.0 : 1.0;
  // The default height is in millimetres on paper. At 1:500 it becomes 500 · 3.5 / 1000 = 1.75 in
  // metres, or 1750.00 in millimetres.
  return twoDecimals(scaleDenominator(scale) * kDefaultHeight * factor / 1000.0);
}

DrawingParameters normalizedParameters(const DrawingParameters& typed) {
  DrawingParameters values = typed;
  const int denominator = scaleDenominator(typed.scale);
  // A scale that yields 0 falls back to 1:1000.
  values.scale.Format(L"1:%d", denominator == 0 ? 1000 : denominator);
  const double height = std::wcstod(typed.height.GetString(), nullptr);
  // Zero, negative or unreadable heights become 3.50.
  values.height = twoDecimals(height > 0 ? height : kDefaultHeight);
  // Any unit other than the two known ones becomes metres.
  if (!isMillimetres(typed.unit) && typed.unit.CompareNoCase(kMetres) != 0) values.unit = kMetres;
  return values;
}

std::span<const SystemVariableValue> settingsVariables() { return kVariables; }

bool storeDrawingParameters(const DrawingParameters& values) {
  // Checked before the first write, so without a drawing nothing is changed and the dialog can
  // stay open.
  if (!acdbHostApplicationServices()->workingDatabase()) return false;
  M_SetXrecord(kScaleKey, values.scale);
  M_SetXrecord(kHeightKey, values.height);
  M_SetXrecord(kUnitKey, values.unit);
  // Takes the height from its text, so values should have been through normalizedParameters first.
  M_SetSysVar(L"TEXTSIZE", std::wcstod(values.height.GetString(), nullptr));
  setSnapUnit();
  M_SetSysVar(L"MODEMACRO", L"比例" + values.scale);
  for (const SystemVariableValue& variable : kVariables) M_SetSysVar(variable.name, variable.value);
  CString codeType;
  codeType.Format(L"%d", values.codeType);
  M_SetPxaReg(L"CodeType", codeType);
  return true;
}

}  // namespace text
