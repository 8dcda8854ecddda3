// The reader's map of handles in the file to the objects made of them.
#include <gtest/gtest.h>

#include <vector>

#include "host/db/database.h"
#include "host/db/filer/dxf_handle_map.h"
#include "host/db/line.h"

namespace {

TEST(DxfHandleMap, FindsEveryHandleInAnyOrderAndKeepsTheFirstObject) {
  AcDbDatabase db;
  AcDbObjectId ids[4];
  for (AcDbObjectId& id : ids) {
    auto* line = new AcDbLine({0, 0, 0}, {1, 1, 0});
    db.addAcDbObject(id, line);
    line->close();
  }
  DxfHandleMap map;
  // Rising handles, one that comes late (below them) and one named twice in each order.
  map.emplace(0x20, ids[0]);
  map.emplace(0x30, ids[1]);
  map.emplace(0x8, ids[2]);
  map.emplace(0x30, ids[3]);
  map.emplace(0x8, ids[3]);
  map.emplace(0x40, ids[3]);
  struct Case {
    std::uint64_t handle;
    AcDbObjectId id;
  };
  for (const Case& c : {Case{0x20, ids[0]}, {0x30, ids[1]}, {0x8, ids[2]}, {0x40, ids[3]},
                        {0x10, AcDbObjectId::kNull}, {0x50, AcDbObjectId::kNull}})
    EXPECT_EQ(map.find(c.handle), c.id) << std::hex << c.handle;
}

// Objects made one after another for handles that follow each other are kept as runs; a run ends
// at a gap in the handles, at an object made out of turn and where the stubs change block.
TEST(DxfHandleMap, RunsOfHandlesNameTheirOwnObjectsOnly) {
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids(5000);
  for (AcDbObjectId& id : ids) {
    auto* line = new AcDbLine({0, 0, 0}, {1, 1, 0});
    db.addAcDbObject(id, line);
    line->close();
  }
  DxfHandleMap map;
  const std::uint64_t base = 0x100;
  for (std::size_t i = 0; i < ids.size(); ++i) map.emplace(base + i, ids[i]);
  const std::uint64_t after = base + ids.size();
  map.emplace(after + 10, ids[0]);   // past a gap, an object made earlier
  map.emplace(after + 11, ids[3]);   // the next handle, an object out of turn
  map.emplace(after + 12, AcDbObjectId::kNull);
  map.emplace(after + 13, ids[1]);
  map.emplace(base + 7, ids[9]);     // named again: the first stays
  map.emplace(after + 5, ids[2]);    // late, inside the gap
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(map.find(base + i), ids[i]) << i;
  struct Case {
    std::uint64_t handle;
    AcDbObjectId id;
  };
  for (const Case& c : {Case{base - 1, AcDbObjectId::kNull}, {after, AcDbObjectId::kNull},
                        {after + 4, AcDbObjectId::kNull}, {after + 5, ids[2]},
                        {after + 10, ids[0]}, {after + 11, ids[3]},
                        {after + 12, AcDbObjectId::kNull}, {after + 13, ids[1]},
                        {after + 14, AcDbObjectId::kNull}})
    EXPECT_EQ(map.find(c.handle), c.id) << std::hex << c.handle;
}

}  // namespace
