// Tables from loose lines and texts: boundaries closer than 0.0001 as one, texts on boundaries
// and outside the grid, attribute definitions by tag, the messages, the source objects kept.
#include "rgix/indexes/tables/line_to_table.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace {

TEST(LineToTableGrid, CoordinatesCloserThanATenThousandthAreOneAtTheFirstMet) {
  std::vector<double> xs, ys;
  EXPECT_EQ(rgix::GridCoordinates({{10, 5, 0}, {0.00005, 0, 0}, {0, 5.00009, 0}, {10.0002, 0, 0}},
                                  xs, ys),
            1);
  EXPECT_EQ(xs, (std::vector<double>{0.00005, 10, 10.0002}));
  EXPECT_EQ(ys, (std::vector<double>{5, 0}));
  EXPECT_EQ(rgix::GridCoordinates({}, xs, ys), 0);
}

// A cell includes its left and top boundaries but not its right and bottom ones. With ys of 20,
// 10, 0, a text at y 10 is in row 1. It follows that the right and bottom edges of the grid belong
// to no cell, while the top-left corner does.
TEST(LineToTableGrid, BoundariesBelongToTheCellRightAndBelow) {
  const std::vector<double> xs{0, 10, 30}, ys{20, 10, 0};
  struct Case {
    double x, y;
    int found, row, column;
  };
  for (const Case& c : std::initializer_list<Case>{{5, 15, 1, 0, 0},
                                                   {10, 15, 1, 0, 1},   // inner vertical
                                                   {5, 10, 1, 1, 0},    // inner horizontal
                                                   {0, 20, 1, 0, 0},    // top-left corner
                                                   {30, 5, 0, -1, -1},  // right edge
                                                   {5, 0, 0, -1, -1},   // bottom edge
                                                   {-1, 5, 0, -1, -1}}) {
    // Both start at -1 so that a point outside the grid can be seen to leave them unchanged.
    int row = -1, column = -1;
    EXPECT_EQ(rgix::TextCell(xs, ys, c.x, c.y, row, column), c.found) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
  }
}

class LineToTableCommand : public ::testing::Test {
 protected:
  // Takes ownership of a new entity: M_Append puts it in the drawing, and close then ends the
  // write access so that the command can open it.
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(M_Append(entity, id), 1);
    entity->close();
    return id;
  }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  AcDbObjectId text(double x, double y, const wchar_t* string) {
    auto* t = new AcDbText(AcGePoint3d(x, y, 0), string, AcDbObjectId::kNull, 2.5);
    return add(t);
  }
  // Runs the command on everything and answers what it printed.
  std::wstring run() {
    // Answers the selection with everything in the drawing, then ends it with an empty line. Texts
    // and lines are therefore sorted out by the command itself.
    ScriptedAnswers answers{L"all", L""};
    CapturedOutput out;
    rgix::LineToTable();
    return out.text();
  }
  std::vector<AcDbObjectId> tables() {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : model->entityIds())
      if (Opened<AcDbTable> t(id, AcDb::kForRead); t) found.push_back(id);
    return found;
  }

  TestDist dist;
  TestDrawing drawing;
};

// The line gives two ys, 20 and 0, but only one x, so there is no column to build. The failure
// must be reported and no table left behind.
TEST_F(LineToTableCommand, OneVerticalLineFails) {
  line(0, 0, 0, 20);
  text(5, 5, L"甲");
  EXPECT_NE(run().find(L"\n合成失败!"), std::wstring::npos);
  EXPECT_TRUE(tables().empty());
}

TEST_F(LineToTableCommand, TextsFillTheirCellsAndTheSourcesStay) {
  // Two rows of 10 and two columns of 20 and 30, drawn from top-left (0, 20).
  for (double y : {0.0, 10.0, 20.0}) line(0, y, 50, y);
  for (double x : {0.0, 20.0, 50.0}) line(x, 0, x, 20);
  text(5, 15, L"代码");
  text(20, 12, L"名称");  // on the inner vertical boundary: the cell to the right
  text(5, 10, L"R2");     // on the inner horizontal boundary: the cell below
  // A text outside the grid is not dropped but goes to cell (0, 0). It comes after 代码 and replaces
  // it, so the cell is expected to hold only 外.
  text(100, 100, L"外");  // outside: cell (0, 0), after 代码
  // Default text, tag and prompt are three different strings, so the check on cell (1, 1) proves
  // that the tag is used. The point (30, 5) lies right of x 20 and below y 10.
  auto* definition = new AcDbAttributeDefinition(AcGePoint3d(30, 5, 0), L"默认", L"面积",
                                                 L"输入面积", AcDbObjectId::kNull);
  add(definition);
  const std::wstring printed = run();
  EXPECT_NE(printed.find(L"\n合成成功!"), std::wstring::npos) << printed;
  ASSERT_EQ(tables().size(), 1u);
  Opened<AcDbTable> t(tables()[0], AcDb::kForRead);
  EXPECT_EQ(t->numRows(), 2);
  EXPECT_EQ(t->numColumns(), 2);
  // The table hangs from the smallest x and the largest y of the lines, here (0, 20).
  EXPECT_TRUE(t->position().isEqualTo(AcGePoint3d(0, 20, 0)));
  EXPECT_DOUBLE_EQ(t->rowHeight(1), 10);
  EXPECT_EQ(t->textString(0, 0), L"外");
  EXPECT_EQ(t->textString(0, 1), L"名称");
  EXPECT_EQ(t->textString(1, 0), L"R2");
  EXPECT_EQ(t->textString(1, 1), L"面积");
  EXPECT_DOUBLE_EQ(t->textHeight(1, 0), 2.5);
  EXPECT_EQ(t->alignment(1, 0), AcDb::kMiddleCenter);
  EXPECT_STREQ(t->layer(), L"TX-GID");
  Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForRead);
  // Six lines, five texts counting the attribute definition, and the one new table: the command
  // adds to the drawing and erases none of its sources.
  EXPECT_EQ(model->entityIds().size(), 6u + 5u + 1u);
}

}  // namespace
