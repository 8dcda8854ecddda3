// Land-cover symbols: the chooser's selection, the scales of the drawing, boundaries too small
// for a dot, a kind the library lacks, selected polylines and the boundary mode offered.
#include <cstdlib>
#include <filesystem>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/terrain/land_cover/land_cover.h"
#include "text/terrain/land_cover/land_cover_commands.h"
#include "text/terrain/land_cover/land_cover_memory.h"

namespace {

// Joins a scripted dialog runner with a test drawing. Tests put their own symbol blocks into that
// drawing, so M_GetLibBlock can find a kind by name there.
class LandCover : public landscapetest::LandscapeDrawingOn<RunnerTest> {
 protected:
  // A symbol block of the kind in the drawing, so that the library is not needed.
  AcDbObjectId addSymbol(const wchar_t* kind) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(kind);
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    // The table takes the record over, hence close() and not delete below. The record stays open
    // after add, so the mark can still be appended to it.
    table->add(id, block);
    auto* mark = new AcDbPolyline;
    mark->addVertexAt(0, AcGePoint2d(-1, 0));
    mark->addVertexAt(1, AcGePoint2d(1, 0));
    AcDbObjectId markId;
    block->appendAcDbEntity(markId, mark);
    mark->close();
    block->close();
    return id;
  }
  // A square of the size with its lower left corner at the point (the origin by default).
  static AcGePoint2dArray squareOf(double size, AcGePoint2d at = AcGePoint2d(0, 0)) {
    // The first corner is repeated at the end, because the two arrays carry no closed flag.
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(size, 0), AcGePoint2d(size, size),
                                 AcGePoint2d(0, size), AcGePoint2d(0, 0)})
      points.append(AcGePoint2d(at.x + p.x, at.y + p.y));
    return points;
  }
  std::vector<AcDbObjectId> symbols() { return madeOf<AcDbBlockReference>(); }
};

TEST_F(LandCover, TheFirstRunShowsTheFirstKindAndTheNextTheKindChosenLast) {
  addSymbol(L"稻田");
  addSymbol(L"竹林");
  play({L"show", L"choose 1059 竹林", L"click ok"});
  {
    // Cancelling at the mode question ends the command before a boundary is asked for, but after
    // the kind has been remembered.
    ScriptedAnswers mode{L"*cancel*"};
    text::Dixinhatch();
  }
  EXPECT_TRUE(shown(L" 1059 combo \"稻田\" #0 [稻田|旱地|菜地|果园|桑园|茶园|橡胶园|其他园林|有林地|"
                    L"灌木林|疏林|苗圃|竹林|天然草地|人工草地|芦苇地|半荒植物地|植物稀少地|花圃|"
                    L"水生经济作物地|石块地|盐碱地|小草丘地|龟裂地]"))
      << transcript();
  EXPECT_EQ(text::landCoverMemory().kind, L"竹林");
  // The second run only opens the dialog and cancels it: 竹林 must already be selected, at index 12
  // counted from zero.
  play({L"show", L"click cancel"});
  text::Dixinhatch();
  EXPECT_TRUE(shown(L" 1059 combo \"竹林\" #12 [稻田|旱地|菜地|果园|桑园|茶园|橡胶园|其他园林|有林地|"
                    L"灌木林|疏林|苗圃|竹林|天然草地|人工草地|芦苇地|半荒植物地|植物稀少地|花圃|"
                    L"水生经济作物地|石块地|盐碱地|小草丘地|龟裂地]"))
      << transcript();
}

TEST_F(LandCover, SymbolsAndTheirGridFollowTheDrawingScale) {
  const AcDbObjectId block = addSymbol(L"果园");
  struct Case {
    const wchar_t* scale;  // empty: no setting
    double symbol, spacing;
  };
  // At 1:500 the symbol scale is 500 ÷ 1000 = 0.5 and the base 500 ÷ 50 = 10, so the dots stand
  // 0.125 · 16 · 10 = 20 apart.
  const Case cases[] = {{L"1:500", 0.5, 20}, {L"1:1000", 1, 40}, {L"", 1, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.scale));
    // Without clearing the drawing, symbols() would also return the symbols of the case before and
    // spoil both the count and the distances.
    eraseAll();
    if (*c.scale) M_SetXrecord(L"图纸比例", c.scale);
    int scale = 1000;
    M_GetPageScale(scale);
    ASSERT_EQ(text::PlaceLandCoverSymbols(L"0", squareOf(200), AcGeDoubleArray(), scale / 50.0,
                                          scale / 1000.0, block),
              1);
    const std::vector<AcDbObjectId> placed = symbols();
    ASSERT_GT(placed.size(), 4u);
    AcGePoint2dArray dots;
    for (AcDbObjectId id : placed) {
      Opened<AcDbBlockReference> symbol(id, AcDb::kForRead);
      EXPECT_DOUBLE_EQ(symbol->scaleFactors().sx, c.symbol);
      EXPECT_DOUBLE_EQ(symbol->scaleFactors().sz, c.symbol);
      EXPECT_EQ(symbol->rotation(), 0);
      dots.append(symbol->position().convert2d());
    }
    // The dots of "DOTS" stand a pattern unit of 0.125 apart along their rows: 0.125 · 16 · D/50.
    double nearest = 1e9;
    // Measuring from the first dot alone is enough, since the dots form a regular grid and each
    // has a neighbour at the smallest distance.
    for (int i = 1; i < dots.length(); ++i) nearest = std::min(nearest, dots[0].distanceTo(dots[i]));
    EXPECT_NEAR(nearest, c.spacing, 1e-6);
    // Evaluating the same boundary again must give as many dots as there are symbols: one symbol
    // to a dot, none dropped or doubled.
    EXPECT_EQ(placed.size(), static_cast<size_t>(text::landCoverDots(squareOf(200),
                                                                     AcGeDoubleArray(),
                                                                     scale / 50.0)
                                                      .length()));
  }
}

TEST_F(LandCover, ABoundaryTooSmallForADotPlacesNothing) {
  const AcDbObjectId block = addSymbol(L"果园");
  // The dots stand 40 apart on the grid through the origin: a square of 1 between them holds none.
  EXPECT_EQ(text::PlaceLandCoverSymbols(L"0", squareOf(1, {10, 10}), AcGeDoubleArray(), 20, 1, block),
            0);
  EXPECT_TRUE(symbols().empty());
  // A single vertex takes the other way to an empty result: landCoverDots returns before it
  // evaluates a hatch.
  AcGePoint2dArray one;
  one.append(AcGePoint2d(0, 0));
  EXPECT_EQ(text::PlaceLandCoverSymbols(L"0", one, AcGeDoubleArray(), 20, 1, block), 0);
}

TEST_F(LandCover, DotsCloserThanAThousandthAreKeptOnce) {
  AcGePoint2dArray dots;
  dots.append(AcGePoint2d(5, 5));
  // The distances are 0.0009 and 0.0011, just either side of the limit of 0.001.
  EXPECT_TRUE(text::NearExistingPoint(dots, AcGePoint2d(5.0009, 5)));
  EXPECT_FALSE(text::NearExistingPoint(dots, AcGePoint2d(5.0011, 5)));
}

TEST_F(LandCover, AKindTheLibraryLacksPlacesNothingAndAsksNothingMore) {
  TemporaryFolder installation{L"land_cover"};
  TestRegistry registry;
  registry.set(L"PxaDir", installation.path());
  // The installation has the folder but no library drawing in it, so the kind can come neither
  // from the drawing nor from the library.
  std::filesystem::create_directories(
      nativePath((installation.path() + L"/data/Code2011").GetString()));
  addPolyline({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
  CapturedOutput output;
  play({L"choose 1059 龟裂地", L"click ok"});
  // This answer must be left over: the command returns when M_GetLibBlock fails, before it asks
  // for the mode. The polyline above is there so that a run going on by mistake would have
  // something to fill.
  ScriptedAnswers more{L"1"};
  text::Dixinhatch();
  EXPECT_EQ(more.remaining(), 1u);
  EXPECT_TRUE(symbols().empty());
  EXPECT_EQ(output.text(), L"");
}

TEST_F(LandCover, ModeOneFillsEverySelectedPolylineThenAsksAgain) {
  addSymbol(L"稻田");
  // The squares are 200 wide and start 300 apart, so the gaps of 100 keep their symbols apart.
  for (int i = 0; i < 3; ++i)
    addPolyline({{300.0 * i, 0}, {300.0 * i + 200, 0}, {300.0 * i + 200, 200}, {300.0 * i, 200}},
                true);
  CapturedOutput output;
  play({L"click ok"});
  // The answers are mode 1, ALL with an empty one to finish the selection, and a cancel for the
  // second selection. That all are used up shows that the command asked again after filling.
  ScriptedAnswers answers{L"1", L"ALL", L"", L"*cancel*"};
  text::Dixinhatch();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_NE(output.text().find(L"\n选择边界[点选(0)/选实体(1)/描边界(2)]<2>:"),
            std::wstring::npos);
  EXPECT_EQ(text::landCoverMemory().boundaryMode, 1);
  std::vector<int> perSquare(3, 0);
  for (AcDbObjectId id : symbols()) {
    Opened<AcDbBlockReference> symbol(id, AcDb::kForRead);
    EXPECT_EQ(CString(symbol->layer()), M_GetLayerText(L"GN-ZIP", 0));
    // The whole part of x ÷ 300 names the square: 0 to 200 gives 0, 300 to 500 gives 1 and 600 to
    // 800 gives 2.
    ++perSquare[static_cast<int>(symbol->position().x / 300)];
  }
  for (int n : perSquare) EXPECT_GT(n, 4);
  // Squares 0 and 2 lie 600 apart, fifteen whole spacings of 40, so the grid meets both alike.
  // Square 1 is offset by seven and a half spacings and may hold another number, so it is not
  // compared.
  EXPECT_EQ(perSquare[0], perSquare[2]);
}

// The installed library drawing holds a symbol for every kind, each of something drawn.
TEST_F(LandCover, EveryKindImportsFromTheLibraryDrawing) {
  const char* dist = std::getenv("PXA_DIST");
  // The test fails, and is not skipped, when the variable for the installed folder is not set.
  ASSERT_NE(dist, nullptr);
  TestRegistry registry;
  registry.set(L"pxadir", CString(utf8ToWideLenient(dist).c_str()));
  plandb::resetFolders();
  for (const wchar_t* kind : text::kLandCoverKinds) {
    SCOPED_TRACE(CString(kind));
    AcDbObjectId block;
    ASSERT_EQ(M_GetLibBlock(L"system", kind, block), 1);
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    ASSERT_TRUE(record);
    // An imported block could exist and still be empty, which would place symbols that show
    // nothing; so its contents are checked as well as its id.
    EXPECT_FALSE(record->entityIds().empty());
  }
  plandb::resetFolders();
}

}  // namespace
