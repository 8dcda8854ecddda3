// The reader's map of handles in the file to the objects made of them.
#include <gtest/gtest.h>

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

}  // namespace
