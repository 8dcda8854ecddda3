// RdWordGrid: the cells of a Word table placed and scaled, and drawn as rectangles and texts
// from documents written by python-docx.
#include "rgix/indexes/statistics/word_grid.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

WordCell cell(double width, double height, int filled = 1, int merged = 0) {
  WordCell c;
  c.cellWidth = width;
  c.cellHeight = height;
  c.filled = filled;
  c.mergedHeight = merged;
  return c;
}

TEST(WordGrid, TheSmallestRowIsOnePointFourTextHeights) {
  struct Case {
    std::vector<WordCell> cells;
    double scale;
  };
  const Case cases[] = {{{cell(100, 14), cell(50, 20)}, 0.35},
                        // No heights: every row 1.5 × H points, 1.4 × H drawn.
                        {{cell(100, 0), cell(50, 0)}, 1.4 * 3.5 / 5.25}};
  for (Case c : cases) {
    EXPECT_DOUBLE_EQ(rgix::M_LayoutWordCells(c.cells, 1, 2, 3.5), c.scale);
    EXPECT_DOUBLE_EQ(c.cells[1].left, 100);
  }
}

TEST(WordGrid, AVerticallyMergedCellSpansTheRowsItCovers) {
  std::vector<WordCell> cells = {cell(40, 0, 1, 1), cell(50, 20), cell(0, 0, 0), cell(50, 30)};
  rgix::M_LayoutWordCells(cells, 2, 2, 3.5);
  EXPECT_DOUBLE_EQ(cells[0].cellHeight, 50);
  EXPECT_DOUBLE_EQ(cells[2].cellWidth, 40);  // the unreported cell takes the width above it
  EXPECT_DOUBLE_EQ(cells[3].left, 40);
  EXPECT_DOUBLE_EQ(cells[3].top, -20);
}

// The outlines' corners and the texts drawn in model space.
struct WordDrawn {
  std::vector<std::vector<AcGePoint2d>> outlines;
  std::vector<std::pair<CString, double>> texts;  // with their heights
  std::vector<AcGePoint3d> textPoints;
};

WordDrawn drawnIn(AcDbDatabase& db) {
  WordDrawn drawn;
  forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
    if (auto* outline = AcDbPolyline::cast(entity)) {
      std::vector<AcGePoint2d> corners(outline->numVerts());
      for (unsigned i = 0; i < corners.size(); ++i) outline->getPointAt(i, corners[i]);
      drawn.outlines.push_back(corners);
    } else if (auto* text = AcDbText::cast(entity)) {
      drawn.texts.push_back({text->textStringCopy().str(), text->height()});
      drawn.textPoints.push_back(text->alignmentPoint());
    }
  });
  return drawn;
}

TEST(WordGrid, ACellOfPointsBecomesItsScaledRectangleAndText) {
  TestDrawing drawing;
  rgix::DrawWordCell(L"0", L"A", {10, 20, 0}, 0.35, 0, 0, 100, -14, 10.5, AcDbObjectId());
  rgix::DrawWordCell(L"0", L"", {10, 20, 0}, 0.35, 100, 0, 150, -14, 10.5, AcDbObjectId());
  const WordDrawn drawn = drawnIn(drawing.db);
  ASSERT_EQ(drawn.outlines.size(), 2u);
  const std::vector<AcGePoint2d> expected = {{10, 20}, {45, 20}, {45, 15.1}, {10, 15.1}, {10, 20}};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(drawn.outlines[0][i].isEqualTo(expected[i])) << i;
  ASSERT_EQ(drawn.texts.size(), 1u);  // the empty cell has an outline only
  EXPECT_NEAR(drawn.texts[0].second, 2.5725, 1e-12);
  EXPECT_TRUE(drawn.textPoints[0].isEqualTo({27.5, 17.55, 0}));
}

using RdWordGrid = IndexBlocks;

// Writes a document of `tables` tables of 2 × 2 cells 100 points wide and 14 high, 9-point
// texts "T<n>" in the first cell of table n.
void writeDocument(const CString& path, int tables) {
  office_test::PythonRun run = office_test::runPython(R"(import sys, docx
from docx.shared import Pt
from docx.enum.table import WD_ROW_HEIGHT_RULE
d = docx.Document()
for n in range(int(sys.argv[2])):
    t = d.add_table(rows=2, cols=2)
    for column in t.columns:
        column.width = Pt(100)
    for row in t.rows:
        row.height = Pt(14)
        row.height_rule = WD_ROW_HEIGHT_RULE.EXACTLY
        for c in row.cells:
            c.width = Pt(100)
    t.cell(0, 0).paragraphs[0].add_run('T%d' % (n + 1)).font.size = Pt(9)
    d.add_paragraph()
d.save(sys.argv[1])
)",
                                                      {path.str(), std::to_wstring(tables)});
  ASSERT_TRUE(run.ok) << run.output;
}

TEST_F(RdWordGrid, DrawsTheChosenTableAtThePickedPoint) {
  writeDocument(file(L"one.docx"), 1);
  writeDocument(file(L"three.docx"), 3);
  {
    CapturedOutput out;
    ScriptedAnswers answers{file(L"one.docx").str(), L"0,0"};
    runCommand(L"RdWordGrid");
    EXPECT_EQ(out.text().find(L"输入表格顺序号"), std::wstring::npos);
  }
  WordDrawn drawn = drawnIn(drawing_.db);
  ASSERT_EQ(drawn.outlines.size(), 4u);
  // 100 × 14 points at 0.35 units a point; the 9-point text 9 × 0.7 × 0.35 high.
  EXPECT_TRUE(drawn.outlines[3][2].isEqualTo({70, -9.8}));
  ASSERT_EQ(drawn.texts.size(), 1u);
  EXPECT_EQ(drawn.texts[0].first, L"T1");
  EXPECT_NEAR(drawn.texts[0].second, 2.205, 1e-9);
  {
    CapturedOutput out;
    ScriptedAnswers answers{file(L"three.docx").str(), L"0,100", L"2"};
    runCommand(L"RdWordGrid");
    EXPECT_NE(out.text().find(L"\n输入表格顺序号(1-3)<1>:"), std::wstring::npos);
  }
  drawn = drawnIn(drawing_.db);
  ASSERT_EQ(drawn.texts.size(), 2u);
  EXPECT_EQ(drawn.texts[1].first, L"T2");
  {
    // A file that is no Word document fails the command with the reason; cancelling draws
    // nothing.
    CapturedOutput out;
    ASSERT_TRUE(writeFileAtomically(file(L"plain.docx"), std::string("not a document")));
    ScriptedAnswers plain{file(L"plain.docx").str(), L"0,0"};
    EXPECT_FALSE(runAsCommand(&rgix::RdWordGrid));
    EXPECT_NE(out.text().find(L"\n" + file(L"plain.docx") + L": 不是Word文档 ("),
              std::wstring::npos)
        << wideToUtf8(out.text());
    ScriptedAnswers cancelled{file(L"three.docx").str(), L"0,0", L"*cancel*"};
    runCommand(L"RdWordGrid");
  }
  EXPECT_EQ(drawnIn(drawing_.db).outlines.size(), 8u);
}

}  // namespace
