// Plan-sheet blocks over a large plan: one regeneration of 20 sheets' 40 blocks (each sheet's
// main block with 1,000 hidden objects and its place block showing the whole plan, every shown
// layer grey, as the block maker makes them) over 100,000 entities on four layers (aim below
// 3 s), PNGOUT of the blocks with its peak memory, and the hidden-object lookup, which should
// grow with the logarithm of the list.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/child_process.h"
#include "bench/working_drawing.h"
#include "host/base/hugepages.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/gi/capture.h"
#include "host/plot/drawingpicture.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

// Run as the program runs: with the allocator asking for huge pages.
const bool restarted = (pxaRestartWithHugePages(), true);

constexpr int kColumns = 5, kRows = 4;  // 20 sheets
constexpr double kSheetWidth = 500, kSheetHeight = 400;
constexpr int kEntities = 100000;
constexpr int kHiddenPerSheet = 1000;
constexpr int kLayers = 4;

AcDbObjectId append(AcDbDatabase& db, AcDbObjectId space, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
  AcDbObjectId id;
  block->appendAcDbEntity(id, entity);
  entity->close();
  (void)db;
  return id;
}

// An anonymous definition holding the frame of the window, its origin at the lower-left corner.
AcDbObjectId frameBlock(AcDbDatabase& db, double x0, double y0, double x1, double y1, int n) {
  auto* block = new AcDbBlockTableRecord;
  block->setName((L"*U" + std::to_wstring(n)).c_str());
  block->setOrigin({x0, y0, 0});
  AcDbObjectId id;
  {
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    table->add(id, block);
  }
  auto* frame = new AcDbPolyline;
  const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, {corners[i][0], corners[i][1]});
  frame->setClosed(true);
  AcDbObjectId frameId;
  block->appendAcDbEntity(frameId, frame);
  frame->close();
  block->close();
  return id;
}

AcDbObjectId addLayer(AcDbDatabase& db, int n) {
  auto* layer = new AcDbLayerTableRecord;
  layer->setName((L"PLAN-" + std::to_wstring(n)).c_str());
  AcCmColor color;
  color.setColorIndex(static_cast<std::int16_t>(n + 1));
  layer->setColor(color);
  Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  table->add(id, layer);
  layer->close();
  return id;
}

class SheetPlan {
 public:
  SheetPlan() {
    plandb::registerClassesOnce();
    AcDbObjectIdArray layers;
    for (int n = 0; n < kLayers; ++n) layers.append(addLayer(drawing.db, n));
    const double width = kColumns * kSheetWidth, height = kRows * kSheetHeight;
    std::vector<AcDbObjectIdArray> inSheet(kColumns * kRows);
    for (int i = 0; i < kEntities; ++i) {
      const double x = (i * 37) % static_cast<int>(width) + 0.5;
      const double y = (i * 53) % static_cast<int>(height) + 0.5;
      auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 5, y + 3, 0));
      line->setLayer(layers[i % kLayers]);
      const AcDbObjectId id = append(drawing.db, drawing.db.modelSpaceId(), line);
      const int sheet =
          static_cast<int>(y / kSheetHeight) * kColumns + static_cast<int>(x / kSheetWidth);
      if (inSheet[sheet].length() < kHiddenPerSheet) inSheet[sheet].append(id);
    }
    int n = 0;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        const double x0 = c * kSheetWidth, y0 = r * kSheetHeight;
        const AcGePoint3d at(width + 100 + c * 700, r * 600, 0);
        auto* main = sheetBlock(x0, y0, x0 + kSheetWidth, y0 + kSheetHeight, at, 1, ++n);
        main->setHideObjIds(inSheet[r * kColumns + c]);
        blocks.push_back(append(drawing.db, drawing.db.modelSpaceId(), main));
        auto* place = sheetBlock(0, 0, width, height, at + AcGeVector3d(520, 0, 0), 0.06, ++n);
        place->setBorderPts({{x0, y0},
                             {x0 + kSheetWidth, y0},
                             {x0 + kSheetWidth, y0 + kSheetHeight},
                             {x0, y0 + kSheetHeight}});
        place->setShowPlace(1);
        place->setLayShowType(1);
        place->setHideLayIds(layers);
        place->setLayerColors(layers, static_cast<unsigned short>(8));
        blocks.push_back(append(drawing.db, drawing.db.modelSpaceId(), place));
      }
  }

  AcdbPxaVport* sheetBlock(double x0, double y0, double x1, double y1, AcGePoint3d at, double scale,
                           int n) {
    auto* vport = new AcdbPxaVport;
    vport->setBlockTableRecord(frameBlock(drawing.db, x0, y0, x1, y1, n));
    vport->setPosition(at);
    vport->setScaleFactors(AcGeScale3d(scale, scale, scale));
    vport->setMinPt({x0, y0, 0});
    vport->setMaxPt({x1, y1, 0});
    return vport;
  }

  WorkingDrawing drawing;
  std::vector<AcDbObjectId> blocks;
};

void BM_RegenerateSheetBlocks(benchmark::State& state) {
  auto plan = std::make_unique<SheetPlan>();
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&plan->drawing.db);
    capture.setSharing(state.range(0) != 0);
    for (AcDbObjectId id : plan->blocks) {
      Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
      capture.draw(vport.get());
    }
    primitives = list.primitives.size();
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}
// Argument 1: blocks that show model space alike draw one recording of it; 0: each records it.
BENCHMARK(BM_RegenerateSheetBlocks)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// PNGOUT of the 40 blocks at 4000 x 2500, the plan made first, in a process of its own: its time
// and its peak memory (peak_MB, the plan included; aims below 3 s and 300 MB).
void BM_PngoutSheetBlocks(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pxa_sheet_blocks_" + std::to_string(::getpid()) + ".png"))
                               .string();
  for (auto _ : state) {
    const child_process::Outcome outcome = child_process::inChild([&] {
      SheetPlan plan;
      const double left = kColumns * kSheetWidth + 100;
      const AcPlPictureView view = AcPlPictureView::fromWindow(
          {left, -50}, {left + kColumns * 700, kRows * 600 + 50}, 4000, 2500);
      AcPlPictureOptions options;
      options.format = AcPlPictureFormat::kPng;
      const child_process::Stopwatch watch;
      const bool ok = AcPlDrawingPicture(&plan.drawing.db).write(view, path, options) == Acad::eOk;
      return watch.outcome(ok);
    });
    if (outcome.seconds < 0) return state.SkipWithError("the picture was not written");
    state.SetIterationTime(outcome.seconds);
    state.counters["peak_MB"] = static_cast<double>(outcome.peakKilobytes) / 1024.0;
  }
  if (!std::getenv("PXA_KEEP_PICTURE")) std::filesystem::remove(path);
}
BENCHMARK(BM_PngoutSheetBlocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,024 lookups in a list of n hidden ids, half of them of ids the list holds.
void BM_HiddenIdLookup(benchmark::State& state) {
  WorkingDrawing drawing;
  plandb::registerClassesOnce();
  AcDbObjectIdArray ids, others;
  for (int i = 0; i < state.range(0) + 512; ++i) {
    const AcDbObjectId id =
        append(drawing.db, drawing.db.modelSpaceId(), new AcDbLine({0, 0, 0}, {1, double(i), 0}));
    (i < state.range(0) ? ids : others).append(id);
  }
  AcDbObjectIdArray probes = others;
  for (int i = 0; i < 512; ++i) probes.append(ids[(i * 7919) % ids.length()]);
  AcdbPxaVport vport;
  vport.setHideObjIds(ids);
  int found = 0;
  for (auto _ : state)
    for (AcDbObjectId id : probes) found += vport.M_IsHideObjId(id);
  benchmark::DoNotOptimize(found);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HiddenIdLookup)->RangeMultiplier(8)->Range(512, 262144)->Complexity(benchmark::oLogN);

}  // namespace
