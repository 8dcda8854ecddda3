// The legend's cells, samples, code marks, symbols and title as entities of the drawing.
#include "vexo/furniture/legends/legend_drawing.h"

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "vexo/furniture/legends/tests/legends_fixture.h"

namespace {

using legendstest::Legends;
using vexo::TuliRow;

TEST(LegendLayout, CellsFillLinesByTheColumnCountAndTheTitleFollowsIt) {
  const AcGePoint3d p(100, 200, 0);
  struct Case {
    int columns, i;
    AcGePoint3d origin;
  };
  for (const Case& c : std::initializer_list<Case>{{3, 0, {100, 200, 0}},
                                                   {3, 2, {180, 200, 0}},
                                                   {3, 3, {100, 195, 0}},
                                                   {3, 6, {100, 190, 0}},
                                                   {1, 2, {100, 190, 0}},
                                                   {2, 5, {140, 190, 0}}}) {
    EXPECT_EQ(vexo::LegendCellOrigin(p, 2, c.columns, c.i), c.origin) << c.columns << " " << c.i;
  }
  // Three cells are 120 wide; half of that less 8 puts the title at 100 + 52. A single cell gives
  // 100 + 20 - 8 = 112.
  EXPECT_EQ(vexo::LegendTitlePosition(p, 2, 3), AcGePoint3d(152, 206, 0));
  EXPECT_EQ(vexo::LegendTitlePosition(p, 2, 1), AcGePoint3d(112, 206, 0));
}

class LegendDrawing : public Legends {
 protected:
  // The IDs come in the order of model space, which the tests use as drawing order when they take
  // an entity by its index or the last one. An entity of another class opens as null and is passed
  // over.
  template <class T>
  std::vector<AcDbObjectId> all() const {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<T>(id, AcDb::kForRead)) ids.push_back(id);
    return ids;
  }
  std::vector<std::wstring> texts() const {
    std::vector<std::wstring> found;
    for (AcDbObjectId id : all<AcDbText>())
      found.push_back(Opened<AcDbText>(id, AcDb::kForRead)->textStringConst());
    return found;
  }
  // A block of one line in the drawing or in a database of its own.
  static void defineBlock(AcDbDatabase& db, const wchar_t* name) {
    // The database is a parameter because the library test defines its block outside the drawing;
    // the line takes its defaults from that same database.
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(name);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, record.get()), Acad::eOk);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setDatabaseDefaults(&db);
    // Once appended, the line belongs to the record and is only closed here; if appending fails,
    // the pointer still owns it and frees it.
    if (record->appendAcDbEntity(line.get()) == Acad::eOk) line.release()->close();
    record.release()->close();
  }
};

// The layer keeps its spelling YD-r2 on the fill, while the mark in the circle is the code without
// "YD-" in capitals.
TEST_F(LegendDrawing, ACodeRowGetsAFillAndItsCodeInACircle) {
  vexo::DrawLegend({0, 0, 0}, {{L"居住用地", L"YD-r2", L"0", 1}}, 4, 2);
  const auto fills = all<AcDbHatch>();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(Opened<AcDbHatch>(fills[0], AcDb::kForRead)->layerName(), L"YD-r2");
  // The frame and the circle.
  const auto outlines = all<AcDbPolyline>();
  ASSERT_EQ(outlines.size(), 2u);
  // The circle is a polyline whose first two vertices lie opposite each other, so their distance
  // is the diameter, 6.6, and their midpoint is the centre.
  Opened<AcDbPolyline> circle(outlines[1], AcDb::kForRead);
  AcGePoint3d a, b;
  circle->getPointAt(0, a);
  circle->getPointAt(1, b);
  EXPECT_NEAR(a.distanceTo(b), 2 * 1.1 * 3, 1e-9);
  EXPECT_NEAR((a.x + b.x) / 2, 10, 1e-9);
  EXPECT_NEAR((a.y + b.y) / 2, -3.76, 1e-9);
  EXPECT_EQ(circle->layerName(), L"TX-TUL");
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"R2", L"居住用地", L"图例"}));
  Opened<AcDbText> title(all<AcDbText>().back(), AcDb::kForRead);
  // This agrees with the layout test at size 4 and two columns: cells are 80 wide, half of 160
  // less 16 is 64, and the title stands 12 above the point.
  EXPECT_EQ(title->position(), AcGePoint3d(64, 12, 0));
  EXPECT_DOUBLE_EQ(title->height(), 8);
}

// The second row has no name, so it gets no frame, fill or text. The fourth names a block that is
// not defined anywhere, and still gets its frame and text but no symbol.
TEST_F(LegendDrawing, ABlockRowGetsItsSymbolAndNoCircleAnEmptyLayerNoFill) {
  defineBlock(drawing.db, L"路灯");
  vexo::DrawLegend({0, 0, 0},
                   {{L"路灯", L"YD-S", L"1", 8},
                    {L"", L"YD-R", L"0", 1},
                    {L"路灯", L"", L"1", 8},
                    {L"没有的块", L"", L"1", 8}},
                   4, 3);
  EXPECT_EQ(all<AcDbHatch>().size(), 1u) << "only the first row has a layer";
  EXPECT_EQ(all<AcDbPolyline>().size(), 3u) << "three frames, no circle";
  const auto refs = all<AcDbBlockReference>();
  ASSERT_EQ(refs.size(), 2u);
  Opened<AcDbBlockReference> first(refs[0], AcDb::kForRead);
  EXPECT_EQ(first->position(), AcGePoint3d(10, -3.76, 0));
  EXPECT_DOUBLE_EQ(first->scaleFactors().sx, 1.0);
  // The third row sits in the third cell: the empty name keeps its place.
  Opened<AcDbBlockReference> third(refs[1], AcDb::kForRead);
  // The cells are 80 wide here, so the third one puts its symbol at 2 * 80 + 10 = 170.
  EXPECT_EQ(third->position(), AcGePoint3d(170, -3.76, 0));
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"路灯", L"路灯", L"没有的块", L"图例"}));
}

TEST_F(LegendDrawing, ASymbolMissingFromTheDrawingComesFromTheLegendLibraryAndStays) {
  {
    // The scope closes the library database before the insertion has to read its file.
    AcDbDatabase library(true, true);
    defineBlock(library, L"消火栓");
    ASSERT_EQ(library.saveAs((data + vexo::kLegendLibrary).GetString()), Acad::eOk);
  }
  vexo::InsertTuliBlock(L"TX-TUL", {5, 5, 0}, L"消火栓", 2);
  ASSERT_EQ(all<AcDbBlockReference>().size(), 1u);
  // With the library gone, the second insertion can only succeed if the first one left the
  // definition in the drawing.
  removeFile((data + vexo::kLegendLibrary).GetString());
  vexo::InsertTuliBlock(L"TX-TUL", {9, 9, 0}, L"消火栓", 2);
  EXPECT_EQ(all<AcDbBlockReference>().size(), 2u);
  Opened<AcDbBlockReference> ref(all<AcDbBlockReference>()[1], AcDb::kForRead);
  // Size 2 gives a scale of 0.5, as size 4 gives 1.0 in the test above.
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 0.5);
}

}  // namespace
