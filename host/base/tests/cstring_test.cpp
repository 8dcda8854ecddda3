/*
 * Pins down how CString behaves at its edges: formatting, searching, cutting, editing and direct
 * access to the buffer. Positions outside the text are mostly clamped or answered with an empty
 * result or -1 instead of being errors, and the tables of cases spell out which of these applies
 * where. Lengths and indices count wide characters, so a Chinese character counts as one.
 */
#include "host/base/cstring.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>

#include "host/base/wintypes.h"

TEST(CStringFormat, FrameworkConversions) {
  CString name(L"地块");
  CString s;
  // In these wide formats %s takes wide text, and a CString can be passed as it is. "%5s" pads on
  // the left and "%-4d" on the right.
  s.Format(L"%s-%d-%.2f-%ld-%x-%5s|%-4d|%c", name, 42, 3.14159, 7L, 255, L"ab", 3, L'面');
  EXPECT_EQ(s, L"地块-42-3.14-7-ff-   ab|3   |面");
  // %S and %hs take narrow text, read as UTF-8. "%*d" takes its width from the arguments, so 4 and
  // 7 give three spaces and a 7, and "%.3s" cuts the text after three characters.
  s.Format(L"%S/%hs/%ls/%I64d/%%/%*d/%.3s", "utf8 地", "n", L"w", 1LL << 40, 4, 7, L"abcdef");
  EXPECT_EQ(s, L"utf8 地/n/w/1099511627776/%/   7/abc");
  s.AppendFormat(L"+%s", std::wstring(L"x"));
  EXPECT_EQ(s, L"utf8 地/n/w/1099511627776/%/   7/abc+x");
  // long is 32 bits in these formats; a 64-bit value needs %lld or %I64d.
  s.Format(L"%ld %lu %lx %lld %zu %I64d", LONG(-5), DWORD(4000000000u), 0xABCDEFl, -(1LL << 40),
           size_t(1) << 33, std::int64_t(1) << 41);
  EXPECT_EQ(s, L"-5 4000000000 abcdef -1099511627776 8589934592 2199023255552");
}

TEST(CStringFormat, UnknownConversionsStayAsWritten) {
  CString s;
  // An unknown conversion must not use up an argument: "%q" is copied as it stands, and the 5 is
  // still there for "%d". The lone signs after "100" and at the end stay too.
  s.Format(L"100% %q %d%", 5);
  EXPECT_EQ(s, L"100% %q 5%");
}

TEST(CStringFormat, NullStringAndLongResult) {
  CString s;
  s.Format(L"[%s]", static_cast<const wchar_t*>(nullptr));
  EXPECT_EQ(s, L"[(null)]");
  // Long enough to show that the result is not held to a small fixed buffer: 100000 characters and
  // the exclamation mark make 100001.
  CString longText(L'x', 100000);
  s.Format(L"%s!", longText);
  EXPECT_EQ(s.GetLength(), 100001);
  s.Format(L"%.2f", 1e300);
  // 1e300 has 301 digits before the point; the point and two decimals bring it to 304.
  EXPECT_EQ(s.GetLength(), 304);
}

TEST(CStringSearch, FindClampsStartAndReportsMissing) {
  CString s(L"a.b.c");
  struct Case {
    int start;
    int dot;
    int bc;
  };
  // The dots are at 1 and 3 and "b.c" begins at 2. A start below zero counts as 0, a match may
  // begin right at the start, and a start at or past the end finds nothing.
  for (const Case& c : std::initializer_list<Case>{
           {-5, 1, 2}, {0, 1, 2}, {2, 3, 2}, {3, 3, -1}, {4, -1, -1}, {5, -1, -1}, {99, -1, -1}}) {
    EXPECT_EQ(s.Find(L'.', c.start), c.dot) << c.start;
    EXPECT_EQ(s.Find(L"b.c", c.start), c.bc) << c.start;
  }
  // An empty text is found where the search starts, even at the very end of the string.
  EXPECT_EQ(s.Find(L"", 5), 5);
  EXPECT_EQ(s.ReverseFind(L'.'), 3);
  EXPECT_EQ(s.ReverseFind(L'z'), -1);
  // The earliest position in the text decides, not the order of the set: b at 2 comes before c at
  // 4.
  EXPECT_EQ(s.FindOneOf(L"cb"), 2);
  EXPECT_EQ(s.FindOneOf(L""), -1);
}

TEST(CStringParts, MidLeftRightClampToTheText) {
  CString s(L"地块编号");
  struct Case {
    CString got;
    const wchar_t* want;
  };
  // A negative start is moved to 0 without shortening the count, so Mid(-3, 2) still gives two
  // characters. A negative count gives an empty text, and one that is too large stops at the end.
  for (const Case& c :
       std::initializer_list<Case>{{s.Mid(1), L"块编号"},
                                   {s.Mid(1, 2), L"块编"},
                                   {s.Mid(-3, 2), L"地块"},
                                   {s.Mid(3, 99), L"号"},
                                   {s.Mid(9), L""},
                                   {s.Mid(1, -1), L""},
                                   {s.Left(2), L"地块"},
                                   {s.Left(-1), L""},
                                   {s.Left(99), L"地块编号"},
                                   {s.Right(1), L"号"},
                                   {s.Right(-1), L""},
                                   {s.Right(99), L"地块编号"},
                                   {CString(L"12ab3").SpanIncluding(L"0123456789"), L"12"},
                                   {CString(L"name;rest").SpanExcluding(L";,"), L"name"},
                                   {CString(L"name").SpanExcluding(L""), L"name"}}) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(CStringParts, TokenizeSkipsRunsOfDelimitersAndEnds) {
  CString s(L",,a,b;;c,");
  int pos = 0;
  std::vector<CString> tokens;
  // Tokenize moves pos past the token it returns and sets it to -1 only when no token is left. So
  // the loop tests pos after the call, and "c" is still kept although just a delimiter follows it.
  for (CString t = s.Tokenize(L",;", pos); pos != -1; t = s.Tokenize(L",;", pos))
    tokens.push_back(t);
  EXPECT_EQ(tokens, (std::vector<CString>{L"a", L"b", L"c"}));

  // Without delimiters the rest of the text from the start is one token, here "c" from index 2.
  int start = 2;
  EXPECT_EQ(CString(L"abc").Tokenize(L"", start), L"c");
  EXPECT_EQ(CString(L"abc").Tokenize(L"", start), L"");  // no endless loop on an empty set
  EXPECT_EQ(start, -1);
  // A negative start ends the search at once; it is not raised to 0 as in Find.
  start = -3;
  EXPECT_EQ(CString(L"abc").Tokenize(L",", start), L"");
  EXPECT_EQ(start, -1);
}

TEST(CStringEdit, TrimReplaceRemoveInsertDelete) {
  // The white space trimmed includes the ideographic space U+3000, which is common in Chinese
  // text.
  CString s(L" \t\u3000 YL-R2 \r\n");
  EXPECT_EQ(s.Trim(), L"YL-R2");
  EXPECT_EQ(CString(L"xxaxx").TrimLeft(L'x'), L"axx");
  // The argument is a set of characters, not a suffix: y and x go in whatever order they stand,
  // until the a.
  EXPECT_EQ(CString(L"xyaxy").TrimRight(L"yx"), L"xya");
  EXPECT_EQ(CString(L"xxxx").Trim(L'x'), L"");

  s = L"data\\Code2011\\";
  EXPECT_EQ(s.Replace(L'\\', L'/'), 2);
  EXPECT_EQ(s, L"data/Code2011/");
  s = L"aaa";
  // Matches are taken from the left and do not overlap, so "aaa" holds one "aa" and the last a
  // stays.
  EXPECT_EQ(s.Replace(L"aa", L"b"), 1);
  EXPECT_EQ(s, L"ba");
  // An empty search text matches nothing here, and a null replacement deletes what is found.
  EXPECT_EQ(s.Replace(L"", L"x"), 0);
  EXPECT_EQ(s.Replace(L"a", nullptr), 1);
  EXPECT_EQ(s, L"b");

  s = L"a-b-c";
  EXPECT_EQ(s.Remove(L'-'), 2);
  // Insert and Delete return the new length. Starting from "abc", the inserts give "aXYbc",
  // "aXYbc!" and "^aXYbc!", with 99 moved to the end and -4 to the front.
  EXPECT_EQ(s.Insert(1, L"XY"), 5);
  EXPECT_EQ(s.Insert(99, L'!'), 6);
  EXPECT_EQ(s.Insert(-4, L'^'), 7);
  EXPECT_EQ(s, L"^aXYbc!");
  // Removes "aXY" and leaves "^bc!". The next call cuts its count at the end and takes only the
  // mark, and the last one starts past the end and changes nothing.
  EXPECT_EQ(s.Delete(1, 3), 4);
  EXPECT_EQ(s.Delete(3, 99), 3);
  EXPECT_EQ(s.Delete(99, 1), 3);
  EXPECT_EQ(s, L"^bc");
}

TEST(CStringEdit, CaseReverseAndCompare) {
  CString s(L"Yl-r2 地");
  EXPECT_EQ(CString(s).MakeUpper(), L"YL-R2 地");
  EXPECT_EQ(CString(s).MakeLower(), L"yl-r2 地");
  EXPECT_EQ(CString(s).MakeReverse(), L"地 2r-lY");
  EXPECT_EQ(s.CompareNoCase(L"YL-R2 地"), 0);
  // The 2 against the 3 decides before the longer text can count.
  EXPECT_LT(s.CompareNoCase(L"yl-r3"), 0);
  EXPECT_GT(s.Compare(L"Yl"), 0);
  EXPECT_EQ(CString().Compare(nullptr), 0);
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
  EXPECT_TRUE(L"a" != CString(L"b"));
}

TEST(CStringAccess, ConstructionConcatenationAndOutOfRange) {
  EXPECT_EQ(CString("地块 utf8"), L"地块 utf8");
  // A byte that is not valid UTF-8 becomes U+FFFD. The literal is split so that the a is not read
  // as a further digit of the escape.
  EXPECT_EQ(CString("\xff"
                    "a"),
            L"\uFFFDa");
  EXPECT_EQ(CString(L'-', 3), L"---");
  EXPECT_EQ(CString(L"abcdef", 3), L"abc");
  EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
  EXPECT_EQ(L"(" + CString(L"a") + L'b' + L")", L"(ab)");

  CString s(L"ab");
  // Reading outside the text gives a null character, and writing outside it is ignored, so only
  // the write at 1 changes "ab".
  EXPECT_EQ(s.GetAt(5), L'\0');
  EXPECT_EQ(s[-1], L'\0');
  s.SetAt(7, L'x');
  s.SetAt(1, L'z');
  EXPECT_EQ(s, L"az");
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(s)), L"az");

  std::ostringstream os;
  os << CString(L"地");
  EXPECT_EQ(os.str(), "地");
}

TEST(CStringAccess, BufferWritesThenReleases) {
  CString s(L"ab");
  wchar_t* p = s.GetBuffer(10);
  wcscpy(p, L"hello");
  // Without an argument the new length is found from the terminating null, so the buffer must hold
  // one by then.
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"hello");
  p = s.GetBuffer(0);
  p[1] = L'a';
  // With an argument the text is cut there: "hello" became "hallo", and two characters of it are
  // "ha".
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"ha");
  s.GetBufferSetLength(4)[3] = L'!';
  // The length is given because index 2 was not written here; searching for a null could end the
  // text before the mark.
  s.ReleaseBuffer(4);
  EXPECT_EQ(s.GetLength(), 4);
  EXPECT_EQ(s.GetAt(3), L'!');
}
