// The entities of one layer mapping out of a drawing of 100,000: SelectLayerEntities with the
// "ALLLINE" key on one of ten layers, where lines, texts and polylines take turns; aim below
// 0.3 s.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "gisexport/mapped/layer_selection.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/layers.h"

namespace {

// Fills one drawing with lines, texts and polylines, then times only the selection from it.
// benchEntity returns a new entity that nobody owns yet; the benchmark gives it a layer and
// appends it, and from then on the database owns it. Every round selects from the same drawing
// into an empty array.
AcDbEntity* benchEntity(int i) {
  const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
  switch (i % 3) {
    case 0: return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 8, y, 0));
    case 1: return new AcDbText(AcGePoint3d(x, y, 0), L"R2", AcDbObjectId::kNull, 2, 0);
    default: {
      auto* outline = new AcDbPolyline;
      outline->addVertexAt(0, AcGePoint2d(x, y));
      outline->addVertexAt(1, AcGePoint2d(x + 8, y + 8));
      return outline;
    }
  }
}

void BM_SelectLayerEntities(benchmark::State& state) {
  WorkingDrawing drawing;
  const wchar_t* layers[10] = {L"L0", L"L1", L"L2", L"L3", L"L4",
                               L"L5", L"L6", L"L7", L"L8", L"L9"};
  for (const wchar_t* layer : layers) M_MakeLayer(layer, 7, false);
  {
    // This block closes before the timed loop, so model space is no longer held for writing when
    // the selection runs.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < 100000; ++i) {
      AcDbEntity* entity = benchEntity(i);
      entity->setDatabaseDefaults(&drawing.db);
      // Dividing by 3 first puts one entity of each kind on a layer in turn: i = 9, 10 and 11 all
      // go to L3. Set after setDatabaseDefaults, which would reset the layer to the current one.
      entity->setLayer(layers[(i / 3) % 10]);
      space->appendAcDbEntity(entity);
      entity->close();
    }
  }
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    gisexport::SelectLayerEntities(L"L3", L"ALLLINE", ids);
    benchmark::DoNotOptimize(ids.length());
    state.counters["selected"] = ids.length();
  }
}
BENCHMARK(BM_SelectLayerEntities)->Unit(benchmark::kMillisecond);

}  // namespace
