// A worksheet drawn as a table: widths, centres and grid lines; the sheet chooser.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/tools/excel_table/excel_table_commands.h"

namespace {

// What a run left in model space, in the order the entities are read back. layers gets an entry
// for each entity, whether text or line.
struct Drawn {
  std::vector<std::pair<std::wstring, AcGePoint3d>> texts;  // string, alignment point
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
  std::vector<std::wstring> layers;
};

// Gives each test its own drawing and a workbook path in a temporary folder, and answers the
// dialogs and the point prompt by script.
class ReadExcelCommand : public RunnerTest {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"pxa-readexcel"};
  CString book = joinPath(folder.path(), L"book.xlsx");

  // FILEDIA 1 makes the host ask for files by dialog, which the "file" action in run answers.
  void SetUp() override { M_SetSysVar(L"FILEDIA", 1); }
  void TearDown() override { pxaResetSysVars(); }

  // The callers pass the quoted column names first, then the same names with their types, then one
  // string of values a record. The names come back as the first row of the table.
  void writeBook(std::initializer_list<const wchar_t*> rows) {
    CStringArray list;
    for (const wchar_t* row : rows) list.Add(row);
    ASSERT_EQ(M_WriteToExcel(book, L"Data", list), 1);
  }
  // Runs ReadExcel with the dialog actions and the corner (100,200).
  Drawn run(std::initializer_list<const wchar_t*> dialog) {
    // Queued ahead of the sheet dialog's actions, since ReadExcel asks for the workbook first.
    play({(L"file " + std::wstring(book.GetString())).c_str()});
    play(dialog);
    {
      // The inner scope ends the scripted answers and the captured output before the drawing is
      // read.
      ScriptedAnswers answers{L"100,200"};
      CapturedOutput out;
      text::ReadExcel();
    }
    Drawn drawn;
    for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db)) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      drawn.layers.push_back(M_GetEntLayer(e.get()).GetString());
      if (auto* t = AcDbText::cast(e.get()))
        drawn.texts.push_back({t->textStringCopy().str(), t->alignmentPoint()});
      if (auto* l = AcDbLine::cast(e.get()))
        drawn.lines.push_back({l->startPoint(), l->endPoint()});
    }
    return drawn;
  }
};

void expectNear(const AcGePoint3d& got, double x, double y, const char* what) {
  EXPECT_NEAR(got.x, x, 1e-9) << what;
  EXPECT_NEAR(got.y, y, 1e-9) << what;
}

// The names and four records make five rows of three cells, so 15 texts, four vertical lines and
// six horizontal ones.
TEST_F(ReadExcelCommand, ASheetOfThreeColumnsAndFourRecords) {
  writeBook({L"\"序号\",\"用地名称\",\"面积\"", L"\"序号\" TEXT,\"用地名称\" TEXT,\"面积\" TEXT",
             L"'1','居住用地','12.5'", L"'2','商业','3'", L"'3','绿地与广场用地','100.25'",
             L"'4','水域',NULL"});
  const Drawn drawn = run({L"click ok"});
  // h 3.5: widths 4, 7 and 6 characters give the right edges 6, 15 and 23.
  ASSERT_EQ(drawn.texts.size(), 15u);
  // Index 4 is row 4 / 3 = 1 and column 4 % 3 = 1, the name in the first record.
  EXPECT_EQ(drawn.texts[4].first, L"居住用地");
  // At h 3.5 the factor 0.4 h is 1.4; the first column runs from 0 to 6, and its row's middle is
  // one h down.
  expectNear(drawn.texts[0].second, 100 + 1.4 * 6, 200 - 3.5, "first centre");
  // 21 is the sum of the column's edges, 6 + 15.
  expectNear(drawn.texts[4].second, 100 + 1.4 * 21, 200 - 3 * 3.5, "second row, second column");
  // 38 is 15 + 23, and row 4 has its middle 2 * 4 + 1 = 9 heights down. The NULL value still gets
  // a text, an empty one.
  expectNear(drawn.texts[14].second, 100 + 1.4 * 38, 200 - 9 * 3.5, "empty last cell");
  EXPECT_EQ(drawn.texts[14].first, L"");
  const double bottom = 200 - 2 * 3.5 * 5;
  // The lines are compared by index, so this list must follow the drawing order: left border,
  // column edges from left to right, then the horizontals from the top.
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines = {
      {{100, 200, 0}, {100, bottom, 0}},
      {{100 + 2.8 * 6, 200, 0}, {100 + 2.8 * 6, bottom, 0}},
      {{100 + 2.8 * 15, 200, 0}, {100 + 2.8 * 15, bottom, 0}},
      {{100 + 2.8 * 23, 200, 0}, {100 + 2.8 * 23, bottom, 0}}};
  // The factors are 0.8 h = 2.8 a character and 2 h = 7 a row, which puts the right border at 100
  // + 64.4 and the bottom at 165.
  for (int m = 0; m <= 5; ++m)
    lines.push_back({{100, 200 - 7.0 * m, 0}, {100 + 2.8 * 23, 200 - 7.0 * m, 0}});
  ASSERT_EQ(drawn.lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    expectNear(drawn.lines[i].first, lines[i].first.x, lines[i].first.y, "line start");
    expectNear(drawn.lines[i].second, lines[i].second.x, lines[i].second.y, "line end");
  }
  const CString layer = M_GetLayerText(L"TX-GID", 0);
  for (const std::wstring& l : drawn.layers) EXPECT_EQ(l, layer.GetString());
}

// The column name and two records give three texts; the lines are the left border, one column edge
// and four horizontals. A cancelled chooser and a sheet name that writeBook did not write both
// leave the drawing empty.
TEST_F(ReadExcelCommand, OneColumnCancelAndAnUnreadableSheet) {
  writeBook({L"\"A\"", L"\"A\" TEXT", L"'x'", L"'y'"});
  struct Case {
    std::initializer_list<const wchar_t*> dialog;
    std::size_t texts, lines;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"click ok"}, 3, 1 + 1 + 4},
           {{L"click cancel"}, 0, 0},
           {{L"set 1062 Nope", L"click ok"}, 0, 0},
       }) {
    const Drawn drawn = run(c.dialog);
    EXPECT_EQ(drawn.texts.size(), c.texts);
    EXPECT_EQ(drawn.lines.size(), c.lines);
    // run reads all of model space, so what one case drew has to go before the next is counted.
    for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db))
      Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }
}

}  // namespace
