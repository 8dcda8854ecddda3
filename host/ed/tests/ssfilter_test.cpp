/*
 * Checks the matching behind selection filters on two levels. Single names are matched against
 * wildcard patterns, also after escaping, and then a whole filter list is tried on one entity
 * whose type, layer, block name and flags are known. The filter cases use the same wildcards for
 * their names and join the items with nested logical groups. A list with a broken structure must
 * reject the entity, even where an earlier item has already settled the result.
 */
#include "host/ed/ssfilter.h"

#include <cwchar>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/ed/tests/ssget_fixture.h"

namespace {

struct WildcardCase {
  const wchar_t* text;
  const wchar_t* pattern;
  bool match;
};

TEST(Wildcards, MatchAsTheHostDoesWithoutRegardToCase) {
  // In these patterns @ stands for a letter, # for a digit and a dot for a character that is
  // neither. A leading ~ turns the result round, a backquote takes the next character literally,
  // and a comma separates alternatives, one of which is enough.
  const WildcardCase cases[] = {
      {L"WALL", L"wall", true},   {L"WALL", L"W*", true},     {L"WALL", L"*L", true},
      {L"WALL", L"W?LL", true},   {L"WALL", L"W?L", false},   {L"A1", L"@#", true},
      {L"11", L"@#", false},      {L"A-B", L"A.B", true},     {L"AXB", L"A.B", false},
      {L"ROAD", L"~ROAD", false}, {L"RIVER", L"~ROAD", true}, {L"B", L"[ABC]", true},
      {L"D", L"[ABC]", false},    {L"D", L"[~ABC]", true},    {L"7", L"[0-9]", true},
      {L"A*B", L"A`*B", true},    {L"AXB", L"A`*B", false},   {L"ROAD", L"WALL,ROAD", true},
      {L"A,B", L"A`,B", true},    {L"", L"*", true},          {L"X", L"", false},
      {L"道路", L"道*", true},    {L"道路", L"*,~*", true},   {L"ab", L"[a-c]B", true},
  };
  for (const WildcardCase& c : cases)
    EXPECT_EQ(pxaWildcardMatch(c.text, c.pattern, true), c.match) << c.text << " " << c.pattern;
  // The results are codes, not truth values: RTNORM for a match, RTERROR for none.
  EXPECT_EQ(acutWcMatch(L"wall", L"WALL"), RTERROR);  // acutWcMatch keeps case
  EXPECT_EQ(acutWcMatch(L"WALL", L"W*"), RTNORM);
}

// An escaped name matches that name only, whatever characters it holds.
TEST(Wildcards, AnEscapedNameMatchesItselfOnly) {
  // Unescaped, several of these would match each other: a.b matches A-B, and ? matches @. Matching
  // ignores case but the comparison below does not, so no two names here may differ in case alone.
  const wchar_t* names[] = {L"A*",   L"#1",  L"@",   L"a.b", L"?",   L"~X",
                            L"[AB]", L"A-B", L"A,B", L"`",   L"道路"};
  for (const wchar_t* name : names) {
    const std::wstring pattern = pxaEscapeWildcards(name);
    // Each of the 11 patterns is tried on all 11 names and must match exactly one.
    for (const wchar_t* other : names)
      EXPECT_EQ(pxaWildcardMatch(other, pattern.c_str(), true), std::wcscmp(other, name) == 0)
          << wideToUtf8(other) << " " << wideToUtf8(pattern);
  }
  // Escaping takes away the wildcards but leaves case ignored.
  EXPECT_TRUE(pxaWildcardMatch(L"a*", pxaEscapeWildcards(L"A*").c_str(), true));
  EXPECT_FALSE(pxaWildcardMatch(L"AB", pxaEscapeWildcards(L"A*").c_str(), true));
  EXPECT_EQ(pxaEscapeWildcards(nullptr), L"");
}

class Filters : public SelectionDrawing {};

TEST_F(Filters, GroupsAndLogicMatchATableOfCases) {
  // Layer, block name and flag value are what groups 8, 2 and 70 are compared with in the cases
  // below.
  AcDbObjectId id = addSegment(0, 0, 1, 1, L"ROAD-Main", L"BLK1", 1);
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  ASSERT_TRUE(entity);
  struct Case {
    const char* what;
    // Owns the list made by acutBuildList and frees it with the table.
    ResbufChain filter;
    bool pass;
  };
  // Items side by side must all hold. The type is given as RTDXF0 because a plain 0 ends the
  // argument list. XOR wants exactly one of its two items: R* with flags 1 are both true and fail,
  // while R* with flags 3 leaves one true and passes. In the nested case the AND fails on TEXT,
  // but BLK1 doesn't match X*, so the NOT carries the OR.
  Case cases[] = {
      {"type", ResbufChain(acutBuildList(RTDXF0, L"testsegment", 0)), true},
      {"type list", ResbufChain(acutBuildList(RTDXF0, L"LINE,TEXT", 0)), false},
      {"layer wildcard", ResbufChain(acutBuildList(8, L"road*", 0)), true},
      {"layer and type", ResbufChain(acutBuildList(RTDXF0, L"TESTSEGMENT", 8, L"WALL", 0)), false},
      {"block name", ResbufChain(acutBuildList(2, L"blk#", 0)), true},
      {"flags", ResbufChain(acutBuildList(70, 1, 0)), true},
      {"flags other", ResbufChain(acutBuildList(70, 0, 0)), false},
      {"layout", ResbufChain(acutBuildList(410, L"Model", 0)), true},
      {"or", ResbufChain(acutBuildList(-4, L"<OR", 8, L"WALL", 8, L"ROAD*", -4, L"OR>", 0)), true},
      {"and", ResbufChain(acutBuildList(-4, L"<AND", 8, L"ROAD*", 70, 0, -4, L"AND>", 0)), false},
      {"not", ResbufChain(acutBuildList(-4, L"<NOT", 8, L"WALL", -4, L"NOT>", 0)), true},
      {"xor both", ResbufChain(acutBuildList(-4, L"<XOR", 8, L"R*", 70, 1, -4, L"XOR>", 0)), false},
      {"xor one", ResbufChain(acutBuildList(-4, L"<XOR", 8, L"R*", 70, 3, -4, L"XOR>", 0)), true},
      {"nested",
       ResbufChain(acutBuildList(-4, L"<or", -4, L"<and", RTDXF0, L"TEXT", 8, L"*", -4, L"and>", -4,
                                 L"<not", 2, L"X*", -4, L"not>", -4, L"or>", 0)),
       true},
      {"unclosed", ResbufChain(acutBuildList(-4, L"<OR", 8, L"ROAD*", 0)), false},
      {"wrong closer", ResbufChain(acutBuildList(-4, L"<OR", 8, L"ROAD*", -4, L"AND>", 0)), false},
      {"not of two", ResbufChain(acutBuildList(-4, L"<NOT", 8, L"W", 8, L"X", -4, L"NOT>", 0)),
       false},
      {"xdata missing", ResbufChain(acutBuildList(-3, 1001, L"PLANAPP", 0)), false},
      // A group settled by its first item still has the rest of its structure checked.
      {"or settled, then a not of two",
       ResbufChain(acutBuildList(-4, L"<OR", 8, L"ROAD*", -4, L"<NOT", 8, L"W", 8, L"X", -4,
                                 L"NOT>", -4, L"OR>", 0)),
       false},
      {"or settled, then a wrong closer",
       ResbufChain(acutBuildList(-4, L"<OR", 8, L"ROAD*", -4, L"<AND", 8, L"W", -4, L"OR>", 0)),
       false},
      {"and settled, then a block name",
       ResbufChain(acutBuildList(-4, L"<AND", 8, L"WALL", 2, L"BLK1", -4, L"AND>", 0)), false},
      {"not of a settled and",
       ResbufChain(acutBuildList(-4, L"<NOT", -4, L"<AND", 8, L"WALL", 2, L"BLK1", -4, L"AND>",
                                 -4, L"NOT>", 0)),
       true},
      {"a false item, then the rest of the list", ResbufChain(acutBuildList(8, L"WALL", 2, L"BLK1", 0)),
       false},
  };
  for (Case& c : cases)
    EXPECT_EQ(pxaEntityPassesFilter(entity.get(), c.filter.get()), c.pass) << c.what;
  // A null filter sets no condition, so the entity passes.
  EXPECT_TRUE(pxaEntityPassesFilter(entity.get(), nullptr));
}

}  // namespace
