// The styled-line dialog and MakePxaLine: the sample table against its published form, the
// dialog's defaults and texts, the six operations, the picker, and the dialog's life.
#include <gtest/gtest.h>

#include <sstream>

#include "building/drafting/tests/drafting_fixture.h"
#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/drafting/dialogs/pxa_line_sel.h"
#include "building/drafting/drafting_commands.h"
#include "building/drafting/styled_line_style.h"
#include "building/module_load.h"
#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/spline.h"
#include "host/db/text.h"
#include "host/gi/picture_file.h"
#include "host/base/paths.h"
#include "plandb/helpers/registry_folders.h"
#include <filesystem>
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace buildingtest;
using building::CMkPxaline;
using building::StyledLineStyle;

// The sample table as published: 序号, 线类型, 长段, 间隔, 短段, 箭头类型, 填充颜色, 箭头显示.
constexpr const char* kPublishedSamples = R"(
| 0 | 0 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 1 |
| 1 | 0 | 2 | 0 | 2 | 2 | 255,255,0 | 2 |
| 2 | 0 | 1 | 1 | 1 | 3 | 0,255,0 | 3 |
| 3 | 0 | 0.5 | 0.5 | 0.5 | 4 | 0,0,255 | 3 |
| 4 | 0 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 5 | 0 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 6 | 0 | 2 | 0.5 | 0.5 | 1 | 255,255,0 | 0 |
| 7 | 1 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 8 | 1 | 2 | 0 | 2 | 2 | 255,255,0 | 1 |
| 9 | 1 | 0.5 | 0.5 | 0.5 | 3 | 255,255,0 | 2 |
| 10 | 1 | 1 | 0.25 | 1 | 4 | 255,255,0 | 3 |
| 11 | 1 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 12 | 1 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 13 | 1 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 14 | 2 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 15 | 2 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 16 | 2 | 0.5 | 0.5 | 0.5 | 3 | 0,255,0 | 1 |
| 17 | 2 | 1 | 0.25 | 1 | 4 | 0,0,255 | 2 |
| 18 | 2 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 19 | 2 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 20 | 2 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 21 | 3 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 22 | 3 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 23 | 3 | 1 | 1 | 1 | 3 | 0,255,0 | 3 |
| 24 | 3 | 0.5 | 0.5 | 0.5 | 4 | 0,0,255 | 1 |
| 25 | 3 | 1 | 0.25 | 1 | 5 | 255,0,255 | 2 |
| 26 | 3 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 27 | 3 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 28 | 4 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 29 | 4 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 30 | 4 | 0.5 | 0.5 | 0.5 | 3 | 0,255,0 | 3 |
| 31 | 4 | 1 | 0.25 | 1 | 4 | 0,0,255 | 3 |
| 32 | 4 | 1 | 0.25 | 1 | 5 | 255,0,255 | 1 |
| 33 | 4 | 2 | 0.25 | 1 | 6 | 0,255,255 | 2 |
| 34 | 4 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 35 | 5 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 2 |
| 36 | 5 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 37 | 5 | 0.5 | 0.5 | 0.5 | 3 | 0,255,0 | 3 |
| 38 | 5 | 1 | 0.25 | 1 | 4 | 0,0,255 | 3 |
| 39 | 5 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 40 | 5 | 2 | 0.25 | 1 | 6 | 0,255,255 | 1 |
| 41 | 5 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 42 | 6 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 1 |
| 43 | 6 | 2 | 0 | 2 | 2 | 255,255,0 | 2 |
| 44 | 6 | 1 | 1 | 1 | 3 | 0,255,0 | 3 |
| 45 | 6 | 0.5 | 0.5 | 0.5 | 4 | 0,0,255 | 3 |
| 46 | 6 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 47 | 6 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 48 | 6 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 49 | 7 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 50 | 7 | 2 | 0 | 2 | 2 | 255,255,0 | 1 |
| 51 | 7 | 0.5 | 0.5 | 0.5 | 3 | 0,255,0 | 2 |
| 52 | 7 | 1 | 0.25 | 1 | 4 | 0,0,255 | 3 |
| 53 | 7 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 54 | 7 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 55 | 7 | 2 | 0.25 | 1 | 6 | 0,255,255 | 0 |
| 56 | 8 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 57 | 8 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 58 | 8 | 0.5 | 0.5 | 0.5 | 3 | 0,255,0 | 1 |
| 59 | 8 | 1 | 0.25 | 1 | 4 | 0,0,255 | 2 |
| 60 | 8 | 1 | 0.25 | 1 | 5 | 255,0,255 | 3 |
| 61 | 8 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
| 62 | 8 | 2 | 0.5 | 2 | 5 | 255,255,0 | 0 |
| 63 | 9 | 1 | 0.5 | 0.25 | 1 | 255,0,0 | 3 |
| 64 | 9 | 2 | 0 | 2 | 2 | 255,255,0 | 3 |
| 65 | 9 | 1 | 1 | 1 | 3 | 0,255,0 | 3 |
| 66 | 9 | 0.5 | 0.5 | 0.5 | 4 | 0,0,255 | 1 |
| 67 | 9 | 1 | 0.25 | 1 | 5 | 255,0,255 | 2 |
| 68 | 9 | 2 | 0.25 | 1 | 6 | 0,255,255 | 3 |
)";

// Walks the table beside a counter k, so a missing, repeated or swapped row fails at its number;
// the final check of k against kSampleCount catches a table cut short. Columns the table leaves
// out are held to one value for every sample.
TEST(StyledLineSamples, EveryRowIsThePublishedOneWithTheSharedColumns) {
  std::istringstream rows(kPublishedSamples);
  std::string line;
  int k = 0;
  while (std::getline(rows, line)) {
    // The raw string starts with a line break, so the first line read is empty.
    if (line.empty()) continue;
    int number, type, arrow, red, green, blue, shown;
    double d1, d2, d3;
    // sscanf returns the number of fields converted; fewer than ten would leave some of the
    // variables unset.
    ASSERT_EQ(std::sscanf(line.c_str(), "| %d | %d | %lf | %lf | %lf | %d | %d,%d,%d | %d |", &number,
                          &type, &d1, &d2, &d3, &arrow, &red, &green, &blue, &shown),
              10)
        << line;
    ASSERT_EQ(number, k);
    // The 42 is arbitrary: it must come back as the width, which no sample supplies.
    const StyledLineStyle s = building::sampleStyle(k, 42);
    EXPECT_EQ(s.type, type) << k;
    EXPECT_EQ(s.d1, d1) << k;
    EXPECT_EQ(s.d2, d2) << k;
    EXPECT_EQ(s.d3, d3) << k;
    EXPECT_EQ(s.arwflg, arrow) << k;
    EXPECT_EQ(s.fillcolr, building::trueColour(red, green, blue)) << k;
    EXPECT_EQ(s.arwtwoflg, shown) << k;
    EXPECT_EQ(s.lnwid, 0.05);
    EXPECT_EQ(s.sdwlen, 0.2);
    EXPECT_EQ(s.shdwcolor, 0xC5000000u);
    // With flags of 0 or 1, a sum of 3 means all three are set.
    EXPECT_EQ(s.fillflg + s.sdwflg + s.lnflg, 3);
    EXPECT_EQ(s.width, 42) << "the band width is the caller's";
    ++k;
  }
  EXPECT_EQ(k, building::kSampleCount);
  // Red, green and blue fill the low three bytes under a leading 0xC2: 255, 255, 0 gives FF, FF,
  // 00.
  EXPECT_EQ(building::trueColour(255, 255, 0), 0xC2FFFF00u);
  // Samples run down the columns, seven to each: 8 gives column 8 / 7 = 1 and row 8 % 7 = 1, while
  // 68 gives column 9 and row 5.
  EXPECT_EQ(std::make_pair(building::sampleColumn(8), building::sampleRow(8)), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(building::sampleColumn(68), building::sampleRow(68)), std::make_pair(9, 5));
}

// The sheet the build draws: 10 x 7 cells, a sample in each but the last.
TEST(StyledLineSamples, TheBuiltSheetHoldsASampleInEachCellButTheLast) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const std::wstring path = std::wstring(PXA_SOURCE_DIR L"/dist/data/") + folder + L"/pxaline.gif";
    AcGiPicture sheet;
    ASSERT_TRUE(acgiReadPicture(path.c_str(), sheet)) << wideToUtf8(path);
    // The sheet must divide evenly, or the integer cell sizes below would drift off the real cell
    // borders.
    ASSERT_EQ(sheet.width % 10, 0u);
    ASSERT_EQ(sheet.height % 7, 0u);
    const std::uint32_t cellWidth = sheet.width / 10, cellHeight = sheet.height / 7;
    // The top left pixel stands for the background, so a sample drawn over that corner would upset
    // every count.
    const std::uint32_t background = sheet.pixels[0];
    const auto inked = [&](int column, int row) {
      int count = 0;
      for (std::uint32_t y = row * cellHeight; y < (row + 1) * cellHeight; ++y)
        for (std::uint32_t x = column * cellWidth; x < (column + 1) * cellWidth; ++x)
          count += sheet.pixels[y * sheet.width + x] != background;
      return count;
    };
    for (int k = 0; k < building::kSampleCount; ++k)
      EXPECT_GT(inked(building::sampleColumn(k), building::sampleRow(k)), 0) << k;
    // Column 9, row 6 would be number 9 * 7 + 6 = 69, one past the last sample.
    EXPECT_EQ(inked(9, 6), 0);
  }
}

// A show box gives 0 for its hiding text and 1 for the other texts tried. A number box yields its
// leading digits: 12abc gives 12, a text starting with a letter or a minus sign gives 0, and a
// value too large stops at 0x7fffffff.
TEST(StyledLineTexts, ShowBoxesAndNumberBoxesTurnIntoIntegers) {
  EXPECT_EQ(building::showFlag(L"空心", building::kFillChoices), 0);
  EXPECT_EQ(building::showFlag(L"实心", building::kFillChoices), 1);
  EXPECT_EQ(building::showFlag(L"空", building::kFillChoices), 1) << "any other text is shown";
  EXPECT_EQ(building::showFlag(L"隐藏", building::kShowChoices), 0);
  struct Case {
    const wchar_t* text;
    int value;
  };
  for (const Case& c : {Case{L"5", 5}, Case{L"12abc", 12}, Case{L"x3", 0}, Case{L"-2", 0},
                        Case{L"", 0}, Case{L"99999999999", 0x7fffffff}})
    EXPECT_EQ(building::leadingInteger(c.text), c.value) << CString(c.text);
}

// Drives the dialog and the command it posts as a user would: press plays control actions, checks
// that MakePxaLine was sent, then runs it against scripted answers. The other helpers read
// controls and styles back.
class StyledLines : public DraftingTest {
 protected:
  // The dialog outlives the function that opened it, so it is closed here even when an assertion
  // ends a test early.
  ~StyledLines() override { building::M_DestroyMkPxalineDlg(); }

  CMkPxaline& open() {
    building::mkpxaline();
    EXPECT_NE(building::styledLineDialog(), nullptr);
    return *building::styledLineDialog();
  }
  // Plays the dialog's actions; when the last one sent MakePxaLine, runs it with the answers.
  void press(std::initializer_list<const wchar_t*> actions,
             std::initializer_list<std::wstring> answers) {
    // Lines posted before this call are dropped, so what is found later comes from these actions.
    pxaTakePostedLines();
    for (const wchar_t* action : actions)
      ASSERT_TRUE(runner.play(*building::styledLineDialog(), action)) << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_FALSE(posted.empty()) << transcript();
    // The two escape characters cancel a running command before the name is entered.
    EXPECT_EQ(posted.back(), L"\x1b\x1bMakePxaLine");
    ScriptedAnswers script(answers);
    building::MakePxaLine();
    // An answer left over means the command asked fewer questions than the test expects.
    EXPECT_EQ(script.remaining(), 0u);
  }
  CString shown(int id) {
    CString text;
    building::styledLineDialog()->GetDlgItemText(id, text);
    return text;
  }
  // Each control shows its text.
  void expectShown(std::initializer_list<std::pair<int, const wchar_t*>> texts) {
    for (const auto& [id, text] : texts) EXPECT_EQ(shown(id), text) << id;
  }
  // An entity that doesn't open fails the test but still yields a default style, so the caller can
  // go on.
  StyledLineStyle styleOf(AcDbObjectId id) {
    StyledLineStyle style;
    Opened<AcdbPxaLine> line(id, AcDb::kForRead);
    EXPECT_TRUE(line);
    if (line) style.readFrom(*line.get());
    return style;
  }
  // Takes a new entity, appends it and closes it before the id is returned, so that commands can
  // open it for write.
  AcDbObjectId add(AcDbEntity* entity) {
    entity->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
};

TEST_F(StyledLines, TheDialogStartsFromItsDefaultsAndTheDrawingScale) {
  struct Case {
    const wchar_t* scale;
    const wchar_t* width;
  };
  // The band width follows the scale: 15 at 1:1000, half of that at 1:500. The scale is stored
  // before the dialog opens, and the dialog is destroyed after each case so the next one is built
  // afresh.
  for (const Case& c : {Case{L"1:1000", L"15"}, Case{L"1:500", L"7.5"}}) {
    M_SetXrecord(L"图纸比例", c.scale);
    open();
    expectShown({{CMkPxaline::kWidth, c.width},
                 {CMkPxaline::kFill, L"实心"},
                 {CMkPxaline::kArrowStyle, L"2"},
                 {CMkPxaline::kShadow, L"显示"},
                 {CMkPxaline::kType, L"0"},
                 {CMkPxaline::kArrowsShown, L"3"},
                 {CMkPxaline::kLong, L"0.5"},
                 {CMkPxaline::kLineWidth, L"0.05"}});
    const StyledLineStyle s = building::styledLineDialog()->style();
    EXPECT_EQ(s.fillcolr, building::trueColour(0, 255, 0));
    EXPECT_EQ(s.shdwcolor, building::trueColour(255, 255, 255));
    building::M_DestroyMkPxalineDlg();
  }
}

TEST_F(StyledLines, DrawingMakesOpenLinesWithTheArrowStyleAndClosedOnesWithNone) {
  open();
  // Three points and an empty answer give the open line, three more and C give the closed one, and
  // the last empty answer ends the command.
  press({L"set 1027 空", L"click 1038"},
        {L"0,0", L"10,0", L"20,5", L"", L"0,20", L"10,20", L"10,30", L"C", L""});
  const std::vector<AcDbObjectId> lines = all<AcdbPxaLine>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(styleOf(lines[0]).arwflg, 2);
  EXPECT_EQ(styleOf(lines[0]).fillflg, 1) << "a typed text other than 空心 is shown";
  // C closed the second line, which puts its arrow style at 0 while the dialog still says 2.
  EXPECT_EQ(styleOf(lines[1]).arwflg, 0);
  EXPECT_EQ(Opened<AcDbEntity>(lines[0], AcDb::kForRead)->layerName(),
            std::wstring(M_GetLayerText(L"XG-JGZ", 0).GetString()));
  // Whatever curve was drawn on the way to the styled lines must be gone.
  EXPECT_TRUE(all<AcDbSpline>().empty());
  EXPECT_TRUE(all<AcDbPolyline>().empty());
}

TEST_F(StyledLines, CurvesOfEveryKindBecomeStyledLinesButTextsAndHatchesAreNotSelected) {
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  // The arc runs from 0 to 2 radians, so its ends lie apart and it keeps its arrow style.
  add(new AcDbArc(AcGePoint3d(0, 20, 0), 5, 0, 2));
  add(new AcDbCircle(AcGePoint3d(30, 20, 0), AcGeVector3d::kZAxis, 5));
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 40, 0), AcGePoint3d(5, 45, 0), AcGePoint3d(10, 40, 0)})
    fit.append(p);
  add(new AcDbSpline(fit));
  add(new AcDbEllipse(AcGePoint3d(60, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(10, 0, 0), 0.5));
  addPolyline(rectangle(80, 0, 90, 10), zeros(5), false);
  addPolyline(rectangle(100, 0, 110, 10), zeros(5), true);
  // The text and the hatch are offered to the same selection and must survive it: nine entities,
  // seven styled lines.
  const AcDbObjectId text = add(new AcDbText(AcGePoint3d(0, 60, 0), L"说明", AcDbObjectId::kNull, 2.5, 0));
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  const AcGePoint2dArray square = rectangle(0, 70, 10, 80);
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, zeros(5));
  const AcDbObjectId fill = add(hatch);
  open();
  press({L"set 1026 4", L"click 1031"}, {L"all", L""});
  const std::vector<AcDbObjectId> lines = all<AcdbPxaLine>();
  ASSERT_EQ(lines.size(), 7u);
  // In drawing order these are line, arc, circle, spline, ellipse and the two rectangles. The
  // style 4 set in the dialog stays on the three open curves alone.
  std::vector<int> arrows;
  for (AcDbObjectId id : lines) arrows.push_back(styleOf(id).arwflg);
  // Circle, ellipse and both rectangles end where they start.
  EXPECT_EQ(arrows, (std::vector<int>{4, 4, 0, 4, 0, 0, 0}));
  EXPECT_TRUE(Opened<AcDbText>(text, AcDb::kForRead));
  EXPECT_TRUE(Opened<AcDbHatch>(fill, AcDb::kForRead));
}

TEST_F(StyledLines, RestyleKeepsTheArrowStyleOfAClosedLineAndReadBackShowsTheStyle) {
  addPolyline(rectangle(0, 0, 10, 10), zeros(5), true);
  open();
  press({L"click 1031"}, {L"all", L""});
  // Making the line put its arrow style at 0, since the rectangle is closed; restyling applies the
  // dialog's 5 without testing for closure, so the 5 stays.
  press({L"set 1026 5", L"choose 1022 7", L"set 1021 3", L"click 1032"}, {L"all", L""});
  const AcDbObjectId line = all<AcdbPxaLine>()[0];
  EXPECT_EQ(styleOf(line).arwflg, 5);
  EXPECT_EQ(styleOf(line).type, 7);
  EXPECT_EQ(styleOf(line).d1, 3);

  // The controls are first given values the line doesn't have, so matching texts afterwards can
  // only come from reading the picked line.
  press({L"set 1026 1", L"set 1021 9", L"set 1027 空心", L"click 1033"}, {handleOf(line)});
  expectShown({{CMkPxaline::kArrowStyle, L"5"},
               {CMkPxaline::kLong, L"3"},
               {CMkPxaline::kFill, L"实心"},
               {CMkPxaline::kType, L"7"}});
}

TEST_F(StyledLines, TheBandWidthIsAskedAndARefusedOneLeavesIt) {
  open();
  CapturedOutput out;
  // Zero is refused: the message appears and the box stays at 15, the width offered in the prompt.
  press({L"click 1037"}, {L"0"});
  EXPECT_NE(out.text().find(L"\n输入实体宽度<15.00>:"), std::wstring::npos) << out.text();
  EXPECT_NE(out.text().find(L"\n数值须大于零!"), std::wstring::npos);
  EXPECT_EQ(shown(CMkPxaline::kWidth), L"15");
  press({L"click 1037"}, {L"22.5"});
  EXPECT_EQ(shown(CMkPxaline::kWidth), L"22.5");
}

TEST_F(StyledLines, BackToPolylinesOnTheLinesLayer) {
  addPolyline(rectangle(0, 0, 10, 10), zeros(5), false);
  open();
  press({L"click 1031"}, {L"all", L""});
  ASSERT_EQ(all<AcdbPxaLine>().size(), 1u);
  // The source polyline went when the styled line was made, so the one found below is new.
  press({L"click 1040"}, {L"all", L""});
  EXPECT_TRUE(all<AcdbPxaLine>().empty());
  const std::vector<AcDbObjectId> plines = all<AcDbPolyline>();
  ASSERT_EQ(plines.size(), 1u);
  EXPECT_EQ(Opened<AcDbEntity>(plines[0], AcDb::kForRead)->layerName(),
            std::wstring(M_GetLayerText(L"XG-JGZ", 0).GetString()));
}

TEST_F(StyledLines, ARefusedRangeStartsNothing) {
  open();
  pxaTakePostedLines();
  // The answer to the message box is queued first, because the click that raises the box doesn't
  // return until it is closed.
  play({L"click ok"});
  // 10001 is one above the upper limit.
  ASSERT_TRUE(runner.play(*building::styledLineDialog(), L"set 1020 10001"));
  EXPECT_TRUE(runner.play(*building::styledLineDialog(), L"click 1038"));
  EXPECT_NE(transcript().find("请输入一个介于 0 和 10000 之间的数。"), std::string::npos)
      << transcript();
  EXPECT_TRUE(pxaTakePostedLines().empty());
  EXPECT_NE(building::styledLineDialog(), nullptr);
}

TEST_F(StyledLines, ThePickerListsTheSamplesAndOkWritesAllButTheBandWidth) {
  open();
  // A width of 9 differs from the default, so it shows that the picker leaves this box alone.
  ASSERT_TRUE(runner.play(*building::styledLineDialog(), L"set 1020 9"));
  // Queued before the click on 1039, which runs the picker as a modal dialog.
  play({L"show", L"choose 1044 #62", L"click ok"});
  ASSERT_TRUE(runner.play(*building::styledLineDialog(), L"click 1039")) << transcript();
  expectShown({{CMkPxaline::kType, L"8"},
               {CMkPxaline::kLong, L"2"},
               {CMkPxaline::kGap, L"0.5"},
               {CMkPxaline::kShort, L"2"},
               {CMkPxaline::kArrowStyle, L"5"},
               {CMkPxaline::kArrowsShown, L"0"},
               {CMkPxaline::kWidth, L"9"}});
  EXPECT_EQ(building::styledLineDialog()->style().fillcolr, building::trueColour(255, 255, 0));
  const std::string all = transcript();
  EXPECT_NE(all.find("序号"), std::string::npos) << all;
  for (const char* heading : {"线类型", "阴影颜色", "箭头显示"})
    EXPECT_NE(all.find(heading), std::string::npos) << heading;
  EXPECT_NE(all.find("R:255,G:255,B:0"), std::string::npos);
  // Lengths are written with two decimals and colours as R, G and B; the last 0 is the arrow
  // display of sample 62.
  const std::vector<CString> row = building::sampleRowTexts(62);
  EXPECT_EQ(row, (std::vector<CString>{L"62", L"8", L"2.00", L"0.50", L"2.00", L"0.05", L"0.20",
                                       L"5", L"R:255,G:255,B:0", L"R:0,G:0,B:0", L"1", L"1",
                                       L"1", L"0"}));
}

// A sheet of 10 x 7 cells of 4 x 4 pixels, cell k in a colour of its own.
AcGiPicture sampleSheet() {
  AcGiPicture sheet;
  sheet.width = 40;
  sheet.height = 28;
  sheet.pixels.resize(40 * 28);
  for (std::uint32_t y = 0; y < 28; ++y)
    for (std::uint32_t x = 0; x < 40; ++x) {
      // Cells are numbered down the columns like the samples: the pixel at x 5, y 9 is in column
      // 1, row 2, so k = 9.
      const std::uint32_t k = (x / 4) * 7 + y / 4;
      // Red rises and green falls by 3 per cell; the last cell, 69, has red 207 and green 48, both
      // within a byte.
      sheet.pixels[y * 40 + x] = 0xFF000000u | (k * 3) << 16 | (255 - k * 3) << 8;
    }
  return sheet;
}

TEST_F(StyledLines, ThePreviewShowsTheChosenSamplesCellOfTheSheetOrNothingWithoutIt) {
  CString folder;
  ASSERT_TRUE(M_GetPxaDataDir(folder));
  makeFolders(folder);
  const CString path = folder + building::kSampleSheet;
  AcGiPictureEncoding gif;
  gif.format = AcGiPictureFormat::kGif;
  ASSERT_TRUE(acgiWritePicture(path.GetString(), sampleSheet(), gif));
  // Expected colours are taken from the file as read back, since a GIF stores its pixels through a
  // palette and might change them.
  AcGiPicture written;
  ASSERT_TRUE(acgiReadPicture(path.GetString(), written));
  // The centre of the preview's inside, and the centre of cell k as the file holds it.
  const auto centre = [](const std::shared_ptr<const void>& shown) {
    auto picture = std::static_pointer_cast<const AcGiPicture>(shown);
    return picture->pixels[61 * picture->width + 151];
  };
  // For k = 8 this is the pixel at row 6, column 6; for k = 62 it is row 26, column 34.
  const auto cell = [&](int k) { return written.pixels[((k % 7) * 4 + 2) * 40 + (k / 7) * 4 + 2]; };

  building::CPxaLineSel picker(nullptr);
  std::vector<std::uint32_t> shown;
  std::shared_ptr<const void> before;
  // The hook runs before each answer with that answer's index: 0 sees the picker untouched, 1 sees
  // sample 8, and 2, just before the cancel, sees sample 62.
  actions.beforeAnswer = [&](size_t next) {
    if (next == 0) before = picker.shownPreview();
    if (next > 0) shown.push_back(centre(picker.shownPreview()));
  };
  play({L"choose 1044 #8", L"choose 1044 #62", L"click cancel"});
  ASSERT_EQ(picker.DoModal(), IDCANCEL) << transcript();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(centre(before), 0xFFF0F0F0u) << "the background before a row is chosen";
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{cell(8), cell(62)}));
  // If both cells had the same colour, a preview stuck on one sample would pass.
  EXPECT_NE(cell(8), cell(62));

  ASSERT_TRUE(std::filesystem::remove(nativePath(path.GetString())));
  building::CPxaLineSel without(nullptr);
  // Starts true, so the test fails if the hook never gets to index 4.
  bool painted = true;
  actions.beforeAnswer = [&](size_t next) {
    // The index counts on from the first picker's three answers (0 to 2), so 4 is the cancel of
    // this one, after sample 8 was chosen at 3.
    if (next == 4) painted = without.shownPreview() != nullptr;
  };
  play({L"choose 1044 #8", L"click cancel"});
  ASSERT_EQ(without.DoModal(), IDCANCEL);
  EXPECT_FALSE(painted);
}

TEST_F(StyledLines, EnterLeavesTheDialogEscAndUnloadCloseIt) {
  // OnOK is what Enter triggers; it must leave the modeless dialog open and visible.
  open().OnOK();
  ASSERT_NE(building::styledLineDialog(), nullptr);
  EXPECT_TRUE(building::styledLineDialog()->IsWindowVisible());
  // OnCancel destroys the dialog, so the pointer is fetched again each time rather than kept.
  building::styledLineDialog()->OnCancel();
  EXPECT_EQ(building::styledLineDialog(), nullptr);
  open();
  EXPECT_EQ(building::M_DestroyMkPxalineDlg(), 1);
  EXPECT_EQ(building::styledLineDialog(), nullptr);
}

}  // namespace
