// The site-plan sets of terrain, paths, steps, parking lots, pergolas, courts, components and mesh
// models added to a spy manager on a fresh drawing, with the reads and writes their tests use.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#include "property/framework/tests/property_fixture.h"
#include "property/sets/court_sets.h"
#include "property/sets/form_set.h"
#include "property/sets/mesh_set.h"
#include "property/sets/park_set.h"
#include "property/sets/path_set.h"
#include "property/sets/pergola_set.h"
#include "property/sets/steps_set.h"
#include "property/sets/terrain_set.h"

namespace proptest {

// A real written through the palette and what the palette then reads.
struct RealCase {
  int index;
  double written;
  double read;
};

class SiteSetTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    for (const auto& [addSet, removeSet] : routines()) addSet();
  }
  void TearDown() override {
    for (const auto& [addSet, removeSet] : routines()) removeSet();
    PropertyTest::TearDown();
  }

  template <class Entity>
  static AcDbObjectId add() {
    return appendEntity(new Entity);
  }

  template <class Set>
  static VARIANT readValue(int index, AcDbObjectId id, VARTYPE expected) {
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(object<Set>(index)->GetCurrentValueData(id, &value), S_OK);
    EXPECT_EQ(value.vt, expected) << "index " << index;
    return value;
  }
  template <class Set>
  static double readReal(int index, AcDbObjectId id) {
    return readValue<Set>(index, id, VT_R8).dblVal;
  }
  template <class Set>
  static std::int32_t readInt(int index, AcDbObjectId id) {
    return readValue<Set>(index, id, VT_I4).lVal;
  }
  template <class Set>
  static CString readText(int index, AcDbObjectId id) {
    VARIANT value = readValue<Set>(index, id, VT_BSTR);
    CString text = value.vt == VT_BSTR ? CString(value.bstrVal) : CString();
    VariantClear(&value);
    return text;
  }
  template <class Set>
  static HRESULT write(int index, AcDbObjectId id, const VARIANT& value) {
    return object<Set>(index)->SetCurrentValueData(id, value);
  }
  // The count query of an enumerated index, which builds its list.
  template <class Set>
  static std::int32_t choiceCount(int index) {
    std::int32_t count = -7;
    EXPECT_EQ(enumOf(object<Set>(index))->GetNumPropertyValues(&count), S_OK);
    return count;
  }
  // Each real written, then read back (to rounding: some are measured from coordinates).
  template <class Set>
  static void expectReals(AcDbObjectId id, std::initializer_list<RealCase> cases) {
    for (const RealCase& c : cases) {
      EXPECT_EQ(write<Set>(c.index, id, realValue(c.written)), S_OK);
      EXPECT_NEAR(readReal<Set>(c.index, id), c.read, 1e-9)
          << "index " << c.index << ", " << c.written;
    }
  }
  // A switch reads its flag as an integer and keeps the low byte of what is written: a palette
  // true is 255.
  template <class Set>
  static void expectSwitches(AcDbObjectId id, std::initializer_list<int> indexes) {
    for (int index : indexes) {
      EXPECT_EQ(write<Set>(index, id, boolValue(true)), S_OK);
      EXPECT_EQ(readInt<Set>(index, id), 255) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, boolValue(false)), S_OK);
      EXPECT_EQ(readInt<Set>(index, id), 0) << "index " << index;
    }
  }
  // In a drawing without materials each list is empty and each material reads -1; once the
  // drawing has one, it is chosen by its position, and a position outside the list clears it.
  template <class Set>
  static void expectMaterialChoices(AcDbObjectId id, std::initializer_list<int> indexes) {
    for (int index : indexes) {
      EXPECT_EQ(choiceCount<Set>(index), 0) << "index " << index;
      EXPECT_EQ(readInt<Set>(index, id), -1) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, intValue(0)), S_OK);
    }
    addMaterial(L"砖");
    for (int index : indexes) {
      EXPECT_EQ(choiceCount<Set>(index), 1) << "index " << index;
      EXPECT_EQ(choiceName<Set>(index, 0), L"砖");
      EXPECT_EQ(write<Set>(index, id, intValue(0)), S_OK);
      EXPECT_EQ(readInt<Set>(index, id), 0) << "index " << index;
      EXPECT_EQ(write<Set>(index, id, intValue(1)), S_OK);
      EXPECT_EQ(readInt<Set>(index, id), -1) << "index " << index << " was not cleared";
    }
  }
  template <class Set>
  static CString choiceName(int index, std::int32_t position) {
    BSTR name = nullptr;
    EXPECT_EQ(enumOf(object<Set>(index))->GetPropValueName(position, &name), S_OK);
    CString text = name ? CString(name) : CString(L"<none>");
    SysFreeString(name);
    return text;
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
