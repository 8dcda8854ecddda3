// outalll: the balance form read from the data folder (or the drawing's block 指标用地平衡表) and
// exploded with the areas and shares of the code table's classes in its visible G_ attribute
// definitions, dragged into place by its top-left corner; a cancelled drag leaves nothing, and a
// command that finds nothing to draw fails and says why.
#include "rgix/indexes/statistics/balance_form.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

// Appends a line and the attribute definitions of the tags (a "~" before a tag: invisible).
void drawForm(AcDbBlockTableRecord* record, std::initializer_list<const wchar_t*> tags) {
  AcDbObjectId id;
  auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
  record->appendAcDbEntity(id, line);
  line->close();
  double x = 0;
  for (const wchar_t* tag : tags) {
    const bool invisible = tag[0] == L'~';
    auto* definition =
        new AcDbAttributeDefinition({x += 2, 1, 0}, L"", tag + (invisible ? 1 : 0), L"");
    definition->setInvisible(invisible);
    record->appendAcDbEntity(id, definition);
    definition->close();
  }
}

// What the model space shows: the tags of attribute definitions and the lines' start points.
struct Shown {
  std::vector<CString> tags;
  std::vector<AcGePoint3d> lineStarts;
};

Shown shownIn(AcDbDatabase& db) {
  Shown shown;
  forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
    if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
      std::unique_ptr<wchar_t[]> tag(definition->tag());
      shown.tags.push_back(tag.get());
    } else if (auto* line = AcDbLine::cast(entity)) {
      shown.lineStarts.push_back(line->startPoint());
    }
  });
  return shown;
}

class BalanceForm : public IndexBlocks {
 protected:
  void saveForm(std::initializer_list<const wchar_t*> tags) {
    AcDbDatabase form(true, true);
    Opened<AcDbBlockTableRecord> space(form.modelSpaceId(), AcDb::kForWrite);
    drawForm(space.get(), tags);
    space.close();
    ASSERT_EQ(form.saveAs(joinPath(dist_.path(), L"data/Code2011/指标用地平衡表.dwg")), Acad::eOk);
  }
};

// A commercial B1 parcel of the 2011 codes counts in B, not in other land E; the shares are of
// the city construction land H11.
TEST_F(BalanceForm, TheFormFileShowsTheCodeTablesClassesInItsVisibleFields) {
  saveForm({L"G_MR", L"g_rz", L"G_RR", L"~G_MC", L"OTHER", L"G_MB", L"G_ME", L"G_MH11"});
  const CString r21 = addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"3000"}});
  const CString b1 = addBlock({{L"用地性质", L"B1"}, {L"用地面积", L"9500"}});
  ScriptedAnswers answers{r21.str(), b1.str(), L"", L"100,50"};
  EXPECT_TRUE(runAsCommand(&rgix::outalll));
  const Shown shown = shownIn(drawing_.db);
  EXPECT_EQ(shown.tags, (std::vector<CString>{L"0.30", L"100.00", L"24.00", L"0.95", L"0.00",
                                              L"1.25"}));
  ASSERT_EQ(shown.lineStarts.size(), 1u);
  EXPECT_EQ(shown.lineStarts[0], AcGePoint3d(100, 50, 0));
}

// Road and green areas count in the table's road and green codes; a code the table lacks counts
// in nothing above it and is named.
TEST_F(BalanceForm, RoadsAndGreensCountInTheirCodesAndAnUnknownCodeIsNamed) {
  saveForm({L"G_MS", L"G_MG", L"G_MZ", L"G_RR"});
  const CString r2 = addBlock({{L"用地性质", L"R2"}, {L"用地面积", L"6000"}, {L"道路面积", L"1000"},
                               {L"绿地面积", L"3000"}});
  const CString x9 = addBlock({{L"用地性质", L"X9"}, {L"用地面积", L"500"}});
  ScriptedAnswers answers{r2.str(), x9.str(), L"", L"0,0"};
  CapturedOutput out;
  EXPECT_TRUE(runAsCommand(&rgix::outalll));
  EXPECT_EQ(shownIn(drawing_.db).tags,
            (std::vector<CString>{L"0.10", L"0.30", L"1.00", L"60.00"}));
  EXPECT_NE(out.text().find(L"用地代号：X9"), std::wstring::npos) << wideToUtf8(out.text());
}

// Nothing to draw fails the command with the reason, before its placement is asked.
TEST_F(BalanceForm, WithoutIndexBlocksOrTheFormTheCommandFailsAndSaysWhy) {
  const CString r2 = addBlock({{L"用地性质", L"R2"}, {L"用地面积", L"6000"}});
  const CString other = addBlock({{L"用地性质", L"R2"}, {L"用地面积", L"6000"}}, L"0");
  auto failsSaying = [&](std::initializer_list<std::wstring> typed, const wchar_t* why) {
    SCOPED_TRACE(wideToUtf8(why));
    ScriptedAnswers answers(typed);
    CapturedOutput out;
    EXPECT_FALSE(runAsCommand(&rgix::outalll));
    EXPECT_NE(out.text().find(why), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_TRUE(shownIn(drawing_.db).lineStarts.empty());
  };
  failsSaying({other.str(), L""}, L"没有选择控制指标块");
  failsSaying({r2.str(), L"", L"0,0"}, L"指标用地平衡表.dwg");
}

// The form the build ships in every data folder: an area and a share field of each of its
// classes, every one visible, with the total (the root Z) among them; its top-left corner at its
// base point, as a drawn table is placed.
TEST(ShippedBalanceForm, EveryDataFolderHasItsClassesFieldsBelowItsBasePoint) {
  struct Case {
    const wchar_t* folder;
    std::vector<CString> classes;  // some of the folder's own
  };
  for (const Case& c : {Case{L"Code2011", {L"R", L"A", L"B", L"H11", L"Z"}},
                        Case{L"Code1990", {L"R", L"C", L"C2", L"G1", L"E", L"Z"}},
                        Case{L"Village", {L"R", L"C", L"H", L"Z"}}}) {
    const CString path = CString(PXA_SOURCE_DIR L"/dist/data/") + c.folder + L"/指标用地平衡表.dwg";
    SCOPED_TRACE(wideToUtf8(path.GetString()));
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(path.GetString()), Acad::eOk);
    std::vector<CString> areas, shares;
    double left = 1e9, top = -1e9;
    forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
      if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
        EXPECT_FALSE(definition->isInvisible());
        const CString tag = definition->tagConst();
        (tag.Left(3) == L"G_M" ? areas : shares).push_back(tag.Mid(3));
      } else if (auto* line = AcDbLine::cast(entity)) {
        for (const AcGePoint3d& end : {line->startPoint(), line->endPoint()}) {
          left = std::min(left, end.x);
          top = std::max(top, end.y);
        }
      }
    });
    EXPECT_EQ(areas, shares);
    for (const CString& code : c.classes)
      EXPECT_NE(std::find(areas.begin(), areas.end(), code), areas.end()) << wideToUtf8(code.GetString());
    EXPECT_DOUBLE_EQ(left, 0);
    EXPECT_DOUBLE_EQ(top, 0);
  }
}

}  // namespace
