// The area lists: sums per code with mixed parcels shared, their printed lines, and the list of
// existing units drawn or written.
#include "rgix/indexes/area_lists/area_lists.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/indexes/area_lists/area_lists_commands.h"
#include "rgix/indexes/area_lists/area_lists_memory.h"
#include "rgix/module_state.h"

namespace {

struct Mixed {
  const wchar_t* code;
  const wchar_t* second;
  double ratio;
  double net, gross;  // outline 10 high, gross-area outline too
  double far = 0;
  int current = 0;
};

AcDbObjectId addLand(const Mixed& m, double x0) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  land->setOutpts(landtest::rectangle(x0, 0, x0 + m.net / 10, 10), landtest::zeros(4));
  land->setZareapts(landtest::rectangle(x0, 0, x0 + m.gross / 10, 10), landtest::zeros(4));
  land->setLandCode(m.code);
  land->setSecondCode(m.second);
  land->setLandScale(m.ratio);
  land->setCaseRate(m.far);
  land->setOldflg(m.current);
  AcDbObjectId id;
  M_Append(land, id);
  land->close();
  return id;
}

AcDbObjectIdArray addLands(std::initializer_list<Mixed> lands) {
  AcDbObjectIdArray ids;
  double x = 0;
  for (const Mixed& m : lands) {
    ids.append(addLand(m, x));
    x += 1000;
  }
  return ids;
}

TEST(AreaLists, MixedParcelsShareTheirAreasByRatio) {
  struct Case {
    const char* what;
    std::vector<Mixed> lands;
    const wchar_t* printed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a quarter to the second code",
            {{L"R2", L"C2", 0.25, 800, 1000}},
            L"\n用地代号:  总面积(平米)  用地面积(平米)\nR2: 750.000  600.000\nC2: 250.000  "
            L"200.000\n总计: 1000.000  800.000"},
           {"ratios 0 and 1 keep it whole",
            {{L"R2", L"C2", 0, 800, 1000}, {L"B1", L"C2", 1, 500, 600}},
            L"\n用地代号:  总面积(平米)  用地面积(平米)\nR2: 1000.000  800.000\nB1: 600.000  "
            L"500.000\n总计: 1600.000  1300.000"},
           {"codes without regard to case, as first met",
            {{L"r2", L"", 0, 100, 200}, {L"G1", L"", 0, 100, 100}, {L"R2", L"", 0, 300, 300}},
            L"\n用地代号:  总面积(平米)  用地面积(平米)\nR2: 500.000  400.000\nG1: 100.000  "
            L"100.000\n总计: 600.000  500.000"},
           {"an empty second code",
            {{L"R2", L"", 0.5, 800, 1000}},
            L"\n用地代号:  总面积(平米)  用地面积(平米)\nR2: 500.000  400.000\n: 500.000  "
            L"400.000\n总计: 1000.000  800.000"},
       }) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    AcDbObjectIdArray ids;
    double x = 0;
    for (const Mixed& m : c.lands) {
      ids.append(addLand(m, x));
      x += 1000;
    }
    EXPECT_EQ(rgix::M_LandAreaText(rgix::M_SumLandAreas(ids)), CString(c.printed));
  }
}

class AreaCommands : public reportstest::ReportsTest {
 protected:
  AreaCommands() { rgix::resetModuleState(); }
};

TEST_F(AreaCommands, LandAreaAndLandBudAreaOutPrintTheirLines) {
  addLands({{L"R2", L"C2", 0.25, 800, 1000, 2.0}, {L"r2", L"", 0, 200, 200, 1.5}});
  {
    ScriptedAnswers answers{L""};
    CapturedOutput out;
    rgix::LandArea();
    EXPECT_EQ(out.text(),
              L"\n选择地块对象[回车全选]:\n用地代号:  总面积(平米)  用地面积(平米)\nR2: "
              L"950.000  800.000\nC2: 250.000  200.000\n总计: 1200.000  1000.000");
  }
  ScriptedAnswers answers{L""};
  CapturedOutput out;
  rgix::LandBudAreaOut();
  EXPECT_EQ(out.text(),
            L"\n选择地块对象[回车全选]:\n用地代号:  总建筑面积(平米)\nR2: "
            L"1500.000\nC2: 400.000\n总计: 1900.000");
}

TEST_F(AreaCommands, UnitListKeepsTheCurrentStateParcelsAndItsTotal) {
  AcDbObjectIdArray ids = addLands({{L"R2", L"", 0, 800, 1000, 0, 1},
                                    {L"G1", L"", 0, 800, 3000, 0, 0},
                                    {L"A33", L"", 0, 800, 1500, 0, 1}});
  {
    Opened<AcdbPxaLand> land(ids[2], AcDb::kForWrite);
    land->setUnitName(L"实验小学");
    land->setLandIndex(L"A-03");
    land->setContrlTxt(L"保留");
    land->setRemark(L"现状");
  }
  CStringArray heads, cells;
  rgix::M_CollectUnitTable(ids, heads, cells);
  EXPECT_EQ(std::vector<CString>(heads.begin(), heads.end()),
            (std::vector<CString>{L"序号", L"单位名称", L"用地性质", L"面积（公顷）",
                                  L"所在地块编号", L"控制依据", L"备注"}));
  EXPECT_EQ(std::vector<CString>(cells.begin(), cells.end()),
            (std::vector<CString>{L"1",    L"",         L"R2",  L"0.10", L"",     L"",     L"",
                                  L"2",    L"实验小学", L"A33", L"0.15", L"A-03", L"保留", L"现状",
                                  L"总计", L"",         L"",    L"0.25", L"",     L"",     L""}));

  CStringArray noHeads, onlyTotal;
  AcDbObjectIdArray notCurrent;
  notCurrent.append(ids[1]);
  rgix::M_CollectUnitTable(notCurrent, noHeads, onlyTotal);
  EXPECT_EQ(std::vector<CString>(onlyTotal.begin(), onlyTotal.end()),
            (std::vector<CString>{L"总计", L"", L"", L"0.00", L"", L"", L""}));
}

TEST_F(AreaCommands, LandXZGridDrawsOrWritesAndRemembersTheAnswer) {
  addLands({{L"R2", L"", 0, 800, 1000, 0, 1}});
  {
    ScriptedAnswers answers{L"", L"", L"10,20"};
    CapturedOutput out;
    rgix::LandXZGrid();
    EXPECT_NE(out.text().find(L"\n选择[图中绘制(0)/文件输出(1)]<0>:"), std::wstring::npos);
    EXPECT_NE(out.text().find(L"\n插入点:"), std::wstring::npos) << out.text();
  }
  int tables = 0;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbTable> table(id, AcDb::kForRead);
      if (!table) continue;
      ++tables;
      EXPECT_STREQ(table->layer(), L"TX-GID");
      EXPECT_EQ(CString(table->textString(0, 0)), L"现状单位情况一览表");
    }
  }
  EXPECT_EQ(tables, 1);

  chooseFile(L"现状.xlsx");
  {
    ScriptedAnswers answers{L"", L"5"};
    CapturedOutput out;
    rgix::LandXZGrid();
  }
  EXPECT_EQ(rgix::areaListsMemory().unitListOutput, 5);
  CExcelFileW excel;
  CStringArray sheets, heads, cells;
  ASSERT_TRUE(excel.GetSheetNames(file(L"现状.xlsx"), sheets));
  ASSERT_TRUE(excel.ReadSheet(file(L"现状.xlsx"), sheets[0], heads, cells));
  EXPECT_EQ(heads[3], L"面积（公顷）");
  EXPECT_EQ(cells.GetSize(), 14);

  ScriptedAnswers answers{L"", L"*cancel*"};
  CapturedOutput out;
  rgix::LandXZGrid();
  EXPECT_NE(out.text().find(L"<5>:"), std::wstring::npos);
}

}  // namespace
