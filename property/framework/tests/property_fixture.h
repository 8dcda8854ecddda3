// A fresh current drawing with the parcel sets added to a spy manager, and parcels, street blocks
// and lines to show them, for the property tests.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/win/dynamic_property.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/entity_creation.h"
#include "property/framework/dialog_procedures.h"
#include "property/framework/property_manager.h"
#include "property/framework/property_set.h"
#include "property/sets/land_set.h"
#include "property/sets/street_block_set.h"
#include "property/tests/scripts/sample_drawing.h"

namespace proptest {

// Takes what the add and remove routines give it as the host's manager would, and records it.
class SpyManager : public property::PropertyManagerPort {
 public:
  struct Call {
    bool add;
    IDynamicProperty* property;
  };
  std::vector<Call> calls;
  std::vector<IDynamicProperty*> held;
  int failAddNumber = -1;  // the 0-based add that fails
  bool refuseRemovals = false;

  ~SpyManager() override {
    for (IDynamicProperty* p : held) p->Release();
  }
  HRESULT AddProperty(IDynamicProperty* property) override {
    calls.push_back({true, property});
    if (adds_++ == failAddNumber) return E_FAIL;
    property->AddRef();
    held.push_back(property);
    return S_OK;
  }
  HRESULT RemoveProperty(IDynamicProperty* property) override {
    calls.push_back({false, property});
    auto it = std::find(held.begin(), held.end(), property);
    if (refuseRemovals || it == held.end()) return E_FAIL;
    held.erase(it);
    property->Release();
    return S_OK;
  }

 private:
  int adds_ = 0;
};

// Counts the changes it is told of and the references it is given.
class SpySink : public IDynamicPropertyNotify {
 public:
  int refs = 0;
  int changes = 0;
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT OnChanged(IDynamicProperty*) override {
    ++changes;
    return S_OK;
  }
};

inline AcDbObjectId appendEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

// A parcel of 100 by 100 at x.
inline AcDbObjectId addParcel(double x = 0) {
  auto* land = new AcdbPxaLand;
  land->setOutpts(landtest::rectangle(x, 0, x + 100, 100), landtest::zeros(4));
  return appendEntity(land);
}

inline AcDbObjectId addStreetBlock(double x = 0) {
  auto* block = new AcdbPxaMLand;
  block->setOutpts(landtest::rectangle(x, 0, x + 100, 100), landtest::zeros(4));
  return appendEntity(block);
}

inline AcDbObjectId addLine() {
  return appendEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
}

// A new block definition of the working drawing.
inline AcDbObjectId addBlock(const wchar_t* name) {
  AcDbBlockTable* table = nullptr;
  acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForWrite);
  Opened<AcDbBlockTable> opened(table);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  table->add(id, record);
  record->close();
  return id;
}

// A new material of the working drawing.
inline AcDbObjectId addMaterial(const wchar_t* name) {
  return property_sample::addMaterial(*acdbHostApplicationServices()->workingDatabase(), name);
}

inline void eraseObject(AcDbObjectId id) {
  Opened<AcDbObject> object(id, AcDb::kForWrite);
  object->erase();
}

// Rows of a descriptor table as the palette must show them.
struct DescriptorRow {
  int index;
  property::ProDesc desc;
};
inline void expectDescriptors(std::span<const property::ProDesc> table,
                              std::initializer_list<DescriptorRow> rows) {
  for (const DescriptorRow& row : rows) {
    const property::ProDesc& d = table[row.index];
    EXPECT_EQ(d.category, row.desc.category) << row.index;
    EXPECT_STREQ(d.name, row.desc.name) << row.index;
    EXPECT_STREQ(d.description, row.desc.description) << row.index;
    EXPECT_EQ(d.type, row.desc.type) << row.index;
    EXPECT_EQ(d.kind, row.desc.kind) << row.index;
  }
}

// Makes the ids the pickfirst selection.
inline void setPickfirst(const std::vector<AcDbObjectId>& ids) {
  SelectionSetGuard set;
  acedSSAdd(nullptr, nullptr, set.name());
  for (AcDbObjectId id : ids) {
    ads_name name;
    acdbGetAdsName(name, id);
    acedSSAdd(name, set.name(), set.name());
  }
  acedSSSetFirst(set.name(), nullptr);
}

class PropertyTest : public ::testing::Test {
 protected:
  SpyManager spy;

  void SetUp() override {
    landtest::registerLand();
    pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
    acedSSSetFirst(nullptr, nullptr);
    property::setEntityPropertyManager(&spy);
    property::PropertySet<property::LandSet>::add();
    property::PropertySet<property::StreetBlockSet>::add();
  }
  void TearDown() override {
    property::PropertySet<property::StreetBlockSet>::remove();
    property::PropertySet<property::LandSet>::remove();
    property::setEntityPropertyManager(nullptr);
    property::setPatternPicker(nullptr);
    acedSSSetFirst(nullptr, nullptr);
  }

  // The property object of the set's index.
  template <class Set>
  static property::ProSim<Set>* object(int index) {
    for (const auto& slots : property::PropertySet<Set>::registry())
      if (slots.at(index)) return slots[index];
    return nullptr;
  }
  static property::ProSim<property::LandSet>* land(int index) {
    return object<property::LandSet>(index);
  }
  static property::ProSim<property::StreetBlockSet>* street(int index) {
    return object<property::StreetBlockSet>(index);
  }

  // The enumeration interface of an object (null for another kind); the reference is let go.
  static IDynamicEnumProperty* enumOf(IDynamicProperty* p) {
    void* found = nullptr;
    if (FAILED(p->QueryInterface(IID_IDynamicEnumProperty, &found))) return nullptr;
    p->Release();
    return static_cast<IDynamicEnumProperty*>(found);
  }
};

// A value that frees its text at the end of the scope.
struct Value {
  VARIANT v;
  Value() { VariantInit(&v); }
  ~Value() { VariantClear(&v); }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
};

inline VARIANT textValue(const wchar_t* text) {
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = const_cast<BSTR>(text);
  return v;
}
inline VARIANT realValue(double d) {
  VARIANT v;
  v.vt = VT_R8;
  v.dblVal = d;
  return v;
}
inline VARIANT intValue(std::int32_t i) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = i;
  return v;
}
inline VARIANT boolValue(bool b) {
  VARIANT v;
  v.vt = VT_BOOL;
  v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

}  // namespace proptest
