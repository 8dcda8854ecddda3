// The automatic link of street blocks: 10,000 parcels under a 10 x 10 grid of street blocks, each
// block taking the parcels whose code position lies inside it (aim below 1 s).
#include <benchmark/benchmark.h>

#include "bench/parcel_shapes.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "rgix/parcels/street_blocks/street_block_values.h"

namespace {

// Closes the entity once it has been appended, so callers finish setting it up beforehand and keep
// only the returned id.
AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

void BM_LinkStreetBlocks(benchmark::State& state) {
  const int parcelSide = static_cast<int>(state.range(0));  // parcels 50 wide on a side
  const int blockSide = 10;
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectIdArray lands, blocks;
  for (int i = 0; i < parcelSide * parcelSide; ++i) {
    const double x = (i % parcelSide) * 50.0, y = (i / parcelSide) * 50.0;
    auto* land = new AcdbPxaLand;
    land->setOutpts(square(x, y, 50), flat(4));
    // Blocks are 500 wide at the registered size, a multiple of 50, so a point at the parcel's
    // centre never falls on a block edge and belongs to exactly one block.
    land->setBasept(AcGePoint3d(x + 25, y + 25, 0));
    lands.append(append(land));
  }
  const double blockWidth = parcelSide * 50.0 / blockSide;
  for (int i = 0; i < blockSide * blockSide; ++i) {
    auto* block = new AcdbPxaMLand;
    block->setOutpts(square((i % blockSide) * blockWidth, (i / blockSide) * blockWidth, blockWidth),
                     flat(4));
    blocks.append(append(block));
  }
  for (auto _ : state) rgix::linkStreetBlocks(blocks, lands);
  AcDbObjectIdArray members;
  Opened<AcdbPxaMLand>(blocks[0], AcDb::kForRead)->landIds(members);
  // With 100 parcels on a side each block should hold 10,000 / 100 = 100. Every round links the
  // same blocks again, so duplicates piling up across rounds would also show here.
  if (members.length() != parcelSide * parcelSide / (blockSide * blockSide))
    state.SkipWithError("a block took the wrong parcels");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
// The argument is parcels per side, not the total. Keep it a multiple of 10: at 105, blocks are
// 525 wide and some parcel centres land on their edges.
BENCHMARK(BM_LinkStreetBlocks)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
