// The site-plan sets of terrain, paths, steps, parking lots, pergolas, courts, components and mesh
// models added beside the other sets, with the cases their tests share.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#include "property/sets/court_sets.h"
#include "property/sets/form_set.h"
#include "property/sets/mesh_set.h"
#include "property/sets/park_set.h"
#include "property/sets/path_set.h"
#include "property/sets/pergola_set.h"
#include "property/sets/steps_set.h"
#include "property/sets/terrain_set.h"
#include "property/sets/tests/palette_sets_fixture.h"

namespace proptest {

// A real written through the palette and what the palette then reads.
struct RealCase {
  int index;
  double written;
  double read;
};

class SiteSetTest : public PaletteSetsTest {
 protected:
  void SetUp() override {
    PaletteSetsTest::SetUp();
    for (const auto& [addSet, removeSet] : routines()) addSet();
  }
  void TearDown() override {
    for (const auto& [addSet, removeSet] : routines()) removeSet();
    PaletteSetsTest::TearDown();
  }

  template <class Entity>
  static AcDbObjectId add() {
    return appendEntity(new Entity);
  }

  // Each real written, then read back (to rounding: some are measured from coordinates).
  template <class Set>
  static void expectReals(AcDbObjectId id, std::initializer_list<RealCase> cases) {
    for (const RealCase& c : cases) {
      EXPECT_EQ(write<Set>(c.index, id, realValue(c.written)), S_OK);
      EXPECT_NEAR(realRead<Set>(c.index, id), c.read, 1e-9)
          << "index " << c.index << ", " << c.written;
    }
  }
  // A switch reads its flag as an integer and keeps the low byte of what is written: a palette
  // true is 255.
  template <class Set>
  static void expectSwitches(AcDbObjectId id, std::initializer_list<int> indexes) {
    for (int index : indexes) {
      EXPECT_EQ(write<Set>(index, id, boolValue(true)), S_OK);
      EXPECT_EQ(integerRead<Set>(index, id), 255) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, boolValue(false)), S_OK);
      EXPECT_EQ(integerRead<Set>(index, id), 0) << "index " << index;
    }
  }
  // In a drawing without materials each list is empty and each material reads -1; once the
  // drawing has one, it is chosen by its position, and a position outside the list clears it.
  template <class Set>
  static void expectMaterialChoices(AcDbObjectId id, std::initializer_list<int> indexes) {
    for (int index : indexes) {
      EXPECT_EQ(countOf<Set>(index), 0) << "index " << index;
      EXPECT_EQ(integerRead<Set>(index, id), -1) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, intValue(0)), S_OK);
    }
    addMaterial(L"砖");
    for (int index : indexes) {
      EXPECT_EQ(countOf<Set>(index), 1) << "index " << index;
      EXPECT_EQ(choiceName<Set>(index, 0), L"砖");
      EXPECT_EQ(write<Set>(index, id, intValue(0)), S_OK);
      EXPECT_EQ(integerRead<Set>(index, id), 0) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, intValue(1)), S_OK);
      EXPECT_EQ(integerRead<Set>(index, id), -1) << "index " << index << " was not cleared";
    }
  }

 private:
  struct Routines {
    void (*add)();
    void (*remove)();
  };
  static std::vector<Routines> routines() {
    using namespace property;
    return {{&AddPxaxgMeshProperties, &RemovePxaxgMeshProperties},
            {&AddPxaxgWayProperties, &RemovePxaxgWayProperties},
            {&AddPxaxgParkProperties, &RemovePxaxgParkProperties},
            {&AddPxaxgDixinProperties, &RemovePxaxgDixinProperties},
            {&AddPxaxgFormProperties, &RemovePxaxgFormProperties},
            {&AddPxaxgFrameProperties, &RemovePxaxgFrameProperties},
            {&AddPxaxgStepProperties, &RemovePxaxgStepProperties},
            {&AddPxaxgBdBallProperties, &RemovePxaxgBdBallProperties},
            {&AddPxaxgBkBallProperties, &RemovePxaxgBkBallProperties},
            {&AddPxaxgFtBallProperties, &RemovePxaxgFtBallProperties},
            {&AddPxaxgTnBallProperties, &RemovePxaxgTnBallProperties},
            {&AddPxaxgVlBallProperties, &RemovePxaxgVlBallProperties}};
  }
};

}  // namespace proptest
