// The add and remove routines of a set and the order of the module's 32 sets.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "property/all_properties.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using property::LandSet;
using property::PropertySet;
using property::StreetBlockSet;

// The reference count of an object, read without changing it.
ULONG refsOf(IDynamicProperty* p) {
  // Release returns the count left after it, so the pair gives the present count. AddRef has to
  // come first, or a last reference would be dropped and the object destroyed.
  p->AddRef();
  return p->Release();
}

TEST_F(PropertyTest, AddingPutsOneObjectOfItsKindPerDescriptorInTableOrder) {
  const auto table = LandSet::descriptors();
  ASSERT_EQ(table.size(), 79u);
  ASSERT_EQ(StreetBlockSet::descriptors().size(), 24u);
  // The land set's 79 adds are recorded before the street block's 24, which lets the loop below
  // match spy.calls[i] with land(i).
  ASSERT_EQ(spy.calls.size(), 79u + 24u);
  const auto& registry = PropertySet<LandSet>::registry();
  for (int i = 0; i < 79; ++i) {
    // The registry has a row of slots for each kind. An index fills the slot of its own kind and
    // leaves the other two null.
    for (int kind = 0; kind < 3; ++kind)
      EXPECT_EQ(registry[kind][i] != nullptr, kind == table[i].kind) << i;
    EXPECT_EQ(spy.calls[i].property, land(i)) << i;
    EXPECT_TRUE(spy.calls[i].add);
    EXPECT_EQ(refsOf(land(i)), 2u) << i;  // the registry's and the manager's
    BSTR name = nullptr;
    land(i)->GetDisplayName(&name);
    EXPECT_STREQ(name, table[i].name) << i;
    SysFreeString(name);
    VARTYPE type = 0;
    land(i)->GetCurrentValueType(&type);
    EXPECT_EQ(type, table[i].type) << i;
  }
}

TEST_F(PropertyTest, ASecondAddChangesNothing) {
  const auto before = spy.calls.size();
  IDynamicProperty* first = land(0);
  // The fixture has already added this set, so this call must neither reach the manager nor
  // replace the objects in the registry.
  PropertySet<LandSet>::add();
  EXPECT_EQ(spy.calls.size(), before);
  EXPECT_EQ(land(0), first);
}

TEST_F(PropertyTest, RemovingTakesEachIndexOutEnumeratedPlainDialogAndLetsAllGo) {
  spy.calls.clear();
  PropertySet<LandSet>::remove();
  EXPECT_FALSE(PropertySet<LandSet>::added());
  ASSERT_EQ(spy.calls.size(), 79u);
  for (const auto& call : spy.calls) EXPECT_FALSE(call.add);
  // 79 + 24 objects were held and 79 have gone.
  EXPECT_EQ(spy.held.size(), 24u);  // the street block's stay
  for (const auto& slots : PropertySet<LandSet>::registry())
    for (auto* slot : slots) EXPECT_EQ(slot, nullptr);
  spy.calls.clear();
  // With the set already out, a further remove has nothing to hand to the manager.
  PropertySet<LandSet>::remove();
  EXPECT_TRUE(spy.calls.empty());
}

TEST_F(PropertyTest, ARefusedRemovalDoesNotStopTheOthersAndEveryReferenceIsLetGo) {
  std::vector<IDynamicProperty*> objects;
  // The pointers are gathered before the removal because remove() empties the registry. They stay
  // valid afterwards only because the refusing manager keeps its own reference, which takes each
  // count from 2 to 1.
  for (int i = 0; i < 24; ++i) objects.push_back(street(i));
  spy.refuseRemovals = true;
  spy.calls.clear();
  PropertySet<StreetBlockSet>::remove();
  EXPECT_EQ(spy.calls.size(), 24u);
  for (IDynamicProperty* p : objects) EXPECT_EQ(refsOf(p), 1u);  // the manager's alone
  spy.refuseRemovals = false;
}

TEST_F(PropertyTest, AnAddFailingMidwayIsRolledBack) {
  // add() does nothing for a set that is already in, so the fixture's objects are taken out first.
  PropertySet<StreetBlockSet>::remove();
  spy.calls.clear();
  SpyManager failing;
  // The number counts from 0: adds 0 to 4 succeed and the sixth is refused.
  failing.failAddNumber = 5;
  property::setEntityPropertyManager(&failing);
  PropertySet<StreetBlockSet>::add();
  // The local manager is replaced before it goes out of scope, so that no later call reaches a
  // destroyed object.
  property::setEntityPropertyManager(&spy);
  EXPECT_FALSE(PropertySet<StreetBlockSet>::added());
  // Six adds, the last refused, then the six objects made taken out again in the same order.
  ASSERT_EQ(failing.calls.size(), 12u);
  // The refused sixth object is also passed to the removal, so the rollback covers what was made
  // and not just what was accepted.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(failing.calls[i].add);
    EXPECT_FALSE(failing.calls[6 + i].add);
    EXPECT_EQ(failing.calls[6 + i].property, failing.calls[i].property);
  }
  EXPECT_TRUE(failing.held.empty());
  for (const auto& slots : PropertySet<StreetBlockSet>::registry())
    for (auto* slot : slots) EXPECT_EQ(slot, nullptr);
}

// The routines of the sets the module adds, with each call written down.
std::vector<std::wstring> calls;
// The routines take no arguments, so the number that tells one set from another in the log is part
// of the function itself.
template <int N>
void spyAdd() {
  calls.push_back(L"+" + std::to_wstring(N));
}
template <int N>
void spyRemove() {
  calls.push_back(L"-" + std::to_wstring(N));
}

TEST(AllProperties, TheSetsAreAddedInTheirOrderAndRemovedInExactlyTheReverse) {
  const auto rows = property::propertySetRows();
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_STREQ(rows.front().entityClass, L"AcDbPxaBuild");
  EXPECT_STREQ(rows[4].entityClass, L"AcdbPxaLand");
  EXPECT_STREQ(rows[5].entityClass, L"AcdbPxaMLand");
  EXPECT_STREQ(rows.back().entityClass, L"AcdbPxaxgRoad");
  EXPECT_EQ(rows[4].properties, int(LandSet::descriptors().size()));
  EXPECT_EQ(rows[5].properties, int(StreetBlockSet::descriptors().size()));
  EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0,
                            [](int n, const property::PropertySetRow& r) { return n + r.properties; }),
            621);
  // The row with null routines must be passed over in both directions and leave no mark in the
  // log.
  const property::PropertySetRow spies[] = {
      {L"a", &spyAdd<1>, &spyRemove<1>, 0},
      {L"waiting", nullptr, nullptr, 0},
      {L"b", &spyAdd<2>, &spyRemove<2>, 0},
      {L"c", &spyAdd<3>, &spyRemove<3>, 0},
  };
  // The log is shared by the whole namespace and outlives a test, so it is emptied before use.
  calls.clear();
  property::AddPropertySets(spies);
  property::RemovePropertySets(spies);
  EXPECT_EQ(calls, (std::vector<std::wstring>{L"+1", L"+2", L"+3", L"-3", L"-2", L"-1"}));
}

TEST(AllProperties, LoadingAddsTheBuiltSetsAndUnloadingTakesThemOut) {
  // This test runs without the PropertyTest fixture and so sets up the class registration and the
  // manager itself.
  landtest::registerLand();
  SpyManager manager;
  property::setEntityPropertyManager(&manager);
  // Objects added by the built sets, and by those before the last built one.
  std::size_t built = 0, beforeLast = 0;
  // Rows without an add routine put nothing in. If the built sets had 79 and 24 objects,
  // beforeLast would end at 79 and built at 103.
  for (const property::PropertySetRow& row : property::propertySetRows())
    if (row.add) {
      beforeLast = built;
      built += row.properties;
    }
  property::AddAllProperties();
  EXPECT_EQ(manager.held.size(), built);
  property::RemoveAllProperties();
  EXPECT_TRUE(manager.held.empty());
  // The last built set goes out first, from its index 0.
  ASSERT_EQ(manager.calls.size(), 2 * built);
  // The adds fill calls 0 to built - 1, so calls[built] is the first removal. It must take out the
  // object that calls[beforeLast] added, the first one of the last built set.
  EXPECT_EQ(manager.calls[built].property, manager.calls[beforeLast].property);
  // The manager is a local, so the pointer to it is cleared before it is destroyed.
  property::setEntityPropertyManager(nullptr);
}

}  // namespace
