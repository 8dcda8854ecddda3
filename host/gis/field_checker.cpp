/*
 * Checks each name against the target's rules and builds a corrected name beside it, in one pass
 * over the fields. The correction runs in a set order: characters, reserved word, length, then
 * uniqueness among the names already corrected. Each step works on the result of the one before,
 * so reordering them changes the outcome.
 */
#include "host/gis/field_checker.h"

#include <algorithm>

#include "host/gis/ogr_fields.h"

namespace {

bool isNameCharacter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
         c == L'_' || c > 0x7F;
}

bool startsWithDigit(const CString& name) {
  return !name.IsEmpty() && name[0] >= L'0' && name[0] <= L'9';
}

bool hasInvalidCharacter(const CString& name) {
  if (name.IsEmpty() || startsWithDigit(name)) return true;
  for (int i = 0; i < name.GetLength(); ++i)
    if (!isNameCharacter(name[i])) return true;
  return false;
}

// Replaces characters one for one, then adds the prefix: "2nd name" becomes "F2nd_name", and an
// empty name becomes "F".
CString withValidCharacters(const CString& name) {
  CString fixed;
  for (int i = 0; i < name.GetLength(); ++i) fixed += isNameCharacter(name[i]) ? name[i] : L'_';
  if (fixed.IsEmpty() || startsWithDigit(fixed)) fixed = L"F" + fixed;
  return fixed;
}

int utf8Length(const CString& name) { return int(gisUtf8(name).size()); }

// The longest start of the name that fits the limit, by whole characters.
CString withinLength(const CString& name, int limit) {
  // Validate relies on this: with a limit of 0, taking off the suffix's length gives a negative
  // limit, and the name still stays whole.
  if (limit <= 0) return name;
  CString fixed = name;
  while (utf8Length(fixed) > limit) fixed = fixed.Left(fixed.GetLength() - 1);
  return fixed;
}

}  // namespace

std::vector<GisFieldError> GisFieldChecker::Validate(const GisFields& fields,
                                                     GisFields& fixed) const {
  std::vector<GisFieldError> errors;
  fixed = fields;
  // The name is upper-cased before the lookup, so the rules must hold their words in upper case.
  auto reserved = [&](const CString& name) {
    CString upper = name;
    upper.MakeUpper();
    return std::find(rules_.reservedWords.begin(), rules_.reservedWords.end(), upper) !=
           rules_.reservedWords.end();
  };
  auto taken = [&](const CString& name, std::size_t before) {
    for (std::size_t j = 0; j < before; ++j)
      if (fixed[j].name.CompareNoCase(name) == 0) return true;
    return false;
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const CString& name = fields[i].name;
    GisFieldNameErrorType problem = esriNoFieldError;
    if (reserved(name)) problem = esriSQLReservedWord;
    else if (hasInvalidCharacter(name)) problem = esriInvalidCharacter;
    else if (rules_.longestNameBytes > 0 && utf8Length(name) > rules_.longestNameBytes)
      problem = esriInvalidFieldNameLength;

    CString corrected = withValidCharacters(name);
    if (reserved(corrected)) corrected += L"_";
    corrected = withinLength(corrected, rules_.longestNameBytes);
    // Only earlier fields are compared, by corrected name and without regard to case. With a limit
    // of 10 bytes a second POPULATION becomes POPULATI_1: the suffix takes 2 bytes and the name
    // keeps 8.
    if (taken(corrected, i)) {
      if (problem == esriNoFieldError) problem = esriDuplicatedFieldName;
      for (int n = 1;; ++n) {
        const CString suffix = L"_" + CString(std::to_wstring(n));
        const CString candidate =
            withinLength(corrected, rules_.longestNameBytes - utf8Length(suffix)) + suffix;
        if (!taken(candidate, i)) {
          corrected = candidate;
          break;
        }
      }
    }
    fixed[i].name = corrected;
    if (problem != esriNoFieldError) errors.push_back({int(i), problem});
  }
  return errors;
}
