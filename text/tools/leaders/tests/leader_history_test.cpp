// leader.dat by its bytes: written, read back, another tag, cut short, counts past the end, the
// first 50 texts of a list.
#include <gtest/gtest.h>

#include "host/base/archive.h"
#include "text/tools/leaders/leader_history.h"

namespace {

using text::LeaderHistory;

// Writes any sequence of values as an archive, so that the tests can build files which the class
// itself would not write. The archive is closed before the bytes are taken, as its buffer is
// flushed only then.
std::vector<BYTE> archiveOf(const std::function<void(CArchive&)>& store) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    store(ar);
    ar.Close();
  }
  return memory.bytes();
}

TEST(LeaderHistory, BytesAreTheTagTheTwoCountsThenTheUpperAndTheLowerTexts) {
  LeaderHistory history;
  history.upper = {L"A"};
  history.lower = {L"", L"B"};
  // A text is three marker bytes, its length in characters and two bytes a character, so the tag
  // takes 4 + 6 = 10 bytes. Each count takes four bytes, lowest first.
  const std::vector<BYTE> expected = {
      0xFF, 0xFE, 0xFF, 3, '5', 0, '0', 0, '0', 0,  // "500"
      1, 0, 0, 0, 2, 0, 0, 0,                       // the counts
      0xFF, 0xFE, 0xFF, 1, 'A', 0,                  // upper
      0xFF, 0xFE, 0xFF, 0,                          // lower: the empty text, then "B"
      0xFF, 0xFE, 0xFF, 1, 'B', 0};
  EXPECT_EQ(history.bytes(), expected);

  LeaderHistory read;
  EXPECT_TRUE(read.loadBytes(expected).complete());
  EXPECT_EQ(read.upper, history.upper);
  EXPECT_EQ(read.lower, history.lower);
}

TEST(LeaderHistory, OnlyTheFirstFiftyOfAListAreTaken) {
  // The single lower text follows 60 upper ones; it is found only if the ten surplus texts are
  // read and dropped.
  const std::vector<BYTE> bytes = archiveOf([](CArchive& ar) {
    ar << CString(L"500") << 60 << 1;
    for (int i = 0; i < 60; ++i) {
      CString text;
      text.Format(L"上%d", i);
      ar << text;
    }
    ar << CString(L"下");
  });
  LeaderHistory history;
  EXPECT_TRUE(history.loadBytes(bytes).complete());
  // Fatal, since front and back need a filled list.
  ASSERT_EQ(history.upper.size(), 50u);
  EXPECT_EQ(history.upper.front(), L"上0");
  EXPECT_EQ(history.upper.back(), L"上49");
  EXPECT_EQ(history.lower, std::vector<CString>{L"下"});
}

TEST(LeaderHistory, AnotherTagOrDamageLeavesBothListsEmpty) {
  LeaderHistory good;
  good.upper = {L"一", L"二"};
  good.lower = {L"三"};
  const std::vector<BYTE> whole = good.bytes();
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    bool damaged;
  };
  // The last text of whole takes 6 bytes; cutting 3 leaves its marker without a length. With
  // counts 2 and 2 but two texts, the upper list takes both and the first lower read finds
  // nothing.
  const Case cases[] = {
      {"another tag", archiveOf([](CArchive& ar) { ar << CString(L"400") << 1 << 0 << CString(L"x"); }),
       false},
      {"the tag in upper case letters of another", archiveOf([](CArchive& ar) { ar << CString(L"5OO"); }),
       false},
      {"cut short", std::vector<BYTE>(whole.begin(), whole.end() - 3), true},
      {"no counts", archiveOf([](CArchive& ar) { ar << CString(L"500"); }), true},
      {"a count past the end", archiveOf([](CArchive& ar) { ar << CString(L"500") << 0x7fffffff << 0; }),
       true},
      {"two counts past the end together",
       archiveOf([](CArchive& ar) { ar << CString(L"500") << 2 << 2 << CString(L"a") << CString(L"b"); }),
       true},
      {"a negative count", archiveOf([](CArchive& ar) { ar << CString(L"500") << -1 << 0; }), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeaderHistory history;
    // An entry from before shows that loading clears the list even for a foreign tag, where the
    // read is no damage.
    history.upper = {L"old"};
    EXPECT_EQ(history.loadBytes(c.bytes).damaged(), c.damaged);
    EXPECT_TRUE(history.upper.empty());
    EXPECT_TRUE(history.lower.empty());
  }
}

TEST(LeaderHistory, ANewTextGoesOnTopAndAKnownOneIsNotAddedAgain) {
  std::vector<CString> list{L"Road", L"绿地"};
  text::addToHistory(list, L"ROAD");
  text::addToHistory(list, L"广场");
  text::addToHistory(list, L"");
  // The empty text is an entry like others, so its second adding is refused too.
  text::addToHistory(list, L"");
  EXPECT_EQ(list, (std::vector<CString>{L"", L"广场", L"Road", L"绿地"}));
}

}  // namespace
