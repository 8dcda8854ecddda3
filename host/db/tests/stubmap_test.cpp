// The map of stubs by stub that the reference index keeps.
#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/stub.h"
#include "host/db/stubmap.h"

namespace {

std::vector<AcDbStub*> newStubs(AcDbDatabase& db, int count) {
  std::vector<AcDbStub*> stubs;
  for (int i = 0; i < count; ++i) {
    auto* line = new AcDbLine({0, 0, 0}, {1, 1, 0});
    AcDbObjectId id;
    db.addAcDbObject(id, line);
    line->close();
    stubs.push_back(id.stub());
  }
  return stubs;
}

// Keys set, replaced and erased in turn (erasing moves the slots after them back) are found
// with the value last kept for them, a null value included, as a plain map finds them.
TEST(StubMap, FindsWhatWasLastKeptAfterReplacingAndErasing) {
  AcDbDatabase db;
  const std::vector<AcDbStub*> stubs = newStubs(db, 3000);
  AcDbStubMap map;
  std::unordered_map<AcDbStub*, AcDbStub*> expected;
  const auto keep = [&](AcDbStub* key, AcDbStub* value) {
    map.set(key, value);
    expected[key] = value;
  };
  for (std::size_t i = 0; i < stubs.size(); ++i) keep(stubs[i], i % 7 ? stubs[i / 2] : nullptr);
  for (std::size_t i = 0; i < stubs.size(); i += 3) keep(stubs[i], stubs[stubs.size() - 1 - i]);
  for (std::size_t i = 0; i < stubs.size(); i += 2) {
    map.erase(stubs[i]);
    expected.erase(stubs[i]);
  }
  map.erase(stubs[0]);  // erased already
  EXPECT_EQ(map.size(), expected.size());
  for (AcDbStub* key : stubs) {
    bool found = true;
    AcDbStub* value = map.find(key, found);
    const auto kept = expected.find(key);
    ASSERT_EQ(found, kept != expected.end()) << key->number();
    if (found) EXPECT_EQ(value, kept->second) << key->number();
  }
  bool found = true;
  EXPECT_EQ(map.find(nullptr, found), nullptr);
  EXPECT_FALSE(found);
}

}  // namespace
