// A sheet-view category button over a drawing of 5,000 layers: every layer switched by the
// land-use rule and the 71 rows of the sheet layer table (aim below 0.5 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/working_drawing.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "pxa/core/sheetview/sheet_layers.h"

namespace {

void CategoryOverFiveThousandLayers(benchmark::State& state) {
  WorkingDrawing drawing;
  {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForWrite);
    for (int i = 0; i < 5000; ++i) {
      const pxa::SheetLayerRow& row = pxa::kSheetLayerRows[i % 71];
      const std::wstring name =
          (i % 3 == 0 ? L"YD-R" : std::wstring(row.text) + L"-") + std::to_wstring(i);
      auto* layer = new AcDbLayerTableRecord;
      layer->setName(name.c_str());
      table->add(layer);
      layer->close();
    }
  }
  int category = 0;
  for (auto _ : state) {
    pxa::ShowSheetLayers(category);
    category = (category + 1) % 11;
  }
}
BENCHMARK(CategoryOverFiveThousandLayers)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace
