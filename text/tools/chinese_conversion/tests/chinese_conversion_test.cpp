// Simplified and traditional Chinese converted by the four tables, in texts of every space.
#include "text/tools/chinese_conversion/chinese_conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/block_definition.h"
#include "text/common/tests/run_as_command.h"
#include "text/tools/chinese_conversion/chinese_conversion_commands.h"

namespace {

// Takes the expected bytes from the code page conversion instead of spelling them out; a character
// without a code in that page fails the test at this point.
std::string codeOf(CodePage page, const wchar_t* character) {
  std::string bytes;
  EXPECT_TRUE(wideToCodePage(page, character, bytes)) << wideToUtf8(character);
  return bytes;
}

// Calls the four lookups directly with byte pairs, apart from any string handling, to pin down
// both the table contents and the edges of their ranges.
TEST(ChineseLookups, ListsAndCodeTables) {
  using Lookup = void (*)(unsigned char, unsigned char, unsigned char[2]);
  struct Case {
    const char* what;
    Lookup lookup;
    std::string from, to;
  };
  const std::string yuGb = codeOf(CodePage::kGbk, L"与"), yuFan = codeOf(CodePage::kGbk, L"與");
  // The last four pairs sit just outside the ranges: lead 0x80 is one below 0x81, trail 0x40 one
  // below 0x41, lead 0xA0 one below 0xA1, and trail 0x90 falls between 0x7E and 0xA1. They must
  // come back unchanged instead of indexing a table.
  for (const Case& c : std::initializer_list<Case>{
           {"simplified to traditional", &text::JianToFan, yuGb, yuFan},
           {"traditional to simplified", &text::FanToJian, yuFan, yuGb},
           {"absent from the list", &text::JianToFan, codeOf(CodePage::kGbk, L"中"),
            codeOf(CodePage::kGbk, L"中")},
           {"GBK code to Big5", &text::GbToBig5, codeOf(CodePage::kGbk, L"啊"),
            codeOf(CodePage::kBig5, L"啊")},
           {"Big5 code to GBK", &text::Big5ToGb, codeOf(CodePage::kBig5, L"與"), yuFan},
           {"GBK lead below the table", &text::GbToBig5, "\x80\x50", "\x80\x50"},
           {"GBK trail below the table", &text::GbToBig5, "\xB0\x40", "\xB0\x40"},
           {"Big5 lead below the table", &text::Big5ToGb, "\xA0\xA1", "\xA0\xA1"},
           {"Big5 trail between the runs", &text::Big5ToGb, "\xB0\x90", "\xB0\x90"},
       }) {
    unsigned char result[2];
    c.lookup(static_cast<unsigned char>(c.from[0]), static_cast<unsigned char>(c.from[1]), result);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result), 2), c.to) << c.what;
  }
}

TEST(ChineseLookups, TextsConvertedWholeWithForeignCharactersKept) {
  // What mode 2 should leave in a string: the Big5 bytes of the character, read as if they were
  // GBK.
  std::wstring big5Read;
  codePageToWide(CodePage::kGbk, codeOf(CodePage::kBig5, L"啊"), big5Read);
  struct Case {
    const wchar_t* text;
    int mode;
    std::wstring converted;
  };
  // X has no two-byte code, 中 is in neither direction's list and the emoji is outside GBK, so they
  // stay while their neighbours change. Mode 4 has no lookup and returns its text.
  for (const Case& c : std::initializer_list<Case>{
           {L"与X中", 0, L"與X中"},
           {L"與X中", 1, L"与X中"},
           {L"啊", 2, big5Read},
           {L"😀与", 0, L"😀與"},
           {L"与", 4, L"与"},
       }) {
    EXPECT_EQ(std::wstring(text::ConvertChinese(c.text, c.mode).GetString()), c.converted)
        << wideToUtf8(c.text);
  }
  // The range takes in one unknown mode on each side of the four real ones; ASCII, with the %%c
  // code in it, must survive them all.
  for (int mode = -1; mode <= 4; ++mode)
    EXPECT_EQ(text::ConvertChinese(L"Road 12-A%%c", mode), L"Road 12-A%%c") << mode;
  // A string of 1200 characters shows that length does not cut the result short.
  std::wstring longText, longConverted;
  for (int i = 0; i < 1200; ++i) longText += L"与", longConverted += L"與";
  EXPECT_EQ(std::wstring(text::ConvertChinese(longText.c_str(), 0).GetString()), longConverted);
}

class Fan2JianCommand : public ::testing::Test {
 protected:
  TestDrawing drawing;
  AcDbObjectId model, modelM, paper, inBlock;

  // The tests that loop over cases build their own drawing as well, and make then overwrites the
  // ids set here.
  void SetUp() override { make(L"与"); }
  // The same string as a text and a multiline text of model space, a text of a layout and one
  // of a block definition.
  void make(const std::wstring& string) {
    model = add(new AcDbText(AcGePoint3d(), string.c_str(), AcDbObjectId(), 2.5, 0), false);
    auto* m = new AcDbMText;
    // The font group with X after it tells the outcomes apart: converted contents become the plain
    // string followed by X, while untouched contents still carry the braces.
    m->setContents((L"{\\fSimSun;" + string + L"}X").c_str());
    modelM = add(m, false);
    paper = add(new AcDbText(AcGePoint3d(), string.c_str(), AcDbObjectId(), 2.5, 0), true);
    inBlock = texttest::addBlockWithText(*acdbHostApplicationServices()->workingDatabase(), L"B",
                                         string.c_str());
  }
  AcDbObjectId add(AcDbEntity* entity, bool toPaper) {
    AcDbObjectId id;
    EXPECT_TRUE(toPaper ? M_AppendToPaper(entity, id) : M_Append(entity, id));
    // Closed here so that the command can open it again by its id.
    entity->close();
    return id;
  }
  static std::wstring stringOf(AcDbObjectId id) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    if (auto* t = AcDbText::cast(e.get())) return t->textStringCopy().str();
    // The raw contents are returned, formatting codes included, so a test can see whether the
    // formatting was kept.
    return AcDbMText::cast(e.get())->contentsConst();
  }
};

TEST_F(Fan2JianCommand, EachModeReachesTheTextsItShould) {
  const std::wstring big5Read(text::ConvertChinese(L"與", 2).GetString());  // 與's Big5 code
  const std::wstring yuBig5(text::ConvertChinese(L"与", 2).GetString());
  // Were the code conversion to change nothing, the mode 3 cases would have equal source and
  // result and prove nothing.
  ASSERT_NE(big5Read, L"與");
  struct Case {
    const char* what;
    std::wstring source;
    std::initializer_list<std::wstring> answers;
    std::wstring converted;
    bool mtextKept;  // the command ended before it: the formatting stays
  };
  // Modes 0 and 1 take a second answer for the selection, modes 2 and 3 take one for the yes or no
  // question, and the cases that stop at the mode need no more. A declined change must leave the
  // multiline text with its formatting, just as a cancelled mode does.
  for (const Case& c : std::initializer_list<Case>{
           {"Enter converts all", L"与", {L"0", L""}, L"與", false},
           {"a cancelled selection converts all", L"与", {L"0", L"\x1b"}, L"與", false},
           {"mode 1", L"與", {L"1", L""}, L"与", false},
           {"mode 2 always all", L"与", {L"2", L"Y"}, yuBig5, false},
           {"mode 3 always all", big5Read, {L"3", L"Y"}, L"與", false},
           {"mode 3 declined", big5Read, {L"3", L"N"}, big5Read, true},
           {"cancelled mode", L"与", {L"\x1b"}, L"与", true},
           {"mode 4 nothing", L"与", {L"4"}, L"与", true},
       }) {
    // Each case gets a drawing of its own, so no text converted by an earlier case is met again.
    TestDrawing fresh;
    make(c.source);
    {
      ScriptedAnswers answers(c.answers);
      CapturedOutput out;
      text::Fan2Jian();
    }
    EXPECT_EQ(stringOf(model), c.converted) << c.what;
    EXPECT_EQ(stringOf(modelM),
              c.mtextKept ? L"{\\fSimSun;" + c.source + L"}X" : c.converted + L"X")
        << c.what;
    EXPECT_EQ(stringOf(paper), c.converted) << c.what;
    EXPECT_EQ(stringOf(inBlock), c.converted) << c.what;
  }
}

// The code conversions count what they would rewrite and ask first; a text that holds a GBK
// character that is no Big5 code is already in GBK and is left; an answer out of range is told.
TEST_F(Fan2JianCommand, CodeConversionsAskFirstAndLeaveTextsAlreadyInGbk) {
  struct Case {
    const char* what;
    std::vector<std::wstring> texts;
    std::initializer_list<std::wstring> answers;
    // The result expected of runAsCommand: false for the mode that ends in a reported failure,
    // true when the planner merely declines.
    bool ran;
    std::wstring said;
    std::vector<std::wstring> after;
  };
  const std::wstring lvdi(text::ConvertChinese(L"绿地", 3).GetString());
  // Both characters must be convertible as Big5 codes, or the text would be counted as foreign
  // instead of being offered for rewriting.
  ASSERT_NE(lvdi, L"绿地");
  // 规划区 is counted as foreign because of 区, and 绿地 is the one text to rewrite, hence a count of 1
  // in each message. Road 12 has no two-byte character: it passes the source check but does not
  // change, so it enters neither count.
  for (const Case& c : std::initializer_list<Case>{
           {"declined", {L"规划区", L"绿地"}, {L"3", L"N"}, true,
            L"\n1个文字不是BIG5内码，不改。\n改写1个文字的内码，是否继续?[是(Y)/否(N)]<N>:",
            {L"规划区", L"绿地"}},
           {"accepted", {L"规划区", L"绿地"}, {L"3", L"Y"}, true,
            L"\n1个文字不是BIG5内码，不改。\n改写1个文字的内码，是否继续?[是(Y)/否(N)]<N>:",
            {L"规划区", lvdi}},
           {"nothing to rewrite", {L"规划区", L"Road 12"}, {L"3"}, true,
            L"\n1个文字不是BIG5内码，不改。\n没有文字需改写内码。", {L"规划区", L"Road 12"}},
           {"out of range", {L"绿地"}, {L"7"}, false,
            L"\n7不是可选项: 只能选0、1、2或3", {L"绿地"}},
       }) {
    TestDrawing fresh;
    std::vector<AcDbObjectId> ids;
    for (const std::wstring& string : c.texts)
      ids.push_back(add(new AcDbText(AcGePoint3d(), string.c_str(), AcDbObjectId(), 2.5, 0), false));
    ScriptedAnswers answers(c.answers);
    CapturedOutput out;
    EXPECT_EQ(texttest::runAsCommand(L"Fan2Jian", &text::Fan2Jian), c.ran) << c.what;
    // The messages are sought as one run of text, so the count of foreign texts must come directly
    // before the question or the closing message.
    EXPECT_NE(out.text().find(c.said), std::wstring::npos) << c.what << wideToUtf8(out.text());
    std::vector<std::wstring> after;
    for (AcDbObjectId id : ids) after.push_back(stringOf(id));
    // The ids were stored in the order of the case's texts, so the two lists compare entry by
    // entry.
    EXPECT_EQ(after, c.after) << c.what;
  }
}

}  // namespace
