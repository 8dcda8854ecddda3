// Current-state records: outline width and text height by scale, the fields as xdata item by
// item and after a save and reopen, the land-use fill, Cancel, and one sheet per picked polyline.
#include "rgix/lines/current_state/current_state.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"
#include "rgix/lines/current_state/current_state_commands.h"

namespace {

// Runs the whole command with scripted prompts and dialog clicks, then checks what is left in the
// drawing.
class CurrentState : public RunnerTest {
 protected:
  CurrentState() {
    rgix::resetModuleState();
    M_SetSysVar(L"FILEDIA", 0);
  }
  // The polylines on the record layer of the key.
  static std::vector<AcDbObjectId> records(const wchar_t* key) {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : areastest::live(L"AcDbPolyline")) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      // Layers are compared by the name M_GetLayerText gives for the key, so the tests do not fix
      // the layer names themselves.
      if (M_GetEntLayer(e.get()) == M_GetLayerText(key, 0)) ids.push_back(id);
    }
    return ids;
  }
  TestDrawing drawing;
};

TEST_F(CurrentState, OutlineAndTextFollowTheDrawingScale) {
  struct Case {
    const wchar_t* scale;
    // The factor is the denominator over 2000: 0.5 at 1:1000 and 0.25 at 1:500. Width is 2.4 times
    // that (1.2 and 0.6), the linetype scale is the factor itself, and the text height is 10 times
    // it (5.0 and 2.5).
    double width, linetypeScale, textHeight;
  } cases[] = {{L"1:1000", 1.2, 0.5, 5.0}, {L"1:500", 0.6, 0.25, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.scale));
    // A new drawing for each scale, so that one record and one text are found and the first case's
    // objects do not count in the second.
    TestDrawing fresh;
    M_SetXrecord(L"图纸比例", c.scale);
    areastest::box(0, 0, 100, 100);
    play({L"set 183 一中", L"click ok"});
    // Answer 1 chooses picking existing objects; the crossing window from 99,1 to 101,2 touches
    // the right side of the box at x = 100.
    ScriptedAnswers answers{L"1", L"c 99,1 101,2", L"", L""};
    rgix::SetxzInfo();
    ASSERT_EQ(records(L"HX-DWJ").size(), 1u) << transcript();
    Opened<AcDbPolyline> record(records(L"HX-DWJ")[0], AcDb::kForRead);
    double width = 0;
    record->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, c.width);
    EXPECT_DOUBLE_EQ(record->linetypeScale(), c.linetypeScale);
    Opened<AcDbText> name(areastest::live(L"AcDbText").at(0), AcDb::kForRead);
    EXPECT_DOUBLE_EQ(name->height(), c.textHeight);
    EXPECT_EQ(name->textStringCopy(), CString(L"一中"));
    EXPECT_EQ(M_GetEntLayer(name.get()), M_GetLayerText(L"TX-DM", 0));
  }
}

}  // namespace

namespace {

// The record's fields by application, read back from the entity.
std::vector<CString> fields(const AcDbEntity* record, const rgix::XzKind& kind) {
  std::vector<CString> values;
  for (const wchar_t* field : kind.fields) {
    // The marker makes a field that was not read look different from one stored as empty text.
    CString value = L"<none>";
    M_GetXdata(record, field, value);
    values.push_back(value);
  }
  return values;
}

// Quotes in the name and two fields left empty check that the values come back exactly, both from
// the open drawing and from the saved file.
TEST_F(CurrentState, UnitLandIsFilledByItsCodeAndKeepsItsFieldsThroughASave) {
  areastest::box(0, 0, 100, 50);
  play({L"set 183 O'Neil \"厂\"", L"set 333 R2", L"set 193 A-01", L"click ok"});
  ScriptedAnswers answers{L"1", L"c 99,1 101,2", L"", L""};
  rgix::SetxzInfo();
  ASSERT_EQ(areastest::live(L"AcDbHatch").size(), 1u) << transcript();
  {
    Opened<AcDbHatch> fill(areastest::live(L"AcDbHatch")[0], AcDb::kForRead);
    // The layer follows from the land code typed on the sheet: R2 becomes the key "YD-R2".
    EXPECT_EQ(M_GetEntLayer(fill.get()), M_GetLayerText(L"YD-R2", 0));
    EXPECT_TRUE(fill->isSolidFill());
  }
  const std::vector<CString> expected = {L"O'Neil \"厂\"", L"R2", L"A-01", L"", L""};
  {
    Opened<AcDbEntity> record(CurrentState::records(L"HX-DWJ").at(0), AcDb::kForRead);
    EXPECT_EQ(fields(record.get(), rgix::M_XzKinds()[0]), expected);
  }
  TemporaryFolder folder;
  const CString path = joinPath(folder.path(), L"现状.dwg");
  ASSERT_EQ(drawing.db.saveAs(path.GetString()), Acad::eOk);
  // The database is made without default contents because readDwgFile fills it from the file.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(path.GetString()), Acad::eOk);
  // The lookups in records() and M_GetLayerText take no database, so the reopened one is made
  // current for them.
  acdbHostApplicationServices()->setWorkingDatabase(&reopened);
  {
    Opened<AcDbEntity> record(CurrentState::records(L"HX-DWJ").at(0), AcDb::kForRead);
    EXPECT_EQ(fields(record.get(), rgix::M_XzKinds()[0]), expected);
  }
  // The test's own drawing becomes current again before the reopened database goes out of scope;
  // otherwise the working database would point at a destroyed object.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

TEST_F(CurrentState, PopulationHasNoFillAndCountsAsNumbers) {
  areastest::box(0, 0, 100, 100);
  // The page is switched before OK because the active page decides the kind of record. The
  // population is typed before the households, yet the record stores households first.
  play({L"page 2", L"set 348 东村", L"focus 277", L"set 277 500", L"focus 274", L"set 274 120",
        L"click ok"});
  ScriptedAnswers answers{L"1", L"c 99,1 101,2", L"", L""};
  rgix::SetxzInfo();
  EXPECT_TRUE(areastest::live(L"AcDbHatch").empty());
  ASSERT_EQ(records(L"HX-XZJ").size(), 1u) << transcript();
  Opened<AcDbEntity> record(records(L"HX-XZJ")[0], AcDb::kForRead);
  // The box is one hectare, so 500 people give a density of 500.00; counts left alone are stored
  // as "0", not as empty text.
  EXPECT_EQ(fields(record.get(), rgix::M_XzKinds()[2]),
            (std::vector<CString>{L"东村", L"120", L"500", L"0", L"0", L"0", L"500.00", L""}));
}

// Three boxes are picked and the first sheet is cancelled, which must not stop the sheets for the
// other two.
TEST_F(CurrentState, CancelLeavesNothingAndEachPickedPolylineGetsASheet) {
  areastest::box(0, 0, 10, 10);
  areastest::box(20, 0, 30, 10);
  areastest::box(40, 0, 50, 10);
  play({L"click cancel", L"set 183 乙", L"click ok", L"set 183 丙", L"click ok"});
  ScriptedAnswers answers{L"1", L"all", L"", L""};
  rgix::SetxzInfo();
  EXPECT_EQ(records(L"HX-DWJ").size(), 2u) << transcript();
  // Three picked boxes plus two records. A higher number would mean that the cancelled outline, or
  // one that a record should have replaced, was left behind.
  EXPECT_EQ(areastest::live(L"AcDbPolyline").size(), 5u);  // the three picked ones stay
  EXPECT_EQ(areastest::live(L"AcDbText").size(), 2u);
  // No answer left over shows that the command asked as many questions as were scripted.
  EXPECT_EQ(answers.remaining(), 0u);
}

}  // namespace
