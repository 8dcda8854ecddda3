// A parcel exploded leaves its index block with the tags of the index-block drawing (地块编号,
// 用地代码, 用地名称, 主出入口, 单位类别 for the captions 地块编码, 用地性质, 性质名称, 出入口,
// 单位类型): every report of index blocks reads all its columns from such a block.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/line.h"
#include "host/ed/command.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

// The index block's fields under the drawing's tags; reals shown with the defaults' decimals.
const std::vector<landtest::Field> kFields = {
    {L"地块编号", L"", {0, 0, 0}},   {L"用地代码", L"", {0, 1, 0}},
    {L"用地名称", L"", {0, 2, 0}},   {L"总面积", L"0", {0, 3, 0}},
    {L"用地面积", L"0", {0, 4, 0}},  {L"道路面积", L"0", {0, 5, 0}},
    {L"绿地面积", L"0", {0, 6, 0}},  {L"建筑面积", L"0", {0, 7, 0}},
    {L"容积率", L"0.00", {0, 8, 0}}, {L"建筑密度", L"0.0", {0, 9, 0}},
    {L"绿地率", L"0", {0, 10, 0}},   {L"建筑限高", L"0", {0, 11, 0}},
    {L"总户数", L"0", {0, 12, 0}},   {L"总人数", L"0", {0, 13, 0}},
    {L"机动车位", L"0", {0, 14, 0}}, {L"主出入口", L"", {0, 15, 0}},
    {L"配套公建", L"", {0, 16, 0}},  {L"单位名称", L"", {0, 17, 0}},
    {L"单位类别", L"", {0, 18, 0}},  {L"单位规模", L"", {0, 19, 0}},
    {L"备注", L"", {0, 20, 0}}};

// Builds one parcel with known figures, explodes it with the real EXPLODE command and keeps the
// handle of the index block left behind. The test then types that handle into one report command
// after another and compares what each wrote or drew with rows worked out from the parcel's
// figures.
class ExplodedParcel : public IndexBlocks {
 protected:
  // The base set-up goes first: it makes the data folder the form is saved into and the layer
  // KZ-KZB.
  void SetUp() override {
    IndexBlocks::SetUp();
    drawForm();
    landtest::registerLand();
    // 100 x 80 of land, 1000 of road and 500 of green: 9500 in all; 12000 of floors.
    auto* land = new AcdbPxaLand;
    land->setOutpts(landtest::rectangle(0, 0, 100, 80), landtest::zeros(4));
    land->setRoadArea(1000);
    land->setGreenArea(500);
    land->setLandIndex(CString(L"A-01"));
    land->setLandCode(CString(L"R22"));
    land->setLandName(CString(L"服务设施用地"));
    // Times the 8000 of land this gives the 12000 of floors that the reports show as 建筑面积.
    land->setCaseRate(1.5);
    land->setBuldRate(30);
    land->setGreenRate(35);
    land->setMaxHeight(24);
    // The counts follow from the floors: 12000 / 100 is 120 homes, 120 x 3.5 is 420 people, and
    // one car space a home is 120.
    land->setPerHome(100);
    land->setPerPeop(3.5);
    land->setPerCar(1);
    // East and south together are read back as the text ES.
    land->setMainWayE(1);
    land->setMainWayS(1);
    land->setUnitName(CString(L"第一小学"));
    land->setUnitType(CString(L"小学"));
    land->setUnitSize(CString(L"24班"));
    land->setRemark(CString(L"新建"));
    // The facility appears in the 配套公建 column under the name of its symbol block.
    land->addShareIds(landtest::makeSymbolBlock(drawing_.db, L"幼儿园"));
    land->setRgixBlockId(landtest::makeBlock(drawing_.db, L"控制指标", kFields));
    land->setRgixpt(AcGePoint3d(120, 20, 0));
    land->setViewType(3);  // the control-index theme shows the index block
    AcDbObjectId landId;
    {
      // The scope closes the model space, and the parcel is closed inside it, before EXPLODE has
      // to open both.
      Opened<AcDbBlockTableRecord> space(drawing_.db.modelSpaceId(), AcDb::kForWrite);
      space->appendAcDbEntity(landId, land);
      land->close();
    }
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, landId), Acad::eOk);
    // The empty string ends the command's object selection, and RTNONE ends the argument list.
    ASSERT_EQ(acedCommand(RTSTR, L"_.EXPLODE", RTENAME, name, RTSTR, L"", RTNONE), RTNORM);
    // The index block is recognised by its layer; its handle is kept as text because that is how
    // the tests type a selection.
    forEachEntityOf(drawing_.db.modelSpaceId(), [&](AcDbEntity* entity) {
      if (AcDbBlockReference::cast(entity) && entity->layerName() == L"KZ-KZB")
        block_ = entity->objectId().handle().text();
    });
    // A fatal failure here keeps the test body from running without a block to select.
    ASSERT_FALSE(block_.IsEmpty());
  }

  // The balance form of outalll: the areas and shares of R and of the total.
  void drawForm() {
    AcDbDatabase form(true, true);
    {
      // The inner scope closes the model space before the form is saved.
      Opened<AcDbBlockTableRecord> space(form.modelSpaceId(), AcDb::kForWrite);
      double x = 0;
      // The parcel gives 8000 as 0.80 hectares for R, 9500 as 0.95 for the total, and 8000 / 9500
      // as a share of 84.21.
      for (const wchar_t* tag : {L"G_MR", L"G_RR", L"G_MZ"}) {
        auto* field = new AcDbAttributeDefinition({x += 10, 0, 0}, L"", tag, L"");
        space->appendAcDbEntity(field);
        field->close();
      }
    }
    ASSERT_EQ(form.saveAs(joinPath(dist_.path(), L"data/Code2011/指标用地平衡表.dwg")), Acad::eOk);
  }

  // Handle of the exploded index block. It hides the base's block_, the id of the RGIX block
  // definition, which addBlock still uses.
  CString block_;
};

// Chooses the extension of the output file and the way the result is read back; Drawn reads the
// drawing, not a file.
enum class Output { Word, Excel, Drawn };

// The rows of table 1 of a document or of the first sheet of a workbook (repr() of each value),
// cells joined by "|".
std::string rowsOf(const CString& path) {
  // Python libraries read the files, independently of the code that wrote them. With repr() a
  // number stands bare and a text in quotes, so a workbook's rows also check the type of each
  // cell.
  office_test::PythonRun run = office_test::runPython(R"(import sys
path = sys.argv[1]
with open(path, 'rb') as f:
    if path.endswith('.docx'):
        import docx
        for row in docx.Document(f).tables[0].rows:
            print('|'.join(c.text for c in row.cells))
    else:
        import openpyxl
        for row in openpyxl.load_workbook(f).worksheets[0].iter_rows(values_only=True):
            print('|'.join(repr(v) for v in row))
)",
                                                      {path.str()});
  // Not fatal, so the output is still returned and shows in the comparison that follows.
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// The texts of the fields drawn into model space, joined by "|".
std::string drawnFields(AcDbDatabase& db) {
  // Texts come in the order the model space lists its entities; the closing newline matches the
  // form of rowsOf.
  std::string texts;
  forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
    if (auto* field = AcDbAttributeDefinition::cast(entity)) {
      std::unique_ptr<wchar_t[]> tag(field->tag());
      texts += (texts.empty() ? "" : "|") + wideToUtf8(tag.get());
    }
  });
  return texts + "\n";
}

// Word cells hold the text as the block shows it, 1.50 and 30.0, where the workbook holds the
// numbers 1.5 and 30. SinTongji lists 8000 of R22, 500 of green and 1000 of road, which add up to
// 9500. budareaout repeats the 12000 at each level above R22, yet its total counts it once.
TEST_F(ExplodedParcel, EveryReportReadsAllItsColumns) {
  const std::wstring block = block_.str();
  const struct {
    const char* command;
    std::vector<std::wstring> answers;  // "@" for the output file
    Output output;
    std::string rows;
  } cases[] = {
      {"outrgixf",
       {L"@", block, L""},
       Output::Word,
       "地块编码|用地性质|性质名称|总面积|用地面积|容积率|建筑密度|绿地率|建筑限高|总户数|总人数|"
       "机动车位|出入口|配套公建\n"
       "A-01|R22|服务设施用地|9500|8000|1.50|30.0|35|24|120|420|120|ES|幼儿园\n"},
      {"ExcelOutRgix",
       {block, L"", L"@"},
       Output::Excel,
       "'地块编码'|'用地性质'|'性质名称'|'容积率'|'建筑密度'|'绿地率'|'建筑限高'|'总面积'|"
       "'用地面积'|'道路面积'|'绿地面积'|'建筑面积'|'出入口'|'总户数'|'总人数'|'机动车位'|"
       "'配套公建'|'单位名称'|'单位类别'|'单位规模'|'备注'\n"
       "'A-01'|'R22'|'服务设施用地'|1.5|30|35|24|9500|8000|1000|500|12000|'ES'|120|420|120|"
       "'幼儿园'|'第一小学'|'小学'|'24班'|'新建'\n"},
      {"SinTongji",
       {L"1", block, L"", L"@"},
       Output::Excel,
       "'用地性质'|'面积'\n'R22'|8000\n'各地块绿地总面积'|500\n'各地块道路总面积'|1000\n"
       "'总用地面积'|9500\n"},
      {"budareaout",
       {L"1", block, L"", L"@"},
       Output::Excel,
       "'用地性质'|'建筑面积'\n'H'|12000\n'H1'|12000\n'H11'|12000\n'R'|12000\n'R2'|12000\n"
       "'R22'|12000\n'合计'|12000\n"},
      {"outalll", {block, L"", L"100,50"}, Output::Drawn, "0.80|84.21|0.95\n"},
      {"wordschlout",
       {L"@", block, L""},
       Output::Word,
       "序号|类型|学校名称|规模(班)|用地面积(公顷)|所在地块编号|备注\n"
       "1|小学|第一小学|24班|0.80|A-01|新建\n"},
      {"Excelschlout",
       {L"@", block, L""},
       Output::Excel,
       "'序号'|'类型'|'学校名称'|'规模(班)'|'用地面积(公顷)'|'所在地块编号'|'备注'\n"
       "1|'小学'|'第一小学'|'24班'|0.8|'A-01'|'新建'\n"
       "None|None|'总计'|None|0.8|None|None\n"},
  };
  // The cases share one drawing and one block, and the fields are read only after outalll, the one
  // case expected to draw.
  for (const auto& c : cases) {
    const CString command(c.command);
    const CString path = file(command + (c.output == Output::Word    ? L".docx"
                                         : c.output == Output::Excel ? L".xlsx"
                                                                     : L""));
    {
      // Starts empty because the answers are known only at run time; they are pushed onto the
      // queue that is now the current input.
      ScriptedAnswers scripted{};
      auto* queue = dynamic_cast<QueueInput*>(pxaCurrentInput());
      ASSERT_NE(queue, nullptr);
      // The marker is replaced by this case's path, so the command writes the file that is read
      // back below.
      for (const std::wstring& answer : c.answers)
        queue->push(answer == L"@" ? path.str() : answer);
      runCommand(command);
    }
    // Compared after the scripted input has gone out of scope; a mismatch names its command and
    // the remaining cases still run.
    EXPECT_EQ(c.output == Output::Drawn ? drawnFields(drawing_.db) : rowsOf(path), c.rows)
        << c.command;
  }
}

}  // namespace
