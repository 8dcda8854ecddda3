// The sets of buildings, roads and drafting entities added beside the parcel sets, the drawing's
// materials, text styles and layers, and the values read as the palette sees them.
#pragma once

#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/material.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/win/tests/runner_fixture.h"
#include "property/framework/tests/property_fixture.h"
#include "property/sets/building_sets.h"
#include "property/sets/coordinate_marker_set.h"
#include "property/sets/green_region_set.h"
#include "property/sets/leader_set.h"
#include "property/sets/site_road_set.h"
#include "property/sets/styled_line_set.h"

namespace proptest {

inline AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// A material renamed as the drawing's materials are: its entry and its own name.
inline void renameMaterial(AcDbObjectId id, const wchar_t* name) {
  Opened<AcDbMaterial> material(id, AcDb::kForWrite);
  AcDbDictionary* dictionary = nullptr;
  workingDrawing()->getMaterialDictionary(dictionary, AcDb::kForWrite);
  Opened<AcDbDictionary> opened(dictionary);
  dictionary->setName(material->name(), name);
  material->setName(name);
}

// A new record of the working drawing's text-style or layer table.
template <class Table, class Record>
AcDbObjectId addRecord(const wchar_t* name) {
  return property_sample::addRecord<Table, Record>(*workingDrawing(), name);
}
inline AcDbObjectId addTextStyle(const wchar_t* name) {
  return addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(name);
}
inline AcDbObjectId addLayer(const wchar_t* name) {
  return addRecord<AcDbLayerTable, AcDbLayerTableRecord>(name);
}

// A scripted dialog runner for one test: `actions.lines` answer the dialogs in turn.
struct ScriptedDialogs {
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};

  // The colours the colour dialogs started from, as "R,G,B", in turn.
  std::vector<CString> colourStarts() const {
    std::vector<CString> starts;
    for (const CString& line : runner.transcript())
      if (line.Left(13) == L"choose-color ") starts.push_back(line.Mid(13));
    return starts;
  }
};

class PaletteSetsTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    property::AddPxaBuildProperties();
    property::AddPxaZbProperties();
    property::AddPxaLineProperties();
    property::AddPxaGreenRegProperties();
    property::AddPxaLeaderProperties();
    property::AddPxaxgBuildProperties();
    property::AddPxaxgRoadProperties();
  }
  void TearDown() override {
    property::RemovePxaxgRoadProperties();
    property::RemovePxaxgBuildProperties();
    property::RemovePxaLeaderProperties();
    property::RemovePxaGreenRegProperties();
    property::RemovePxaLineProperties();
    property::RemovePxaZbProperties();
    property::RemovePxaBuildProperties();
    PropertyTest::TearDown();
  }

  template <class Set>
  static VARIANT readOf(int index, AcDbObjectId id) {
    VARIANT value;
    VariantInit(&value);
    object<Set>(index)->GetCurrentValueData(id, &value);
    return value;
  }
  template <class Set>
  static std::int32_t integerRead(int index, AcDbObjectId id) {
    Value value;
    value.v = readOf<Set>(index, id);
    EXPECT_EQ(value.v.vt, VT_I4) << index;
    return value.v.lVal;
  }
  template <class Set>
  static double realRead(int index, AcDbObjectId id) {
    Value value;
    value.v = readOf<Set>(index, id);
    EXPECT_EQ(value.v.vt, VT_R8) << index;
    return value.v.dblVal;
  }
  template <class Set>
  static CString textRead(int index, AcDbObjectId id) {
    Value value;
    value.v = readOf<Set>(index, id);
    EXPECT_EQ(value.v.vt, VT_BSTR) << index;
    return value.v.vt == VT_BSTR ? CString(value.v.bstrVal) : CString();
  }
  template <class Set>
  static HRESULT write(int index, AcDbObjectId id, const VARIANT& value) {
    return object<Set>(index)->SetCurrentValueData(id, value);
  }
  // The count of an enumerated index: the list built as a count query builds it.
  template <class Set>
  static std::int32_t countOf(int index) {
    std::int32_t count = -1;
    enumOf(object<Set>(index))->GetNumPropertyValues(&count);
    return count;
  }
  template <class Set>
  static CString choiceName(int index, int position) {
    BSTR name = nullptr;
    enumOf(object<Set>(index))->GetPropValueName(position, &name);
    const CString text = name ? CString(name) : CString(L"<none>");
    SysFreeString(name);
    return text;
  }
  template <class Set>
  static OPMDIALOGPROC dialogOf(int index) {
    OPMDIALOGPROC procedure = nullptr;
    static_cast<property::ProDlg<Set>*>(object<Set>(index))->GetCustomDialogProc(&procedure);
    return procedure;
  }
  // The stored value of an entity's getter.
  template <class E, class T, class Owner>
  static T stored(AcDbObjectId id, Acad::ErrorStatus (Owner::*get)(T&) const) {
    Opened<E> entity(id, AcDb::kForRead);
    T value{};
    if (entity) (entity.get()->*get)(value);
    return value;
  }
};

}  // namespace proptest
