/*
 * Checks the small text and list helpers: MD5 digests, conversion to the system code page, integer
 * sorting and searching, and string lists. Most tests run a table of cases, and several fill the
 * output with a marker value first, so that a result left untouched can be told from one that was
 * written.
 */
#include "plandb/helpers/utilities.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "plandb/helpers/md5.h"

namespace {

TEST(Utilities, Md5OfTextInBothLengths) {
  EXPECT_EQ(M_GetMD5(L"abc", 32), L"900150983cd24fb0d6963f7d28e17f72");
  // The short form is the middle of the long one: its digits 9 to 24.
  EXPECT_EQ(M_GetMD5(L"abc", 16), L"3cd24fb0d6963f7d");
  // A length other than 16 or 32 gives the long form.
  for (int length : {0, 15, 33}) EXPECT_EQ(M_GetMD5(L"abc", length).GetLength(), 32) << length;
}

TEST(Utilities, Md5DigestsTheSystemCodePageBytes) {
  // "中" is D6 D0 in the system code page.
  EXPECT_EQ(M_GetMD5(L"中", 32), CString(plandb::md5Hex("\xD6\xD0", 2).c_str()));
}

TEST(Utilities, Md5OfATextTooLongForItsBufferIsTheEmptyDigest) {
  // This digest is the MD5 of no bytes at all: 300 characters are not cut to fit but dropped,
  // while 259 are still digested whole.
  EXPECT_EQ(M_GetMD5(CString(L'x', 300), 32), L"d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(M_GetMD5(CString(L'x', 259), 32),
            CString(plandb::md5Hex(std::string(259, 'x').data(), 259).c_str()));
}

TEST(Utilities, T2aAnswersTheBufferSizeOrZero) {
  struct Case {
    const wchar_t* text;
    int size;
    int result;
    const char* bytes;
  };
  // The size has to include the terminating zero: "abc" needs 4 bytes, and two Chinese characters
  // of two bytes each need 5. Success returns the size passed in, not the bytes used, and a
  // failure leaves an empty string in place of the filler.
  for (const Case& c : std::initializer_list<Case>{
           {L"abc", 4, 4, "abc"},
           {L"abc", 10, 10, "abc"},
           {L"abc", 3, 0, ""},
           {L"地块", 5, 5, "\xB5\xD8\xBF\xE9"},
           {L"地块", 4, 0, ""},
           {L"\U0001F600", 10, 0, ""},  // no equivalent in the code page
       }) {
    char buffer[16];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(M_T2A(c.text, buffer, c.size), c.result) << c.size;
    EXPECT_STREQ(buffer, c.bytes) << c.size;
  }
  EXPECT_EQ(M_T2A(L"abc", nullptr, 4), 0);
}

TEST(Utilities, QuickSortSortsAscending) {
  struct Case {
    AcGeIntArray in, out;
  };
  // Each case is copied because the sort works in place.
  for (Case c : std::initializer_list<Case>{
           {{5, 1, 4, 1, 3}, {1, 1, 3, 4, 5}},
           {{}, {}},
           {{2}, {2}},
           {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
           {{3, 3, 3, 1, 3}, {1, 3, 3, 3, 3}},
       }) {
    M_QuickSort(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(Utilities, QuickSearchFindsAnIndexOrMinusOne) {
  struct Case {
    AcGeIntArray list;
    int key, index;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{1, 3, 5, 7}, 3, 1},
           {{1, 3, 5, 7}, 4, -1},
           {{1, 3, 5, 7}, 1, 0},
           {{1, 3, 5, 7}, 7, 3},
           {{1, 3, 5, 7}, 8, -1},
           {{1, 1, 1, 1}, 1, 0},
           {{}, 1, -1},
       }) {
    // Where the key repeats, as in the list of four ones, the answer is the first index.
    EXPECT_EQ(M_QuickSearch(c.list, c.key), c.index) << c.key;
  }
}

CStringArray arrayOf(std::initializer_list<const wchar_t*> texts) {
  CStringArray list;
  for (const wchar_t* t : texts) list.Add(t);
  return list;
}

TEST(Utilities, HasValuFindsTheFirstEntryIgnoringCase) {
  const CStringArray list = arrayOf({L"x", L"ABC", L"abc"});
  int index = -7;
  EXPECT_EQ(M_HasValu(list, L"abc", index), 1);
  EXPECT_EQ(index, 1);
  index = -7;
  // A part of an entry is no match, and the index keeps its -7.
  EXPECT_EQ(M_HasValu(list, L"ab", index), 0);
  EXPECT_EQ(index, -7);
  EXPECT_EQ(M_HasValu(list, L"X"), 1);
  EXPECT_EQ(M_HasValu(CStringArray(), L""), 0);
}

TEST(Utilities, SortArrayPutsTextsInTheUsersOrder) {
  // Digits compare one by one, so "a10" comes before "A2"; where only the case differs, the small
  // letter goes first.
  CStringArray list = arrayOf({L"b", L"B", L"a10", L"A2", L"", L"a"});
  M_SortArray(list);
  const CStringArray sorted = arrayOf({L"", L"a", L"a10", L"A2", L"b", L"B"});
  ASSERT_EQ(list.GetSize(), sorted.GetSize());
  for (int i = 0; i < list.GetSize(); ++i) EXPECT_EQ(list[i], sorted[i]) << i;
}

TEST(Utilities, ReadLineSplitsAtEverySeparator) {
  struct Case {
    const wchar_t* line;
    int result;
    std::initializer_list<const wchar_t*> fields;
  };
  // Each separator adds a field, even an empty one at the end: "a,,b," has three and gives four.
  // The result is 1 only if a separator was found, yet a line without one still gives itself as
  // the single field.
  for (const Case& c : std::initializer_list<Case>{
           {L"a,,b,", 1, {L"a", L"", L"b", L""}},
           {L"abc", 0, {L"abc"}},
           {L"", 0, {L""}},
           {L",", 1, {L"", L""}},
           {L"地块,R2", 1, {L"地块", L"R2"}},
       }) {
    // The old entry has to be gone afterwards, as the list is replaced and not added to.
    CStringArray fields = arrayOf({L"old"});
    EXPECT_EQ(M_GetFromReadLine(c.line, L',', fields), c.result) << c.line;
    ASSERT_EQ(fields.GetSize(), static_cast<int>(c.fields.size())) << c.line;
    int i = 0;
    for (const wchar_t* f : c.fields) EXPECT_EQ(fields[i++], f) << c.line;
  }
}

}  // namespace
