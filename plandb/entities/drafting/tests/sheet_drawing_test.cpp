// How the table draws and explodes: borders, merged cells, text placement and colours, the title,
// dragging, and explode giving the same figures.
#include "host/db/line.h"
#include "host/db/text.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace drafting_test;

using Segment = std::vector<AcGePoint3d>;

// A table of rows x cols cells of 10 x 5 with the given texts, text height 2, at (0, 0).
std::unique_ptr<AcdbPxaSheet> table(int rows, int cols,
                                    std::initializer_list<const wchar_t*> texts = {}) {
  // createSheet ignores a call whose text count is not rows * cols, so the list is filled up with
  // empty strings. The sizes it derives from the text height are then replaced by 10 x 5 to keep
  // the expected coordinates simple.
  auto sheet = std::make_unique<AcdbPxaSheet>();
  CStringArray all;
  for (const wchar_t* t : texts) all.Add(CString(t));
  while (all.GetSize() < rows * cols) all.Add(CString());
  sheet->createSheet({0, 0, 0}, rows, cols, 2, all, CString(L"标题"));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      sheet->setGridWidth(r, c, 10);
      sheet->setGridHeight(r, c, 5);
    }
  return sheet;
}

// Expected text positions are computed from this measurement instead of fixed numbers, because
// widths depend on the font. DIMST is the style createSheet gives to cells. The box height is
// handed out only when asked for.
double measuredWidth(const AcdbPxaSheet& sheet, const wchar_t* text, double height,
                     double* boxHeight = nullptr) {
  double h = 0, w = 0;
  EXPECT_EQ(sheet.GetTextLen(CString(text), CString(L"DIMST"), 1.0, height, h, w), 1);
  if (boxHeight) *boxHeight = h;
  return w;
}

TEST(SheetDrawing, TwoByTwoDrawsTwelveSegmentsNoneTwice) {
  Drawing drawing;
  auto sheet = table(2, 2);
  // Cells are drawn row by row, each in the order top, right, bottom, left. A cell leaves out its
  // left edge when it has a left neighbour and its top edge when a row lies above, which gives 4 +
  // 3 + 3 + 2 = 12 segments instead of 16. Rows run towards negative y.
  const std::vector<Segment> want = {
      {{0, 0, 0}, {10, 0, 0}},    {{10, 0, 0}, {10, -5, 0}},   {{10, -5, 0}, {0, -5, 0}},
      {{0, -5, 0}, {0, 0, 0}},    {{10, 0, 0}, {20, 0, 0}},    {{20, 0, 0}, {20, -5, 0}},
      {{20, -5, 0}, {10, -5, 0}}, {{10, -5, 0}, {10, -10, 0}}, {{10, -10, 0}, {0, -10, 0}},
      {{0, -10, 0}, {0, -5, 0}},  {{20, -5, 0}, {20, -10, 0}}, {{20, -10, 0}, {10, -10, 0}}};
  EXPECT_EQ(polylines(displayList(sheet.get())), want);
}

TEST(SheetDrawing, BorderSwitchesInvisibleCellsAndMergedAnchors) {
  Drawing drawing;
  auto sheet = table(2, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      // These switches govern a cell's right and bottom edges. Top edges of the first row and left
      // edges of the first column do not depend on them.
      sheet->setGridShowrline(r, c, 0);
      sheet->setGridShowbline(r, c, 0);
    }
  // Only the outer top and left edges.
  EXPECT_EQ(polylines(displayList(sheet.get())), (std::vector<Segment>{{{0, 0, 0}, {10, 0, 0}},
                                                                       {{0, -5, 0}, {0, 0, 0}},
                                                                       {{10, 0, 0}, {20, 0, 0}},
                                                                       {{0, -10, 0}, {0, -5, 0}}}));

  auto merged = table(2, 2, {L"合并"});
  // The value 1 means one column more than the cell's own, so the anchor is 20 wide. The cell it
  // covers is made invisible by a call of its own.
  merged->setMergCols(0, 0, 1);
  merged->setGridVisible(0, 1, 0);
  const std::vector<Segment> lines = polylines(displayList(merged.get()));
  EXPECT_EQ(lines[1], (Segment{{20, 0, 0}, {20, -5, 0}}));  // on column 1's right edge
  EXPECT_EQ(lines.size(), 4u + 3u + 2u);                    // the covered cell draws nothing
}

TEST(SheetDrawing, TextPlacementByAlignmentAndLines) {
  Drawing drawing;
  AcdbPxaSheet sheet;
  CStringArray cellTexts;
  cellTexts.Add(CString(L"单行文字"));
  sheet.createSheet({100, 50, 0}, 1, 1, 3, cellTexts, CString());
  sheet.setGridWidth(0, 0, 30);
  sheet.setGridHeight(0, 0, 6);
  const double bw = measuredWidth(sheet, L"单行文字", 3);
  struct Case {
    unsigned char align;
    double x, y;
  };
  // The side margin is one text height: 100 + 3 on the left, 130 - 3 - bw on the right. The cell
  // is exactly two text heights high, so a margin of 1.5 at the top or bottom and centring all
  // give the same y of 45.5. Code 9 gets no margin and starts at the cell's lower left corner,
  // (100, 50 - 6).
  for (const Case& c : {Case{4, 100 + 15 - bw / 2, 50 - 4.5}, Case{0, 103, 50 - 4.5},
                        Case{8, 100 + 30 - 3 - bw, 50 - 6 + 1.5}, Case{9, 100, 44}}) {
    sheet.setGridAlign(0, 0, c.align);
    // The list stays in a named variable because texts() returns pointers to its primitives.
    const AcGiDisplayList list = displayList(&sheet);
    const auto drawn = texts(list);
    ASSERT_EQ(drawn.size(), 2u);  // the cell's line and the title
    EXPECT_NEAR(drawn[0]->position.x, c.x, 1e-9) << int(c.align);
    EXPECT_NEAR(drawn[0]->position.y, c.y, 1e-9) << int(c.align);
    EXPECT_EQ(drawn[0]->height, 3);
  }

  // Two lines, the second three times as long: both start where the longer line puts them, the
  // second 1.5 box heights lower.
  sheet.setGridAlign(0, 0, 1);
  // The pair \r\n separates the lines, and each line is drawn as its own text. With the empty
  // title that makes three.
  sheet.setGridText(0, 0, L"甲\r\n乙乙乙");
  double bh = 0;
  const double longer = measuredWidth(sheet, L"乙乙乙", 3, &bh);
  const AcGiDisplayList twoLines = displayList(&sheet);
  const auto drawn = texts(twoLines);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0]->text, L"甲");
  EXPECT_NEAR(drawn[0]->position.x, 100 + 15 - longer / 2, 1e-9);
  EXPECT_EQ(drawn[1]->position.x, drawn[0]->position.x);
  EXPECT_NEAR(drawn[0]->position.y - drawn[1]->position.y, 1.5 * bh, 1e-9);
  EXPECT_GT(bh, 0);
}

TEST(SheetDrawing, TitleIsCentredOverTheFirstRowAndDrawnWhenEmpty) {
  Drawing drawing;
  auto sheet = table(1, 2);
  sheet->setTile(L"一个比表格宽得多的标题文字");
  double title = 0;
  sheet->getTxthgt(title);
  const double w = measuredWidth(*sheet, L"一个比表格宽得多的标题文字", title);
  const AcGiDisplayList list = displayList(sheet.get());
  auto drawn = texts(list);
  ASSERT_FALSE(drawn.empty());
  // The title is drawn last. Being wider than the table's 20 units, it starts at a negative x
  // instead of being cut or shifted to the left edge. Its baseline lies one title height above the
  // top border at y = 0.
  EXPECT_NEAR(drawn.back()->position.x, (20 - w) / 2, 1e-9);
  EXPECT_LT(drawn.back()->position.x, 0);
  EXPECT_EQ(drawn.back()->position.y, title);

  // A null title is drawn as an empty text. Its width is 0, so it starts at the middle, x = 10.
  // The two empty cells also draw a text each, hence three.
  sheet->setTile(nullptr);
  const AcGiDisplayList untitled = displayList(sheet.get());
  drawn = texts(untitled);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn.back()->text, L"");
  EXPECT_EQ(drawn.back()->position, AcGePoint3d(10, title, 0));
}

TEST(SheetDrawing, CellTextsTakeTheirColourAndDraggedTablesShowBordersOnly) {
  Drawing drawing;
  auto sheet = table(1, 2, {L"红", L"绿"});
  sheet->setGridColor(0, 0, 1);
  sheet->setGridColor(0, 1, 3);
  const AcGiDisplayList list = displayList(sheet.get());
  std::vector<int> colours;
  // Colour is read from the traits stored with each primitive. Cell texts come in cell order
  // before the title, so the first two entries belong to the two cells.
  for (const AcGiPrimitive& p : list.primitives)
    if (list.textOf(p)) colours.push_back(p.traits->color.colorIndex());
  EXPECT_EQ(colours[0], 1);
  EXPECT_EQ(colours[1], 3);

  const AcGiDisplayList dragged = displayList(sheet.get(), true);
  const auto draggedTexts = texts(dragged);
  ASSERT_EQ(draggedTexts.size(), 1u);  // the title alone
  EXPECT_EQ(draggedTexts[0]->text, L"标题");
  // Dragging leaves out the cell texts, but the borders stay complete: 4 for the first cell and 3
  // for the second.
  EXPECT_EQ(polylines(dragged).size(), 7u);
}

TEST(SheetDrawing, ExplodeGivesTheSameFiguresBordersOnTheCurrentLayerTextsOnTheTables) {
  Drawing drawing;
  // The layer has to exist in the drawing before setLayer can assign it by name.
  ASSERT_EQ(M_MakeLayer(CString(L"表格"), 7, 0), 1);
  auto sheet = table(1, 2, {L"一\r\n二", L"三"});
  sheet->setLayer(L"表格");
  sheet->setGridColor(0, 1, 5);
  Exploded parts(*sheet);
  // Cell (0, 0): top, right, bottom, left, two lines; cell (0, 1): top, right, bottom, a line;
  // the title.
  ASSERT_EQ(parts.items.size(), 11u);
  std::vector<std::wstring> kinds;
  for (const auto& e : parts.items) kinds.push_back(e->isA()->name());
  EXPECT_EQ(kinds, (std::vector<std::wstring>{L"AcDbLine", L"AcDbLine", L"AcDbLine", L"AcDbLine",
                                              L"AcDbText", L"AcDbText", L"AcDbLine", L"AcDbLine",
                                              L"AcDbLine", L"AcDbText", L"AcDbText"}));
  auto* border = AcDbLine::cast(parts.items[0].get());
  EXPECT_EQ(border->startPoint(), AcGePoint3d(0, 0, 0));
  // Borders go to the database's current layer, while texts take the table's layer, as checked
  // below.
  EXPECT_EQ(border->layerId(), drawing.db.clayer());
  // Index 9 follows the 4 borders and 2 lines of the first cell and the 3 borders of the second.
  auto* text = AcDbText::cast(parts.items[9].get());
  EXPECT_STREQ(text->textStringConst(), L"三");
  EXPECT_EQ(text->colorIndex(), 5);
  // layer() returns a newly allocated string that the caller has to free.
  std::unique_ptr<wchar_t[]> layer(text->layer());
  EXPECT_STREQ(layer.get(), L"表格");
  EXPECT_STREQ(AcDbText::cast(parts.items.back().get())->textStringConst(), L"标题");

  // Drawn: the same segments and text positions.
  const AcGiDisplayList list = displayList(sheet.get());
  std::vector<Segment> exploded;
  std::vector<AcGePoint3d> textPositions;
  // Lines and texts alternate in the exploded parts, so they are sorted into two lists first.
  // Comparing whole lists also checks the order within each kind, so a change to drawing has to be
  // matched in explode.
  for (const auto& e : parts.items) {
    if (auto* line = AcDbLine::cast(e.get()))
      exploded.push_back({line->startPoint(), line->endPoint()});
    if (auto* t = AcDbText::cast(e.get())) textPositions.push_back(t->position());
  }
  EXPECT_EQ(polylines(list), exploded);
  std::vector<AcGePoint3d> drawnPositions;
  for (const AcGiTextPrimitive* t : texts(list)) drawnPositions.push_back(t->position);
  EXPECT_EQ(drawnPositions, textPositions);
}

}  // namespace
