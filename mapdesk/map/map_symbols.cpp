/*
 * Matches features to value classes and label conditions by comparing their attribute texts.
 */
#include "mapdesk/map/map_symbols.h"

#include <cwchar>

const MapValueClass* MapUniqueValueRenderer::classOf(std::vector<CString> fieldValues) const {
  CString joined;
  for (std::size_t i = 0; i < fieldValues.size(); ++i) {
    // Trims the by-value copy in place, so the caller's texts stay as they were.
    CString& value = fieldValues[i].TrimLeft();
    if (value.IsEmpty() && i < fieldDefaults.size()) value = fieldDefaults[i];
    if (i > 0) joined += delimiter;
    joined += value;
  }
  // The first equal class wins; values " 1" and "" with a second default "0" and delimiter ","
  // look for "1,0".
  for (const MapValueClass& valueClass : classes)
    if (valueClass.value == joined) return &valueClass;
  return nullptr;
}

CString MapLabelClass::expressionField() const {
  CString field = expression;
  if (field.GetLength() >= 2 && field[0] == L'[' && field[field.GetLength() - 1] == L']')
    field = field.Mid(1, field.GetLength() - 2);
  return field;
}

long ReadLeadingInteger(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

double ReadLeadingReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

bool LabelConditionHolds(const MapLabelCondition& condition, const CString& fieldValue) {
  // As numbers "12 m" equals "12.0", and an empty text counts as 0.
  if (condition.numeric) return ReadLeadingReal(fieldValue) == ReadLeadingReal(condition.value);
  CString value = fieldValue;
  return value.TrimLeft() == condition.value;
}
