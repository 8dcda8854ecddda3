/*
 * Checks how the value arrays grow, clamp and answer for indexes outside their range, where they
 * neither fail nor write past the end.
 */
#include "host/win/arrays.h"

#include <gtest/gtest.h>

namespace {
std::vector<CString> contents(const CStringArray& a) { return {a.begin(), a.end()}; }
}  // namespace

TEST(ValueArrays, EditingKeepsOrderAndClampsIndexes) {
  CStringArray a;
  EXPECT_EQ(a.Add(L"YL-R"), 0);
  EXPECT_EQ(a.Add(L"YD-CODE"), 1);
  a.InsertAt(1, L"KZ-KZB");
  a.InsertAt(5, L"end");  // grows with empty items up to the index
  EXPECT_EQ(contents(a), (std::vector<CString>{L"YL-R", L"KZ-KZB", L"YD-CODE", L"", L"", L"end"}));
  // Asks for 99 items from index 3 of 6, and removes the three that are there; the indexes -1 and
  // 7 then remove nothing.
  a.RemoveAt(3, 99);
  a.RemoveAt(-1);
  a.RemoveAt(7);
  EXPECT_EQ(contents(a), (std::vector<CString>{L"YL-R", L"KZ-KZB", L"YD-CODE"}));
  a.SetAt(9, L"ignored");
  a.SetAtGrow(4, L"grown");
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a.GetUpperBound(), 4);

  CStringArray b;
  b.Add(L"x");
  // Append answers with the index of the first item added, here 1, as b held one item.
  EXPECT_EQ(b.Append(a), 1);
  EXPECT_EQ(b.GetSize(), 6);
  b.Copy(a);
  EXPECT_EQ(contents(b), contents(a));
  b.RemoveAll();
  EXPECT_TRUE(b.IsEmpty());
}

TEST(ValueArrays, OutOfRangeReadsGiveADefaultAndTouchNothing) {
  CDWordArray colours;
  colours.Add(0xC2FF0000);
  EXPECT_EQ(colours.GetAt(-1), 0u);
  EXPECT_EQ(colours[3], 0u);
  colours[3] = 99;  // lands in a spare, not in the array
  EXPECT_EQ(colours.GetSize(), 1);
  EXPECT_EQ(colours[3], 0u);
  EXPECT_EQ(colours[0], 0xC2FF0000u);
}
