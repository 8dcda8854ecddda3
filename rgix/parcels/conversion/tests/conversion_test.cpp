// Old hatches with their control-index blocks turned into parcels by the modeless conversion,
// old blocks copied onto parcels by LandFromRgix, and the parcels hidden while the dialog is open.
#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/current_drawing.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/module_state.h"
#include "rgix/parcels/conversion/conversion_commands.h"
#include "rgix/parcels/conversion/dialogs/set_htch_att_dlg.h"

namespace {

using parceltest::append;

using Attributes = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// A block reference named 控制指标 carrying the attributes (tag, text).
AcDbObjectId addOldBlock(const Attributes& attributes) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId definition;
  {
    // The table stays open for write only within this scope, so it is closed before the reference
    // is appended. A definition that exists already is reused, which lets one drawing take several
    // old blocks.
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
    if (!blocks->has(L"控制指标")) {
      auto* block = new AcDbBlockTableRecord;
      block->setName(L"控制指标");
      blocks->add(definition, block);
      block->close();
    } else {
      blocks->getAt(L"控制指标", definition);
    }
  }
  auto* reference = new AcDbBlockReference({50, 50, 0}, definition);
  AcDbObjectId id;
  // The reference joins the drawing before its attributes are attached. Each attribute is closed
  // in the loop and the reference after it, so that the command under test can open them.
  M_Append(reference, id);
  for (auto [tag, text] : attributes) {
    auto* attribute = new AcDbAttribute({50, 50, 0}, text, tag);
    reference->appendAttribute(attribute);
    attribute->close();
  }
  reference->close();
  return id;
}

// One external loop from (x, 0) to (x + 40, 30).
AcDbObjectId addHatch(double x) {
  auto hatch = parceltest::hatchOf({{AcDbHatch::kExternal, x, 0, x + 40, 30}});
  return append(hatch.release());
}

// The parcels of model space.
std::vector<AcDbObjectId> lands() {
  std::vector<AcDbObjectId> found;
  for (AcDbObjectId id : parceltest::blockEntities(
           acdbHostApplicationServices()->workingDatabase()->modelSpaceId())) {
    // An entity of another class opens as null and is passed over. The ids keep the order of the
    // block, which a test can use to tell a new parcel from an older one.
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (land) found.push_back(id);
  }
  return found;
}

bool visible(AcDbObjectId id) {
  // The opened entity is used unchecked, so the id must name one that can be opened.
  return Opened<AcDbEntity>(id, AcDb::kForRead)->visibility() == AcDb::kVisible;
}

// A code table of R2 with pattern scale 2 and utility indexes.
plandb::LandCodeTable codeTable() {
  plandb::LandCodeTable table;
  // A row is 19 texts long, so the list below has to hold exactly 19 for its single row to be
  // complete.
  table.columnCount = 19;
  for (const wchar_t* text :
       {L"R2", L"二类居住用地", L"", L"ANSI31", L"2.000", L"45.000", L"1.8", L"30", L"35", L"24",
        L"2", L"0.5", L"100", L"3.2", L"", L"0", L"1.500", L"30.000", L"60.000"})
    table.list.Add(text);
  return table;
}

// Each test gets a new drawing and a reset module state. open starts the dialog through its
// command, and convert presses the button and then runs the posted command itself. The destructor
// closes a dialog left open; its body runs before the members are destroyed, so the drawing still
// exists when the hidden parcels are shown again.
class Conversion : public RunnerTest {
 protected:
  Conversion() {
    landtest::registerLand();
    rgix::resetModuleState();
  }
  ~Conversion() override { rgix::M_DestroySetHtchAttDlg(); }
  rgix::CSetHtchAttDlg& open() {
    rgix::CvtOldHatch();
    rgix::CSetHtchAttDlg* dialog = rgix::conversionDialog();
    EXPECT_NE(dialog, nullptr);
    // Fixed tables replace those read at opening, so the expected values rest on this one row and
    // on the mapping of R to R2.
    dialog->m_tables.codes = codeTable();
    dialog->m_tables.codeMap.RemoveAll();
    for (const wchar_t* text : {L"R", L"居住用地", L"R2"}) dialog->m_tables.codeMap.Add(text);
    return *dialog;
  }
  // Runs the work the dialog's button sent, with the answers.
  void convert(std::initializer_list<std::wstring> answers) {
    // The button only posts a command line, so the test takes that line, checks it and calls the
    // command directly with scripted answers. The two escape characters in front cancel a command
    // that is still running.
    ASSERT_TRUE(runner.play(*rgix::conversionDialog(), L"click 1140")) << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], L"\x1b\x1bSetHtchAttDlgParm");
    ScriptedAnswers script(answers);
    rgix::SetHtchAttDlgParm();
  }
  std::wstring handle(AcDbObjectId id) { return id.handle().text(); }

  TestDist dist;
  TestDrawing drawing;
};

// Follows one block through the whole conversion. Code R maps to R2, whose table row supplies the
// name in place of 旧名, the pattern scale and the water index. The east setback has no attribute
// and so becomes 0. The answers give the block, then the hatch, and a cancel ends the loop.
TEST_F(Conversion, AHatchAndItsBlockBecomeAHiddenParcelShownAgainAtClosing) {
  const AcDbObjectId before = parceltest::addLand(200, 0, 220, 20);
  const AcDbObjectId block = addOldBlock({{L"地块编号", L"A-07"},
                                          {L"用地性质", L"R"},
                                          {L"性质名称", L"旧名"},
                                          {L"出入口", L"N,E,s"},
                                          {L"南面退后", L"3"},
                                          {L"西面退后", L"4"},
                                          {L"北面退后", L"5"},
                                          {L"容积率", L"2.5倍"},
                                          {L"建筑限高", L"36.9"},
                                          {L"单位类别", L"公建"},
                                          {L"一类兼容", L"R"}});
  const AcDbObjectId hatch = addHatch(0);
  open();
  EXPECT_FALSE(visible(before));
  convert({handle(block), handle(hatch), L"*cancel*"});

  // The hatch is used up by the conversion but the block stays in the drawing, unlike with
  // LandFromRgix, which erases its block.
  EXPECT_TRUE(hatch.isErased());
  EXPECT_FALSE(block.isErased());
  const std::vector<AcDbObjectId> all = lands();
  ASSERT_EQ(all.size(), 2u);
  // The parcel added at the start comes first in model space, so the second one is the one just
  // made.
  const AcDbObjectId made = all[1];
  EXPECT_FALSE(visible(made));
  {
    Opened<AcdbPxaLand> land(made, AcDb::kForRead);
    CString text;
    land->landIndex(text);
    EXPECT_EQ(text, L"A-07");
    land->landCode(text);
    EXPECT_EQ(text, L"R2");
    land->landName(text);
    EXPECT_EQ(text, L"二类居住用地");
    land->unitType(text);
    EXPECT_EQ(text, L"公建");
    land->plex1(text);
    EXPECT_EQ(text, L"R2");
    int n = 0, s = 0, e = 0, w = 0;
    land->mainWayN(n);
    land->mainWayS(s);
    land->mainWayE(e);
    land->mainWayW(w);
    EXPECT_EQ((std::vector<int>{n, s, e, w}), (std::vector<int>{1, 0, 1, 0}));
    double value = 0;
    land->backDistS(value);
    EXPECT_EQ(value, 3);
    land->backDistW(value);
    EXPECT_EQ(value, 4);
    land->backDistN(value);
    EXPECT_EQ(value, 5);
    land->backDistE(value);
    EXPECT_EQ(value, 0);
    land->caseRate(value);
    EXPECT_EQ(value, 2.5);
    land->patScale(value);
    EXPECT_EQ(value, 17.5);  // 2 raised to 5 text heights of 3.5
    land->waterParm(value);
    EXPECT_EQ(value, 1.5);
    Adesk::UInt16 height = 0;
    land->maxHeight(height);
    EXPECT_EQ(height, 36);
  }
  ASSERT_TRUE(runner.play(*rgix::conversionDialog(), L"close"));
  EXPECT_EQ(rgix::conversionDialog(), nullptr);
  EXPECT_TRUE(visible(before));
  // The new parcel was made after the dialog opened, yet closing has to show it too.
  EXPECT_TRUE(visible(made));
}

// Neither tag names a caption, so the texts read are empty. The parcel is made all the same, with
// index 0 for the plot ratio and the pattern NET that stands in when the code has no row. An empty
// answer ends the loop here instead of a cancel.
TEST_F(Conversion, ABlockWhoseTagsMatchNothingStillMakesAParcel) {
  const AcDbObjectId block = addOldBlock({{L"编号", L"A-01"}, {L"fAR", L"2"}});
  const AcDbObjectId hatch = addHatch(0);
  open();
  convert({handle(block), handle(hatch), L""});
  EXPECT_TRUE(hatch.isErased());
  ASSERT_EQ(lands().size(), 1u);
  Opened<AcdbPxaLand> land(lands()[0], AcDb::kForRead);
  CString text;
  land->landIndex(text);
  EXPECT_EQ(text, L"");
  // Starts at 1 so that the 0 expected below must come from the parcel.
  double value = 1;
  land->caseRate(value);
  EXPECT_EQ(value, 0);
  land->htchPatnm(text);
  EXPECT_EQ(text, L"NET");
}

TEST_F(Conversion, ClosingAwayFromItsDrawingSaysHowManyParcelsStayHidden) {
  parceltest::addLand(0, 0, 10, 10);
  parceltest::addLand(20, 0, 30, 10);
  open();
  // Another drawing has become current.
  const std::string path = ::testing::TempDir() + "other.dwg";
  auto other = std::make_unique<AcDbDatabase>();
  ASSERT_EQ(other->saveAs(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  AcDbDatabase* otherDb = other.get();
  // Closing compares the current drawing with the one the dialog was opened in, so from here on
  // the parcels cannot be shown again.
  acdbHostApplicationServices()->setWorkingDatabase(otherDb);
  CapturedOutput out;
  rgix::SetHtchAttDlgParm();  // does nothing away from its drawing
  rgix::M_DestroySetHtchAttDlg();
  // The whole output is compared, which also proves that the command above printed nothing.
  EXPECT_EQ(out.text(), L"\n2个地块仍处于隐藏状态!");
  // lands reads the working database, so the first drawing has to be current again. This also
  // stops the services from pointing at the other database when it is destroyed at the end of the
  // test.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  for (AcDbObjectId id : lands()) EXPECT_FALSE(visible(id));
}

TEST_F(Conversion, ALockThatIsRefusedLeavesTheParcelsHidden) {
  const AcDbObjectId land = parceltest::addLand(0, 0, 10, 10);
  open();
  AcApDocument* document = acDocManager->curDocument();
  // The exclusive lock is held across the closing, so the dialog's own request is refused. It then
  // reports the one parcel it could not show, and the window is destroyed regardless.
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  CapturedOutput out;
  rgix::M_DestroySetHtchAttDlg();
  acDocManager->unlockDocument(document);
  EXPECT_FALSE(visible(land));
  EXPECT_EQ(out.text(), L"\n1个地块仍处于隐藏状态!");
}

TEST_F(Conversion, OldCodeStandardsRefuseTheConversion) {
  const struct {
    const wchar_t* type;
    const wchar_t* printed;
  } cases[] = {
      {L"1", L"\n当前为90版用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。"},
      {L"2", L"\n当前为镇用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。"},
  };
  for (const auto& c : cases) {
    dist.registry().set(L"CodeType", c.type);
    // The process state is reset after each change of the setting, so that the second round does
    // not go by the standard of the first.
    plandb::resetProcessState();
    CapturedOutput out;
    rgix::CvtOldHatch();
    EXPECT_EQ(out.text(), c.printed);
    EXPECT_EQ(rgix::conversionDialog(), nullptr);
  }
}

// Choice 0 keeps the old code and choice 1 maps it, so R12 stays R12 in the first round and
// becomes A33 in the second. The tags used here differ from those of the first test for the number
// and the code, which covers the other names of the fields.
TEST_F(Conversion, LandFromRgixCopiesTheBlockOntoAParcelAndErasesIt) {
  const struct {
    std::wstring choice;
    const wchar_t* code;
  } cases[] = {{L"0", L"R12"}, {L"1", L"A33"}};  // R12 is A33 in the new standard
  for (const auto& c : cases) {
    const AcDbObjectId land = parceltest::addLand(0, 0, 10, 10);
    const AcDbObjectId block =
        addOldBlock({{L"地块编码", L"B-02"}, {L"用地代码", L"R12"}, {L"东面退后", L"6"}});
    ScriptedAnswers script{c.choice, handle(block), handle(land), L"*cancel*"};
    rgix::LandFromRgix();
    EXPECT_TRUE(block.isErased());
    Opened<AcdbPxaLand> parcel(land, AcDb::kForRead);
    CString text;
    parcel->landIndex(text);
    EXPECT_EQ(text, L"B-02");
    parcel->landCode(text);
    EXPECT_EQ(text, c.code);
    double east = 0;
    parcel->backDistE(east);
    EXPECT_EQ(east, 6);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // The four corners show that only the values were copied and the parcel kept its outline.
    parcel->outpts(points, bulges);
    EXPECT_EQ(points.length(), 4);
  }
}

}  // namespace
