// The generic answers of a set's property objects, their interfaces and their write path.
#include <gtest/gtest.h>

#include "host/ed/document.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using property::LandSet;

// Each row pairs a call on a null out pointer with the answer it must give. E_NOTIMPL marks the
// calls that refuse outright, E_POINTER those that check the pointer first.
TEST_F(PropertyTest, NullOutParametersAnswerEPointerAndTheRestItsGenericAnswer) {
  auto* p = land(1);  // an enumerated property answers every interface but the dialog's
  auto* cat = static_cast<property::ProCat<LandSet>*>(p);
  IDynamicEnumProperty* enm = enumOf(p);
  ASSERT_NE(enm, nullptr);
  auto* dlg = static_cast<property::ProDlg<LandSet>*>(land(46));
  const AcDbObjectId parcel = addParcel();
  struct Case {
    const char* what;
    HRESULT got, expected;
  };
  // The calls all run while this list is being built, from top to bottom, before the first
  // comparison. Disconnect therefore follows the refused Connect(nullptr) and finds no sink to
  // release, which must still be S_OK.
  for (const Case& c : std::initializer_list<Case>{
           {"GetGUID", p->GetGUID(nullptr), E_NOTIMPL},
           {"GetDisplayName", p->GetDisplayName(nullptr), E_POINTER},
           {"IsPropertyEnabled", p->IsPropertyEnabled(parcel, nullptr), E_POINTER},
           {"IsPropertyReadOnly", p->IsPropertyReadOnly(nullptr), E_POINTER},
           {"GetDescription", p->GetDescription(nullptr), E_POINTER},
           {"GetCurrentValueName", p->GetCurrentValueName(nullptr), E_NOTIMPL},
           {"GetCurrentValueType", p->GetCurrentValueType(nullptr), E_POINTER},
           {"GetCurrentValueData", p->GetCurrentValueData(parcel, nullptr), E_POINTER},
           {"Connect", p->Connect(nullptr), E_POINTER},
           {"Disconnect without a sink", p->Disconnect(), S_OK},
           {"MapPropertyToCategory", cat->MapPropertyToCategory(0, nullptr), E_POINTER},
           {"GetCategoryName", cat->GetCategoryName(1, 0, nullptr), E_POINTER},
           {"GetNumPropertyValues", enm->GetNumPropertyValues(nullptr), E_POINTER},
           {"GetPropValueName", enm->GetPropValueName(0, nullptr), E_POINTER},
           {"GetPropValueData", enm->GetPropValueData(0, nullptr), E_POINTER},
           {"GetCustomDialogProc", dlg->GetCustomDialogProc(nullptr), E_POINTER},
           {"GetMacroName", dlg->GetMacroName(nullptr), E_NOTIMPL},
       })
    EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(PropertyTest, EachKindAnswersItsOwnInterfacesOnly) {
  struct Case {
    int index;
    bool enumerated, dialog;
  };
  // One index for each kind: 0 is plain, 1 enumerated, 46 has a dialog.
  for (const Case& c : std::initializer_list<Case>{{0, false, false}, {1, true, false},
                                                   {46, false, true}}) {
    IDynamicProperty* p = land(c.index);
    auto answers = [&](const IID& iid) {
      // A non-null start makes a failed query prove itself: it has to write null, since an
      // untouched pointer would still be 1.
      void* found = reinterpret_cast<void*>(1);
      const HRESULT hr = p->QueryInterface(iid, &found);
      // A successful QueryInterface hands out a reference of its own, so it is released through
      // the pointer received and the object's count ends where it began.
      if (SUCCEEDED(hr)) static_cast<IUnknown*>(found)->Release();
      else EXPECT_EQ(found, nullptr);
      return SUCCEEDED(hr);
    };
    EXPECT_TRUE(answers(IID_IUnknown)) << c.index;
    EXPECT_TRUE(answers(IID_IDynamicProperty)) << c.index;
    EXPECT_TRUE(answers(IID_ICategorizeProperties)) << c.index;
    EXPECT_EQ(answers(IID_IDynamicEnumProperty), c.enumerated) << c.index;
    EXPECT_EQ(answers(IID_IDynamicDialogProperty), c.dialog) << c.index;
  }
  void* none = nullptr;
  // Index 0 does not have this interface, yet a null out pointer gives E_POINTER and not
  // E_NOINTERFACE, so the pointer is checked before the interface.
  EXPECT_EQ(land(0)->QueryInterface(IID_IDynamicEnumProperty, nullptr), E_POINTER);
  EXPECT_EQ(land(0)->QueryInterface(IID_IDynamicEnumProperty, &none), E_NOINTERFACE);
}

TEST_F(PropertyTest, OnlyCategoryOneHasAName) {
  auto* cat = static_cast<property::ProCat<LandSet>*>(land(35));
  PROPCAT category = 0;
  // The index passed in plays no part: 7 given to the object of index 35 still maps to category 1.
  // The 0 set beforehand shows that the answer was written.
  EXPECT_EQ(cat->MapPropertyToCategory(7, &category), S_OK);
  EXPECT_EQ(category, 1);
  for (PROPCAT other : {0, 2}) {
    BSTR name = nullptr;
    EXPECT_EQ(cat->GetCategoryName(other, 0, &name), E_FAIL) << other;
    EXPECT_EQ(name, nullptr);
  }
  BSTR name = nullptr;
  ASSERT_EQ(cat->GetCategoryName(1, 0, &name), S_OK);
  EXPECT_STREQ(name, L"地块参数");
  // The name comes back as a BSTR owned by the caller, so it is freed here.
  SysFreeString(name);
}

TEST_F(PropertyTest, ConnectKeepsOneReferenceOnTheLatestSink) {
  SpySink first, second;
  auto* p = land(6);
  EXPECT_EQ(p->Connect(&first), S_OK);
  // Connecting the same sink again must not add a second reference, or a single Disconnect would
  // leave one behind.
  EXPECT_EQ(p->Connect(&first), S_OK);
  EXPECT_EQ(first.refs, 1);
  // Taking a new sink releases the former one, so first drops from 1 to 0 without a Disconnect.
  EXPECT_EQ(p->Connect(&second), S_OK);
  EXPECT_EQ(first.refs, 0);
  EXPECT_EQ(second.refs, 1);
  EXPECT_EQ(p->Disconnect(), S_OK);
  EXPECT_EQ(second.refs, 0);
  // An object let go while it holds a sink releases it.
  EXPECT_EQ(land(7)->Connect(&first), S_OK);
  // No Disconnect comes before this. The count of first rose from 0 to 1 with the Connect above
  // and must return to 0 through the removal alone.
  property::PropertySet<LandSet>::remove();
  EXPECT_EQ(first.refs, 0);
}

TEST_F(PropertyTest, EnabledForParcelsOnlyAndNotErasedOnes) {
  const AcDbObjectId parcel = addParcel();
  const AcDbObjectId erased = addParcel(200);
  {
    // The inner block ends the write access before the property is asked about the erased parcel.
    Opened<AcDbEntity> e(erased, AcDb::kForWrite);
    e->erase();
  }
  struct Case {
    const char* what;
    AcDbObjectId id;
    BOOL enabled;
  };
  for (const Case& c : std::initializer_list<Case>{{"parcel", parcel, TRUE},
                                                   {"line", addLine(), FALSE},
                                                   {"street block", addStreetBlock(), FALSE},
                                                   {"erased parcel", erased, FALSE},
                                                   {"null id", AcDbObjectId::kNull, FALSE}}) {
    // 2 is neither TRUE nor FALSE, so a call that answered S_OK without writing the value would
    // fail the next comparison. S_OK is expected in all five cases, the null id included: not
    // enabled is an answer, not an error.
    BOOL enabled = 2;
    EXPECT_EQ(land(0)->IsPropertyEnabled(c.id, &enabled), S_OK) << c.what;
    EXPECT_EQ(enabled, c.enabled) << c.what;
  }
}

TEST_F(PropertyTest, AReadOfAnotherClassLeavesTheValueAlone) {
  Value value;
  // The value is primed with an integer 77. A read from a line answers S_OK but must not even
  // clear it, so a caller can't take S_OK as a sign that a value arrived.
  value.v.vt = VT_I4;
  value.v.lVal = 77;
  EXPECT_EQ(land(6)->GetCurrentValueData(addLine(), &value.v), S_OK);
  EXPECT_EQ(value.v.vt, VT_I4);
  EXPECT_EQ(value.v.lVal, 77);
}

TEST_F(PropertyTest, AWriteIsRefusedWithoutLockOrOnAnotherClassOrOfTheWrongKind) {
  const AcDbObjectId parcel = addParcel();
  {
    Opened<AcdbPxaLand> set(parcel, AcDb::kForWrite);
    set->setCaseRate(1.5);
    set->setLandIndex(L"A-01");
  }
  // One sink serves both properties, so a notification from either would show in its count.
  SpySink sink;
  land(0)->Connect(&sink);
  land(6)->Connect(&sink);
  // Three refusals with no lock in the way: a line instead of a parcel, a text for a number, and a
  // number for a text.
  EXPECT_EQ(land(6)->SetCurrentValueData(addLine(), realValue(2)), E_FAIL);
  EXPECT_EQ(land(6)->SetCurrentValueData(parcel, textValue(L"2")), E_FAIL);
  EXPECT_EQ(land(0)->SetCurrentValueData(parcel, intValue(5)), E_FAIL);
  AcApDocument* document = acDocManager->curDocument();
  // The write below has the right class and the right kind of value, so the lock held here is the
  // only thing left to make it fail.
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(land(6)->SetCurrentValueData(parcel, realValue(2)), E_FAIL);
  acDocManager->unlockDocument(document);
  EXPECT_EQ(sink.changes, 0);
  Opened<AcdbPxaLand> read(parcel, AcDb::kForRead);
  // -1 differs from the stored 1.5, so a getter that wrote nothing would be noticed.
  double ratio = -1;
  CString number;
  read->caseRate(ratio);
  read->landIndex(number);
  EXPECT_EQ(ratio, 1.5);
  EXPECT_EQ(number, L"A-01");
  read.close();
  // The sink is a local of this test, so both properties must let go of it before it is destroyed.
  land(0)->Disconnect();
  land(6)->Disconnect();
}

TEST_F(PropertyTest, AWriteWithoutAWriteCaseStillSucceedsAndNotifies) {
  const AcDbObjectId parcel = addParcel();
  SpySink sink;
  land(31)->Connect(&sink);
  // S_OK and one notification come back although this index has nothing to write, so neither tells
  // a caller that the entity changed.
  EXPECT_EQ(land(31)->SetCurrentValueData(parcel, textValue(L"x")), S_OK);
  EXPECT_EQ(sink.changes, 1);
  land(31)->Disconnect();
}

}  // namespace
