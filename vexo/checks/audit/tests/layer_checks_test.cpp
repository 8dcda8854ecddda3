// Standard layers, their colours and texts on text layers.
#include "vexo/checks/audit/layer_checks.h"

#include "host/db/mtext.h"
#include "host/db/symbolrecords.h"
#include "vexo/checks/audit/finding_lists.h"
#include "vexo/checks/audit/tests/audit_fixture.h"

namespace {

using audittest::Audit;
using audittest::layerOf;
using Lines = std::vector<std::wstring>;

// The names are joined by position: 、 between the earlier ones, 和 before the last, and a closing
// 。. An empty list gives an empty string without even the 。, so a caller can append the result
// unchecked.
TEST(FindingLists, NamesJoinedByTheirPlaceInTheList) {
  struct Case {
    std::vector<CString> names;
    const wchar_t* list;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"A"}, L"\"A\"。"},
           {{L"A", L"B"}, L"\"A\"和\"B\"。"},
           {{L"A", L"B", L"C"}, L"\"A\"、\"B\"和\"C\"。"},
           {{}, L""},
       })
    EXPECT_EQ(vexo::AuditNameList(c.names), c.list);
  // The text list differs from the name list: it puts 、 between all entries and adds no closing 。.
  EXPECT_EQ(vexo::AuditTextList({L"a", L"b", L"c"}), L"\"a\"、\"b\"、\"c\"");
}

TEST_F(Audit, ANewDrawingHasOnlyStandardLayers) {
  ensureLayer(L"Defpoints");
  EXPECT_EQ(run(vexo::CheckLayer), Lines{L"图层：符合要求。"});
  EXPECT_EQ(run(vexo::CheckLayerColor), Lines{L"颜色：图层颜色符合要求。"});
}

// The exemption looks at how a name ends: 图-边框 passes, while -边框外 holds the same part but goes on
// after it and is listed. The total of 6 is the five layers made here plus the one the drawing
// starts with.
TEST_F(Audit, ExemptAndStandardNamesAreNotListed) {
  for (const wchar_t* name : {L"定义点", L"图-边框", L"-边框外", L"STD-dl-zx", L"甲"})
    ensureLayer(name);
  EXPECT_EQ(run(vexo::CheckLayer),
            Lines{L"图层：总计6个图层，不符合标准的图层有2个，分别是：\"-边框外\"和\"甲\"。"});
}

TEST_F(Audit, ColoursAreJudgedAgainstTheFirstRowOfAName) {
  // A second row of the same layer name with another colour is never the one judged.
  ArchiveBytes bytes;
  // Both rows A and B name 甲, with colours 1 and 7. The layer gets 7 below, so it would pass if
  // the later row won or if any row were enough; being listed shows that row A decides.
  bytes.int32(3)
      .row(L"A", L"甲", L"CONTINUOUS", 1)
      .row(L"B", L"甲", L"CONTINUOUS", 7)
      .row(L"C", L"乙", L"CONTINUOUS", 3);
  dist.write(L"data/Code2011/layerParm.dat", bytes.bytes());
  // The reset must follow the write, so that the next lookup works from these rows and not from a
  // table read earlier.
  plandb::resetLayerTable();
  M_MakeLayer(L"甲", 7, false);      // the second row's colour, not the first's
  M_MakeLayer(L"乙", 3, false);      // right
  M_MakeLayer(L"非标准", 5, false);  // not standard: never judged
  EXPECT_EQ(run(vexo::CheckLayerColor),
            Lines{L"颜色：颜色不符合要求的图层有1个，分别是：\"甲\"。"});
}

TEST_F(Audit, TableColoursAsIndexesOrPackedColours) {
  // The shipped table writes its colours packed: 0xC3000001 is index 1, 0xC2FF0000 true red.
  ArchiveBytes bytes;
  bytes.int32(3)
      .row(L"A", L"甲", L"CONTINUOUS", 0xC3000001)
      .row(L"B", L"乙", L"CONTINUOUS", 0xC2FF0000)
      .row(L"C", L"丙", L"CONTINUOUS", 5);
  dist.write(L"data/Code2011/layerParm.dat", bytes.bytes());
  plandb::resetLayerTable();
  // All three layers get index 1. 甲 matches because its packed value unpacks to index 1, 乙 fails
  // although index 1 is also shown as red, since a true colour is not an index, and 丙 fails as 1
  // against 5.
  for (const wchar_t* name : {L"甲", L"乙", L"丙"}) M_MakeLayer(name, 1, false);
  EXPECT_EQ(run(vexo::CheckLayerColor),
            Lines{L"颜色：颜色不符合要求的图层有2个，分别是：\"乙\"和\"丙\"。"});
}

// Names are compared without regard to case, but the list shows a layer as the drawing spells it,
// here in lower case.
TEST_F(Audit, ANameInAnotherCaseIsStandardAndItsColourJudged) {
  M_MakeLayer(L"STD-DL-ZX", 1, false);
  M_MakeLayer(L"std-kz-zbf", 2, false);
  EXPECT_EQ(run(vexo::CheckLayer), Lines{L"图层：符合要求。"});
  EXPECT_EQ(run(vexo::CheckLayerColor),
            Lines{L"颜色：颜色不符合要求的图层有1个，分别是：\"std-kz-zbf\"。"});
}

TEST_F(Audit, WithoutTheLayerTableEveryLayerButTheExemptIsListed) {
  dist.write(L"data/Code2011/layerParm.dat", {});
  plandb::resetLayerTable();
  // The name is asked for after the table was emptied, so it is the key with a prefix, std-DL-ZX,
  // as the expected line shows. With no standard rows there is no colour to judge, and the colour
  // check reports conformity.
  M_MakeLayer(layerOf(L"DL-ZX").c_str(), 3, false);
  EXPECT_EQ(run(vexo::CheckLayer),
            Lines{L"图层：总计2个图层，不符合标准的图层有1个，分别是：\"std-DL-ZX\"。"});
  EXPECT_EQ(run(vexo::CheckLayerColor), Lines{L"颜色：图层颜色符合要求。"});
}

TEST_F(Audit, NoLayerLinesWhenTheLayerTableDoesNotOpen) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(drawing.db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  // The table stays open for write until the end of the test, which makes the checks' own attempt
  // to open it fail. They must then add no line at all, since a conforming line would claim
  // something that was not examined.
  Opened<AcDbLayerTable> held(table);
  EXPECT_EQ(run(vexo::CheckLayer), Lines{});
  EXPECT_EQ(run(vexo::CheckLayerColor), Lines{});
}

TEST_F(Audit, TextsOnOtherLayersAreListedWithBlanksAndMultiLineTexts) {
  text(L"图例", layerOf(L"TX-TUL"));
  // Layer 0 is accepted for texts, so this one is missing from the expected count of 2.
  text(L"零层", L"0");
  text(L"   ", L"杂项");  // only blanks: not counted
  text(L"a b", L"杂项");
  auto* multi = new AcDbMText;
  // The paragraph code \P comes out as a line break in the listed text.
  multi->setContents(L"第一行\\P第二行");
  add(multi, L"杂项");
  EXPECT_EQ(run(vexo::CheckText),
            Lines{L"文字：图层不符合要求的文字共计有2个，分别是\"a b\"、\"第一行\n第二行\"。"});
}

TEST_F(Audit, TheTextScanStopsAtTheHundredAndFirstAndTheListIsCut) {
  for (int i = 0; i < 150; ++i) text(L"0123456789", L"杂项");
  const Lines found = run(vexo::CheckText);
  ASSERT_EQ(found.size(), 1u);
  const std::wstring head = L"文字：图层不符合要求的文字共计有101个，分别是";
  ASSERT_EQ(found[0].substr(0, head.size()), head);
  // Each entry takes 13 characters: ten digits, two quotes and a separator. The 101 entries would
  // need about 1,312, so the list is cut at 1000 and three dots follow.
  EXPECT_EQ(found[0].size(), head.size() + 1000 + 3);
  EXPECT_EQ(found[0].substr(found[0].size() - 3), L"...");
}

TEST_F(Audit, NoOffendingTextGivesTheConformingLine) {
  text(L"说明", layerOf(L"TX-TXT"));
  EXPECT_EQ(run(vexo::CheckText), Lines{L"文字：文字图层符合要求。"});
}

}  // namespace
