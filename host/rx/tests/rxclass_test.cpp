/*
 * Tests the runtime class system: descriptors registered by name, the parent links between them,
 * casts, protocol extensions, creation through a descriptor, and the dictionaries that find
 * classes and services. Each test class has a static slot, read by desc(), which rxInit fills and
 * deleteAcRxClass empties. The fixture registers three classes before each test and deletes them
 * afterwards, since the class dictionary is shared by the process. It also swaps in an abort hook,
 * so that a class mismatch can be observed.
 */
#include "host/rx/rxclass.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "host/rx/rxdict.h"

namespace rxtest {

class TestBase : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(TestBase);
};

// The concrete class of the set: its descriptor can create objects, and copyFrom lets clone()
// carry value over to the copy.
class TestShape : public TestBase {
 public:
  PXA_RX_DECLARE_MEMBERS(TestShape);
  int value = 0;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
    // cast gives null for a null pointer as well as for an object of another class, so one test
    // covers both.
    const TestShape* src = TestShape::cast(other);
    if (!src) return Acad::eWrongObjectType;
    value = src->value;
    return Acad::eOk;
  }
};

// The pure virtual draw means no object of this class can exist, so its descriptor has nothing to
// create. It also serves as the protocol key in the extension test.
class TestAbstract : public TestBase {
 public:
  PXA_RX_DECLARE_MEMBERS(TestAbstract);
  virtual void draw() = 0;
};

// SetUp leaves this class out, because the mismatch test must take its name before it registers.
class TestClash : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(TestClash);
};

// After the parent come the drawing version, the maintenance version and the proxy flags, then the
// DXF and application names. The descriptor test reads back 29, 63 and 3071 for TestShape, so the
// two must change together.
PXA_RX_DEFINE_MEMBERS(TestBase, AcRxObject, 0, 0, 0, L"TESTBASE", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(TestShape, TestBase, 29, 63, 3071, L"TESTSHAPE", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(TestAbstract, TestBase, 29, 63, 0, L"TESTABSTRACT", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(TestClash, AcRxObject, 0, 0, 0, nullptr, nullptr)

}  // namespace rxtest

namespace {

using namespace rxtest;

std::wstring gAbortMessage;
// Only records the message and returns, so the test goes on after a mismatch and can look at what
// was left behind.
void recordAbort(const wchar_t* message) { gAbortMessage = message; }

class RxClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Children first would leave the parents' names unresolved; any order must work.
    TestShape::rxInit();
    TestBase::rxInit();
    TestAbstract::rxInit();
    // Parent names are turned into links here, once all three classes are known.
    acrxBuildClassHierarchy();
    // Installed after registration, and the former hook is kept so that TearDown can put it back.
    previousHook_ = acrxSetAbortHook(&recordAbort);
    gAbortMessage.clear();
  }
  // Deleting a descriptor empties its class's slot, so the next SetUp registers from scratch and
  // not onto old state.
  void TearDown() override {
    acrxSetAbortHook(previousHook_);
    deleteAcRxClass(TestShape::desc());
    deleteAcRxClass(TestAbstract::desc());
    deleteAcRxClass(TestBase::desc());
  }
  AcRxAbortHook previousHook_ = nullptr;
};

}  // namespace

TEST_F(RxClassTest, DescriptorCarriesTheRegistrationData) {
  AcRxClass* cls = TestShape::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"TestShape");
  EXPECT_STREQ(cls->dxfName(), L"TESTSHAPE");
  EXPECT_STREQ(cls->appName(), L"TESTAPP");
  EXPECT_EQ(cls->proxyFlags(), 3071);
  int dwg = 0, maint = 0;
  cls->getClassVersion(dwg, maint);
  EXPECT_EQ(dwg, 29);
  EXPECT_EQ(maint, 63);
  EXPECT_EQ(cls->myParent(), TestBase::desc());
  EXPECT_EQ(TestBase::desc()->myParent(), AcRxObject::desc());
}

TEST_F(RxClassTest, IsAIsKindOfAndCastFollowTheHierarchy) {
  TestShape shape;
  TestBase base;
  const AcRxObject* asObject = &shape;
  EXPECT_EQ(asObject->isA(), TestShape::desc());
  EXPECT_TRUE(shape.isKindOf(TestBase::desc()));
  EXPECT_TRUE(shape.isKindOf(AcRxObject::desc()));
  // The relation runs upward only: a base object is not a TestShape, and a sibling class does not
  // count either.
  EXPECT_FALSE(base.isKindOf(TestShape::desc()));
  EXPECT_FALSE(shape.isKindOf(TestAbstract::desc()));
  EXPECT_EQ(TestShape::cast(asObject), &shape);
  EXPECT_EQ(TestBase::cast(asObject), &shape);
  EXPECT_EQ(TestShape::cast(&base), nullptr);
  EXPECT_EQ(TestShape::cast(nullptr), nullptr);
  // A descriptor is an AcRxObject too, so it can be cast to AcRxClass.
  EXPECT_EQ(AcRxClass::cast(TestShape::desc()), TestShape::desc());
}

TEST_F(RxClassTest, ProtocolExtensionsAreFoundThroughTheParents) {
  TestBase served;  // stands for the object serving the protocol
  TestBase other;
  AcRxClass* protocol = TestAbstract::desc();
  // addX returns the object it replaces, null when the class had none of its own; delX returns the
  // one it takes off.
  EXPECT_EQ(TestBase::desc()->addX(protocol, &served), nullptr);
  TestShape shape;
  // A lookup starts at the class itself and climbs to its parents until one has the protocol.
  EXPECT_EQ(TestShape::desc()->queryX(protocol), &served);  // the parent's
  EXPECT_EQ(shape.x(protocol), &served);
  EXPECT_EQ(AcRxObject::desc()->queryX(protocol), nullptr);  // a parent does not see its children's
  // The class's own wins over its parent's; taking it off shows the parent's again.
  EXPECT_EQ(TestShape::desc()->addX(protocol, &other), nullptr);
  EXPECT_EQ(shape.x(protocol), &other);
  EXPECT_EQ(TestShape::desc()->addX(protocol, &other), &other);  // replaces itself
  EXPECT_EQ(TestShape::desc()->delX(protocol), &other);
  EXPECT_EQ(TestShape::desc()->delX(protocol), nullptr);
  EXPECT_EQ(shape.x(protocol), &served);
  EXPECT_EQ(shape.x(TestShape::desc()), nullptr);  // another protocol
  // The served objects live on the stack, so the class must only let go of them and not delete
  // them.
  EXPECT_EQ(TestBase::desc()->delX(protocol), &served);
  EXPECT_EQ(shape.x(protocol), nullptr);
}

TEST_F(RxClassTest, PseudoConstructorMakesConcreteClassesOnly) {
  // create() and clone() return new objects that the caller owns.
  std::unique_ptr<AcRxObject> made(TestShape::desc()->create());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), TestShape::desc());
  EXPECT_EQ(TestAbstract::desc()->create(), nullptr);

  TestShape shape;
  shape.value = 42;
  // The copy is made through the base interface; value is 42 in it only if TestShape's copyFrom
  // ran.
  std::unique_ptr<AcRxObject> copy(shape.clone());
  ASSERT_NE(TestShape::cast(copy.get()), nullptr);
  EXPECT_EQ(TestShape::cast(copy.get())->value, 42);
}

TEST_F(RxClassTest, DictionaryFindsClassesByNameAndDxfName) {
  EXPECT_EQ(acrxFindClass(L"TestShape"), TestShape::desc());
  EXPECT_EQ(acrxFindClassByDxfName(L"TESTSHAPE"), TestShape::desc());
  // Class and DXF names are matched with regard to case, unlike command names.
  EXPECT_EQ(acrxFindClassByDxfName(L"testshape"), nullptr);
  EXPECT_EQ(acrxFindClass(L"testshape"), nullptr);
  EXPECT_EQ(acrxClassDict(), acrxSystemRegistry()->at(L"ClassDictionary"));
  EXPECT_NE(acrxFindClass(L"AcRxObject"), nullptr);
}

TEST_F(RxClassTest, RegisteringTheSameClassAgainDoesNothing) {
  AcRxClass* before = TestShape::desc();
  // The slot is already filled, so registering again keeps the descriptor and pointers to it stay
  // good.
  TestShape::rxInit();
  EXPECT_EQ(TestShape::desc(), before);
  EXPECT_TRUE(gAbortMessage.empty());
}

TEST_F(RxClassTest, ADifferentDescriptorOfTheSameNameIsAClassMismatch) {
  // Takes the name with a descriptor that is not in TestClash's slot, so that rxInit meets a
  // stranger under its own name.
  AcRxClass* other = newAcRxClass(L"TestClash", L"AcRxObject", 0, 0);
  ASSERT_NE(other, nullptr);
  TestClash::rxInit();
  EXPECT_EQ(gAbortMessage, L"Class mismatch");
  // The slot stays empty: the class does not take over a descriptor it did not make.
  EXPECT_EQ(TestClash::desc(), nullptr);
  gAbortMessage.clear();
  EXPECT_EQ(newAcRxClass(L"TestClash", L"AcRxObject", 0, 0), nullptr);
  EXPECT_EQ(gAbortMessage, L"Class mismatch");
  // TearDown knows only the fixture's three classes, so this one is deleted here.
  deleteAcRxClass(other);
}

// A module loaded again has an empty slot; it takes its old descriptor only when the parent
// matches, and the slot is the one cleared when the descriptor goes.
TEST_F(RxClassTest, AnEmptySlotAdoptsTheDescriptorOfItsNameAndParent) {
  AcRxClass* old = newAcRxClass(L"TestAdopted", L"AcRxObject", 0, 0);
  ASSERT_NE(old, nullptr);
  AcRxClass* slot = nullptr;
  // The name exists but its parent is AcRxObject, not TestBase, so the slot is left alone.
  EXPECT_FALSE(pxaRxAdoptClass(&slot, L"TestAdopted", L"TestBase"));
  EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(pxaRxAdoptClass(&slot, L"TestMissing", L"AcRxObject"));
  ASSERT_TRUE(pxaRxAdoptClass(&slot, L"TestAdopted", L"AcRxObject"));
  EXPECT_EQ(slot, old);
  deleteAcRxClass(old);
  // Adopting ties the slot to the descriptor, so deleting the descriptor clears this local
  // variable as well.
  EXPECT_EQ(slot, nullptr);
}

TEST_F(RxClassTest, DeletingADescriptorClearsItsSlotAndLetsItRegisterAnew) {
  // The class leaves both lookups, by name and by DXF name, along with its slot.
  deleteAcRxClass(TestShape::desc());
  EXPECT_EQ(TestShape::desc(), nullptr);
  EXPECT_EQ(acrxFindClass(L"TestShape"), nullptr);
  EXPECT_EQ(acrxFindClassByDxfName(L"TESTSHAPE"), nullptr);
  TestShape::rxInit();
  ASSERT_NE(TestShape::desc(), nullptr);
  EXPECT_EQ(acrxFindClassByDxfName(L"TESTSHAPE"), TestShape::desc());
  // The parent goes and comes back: the child finds the new descriptor.
  deleteAcRxClass(TestBase::desc());
  // The child outlives its parent and must not keep a pointer to the deleted descriptor.
  EXPECT_EQ(TestShape::desc()->myParent(), nullptr);
  TestBase::rxInit();
  // acrxBuildClassHierarchy is not called again, so the link has to come back without it.
  EXPECT_EQ(TestShape::desc()->myParent(), TestBase::desc());
}

TEST(RxServices, RegisterOnceAndRemoveThroughTheServiceDictionary) {
  AcRxObject* service = acrxRegisterService(L"TEST_DBXSERVICE");
  ASSERT_NE(service, nullptr);
  // Registering a name twice gives back the same object, not a second one.
  EXPECT_EQ(acrxRegisterService(L"TEST_DBXSERVICE"), service);
  EXPECT_TRUE(acrxServiceIsRegistered(L"TEST_DBXSERVICE"));
  auto* services = AcRxDictionary::cast(acrxSystemRegistry()->at(L"ServiceDictionary"));
  ASSERT_NE(services, nullptr);
  // Removing hands the object to the caller, who has to delete it; a second remove finds nothing
  // and returns null.
  AcRxObject* removed = services->remove(L"TEST_DBXSERVICE");
  EXPECT_EQ(removed, service);
  delete removed;
  EXPECT_FALSE(acrxServiceIsRegistered(L"TEST_DBXSERVICE"));
  EXPECT_EQ(services->remove(L"TEST_DBXSERVICE"), nullptr);
}
