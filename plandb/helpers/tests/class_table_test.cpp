/*
 * Checks that a table of class rows can be entered into the runtime class registry and taken out
 * again, and that the real table keeps its order. Two small classes, one derived from the other,
 * stand in a local table with a row that has no descriptor. The registry is shared by the whole
 * process, so each test that adds classes removes them before it ends.
 */
#include "plandb/helpers/class_table.h"

#include <gtest/gtest.h>
#include <string>

#include "host/rx/rxdict.h"

// Test classes live outside the unnamed namespace: their unused rxInit would warn there.
class TestShape : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(TestShape);
};
PXA_RX_DEFINE_MEMBERS(TestShape, AcRxObject, 0, 0, 0, nullptr, nullptr)

class TestRing : public TestShape {
 public:
  PXA_RX_DECLARE_MEMBERS(TestRing);
};
PXA_RX_DEFINE_MEMBERS(TestRing, TestShape, 0, 0, 0, nullptr, nullptr)

namespace {

// The parent comes before its child. The middle row has neither descriptor nor constructor, which
// makes it absent, and the two present rows differ in application name and proxy flags so that
// mixed-up data would show.
const plandb::ClassRow kRows[] = {
    {L"TestShape", L"AcRxObject", L"T_SHAPE", L"PLANDB", plandb::kProxyAllowed, &TestShape::gpDesc,
     pxaRxPseudoConstructor<TestShape>()},
    {L"TestAbsent", L"AcRxObject", L"T_ABSENT", L"PLANDB", plandb::kProxyAllowed, nullptr, nullptr},
    {L"TestRing", L"TestShape", L"T_RING", L"PXAXGOBJ", plandb::kProxyNone, &TestRing::gpDesc,
     pxaRxPseudoConstructor<TestRing>()},
};

std::wstring gAbortMessage;
void recordAbort(const wchar_t* message) { gAbortMessage = message; }

TEST(ClassTable, RegistersPresentRowsWithTheirDataAndSkipsAbsentOnes) {
  plandb::registerClasses(kRows);
  acrxBuildClassHierarchy();

  AcRxClass* ring = acrxFindClassByDxfName(L"T_RING");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring, TestRing::desc());
  EXPECT_STREQ(ring->appName(), L"PXAXGOBJ");
  EXPECT_EQ(ring->proxyFlags(), 0);
  // Neither the row nor the defining macro, which passes 0, holds 29 or 63, so registration itself
  // has to supply them.
  EXPECT_EQ(ring->dwgVersion(), 29);
  EXPECT_EQ(ring->maintenanceVersion(), 63);
  EXPECT_EQ(ring->myParent(), TestShape::desc());
  EXPECT_EQ(TestShape::desc()->proxyFlags(), 3071);
  EXPECT_EQ(acrxFindClass(L"TestAbsent"), nullptr);

  AcRxObject* made = ring->create();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isKindOf(TestShape::desc()));
  delete made;

  plandb::registerClasses(kRows);  // a second registration changes nothing
  EXPECT_EQ(acrxFindClass(L"TestRing"), ring);

  plandb::deleteClasses(kRows);
  EXPECT_EQ(acrxFindClass(L"TestShape"), nullptr);
  EXPECT_EQ(acrxFindClass(L"TestRing"), nullptr);
  // Deleting must clear the static descriptor too, or desc() would go on returning a pointer to a
  // deleted class.
  EXPECT_EQ(TestRing::desc(), nullptr);
}

TEST(ClassTable, AnotherClassOfTheSameNameIsAClassMismatch) {
  // This class takes the name first, without being the one TestShape's descriptor points to.
  // Registration must report the clash through the abort hook and leave the first holder in place.
  AcRxClass* other = newAcRxClass(L"TestShape", L"AcRxObject", 1, 1);
  AcRxAbortHook previous = acrxSetAbortHook(&recordAbort);
  gAbortMessage.clear();
  plandb::registerClasses(std::span(kRows, 1));
  acrxSetAbortHook(previous);

  EXPECT_EQ(gAbortMessage, L"Class mismatch");
  EXPECT_EQ(acrxFindClass(L"TestShape"), other);
  deleteAcRxClass(other);
}

TEST(ClassTable, SitePlanClassesBelongToTheirOwnApplication) {
  const auto rows = plandb::classTable();
  ASSERT_EQ(rows.size(), 50u);
  // Name prefix, position and application name must agree: the first 28 rows belong to one
  // application and the other 22 to the second. Failures print the row counted from 1.
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool sitePlan = std::wstring(rows[i].name).starts_with(L"AcdbPxaxg");
    EXPECT_EQ(sitePlan, i < 28) << i + 1;
    EXPECT_STREQ(rows[i].appName, sitePlan ? L"PXAXGOBJ" : L"PLANDB") << i + 1;
  }
}

}  // namespace
