// Utility loads: the rates of PowerParm.dat read and written whole, edited in their grid, and
// the loads of a control-index drawing written at its blocks.
#include "rgix/lines/utility_loads/utility_loads.h"

#include <cstring>
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/controls_grid.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/lines/utility_loads/dialogs/power_prm.h"
#include "rgix/lines/utility_loads/power_parms.h"
#include "rgix/lines/utility_loads/utility_loads_commands.h"

namespace {

using rgix::PowerRate;

// Appends a double as two 32-bit halves, the low half first. It returns the same buffer, so calls
// nest and the innermost value is written first: real(real(real(b, 26), 21), 0.0125) stores 26,
// then 21, then 0.0125.
ArchiveBytes& real(ArchiveBytes& bytes, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  bytes.int32(std::uint32_t(bits)).int32(std::uint32_t(bits >> 32));
  return bytes;
}

// Gives each test a data folder of its own and file dialogs switched on. The destructor sets
// FILEDIA to 0, so a test that needs another value in between has to scope it.
class PowerFile : public RunnerTest {
 protected:
  PowerFile() {
    M_SetSysVar(L"FILEDIA", 1);
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
  }
  ~PowerFile() override { M_SetSysVar(L"FILEDIA", 0); }
  void write(const ArchiveBytes& bytes) {
    dist.write(L"data/Code2011/PowerParm.dat", bytes.bytes());
  }
  // The list starts with a record in it, so an empty result proves that the reader cleared it and
  // did not merely add nothing.
  std::vector<PowerRate> read(int expected) {
    std::vector<PowerRate> records{PowerRate{L"kept"}};
    EXPECT_EQ(rgix::M_ReadPowerParms(records), expected);
    return records;
  }

  TestDist dist;
};

// Water and power are divided by 1000, from litres to tonnes and from watts to kW; telephone lines
// are not. The added code with rate 1 shows the rounding: 1499 W is 1.499 kW and gives 1, 1500 W
// is 1.5 kW and gives 2. It is stored as x1 and asked for as X1, so these cases also depend on
// case being ignored. Q9 has no record and gives 0.
TEST(UtilityLoads, RateTimesFloorAreaRoundedHalfUp) {
  std::vector<PowerRate> rates = rgix::M_DefaultPowerParms();
  rates.push_back(PowerRate{L"x1", 1, 1, 1});
  const struct {
    int kind;
    double area;
    const wchar_t* code;
    long load;
  } cases[] = {{rgix::kWaterLoad, 12000, L"R2", 312},    {rgix::kPowerLoad, 3333, L"C2", 140},
               {rgix::kTelephoneLoad, 10000, L"R", 125}, {rgix::kWaterLoad, 12000, L"r2", 312},
               {rgix::kPowerLoad, 1499, L"X1", 1},       {rgix::kPowerLoad, 1500, L"X1", 2},
               {rgix::kWaterLoad, 5000, L"Q9", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(rgix::M_UtilityLoad(c.kind, c.area, c.code, rates), c.load) << c.code;
}

// Pins the count and both ends of the table, since M_FindPowerRate takes the first match and the
// grid's defaults follow this order. A row added to the table has to change the count here.
TEST(UtilityLoads, TheBuiltInRowsInTheirOrder) {
  const std::vector<PowerRate> rates = rgix::M_DefaultPowerParms();
  ASSERT_EQ(rates.size(), 130u);
  EXPECT_EQ(rates.front().code, L"R");
  EXPECT_EQ(rates[1].code, L"R1");
  EXPECT_EQ(rates.back().code, L"E8");
  const PowerRate* c2 = rgix::M_FindPowerRate(rates, L"C26");
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(c2->power, 42);
  EXPECT_EQ(c2->telephone, 0.005);
}

// The second code has 26 letters and comes back as its first 19, A to S. The three reals after it
// still read correctly, which shows that the cut is made after the whole string is taken from the
// file, not while reading it.
TEST_F(PowerFile, RecordsAreReadWithTheirCodesCut) {
  ArchiveBytes bytes;
  bytes.int32(2).text(L"r2");
  real(real(real(bytes, 26), 21), 0.0125);
  bytes.ansi("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  real(real(real(bytes, 1), 2), 3);
  write(bytes);
  const std::vector<PowerRate> records = read(1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].code, L"r2");
  EXPECT_EQ(records[0].telephone, 0.0125);
  EXPECT_EQ(records[1].code, L"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(records[1].power, 2);
}

// The first file announces two records but ends after one real of the second; the intact R2 record
// must not survive either. The second announces 100000 records, which need at least 2,500,000
// bytes at 25 each, and holds a single code.
TEST_F(PowerFile, AFileCutShortOrCountingPastItsBytesIsRefusedWhole) {
  ArchiveBytes cut;
  cut.int32(2).text(L"R2");
  real(real(real(cut, 26), 21), 0.0125);
  cut.text(L"C2");
  real(cut, 1);
  write(cut);
  EXPECT_TRUE(read(0).empty());
  ArchiveBytes counted;
  counted.int32(100000).text(L"R2");
  write(counted);
  EXPECT_TRUE(read(0).empty());
}

// The script presses kDefaults (355) and then OK (1). The rates pass through the grid's text on
// their way to the file, so telephone is compared with a tolerance: 0.0125 cannot come back
// exactly from two decimals.
TEST_F(PowerFile, DefaultsThenOkWriteTheBuiltInRows) {
  for (const wchar_t* l : {L"click 355", L"click 1"}) actions.lines.push_back(l);
  rgix::CPowerPrm dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  const std::vector<PowerRate> records = read(1);
  const std::vector<PowerRate> defaults = rgix::M_DefaultPowerParms();
  ASSERT_EQ(records.size(), defaults.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].code, defaults[i].code);
    EXPECT_EQ(records[i].water, defaults[i].water);
    EXPECT_NEAR(records[i].telephone, defaults[i].telephone, 0.005);  // shown with two decimals
  }
}

TEST_F(PowerFile, AFailedWriteKeepsTheDialogOpen) {
  // A folder under the file's own name makes the write fail.
  ASSERT_TRUE(makeFolders(joinPath(dist.path(), L"data/Code2011/PowerParm.dat")));
  // The last line clicks Cancel (2), which needs the dialog to be still open after the failed OK;
  // the IDCANCEL result below confirms it.
  for (const wchar_t* l : {L"click 355", L"click 1", L"click yes", L"click ok", L"click 2"})
    actions.lines.push_back(l);
  rgix::CPowerPrm dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_NE(transcript().find("无法保存计算参数文件PowerParm.dat!"), std::string::npos)
      << transcript();
}

TEST_F(PowerFile, LoadsAreWrittenAtTheBlocksOfTheIndexPlan) {
  std::vector<PowerRate> rates = rgix::M_DefaultPowerParms();
  // Written directly and not through the grid, so the rates keep their full precision.
  ASSERT_TRUE(rgix::M_WritePowerParms(rates));
  TemporaryFolder folder{L"pxa-utility-loads"};
  const CString plan = joinPath(folder.path(), L"控制指标规划图.dwg");
  {
    // The inner scope ends the source drawing before the command opens the saved file.
    TestDrawing source;
    M_MakeLayer(L"KZ-KZB", 3, false);
    AcDbObjectId block;
    {
      Opened<AcDbBlockTable> blocks(source.db.blockTableId(), AcDb::kForWrite);
      auto* record = new AcDbBlockTableRecord;
      record->setName(L"控制指标");
      blocks->add(block, record);
      record->close();
    }
    // With the water rate of 26 the loads are 12000 * 26 / 1000 = 312 and 1000 * 26 / 1000 = 26,
    // the lower-case r21 finding R21. Q9 has no record and adds 0, so the total is 338.
    const struct {
      double x;
      const wchar_t *code, *area;
    } parcels[] = {{0, L"R2", L"12000"}, {100, L"Q9", L"5000"}, {200, L"r21", L"1000"}};
    Opened<AcDbBlockTableRecord> space(source.db.modelSpaceId(), AcDb::kForWrite);
    for (const auto& p : parcels) {
      auto* reference = new AcDbBlockReference({p.x, 0, 0}, block);
      reference->setLayer(L"KZ-KZB");
      AcDbObjectId id;
      space->appendAcDbEntity(id, reference);
      for (auto [tag, text] : {std::pair{L"用地性质", p.code}, std::pair{L"建筑面积", p.area}}) {
        auto* attribute = new AcDbAttribute({p.x, 0, 0}, text, tag);
        reference->appendAttribute(attribute);
        attribute->close();
      }
      reference->close();
    }
    // Closed by hand, as the space would otherwise stay open for write during saveAs, until the
    // scope ends.
    space.close();
    ASSERT_EQ(source.db.saveAs(plan.GetString()), Acad::eOk);
  }
  // The plan chosen in the chooser (FILEDIA 1) and typed on the command line (FILEDIA 0).
  for (const int fileDialogs : {1, 0}) {
    PxaShortVarScope filedia(L"FILEDIA", fileDialogs);
    TestDrawing current;
    CapturedOutput out;
    if (fileDialogs) actions.lines.push_back(L"file " + plan);
    // The 0 chooses water. The path is consumed only when FILEDIA is 0; with the chooser it stays
    // behind as the one remaining answer.
    ScriptedAnswers answers{L"0", plan.GetString()};
    rgix::GetRgixInfo();
    EXPECT_EQ(answers.remaining(), fileDialogs ? 1u : 0u);
    EXPECT_EQ(out.text().find(L"Enter name of 图形 to open <控制指标规划图.dwg>: ") !=
                  std::wstring::npos,
              fileDialogs == 0)
        << wideToUtf8(out.text());
    EXPECT_TRUE(out.text().ends_with(L"\n总计：338吨")) << wideToUtf8(out.text());
    std::vector<std::wstring> made;
    Opened<AcDbBlockTableRecord> space(current.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      // Entities that do not open as text are passed over, so only the written loads are compared,
      // in the order of the space.
      if (text)
        made.push_back(std::wstring(M_GetEntTextStr(text.get()).GetString()) + L"|" +
                       text->layerName());
    }
    EXPECT_EQ(made,
              (std::vector<std::wstring>{L"312吨|GX-GSDM", L"0吨|GX-GSDM", L"26吨|GX-GSDM"}));
  }
}

}  // namespace
