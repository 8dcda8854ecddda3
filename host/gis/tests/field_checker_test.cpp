// The field checker: problem kinds 1 to 4 by the rules of each target, and the corrected names.
#include "host/gis/field_checker.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"

namespace {

// Runs lists of field names through the checker and compares both of its answers with a table:
// which field breaks which rule, and what name it gets instead. namedFields makes the list and
// rulesOf the target's rules; one loop then takes each case through a checker of its own.
GisFields namedFields(std::initializer_list<const wchar_t*> names) {
  GisFields fields;
  for (const wchar_t* name : names) {
    GisField field;
    field.name = name;
    fields.push_back(field);
  }
  return fields;
}

// The reserved words are the same for every case and only the byte limit differs; 0 sets no limit,
// since the cases with 0 expect no problem of kind 4.
GisNameRules rulesOf(int longest) {
  GisNameRules rules;
  rules.reservedWords = {L"SELECT", L"TABLE", L"ORDER"};
  rules.longestNameBytes = longest;
  return rules;
}

TEST(FieldChecker, EachProblemKindWithItsCorrection) {
  struct Case {
    const char* what;
    int longest;
    std::initializer_list<const wchar_t*> names;
    std::vector<std::pair<int, int>> problems;  // field index, kind
    std::vector<CString> fixed;
  };
  // Outlives the table below, whose row keeps only its c_str() pointer.
  const std::wstring sixtyFour(64, L'x');
  // 用地代码 takes 4 × 3 = 12 bytes in UTF-8, so a limit of 10 leaves three characters, 9 bytes. A
  // suffix counts against the limit too: ABCDEFGH_1 is 10 bytes.
  for (const Case& c : std::initializer_list<Case>{
           {"valid", 10, {L"OBJECTID", L"Shape", L"YDDM", L"用地"}, {}, {L"OBJECTID", L"Shape", L"YDDM", L"用地"}},
           {"reserved word in any case", 0, {L"order", L"MJ"}, {{0, 1}}, {L"order_", L"MJ"}},
           {"duplicate without regard to case", 0, {L"MJ", L"BH", L"mj", L"MJ"}, {{2, 2}, {3, 2}},
            {L"MJ", L"BH", L"mj_1", L"MJ_2"}},
           {"invalid characters", 0, {L"地块 面积", L"1st", L"a-b", L""}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}},
            {L"地块_面积", L"F1st", L"a_b", L"F"}},
           {"twelve characters in a shapefile", 10, {L"ABCDEFGHIJKL"}, {{0, 4}}, {L"ABCDEFGHIJ"}},
           {"UTF-8 bytes count", 10, {L"用地代码"}, {{0, 4}}, {L"用地代"}},
           {"PostgreSQL's 63", 63, {sixtyFour.c_str()}, {{0, 4}}, {CString(L'x', 63)}},
           {"truncated names that meet", 10, {L"ABCDEFGHIJ1", L"ABCDEFGHIJ2"}, {{0, 4}, {1, 4}},
            {L"ABCDEFGHIJ", L"ABCDEFGH_1"}},
       }) {
    GisFieldChecker checker;
    checker.putRules(rulesOf(c.longest));
    GisFields fixed;
    const auto errors = checker.Validate(namedFields(c.names), fixed);
    std::vector<std::pair<int, int>> problems;
    for (const GisFieldError& e : errors) problems.emplace_back(e.FieldIndex, int(e.FieldError));
    EXPECT_EQ(problems, c.problems) << c.what;
    std::vector<CString> names;
    for (const GisField& f : fixed) names.push_back(f.name);
    EXPECT_EQ(names, c.fixed) << c.what;
  }
}

}  // namespace
