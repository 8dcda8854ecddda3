// The standards tables of the facility kinds and the dialog that shows them for one parcel.
#include "rgix/parcels/facilities/facility_standards.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/facilities/dialogs/chg_share_dlg.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace {

using rgix::facilityStandards;

// The row of that type and scale.
rgix::FacilityStandard rowOf(int selector, const wchar_t* type, const wchar_t* scale) {
  // The first row whose type and scale both equal the arguments is handed back as a copy.
  for (const rgix::FacilityStandard& row : facilityStandards(selector))
    if (row.type == type && row.scale == scale) return row;
  // ADD_FAILURE marks the test failed without ending it, and the caller goes on with an empty row.
  // It is what tells an absent row from a row whose text is empty, as 专科医院 with 200 beds has.
  ADD_FAILURE() << "no row";
  return {};
}

// Each whole text is compared, with its line breaks and the blanks before the numbers, so a
// changed blank fails as surely as a changed figure. The figures fit together: 1000 beds at 109 m²
// make the 109000 m² of the last line of 综合医院.
TEST(FacilityStandards, TextsOfTheTablesByteForByte) {
  struct Case {
    int selector;
    const wchar_t* type;
    const wchar_t* scale;
    const wchar_t* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, L"小学", L"12",
            L"小学12班规划标准：\r\n 1、最小建筑面积：5382平米\r\n 2、生均建筑面积：10.0平米\r\n "
            L"3、最小用地面积：17900平米\r\n 4、每班45人"},
           {0, L"幼托", L"4", L"幼托4班规划标准：\r\n 1、最小用地面积：1800平米"},
           {0, L"九年一贯制学校", L"45",
            L"九年一贯制学校45班规划标准：\r\n 1、最小建筑面积：16197平米\r\n "
            L"2、生均建筑面积：7.8平米\r\n 3、最小用地面积：53900平米\r\n "
            L"4、小学每班45人，中学每班50人"},
           {1, L"综合医院", L"1000",
            L"综合医院1000床规划标准：\r\n 1、建筑面积指标：90平米/床\r\n "
            L"2、建设用地指标：109平米/床\r\n 3、床位配置标准：8床/千人\r\n "
            L"4、最小用地面积：109000平米"},
           {1, L"专科医院", L"200", L""},
           {2, L"小型垃圾转运站", L"100",
            L"小型垃圾转运站规划标准：\r\n（转运量：小于150t/d）\r\n "
            L"1、用地面积：不小于100平米\r\n "
            L"2、每0.7～1.0平方公里设置一座"},
           {3, L"特勤消防站", L"7",
            L"特勤消防站规划标准：\r\n 1、消防车辆数：7～10辆\r\n 2、用地面积：4900～6300平米\r\n "
            L"3、接出动指令后5分钟内到达辖区边缘\r\n 4、辖区面积一般不应大于7平方公里\r\n "
            L"5、容积率一般为0.5～0.6"},
           {4, L"外来机动车公共停车场", L"1500",
            L"外来机动车公共停车场规划标准：\r\n 1、用地面积：45000平米\r\n "
            L"2、公共停车场面积宜为0.8～1.0平米/人"},
           {4, L"市内机动车公共停车场", L"1500",
            L"市内机动车公共停车场规划标准：\r\n 1、用地面积：45000平米\r\n "
            L"2、公共停车场面积宜为0.8～1.0平米/人\r\n "
            L"3、服务半径，在市中心地区不应大于200米；一般地区不应大于300米"},
           {5, L"加气站", L"2", L"加气站规划标准：\r\n等级：2级\r\n气罐总容积：30m³<V<=45m³"},
       }) {
    // All cases fail on the same line of code, so the trace names the selector and scale that were
    // being checked.
    SCOPED_TRACE(testing::Message() << c.selector << " " << c.scale);
    EXPECT_EQ(rowOf(c.selector, c.type, c.scale).text, CString(c.text));
  }
}

TEST(FacilityStandards, EachKindHasItsRows) {
  // The counts stand in selector order and the loop runs up to kFacilityKinds, so a new kind needs
  // its own count added here.
  const size_t rows[] = {24, 11, 17, 9, 24, 9};
  for (int selector = 0; selector < rgix::kFacilityKinds; ++selector)
    EXPECT_EQ(facilityStandards(selector).size(), rows[selector]) << selector;
}

// A code row with its statistics category in column 15.
plandb::LandCodeNode codeRow(const wchar_t* code, const wchar_t* category) {
  // Sixteen columns are the least that give column 15 a place; those between the code and the
  // category stay empty.
  std::vector<CString> columns(16);
  columns[0] = code;
  columns[15] = category;
  return {columns, false, {}};
}

// Schools a33, hospitals A51, car parks S42, fire stations U31; every category within 0 ... 24.
const std::vector<plandb::LandCodeNode> kCodes = {codeRow(L"R2", L"0"), codeRow(L"a33", L"1"),
                                                  codeRow(L"A51", L"8"), codeRow(L"S42", L"4"),
                                                  codeRow(L"U31", L"17")};

// One parcel in a fresh drawing, edited through the dialog by scripted lines. The members are
// built in the order declared, so the drawing exists before the parcel is added.
class ChgShareDialog : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId parcel = parceltest::addLand(0, 0, 100, 50);
  // Filled before each scripted answer, so it can still be compared after the dialog has closed.
  CString title;

  void SetUp() override {
    dist.write(L"data/Code2011/LandCode.dat", plandb::landCodeBytes(kCodes, 19));
  }
  void setCode(const wchar_t* code) {
    // The parcel is held open only inside this function; left open, it would keep the dialog from
    // opening it for writing.
    Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite);
    land->setLandCode(CString(code));
  }

  // A block definition of that name in the drawing.
  AcDbObjectId block(const wchar_t* name) {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    // Once added, the record belongs to the database, so it is closed and not deleted.
    record->close();
    return id;
  }
  // The blocks and the type are set independently, which lets a test give a parcel blocks but no
  // type.
  void setShares(const AcDbObjectIdArray& ids, const wchar_t* type) {
    Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite);
    land->setShareIds(ids);
    land->setUnitType(CString(type));
  }
  AcDbObjectIdArray shares() {
    Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
    AcDbObjectIdArray ids;
    land->shareIds(ids);
    return ids;
  }
  // Runs the dialog of the kind; `seen` gets the standards box before each answer.
  INT_PTR run(int selector, std::vector<const wchar_t*> lines,
              std::vector<CString>* seen = nullptr) {
    for (const wchar_t* l : lines) actions.lines.push_back(l);
    rgix::CChgShareDlg dialog;
    dialog.m_tableSelector = selector;
    dialog.m_landId = parcel;
    // Called before each line is played, so entry n of seen is the box after the first n lines.
    // The callback refers to this dialog and to seen, so it has to be set anew for each dialog.
    actions.beforeAnswer = [&](size_t) {
      dialog.GetWindowText(title);
      if (!seen) return;
      CString text;
      dialog.GetDlgItemText(rgix::CChgShareDlg::kStandard, text);
      seen->push_back(text);
    };
    return dialog.DoModal();
  }
};

TEST_F(ChgShareDialog, OkWritesNameTypeGradeAndTheTypesBlock) {
  const AcDbObjectId school = block(L"小学");
  // The table spells this code a33, so the case of the letters must not matter for the parcel to
  // count as a school.
  setCode(L"A33");
  std::vector<CString> seen;
  ASSERT_EQ(
      run(0, {L"choose 1148 小学", L"choose 271 12", L"set 1149 实验小学", L"click ok"}, &seen),
      IDOK)
      << transcript();
  EXPECT_EQ(title, CString(L"学校属性修改"));
  // Entry 2 is taken after the type and the scale were chosen and before the name is typed.
  EXPECT_EQ(seen.at(2), rowOf(0, L"小学", L"12").text);
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  CString name, type;
  Adesk::UInt16 grade = 0;
  land->unitName(name);
  land->unitType(type);
  land->classValue(grade);
  EXPECT_EQ(name, CString(L"实验小学"));
  EXPECT_EQ(type, CString(L"小学"));
  EXPECT_EQ(grade, 12);
  AcDbObjectIdArray ids;
  land->shareIds(ids);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], school);
  int flag = 0;
  land->viewshareflg(rgix::M_GetCurViewType(), flag);
  // OK also switches the facility display on for the current view type.
  EXPECT_EQ(flag, 1);
}

TEST_F(ChgShareDialog, ANewTypeReplacesOnlyThisKindsBlockAndShowsItsFirstScale) {
  const AcDbObjectId station = block(L"加油站"), general = block(L"综合医院"),
                     special = block(L"专科医院");
  AcDbObjectIdArray start;
  start.append(station);
  start.append(general);
  // With an empty type only the blocks can tell the dialog which type the parcel has.
  setShares(start, L"");
  setCode(L"A51");
  std::vector<CString> seen;
  ASSERT_EQ(
      run(1, {L"choose 271 300", L"choose 1148 专科医院", L"choose 271 200", L"click ok"}, &seen),
      IDOK)
      << transcript();
  EXPECT_EQ(seen.at(1), rowOf(1, L"综合医院", L"300").text);  // the type came from the block
  EXPECT_EQ(seen.at(2), seen.at(1));  // a new type keeps the text until a scale is picked
  // The row for 200 beds has an empty text, so picking that scale clears the box.
  EXPECT_EQ(seen.at(3), CString());
  AcDbObjectIdArray expected;
  // The station belongs to another kind and must survive; only 综合医院 gives way to 专科医院.
  expected.append(station);
  expected.append(special);
  EXPECT_EQ(shares(), expected);
}

TEST_F(ChgShareDialog, ATypedScaleThatIsNoNumberIsGradeZero) {
  setCode(L"S42");
  ASSERT_EQ(run(4, {L"set 271 许多", L"click ok"}), IDOK) << transcript();
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  // Starts at 7, so a read that left the variable alone could not pass for grade zero.
  Adesk::UInt16 grade = 7;
  land->classValue(grade);
  EXPECT_EQ(grade, 0);
}

TEST_F(ChgShareDialog, AParcelThatCannotBeWrittenKeepsTheDialogOpen) {
  setCode(L"U31");
  // Held open for reading while the dialog runs, which makes its opening for write fail. The
  // second click on OK answers the message, and that a cancel is then still needed shows the
  // dialog stayed open.
  Opened<AcdbPxaLand> reading(parcel, AcDb::kForRead);
  ASSERT_EQ(run(3, {L"set 1149 东站", L"click ok", L"click ok", L"click cancel"}), IDCANCEL)
      << transcript();
  EXPECT_NE(transcript().find("所选地块无法打开修改!"), std::string::npos) << transcript();
}

TEST_F(ChgShareDialog, AParcelOfAnotherLandUseCanOnlyBeCancelled) {
  struct Case {
    int selector;
    const wchar_t* code;
    const wchar_t* text;
  };
  // A school code is given to the hospital dialog, a car park code to the filling station dialog,
  // and an empty code, which fits no kind, to the school dialog.
  for (const Case& c : std::initializer_list<Case>{
           {1, L"A33", L"\n所选用地不匹配!\r\n请选择医院用地。"},
           {5, L"S42", L"\n所选用地不匹配!\r\n请选择加油加气站用地。"},
           {0, L"", L"\n所选用地不匹配!\r\n请选择中小学用地。"},
       }) {
    SCOPED_TRACE(c.selector);
    setCode(c.code);
    std::vector<CString> seen;
    std::vector<bool> enabled;
    rgix::CChgShareDlg dialog;
    dialog.m_tableSelector = c.selector;
    dialog.m_landId = parcel;
    play({L"click cancel"});
    // One line is played, so this runs once and leaves five flags; a second call would make ten
    // and fail the comparison below.
    actions.beforeAnswer = [&](size_t) {
      CString text;
      dialog.GetDlgItemText(rgix::CChgShareDlg::kStandard, text);
      seen.push_back(text);
      // Cancel comes last and is the one control expected to be enabled.
      for (int id : {int(IDOK), 1148, 271, 1149, int(IDCANCEL)})
        enabled.push_back(dialog.GetDlgItem(id)->IsWindowEnabled());
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
    // Stops the test here if the dialog never asked for an answer, since seen[0] would then not
    // exist.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], CString(c.text));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true}));
  }
}

}  // namespace
