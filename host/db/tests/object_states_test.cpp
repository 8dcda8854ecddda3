// The packed list of object states an undo step keeps: every state comes back as it was put in,
// forwards and backwards, across blocks of every kind (small, mapped, one state larger than a
// block).
#include "host/db/object_states.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "host/db/stub.h"

namespace {

struct StoredState {
  AcDbObjectId id, owner;
  std::vector<unsigned char> fields;
  bool erased = false, fieldsAsBefore = false;
};

// Ids made from numbers: the list keeps them as values and never follows them.
AcDbObjectId fakeId(std::uintptr_t n) {
  return n == 0 ? AcDbObjectId() : AcDbObjectId(reinterpret_cast<AcDbStub*>(n * 16));
}

// Field sizes that cross the length's seven-bit steps and the blocks' sizes.
std::vector<StoredState> sampleStates() {
  const std::size_t sizes[] = {0, 1, 127, 128, 300, 16383, 16384, 200000, 3 << 20, 5};
  std::vector<StoredState> states;
  for (std::size_t i = 0; i < 30000; ++i) {
    StoredState s;
    s.id = fakeId(i + 1);
    s.owner = fakeId(i % 3 == 0 ? 0 : 7 * i + 2);
    const std::size_t size = i < std::size(sizes) * 3 ? sizes[i % std::size(sizes)] : i % 90;
    for (std::size_t b = 0; b < size; ++b)
      s.fields.push_back(static_cast<unsigned char>(b * 31 + i));
    s.erased = i % 2 == 0;
    s.fieldsAsBefore = i % 5 == 0 && s.fields.empty();
    states.push_back(std::move(s));
  }
  return states;
}

void expectSame(const AcDbObjectState& got, const StoredState& want, std::size_t i) {
  ASSERT_EQ(got.id, want.id) << i;
  EXPECT_EQ(got.owner, want.owner) << i;
  EXPECT_EQ(got.erased, want.erased) << i;
  EXPECT_EQ(got.fieldsAsBefore, want.fieldsAsBefore) << i;
  ASSERT_EQ(got.fields.size(), want.fields.size()) << i;
  EXPECT_TRUE(std::equal(got.fields.begin(), got.fields.end(), want.fields.begin())) << i;
}

}  // namespace

TEST(ObjectStates, GiveBackEveryStateForwardsAndBackwards) {
  const std::vector<StoredState> states = sampleStates();
  AcDbObjectStates list;
  EXPECT_TRUE(list.empty());
  for (const StoredState& s : states)
    list.append({s.id, s.fields, s.owner, s.erased, s.fieldsAsBefore});
  ASSERT_EQ(list.size(), states.size());

  // Moved, the list keeps its states where they are.
  AcDbObjectStates moved = std::move(list);
  AcDbObjectStates::Reader reader(moved);
  std::size_t i = 0;
  for (AcDbObjectState got; reader.next(got); ++i) expectSame(got, states[i], i);
  EXPECT_EQ(i, states.size());

  std::size_t back = states.size();
  moved.forEachBackwards([&](const AcDbObjectState& got) {
    ASSERT_GT(back, 0u);
    --back;
    expectSame(got, states[back], back);
  });
  EXPECT_EQ(back, 0u);
}

// States without fields whose stubs follow each other are kept as runs, which stop where a block
// of stubs ends, where another state comes between, where an id does not follow and where the
// owner, the erased state or the fields' mark differ.
TEST(ObjectStates, RunsComeBackOneByOne) {
  const std::uintptr_t perBlock = kStubBlockBytes / 16;
  std::vector<StoredState> states;
  const auto absent = [&](std::uintptr_t n) { states.push_back({fakeId(n), {}, {}, true, false}); };
  for (std::uintptr_t n = perBlock - 5; n < perBlock + 5; ++n) absent(n);
  states.push_back({fakeId(9), fakeId(2), {1, 2, 3}, false, false});
  for (std::uintptr_t n = 100; n < 110; ++n) absent(n);
  absent(120);
  absent(119);
  absent(200);
  // As an undo finds erased objects: an owner, fields as before.
  const auto found = [&](std::uintptr_t n, std::uintptr_t owner, bool erased, bool asBefore) {
    states.push_back({fakeId(n), fakeId(owner), {}, erased, asBefore});
  };
  for (std::uintptr_t n = 300; n < 310; ++n) found(n, 5, true, true);
  found(310, 6, true, true);
  found(311, 6, false, true);
  found(312, 6, false, false);
  found(313, 6, false, false);
  found(314, 0, false, false);
  AcDbObjectStates list;
  for (const StoredState& s : states)
    list.append({s.id, s.fields, s.owner, s.erased, s.fieldsAsBefore});
  ASSERT_EQ(list.size(), states.size());
  AcDbObjectStates moved(std::move(list));
  AcDbObjectStates::Reader reader(moved);
  std::size_t i = 0;
  for (AcDbObjectState got; reader.next(got); ++i) expectSame(got, states.at(i), i);
  EXPECT_EQ(i, states.size());
  std::size_t back = states.size();
  moved.forEachBackwards([&](const AcDbObjectState& got) {
    --back;
    expectSame(got, states.at(back), back);
  });
  EXPECT_EQ(back, 0u);
}

TEST(ObjectStates, AnEmptyListHasNothingToWalk) {
  AcDbObjectStates list;
  AcDbObjectState state;
  EXPECT_FALSE(AcDbObjectStates::Reader(list).next(state));
  int visits = 0;
  list.forEachBackwards([&](const AcDbObjectState&) { ++visits; });
  EXPECT_EQ(visits, 0);
}
