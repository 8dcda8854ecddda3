// The land-area query: kinds, scales and rows of school.dat as the dialog lists them (letter case
// aside, the last of a doubled row), the dialog played, and schoolmj's square of the area.
#include <gtest/gtest.h>

#include <cmath>

#include "host/base/paths.h"
#include "host/db/polyline.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/facilities/facilities_commands.h"
#include "object/tools/facilities/land_area_query.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/school_list.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using object::SchoolRow;

// Each row is kind, scale, area, description. The order matters to the drawing tests: 小学 stands
// first, so it is the kind in force when a script chooses only a scale.
const std::vector<SchoolRow> kTwoScales = {{L"小学", L"12班", L"12000", L"每班45人"},
                                           {L"小学", L"18班", L"16000", L"每班45人"},
                                           {L"幼托", L"6班", L"2700", L""}};

// Turns the texts into std::wstring so that a whole list compares with a written-out one letter
// for letter, case included.
std::vector<std::wstring> asStrings(const std::vector<CString>& texts) {
  std::vector<std::wstring> strings;
  for (const CString& text : texts) strings.push_back(text.GetString());
  return strings;
}

TEST(LandAreaQuery, KindsOnceScalesOfAKindAndTheLastRowOfAKindAndScale) {
  // One kind in three spellings, with scale 12 doubled. The kinds keep only the first spelling,
  // "School"; the scales are listed unmerged as 12, 18, 12; and the lookup of SCHOOL and 12 passes
  // over the row with 100 and returns the later one with 300.
  const std::vector<SchoolRow> doubled = {{L"School", L"12", L"100", L"first"},
                                          {L"SCHOOL", L"18", L"200", L""},
                                          {L"school", L"12", L"300", L"second"}};
  const struct {
    const char* what;
    const std::vector<SchoolRow>& rows;
    const wchar_t* kind;
    const wchar_t* scale;
    std::vector<std::wstring> kinds, scales;
    const wchar_t* area;  // null: no row
  } cases[] = {
      {"two scales of one kind", kTwoScales, L"小学", L"18班", {L"小学", L"幼托"},
       {L"12班", L"18班"}, L"16000"},
      {"letter case aside, the later of a doubled row", doubled, L"SCHOOL", L"12", {L"School"},
       {L"12", L"18", L"12"}, L"300"},
      {"a scale the kind lacks", kTwoScales, L"幼托", L"12班", {L"小学", L"幼托"}, {L"6班"},
       nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(asStrings(object::facilityKinds(c.rows)), c.kinds) << c.what;
    EXPECT_EQ(asStrings(object::facilityScales(c.rows, c.kind)), c.scales) << c.what;
    const SchoolRow* row = object::facilityRow(c.rows, c.kind, c.scale);
    // Both are null or both are set. Past this line a found row has an expected area, so the
    // comparison below never meets a null text.
    ASSERT_EQ(row != nullptr, c.area != nullptr) << c.what;
    if (row) {
      EXPECT_EQ((*row)[2], c.area) << c.what;
    }
  }
}

TEST(LandAreaQuery, TheAreaIsTheLeadingNumberAndTheDescriptionItsFourLines) {
  EXPECT_EQ(object::facilityArea({L"", L"", L"16000", L""}), 16000);
  // A text that starts with no digit counts as 0, the same value that makes schoolmj report a zero
  // area.
  EXPECT_EQ(object::facilityArea({L"", L"", L"约两千", L""}), 0);
  EXPECT_EQ(object::facilityDescription(L"小学", L"18班", 16000, L"每班45人"),
            L"名称:  小学\r\n规模:  18班\r\n面积:  16000.00(平方米)\r\n说明:  每班45人");
}

class SchoolSquare : public editingtest::Editing {
 protected:
  // Only the folder is made here, not school.dat, so a test that has not yet called install runs
  // the command without the file.
  SchoolSquare() {
    plandb::resetProcessState();
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
  }
  void install(const std::vector<BYTE>& bytes) const {
    dist.write(L"data/Code2011/school.dat", {bytes.begin(), bytes.end()});
  }
  // schoolmj with the dialog's actions and the answers after it; the command line's output.
  std::wstring schoolmj(std::initializer_list<const wchar_t*> dialog,
                        const std::vector<std::wstring>& answers) {
    // The dialog's actions are laid down before the command runs, because the dialog opens inside
    // run.
    play(dialog);
    const std::wstring said = run(&object::schoolmj, answers);
    // A dialog that closes early, or never opens, leaves actions unanswered and fails here instead
    // of passing unnoticed.
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
    // Cleared so that the next call in the same test counts its own actions from zero.
    actions = {};
    return said;
  }
  // The vertices of each polyline of the drawing.
  static std::vector<std::vector<AcGePoint2d>> squares() {
    std::vector<std::vector<AcGePoint2d>> found;
    for (AcDbObjectId id : allEntities()) {
      Opened<AcDbPolyline> square(id, AcDb::kForRead);
      // An entity that does not open as a polyline is skipped, so other objects in the drawing do
      // not count as squares.
      if (!square) continue;
      std::vector<AcGePoint2d>& vertices = found.emplace_back();
      for (unsigned i = 0; i < square->numVerts(); ++i) {
        AcGePoint2d p;
        square->getPointAt(i, p);
        vertices.push_back(p);
      }
    }
    return found;
  }
  TestDist dist;
};

TEST_F(SchoolSquare, TheChosenScalesAreaDrawsASquareClosedByItsFifthVertex) {
  install(plandb::schoolListBytes(kTwoScales));
  // The first script leaves the kind at 小学 and picks 18班, giving a side of sqrt(16000), about
  // 126.49. The second picks only the kind 幼托, whose single scale 6班 is then in force, giving
  // sqrt(2700), about 51.96.
  const struct {
    std::initializer_list<const wchar_t*> dialog;
    double side;
    const wchar_t* said;
  } cases[] = {
      {{L"choose 147 18班", L"click ok"}, std::sqrt(16000.0), L"\n最小用地面积:16000.00平方米。"},
      {{L"choose 142 幼托", L"click ok"}, std::sqrt(2700.0), L"\n最小用地面积:2700.00平方米。"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(schoolmj(c.dialog, {L"100,50"}).find(c.said), std::wstring::npos);
    // The drawing is not emptied between the cases, so the second run leaves two squares and the
    // newest is the last.
    const std::vector<AcGePoint2d> vertices = squares().back();
    const double a = c.side;
    // The answered point is the lower left corner. The corners run counterclockwise, and the fifth
    // vertex repeats the first to close the outline.
    const std::vector<AcGePoint2d> expected = {
        {100, 50}, {100 + a, 50}, {100 + a, 50 + a}, {100, 50 + a}, {100, 50}};
    ASSERT_EQ(vertices.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_TRUE(vertices[i].isEqualTo(expected[i], AcGeTol(1e-6, 1e-6)));
  }
}

TEST_F(SchoolSquare, FourHundredIsTwentyBySideAndACancelledDragLeavesNoSquare) {
  install(plandb::schoolListBytes({{L"公厕", L"一类", L"400", L""}}));
  schoolmj({L"click ok"}, {L"0,0"});
  ASSERT_EQ(squares().size(), 1u);
  const std::vector<AcGePoint2d> vertices = squares()[0];
  ASSERT_EQ(vertices.size(), 5u);
  // The corner opposite 0,0: an area of 400 gives a side of 20.
  EXPECT_TRUE(vertices[2].isEqualTo({20, 20}));
  EXPECT_TRUE(vertices[4].isEqualTo(vertices[0]));
  // The area is told even when the point is then cancelled.
  EXPECT_NE(schoolmj({L"click ok"}, {L"*cancel*"}).find(L"\n最小用地面积:400.00平方米。"),
            std::wstring::npos);
  // The one square left is that of the first run.
  EXPECT_EQ(squares().size(), 1u) << "the cancelled drag's square erased";
}

TEST_F(SchoolSquare, NoFileANonNumberOrCancelDrawsNothing) {
  // This run has to come before the first install, since the file stays in place for the rest of
  // the test. No answers are supplied: the command ends before it asks for a point.
  EXPECT_EQ(schoolmj({L"click ok"}, {}), L"\n用地面积为零!");
  install(plandb::schoolListBytes({{L"公厕", L"一类", L"约四百", L""}}));
  EXPECT_EQ(schoolmj({L"click ok"}, {}), L"\n用地面积为零!");
  install(plandb::schoolListBytes(kTwoScales));
  EXPECT_EQ(schoolmj({L"click cancel"}, {}), L"");
  // One check at the end covers all three runs, as they share the drawing.
  EXPECT_TRUE(squares().empty());
}

TEST_F(SchoolSquare, AFileCutShortKeepsItsWholeRowsAndIsToldOnce) {
  ArchiveBytes bytes;
  // The count promises three rows, but the bytes hold one whole row of four texts and only the
  // kind of a second. 小学 with 12000 survives and is the dialog's first choice; 中学 is dropped.
  bytes.int32(3).text(L"小学").text(L"12班").text(L"12000").text(L"每班45人").text(L"中学");
  install({bytes.bytes().begin(), bytes.bytes().end()});
  const std::wstring said = schoolmj({L"click ok"}, {L"0,0"});
  EXPECT_NE(said.find(L"\n最小用地面积:12000.00平方米。"), std::wstring::npos) << wideToUtf8(said);
  // The text stops just before the byte's number, so the test does not depend on the exact
  // position.
  const std::wstring reason = L"data/Code2011/school.dat: 文件在第 ";
  const size_t told = said.find(reason);
  ASSERT_NE(told, std::wstring::npos) << wideToUtf8(said);
  // Told once: the reason names the byte, and no second reason follows.
  const size_t broke = said.find(L"字节处损坏", told);
  ASSERT_NE(broke, std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(said.find(L"字节处损坏", broke + 1), std::wstring::npos) << wideToUtf8(said);
}

}  // namespace
