// Drawing 10,000 land parcels into a display list in the themes 0 (model), 2 (land use) and 3
// (control indexes, an index block of 8 fields), whole and layer by layer, and their extents; the
// aim is below 2 s a theme on one core.
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/gi/capture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

constexpr int kParcels = 10000;

// A drawing with the index block, two facility symbols and 10,000 parcels of 40 x 30 with a
// hole, in a grid.
struct Parcels {
  // Declared before the parcels, so that as a member it is destroyed after them.
  AcDbDatabase db;
  std::vector<std::unique_ptr<AcdbPxaLand>> parcels;

  Parcels() {
    plandb::registerClassesOnce();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.setTilemode(true);
    const AcDbObjectId block = landtest::makeBlock(db, L"KZB",
                                                   {{L"地块编号", L"", {1, 9, 0}},
                                                    {L"用地代码", L"", {11, 9, 0}},
                                                    {L"容积率", L"0.0", {1, 7, 0}},
                                                    {L"建筑密度", L"0.0", {11, 7, 0}},
                                                    {L"绿地率", L"0.0", {1, 5, 0}},
                                                    {L"建筑限高", L"", {11, 5, 0}},
                                                    {L"用地面积", L"0.00", {1, 3, 0}},
                                                    {L"机动车位", L"", {11, 3, 0}}});
    const AcDbObjectId school = landtest::makeSymbolBlock(db, L"小学");
    const AcDbObjectId toilet = landtest::makeSymbolBlock(db, L"公厕");
    for (int i = 0; i < kParcels; ++i) {
      // Parcel 250 stands in column 50 of row 2, at x = 2500 and y = 80; the 40 x 30 outlines
      // leave gaps of 10 both ways.
      const double x = (i % 100) * 50.0, y = (i / 100) * 40.0;
      auto land = std::make_unique<AcdbPxaLand>();
      AcGePoint2dArray outline, hole;
      for (auto [dx, dy] : {std::pair{0, 0}, {40, 0}, {40, 30}, {0, 30}})
        outline.append(AcGePoint2d(x + dx, y + dy));
      // The hole is a triangle well inside the outline, with corners 2 to 6 units from the
      // parcel's lower left corner.
      for (auto [dx, dy] : {std::pair{2, 2}, {6, 2}, {6, 6}})
        hole.append(AcGePoint2d(x + dx, y + dy));
      // One zero for each corner, four for the outline and three for the hole. The length is set
      // first because setAll fills only the elements the array already has.
      AcGeDoubleArray flat4, flat3;
      flat4.setLogicalLength(4).setAll(0.0);
      flat3.setLogicalLength(3).setAll(0.0);
      land->setOutpts(outline, flat4);
      land->addInpts(hole, flat3);
      land->setLandIndex(CString(L"A-01"));
      land->setLandCode(CString(L"R2"));
      land->setUnitName(CString(L"第一小学"));
      land->setCaseRate(1.6);
      land->setBuldRate(30);
      land->setTextHeight(1.5);
      land->setColorIndex(3);
      // The middle of the 40 x 30 outline; the points below are offset from the same corner, so
      // every parcel has the same layout and differs only by its place in the grid.
      land->setBasept(AcGePoint3d(x + 20, y + 15, 0));
      land->setNamept(AcGePoint3d(x + 20, y + 10, 0));
      land->setRgixpt(AcGePoint3d(x + 22, y + 17, 0));
      land->setSharept(AcGePoint3d(x + 30, y + 25, 0));
      land->setRgixBlockId(block);
      land->addShareIds(school);
      land->addShareIds(toilet);
      parcels.push_back(std::move(land));
    }
  }
  ~Parcels() {
    // The parcels go while the database is still there, and the host lets go of the database
    // before the member itself is destroyed.
    parcels.clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
};

// Made once and kept to the end of the program (the drawing outlives every benchmark).
Parcels& parcels() {
  // Built on the first call and never deleted, so the destructor does not run for this instance.
  // The benchmarks make that first call before their timed loops, which keeps the building out of
  // the times.
  static Parcels* made = new Parcels;
  return *made;
}

using Layer = std::function<void(const AcdbPxaLand&, int, AcGiWorldDraw*, AcDbVoidPtrArray&)>;

// Runs `layer` over every parcel in the theme per iteration.
void drawEach(benchmark::State& state, int theme, const Layer& layer) {
  Parcels& all = parcels();
  std::size_t primitives = 0;
  for (auto _ : state) {
    // A new list for each pass, so the count is that of one drawing of all parcels and does not
    // grow with the iterations.
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&all.db);
    AcDbVoidPtrArray none;
    for (const auto& land : all.parcels) layer(*land, theme, &capture.worldDraw(), none);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_Parcels(benchmark::State& state) {
  const int theme = static_cast<int>(state.range(0));
  // The parcels are shared by all benchmarks and keep the view type set last, so it is set again
  // before each run. M_DrawPxaEnt takes no theme argument, and the callback below ignores the one
  // it is handed.
  for (const auto& land : parcels().parcels) land->setViewType(static_cast<Adesk::UInt16>(theme));
  drawEach(state, theme,
           [](const AcdbPxaLand& land, int, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) {
             land.M_DrawPxaEnt(draw, pieces);
           });
}

// The layer method is a template argument, so each layer gets its own benchmark function and the
// callback needs no capture. The theme reaches the layer as a call argument, not through
// setViewType.
template <int (AcdbPxaLand::*kLayer)(int, AcGiWorldDraw*, AcDbVoidPtrArray&) const>
void BM_Layer(benchmark::State& state) {
  drawEach(state, static_cast<int>(state.range(0)),
           [](const AcdbPxaLand& land, int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) {
             (land.*kLayer)(theme, draw, pieces);
           });
}

// The extents of every parcel (what it draws in the theme), as the spatial index asks them when a
// drawing is read.
void BM_Extents(benchmark::State& state) {
  const int theme = static_cast<int>(state.range(0));
  for (const auto& land : parcels().parcels) land->setViewType(static_cast<Adesk::UInt16>(theme));
  double width = 0;
  for (auto _ : state) {
    for (const auto& land : parcels().parcels) {
      // Fresh extents for each parcel, so the width added is that parcel's own and not that of a
      // box grown over the earlier ones.
      AcDbExtents extents;
      land->getGeomExtents(extents);
      width += extents.maxPoint().x - extents.minPoint().x;
    }
    // The sum is used for nothing else; handing it over here keeps the compiler from dropping the
    // work that leads to it.
    benchmark::DoNotOptimize(width);
  }
}

}  // namespace

// Starts with an arrow because it continues the expression that BENCHMARK leaves open. Each
// benchmark is registered for themes 0, 2 and 3, one pass each, and reads the theme back with
// state.range(0).
#define PXA_THEMES ->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_Parcels) PXA_THEMES;
BENCHMARK(BM_Extents) PXA_THEMES;
// Name replaces the long template spelling in the report; the theme still follows it, as in
// Fill/2.
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawLandSolid)->Name("Fill") PXA_THEMES;
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawOutPline)->Name("Outline") PXA_THEMES;
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawRgixBlock)->Name("IndexBlock") PXA_THEMES;
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawCodeText)->Name("Code") PXA_THEMES;
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawNameText)->Name("Name") PXA_THEMES;
BENCHMARK_TEMPLATE(BM_Layer, &AcdbPxaLand::M_DrawShareBlock)->Name("Facilities") PXA_THEMES;
