// The automatic order inside a block of 50,000 entities (lines, hatches, texts and images), then
// the reference's entities read in that order (aim below 1 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "building/draworder/block_draw_order.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/index_filter.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/db/text.h"

namespace {

// Picks the kind by the remainder of i, so 50,000 entities hold 12,500 of each, mixed through the
// block. The caller gets a new entity that is in no database yet, and must append and close it.
AcDbEntity* entityOfKind(int i) {
  switch (i % 4) {
    case 0: return new AcDbHatch;
    case 1: return new AcDbText({double(i), 0, 0}, L"文字", AcDbObjectId::kNull, 1.0, 0);
    case 2: return new AcDbRasterImage;
    default: return new AcDbLine({double(i), 0, 0}, {double(i), 1, 0});
  }
}

void AutomaticOrderOfALargeBlock(benchmark::State& state) {
  WorkingDrawing drawing;
  AcDbObjectId blockId, referenceId;
  {
    // The inner braces end the table and the space before the timed loop opens the reference for
    // reading.
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"BIG");
    // Adding the block to the table fills blockId, which the reference below needs, and comes
    // before the entities are appended to it.
    table->add(blockId, block);
    for (int i = 0; i < 50000; ++i) {
      AcDbEntity* entity = entityOfKind(i);
      block->appendAcDbEntity(entity);
      entity->close();
    }
    block->close();
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* reference = new AcDbBlockReference({0, 0, 0}, blockId);
    space->appendAcDbEntity(referenceId, reference);
    reference->close();
  }
  for (auto _ : state) {
    // Without this the second and third rounds would start from the order the round before had
    // set.
    building::RemoveBlockDrawOrder(referenceId);
    benchmark::DoNotOptimize(building::AutoBlockDrawOrder(referenceId));
    Opened<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    AcDbObjectIdArray ids;
    AcDbIndexFilterManager::filteredBlockIds(reference.get(), ids);
    benchmark::DoNotOptimize(ids.length());
  }
}
BENCHMARK(AutomaticOrderOfALargeBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
