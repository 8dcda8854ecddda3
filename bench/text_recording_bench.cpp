// The text module's recordings and purge at scale. flash3d of 300 frames at 1280 x 800: aim below
// 30 s. The purge dialog listing 10,000 layers over 100,000 entities: aim below 2 s.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/entity_creation.h"
#include "text/tools/purge/dialogs/table_del.h"
#include "text/tools/recording/recording.h"

namespace {

// A null layer leaves the line on whatever layer it has by default. The line is closed before its
// id is returned, so callers can open it again through that id.
AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to, AcDbObjectId layer = {}) {
  auto* line = new AcDbLine(from, to);
  if (!layer.isNull()) line->setLayer(layer);
  AcDbObjectId id;
  M_Append(line, id);
  line->close();
  return id;
}

void BM_Flash3dOfThreeHundredFramesAt1280By800(benchmark::State& state) {
  TemporaryFolder folder(L"walk");
  const CString file = folder.path() + L"/walk.avi";
  for (auto _ : state) {
    state.PauseTiming();
    WorkingDrawing drawing;
    // Posts stand at x = 0, 10, ... 190 and rise to 30; each beam runs on to the next x, the last
    // one ending at 200 without a post: 40 lines in all.
    for (int i = 0; i < 20; ++i) {  // a row of posts with their beams
      addLine(AcGePoint3d(10 * i, 0, 0), AcGePoint3d(10 * i, 0, 30));
      addLine(AcGePoint3d(10 * i, 0, 30), AcGePoint3d(10 * i + 10, 0, 30));
    }
    auto* path = new AcDbPolyline;
    path->addVertexAt(0, AcGePoint2d(-50, -100));
    path->addVertexAt(1, AcGePoint2d(250, -100));  // 300 long: 300 frames of 1
    AcDbObjectId pathId;
    M_Append(path, pathId);
    path->close();
    // The view is shared state that outlives this drawing, so a copy is kept and put back once the
    // recording returns.
    const PxaView saved = pxaCurrentView();
    pxaCurrentView() = PxaView(100, 0, 200, 1280, 800);
    QueuedActions actions{L"click ok"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    CapturedOutput printed;
    state.ResumeTiming();
    // The point (100, 0, 15) is the middle of the row, at half the posts' height. A path of 300 in
    // steps of 1 has 301 positions counting both ends, while the check below expects 300, so
    // recording one more end would fail it.
    const int frames = text::recordWalkThrough(pathId, AcGePoint3d(100, 0, 15), 1, file);
    state.PauseTiming();
    pxaCurrentView() = saved;
    if (frames != 300) state.SkipWithError("not every frame was written");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Flash3dOfThreeHundredFramesAt1280By800)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PurgeDialogListsTenThousandLayersOverOneHundredThousandEntities(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    std::vector<AcDbObjectId> layers;
    {
      // The inner block ends the write access to the layer table before lines are put on the new
      // layers.
      Opened<AcDbLayerTable> table(drawing->db.layerTableId(), AcDb::kForWrite);
      for (int i = 0; i < 10000; ++i) {
        auto* layer = new AcDbLayerTableRecord;
        layer->setName((L"层" + std::to_wstring(i)).c_str());
        AcDbObjectId id;
        table->add(id, layer);
        layer->close();
        // Ids are kept in creation order, so an index here equals the number in the layer's name.
        layers.push_back(id);
      }
    }
    // The index runs 0, 2, ... 9998 and returns to 0 at i = 5,000, so the 5,000 even layers get 20
    // lines each and the 5,000 odd ones stay empty.
    for (int i = 0; i < 100000; ++i)  // every other layer holds entities
      addLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0), layers[(i * 2) % layers.size()]);
    QueuedActions actions{L"click 1019", L"menu 40005"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    state.ResumeTiming();
    text::ctabledel dialog;
    dialog.DoModal();
  }
  drawing.reset();
}
BENCHMARK(BM_PurgeDialogListsTenThousandLayersOverOneHundredThousandEntities)
    ->Unit(benchmark::kMillisecond);

}  // namespace
