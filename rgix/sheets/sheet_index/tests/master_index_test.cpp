// tuzevalu and updatuze: sheet index blocks filled from the master drawing attached as an
// external reference, found through the handle kept in "TuzeXref".
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/xref.h"
#include "host/ed/input.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_index/sheet_index.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"
#include "rgix/sheets/sheet_index/tests/sheet_index_fixture.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

namespace fs = std::filesystem;

using plantest::attributeText;
using sheettest::xdataOf;

// A master drawing of two parcel index blocks saved in a folder of its own, attached to the
// sheet drawing, whose index block of parcel A-01 reads differently.
class MasterIndex : public ::testing::Test {
 protected:
  // Builds the master in a database of its own, saves it and lets it go, so the attached reference
  // has to load it from the file. The sheet drawing is then given the reference, the handle record
  // and a competing local index block.
  void SetUp() override {
    rgix::resetModuleState();
    // The fixture's address in the name gives each fixture alive in this process its own folder.
    folder = fs::temp_directory_path() /
             ("pxa_master_index_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(folder);
    const std::wstring path = acgiFromUtf8((folder / "总图.dwg").string());
    {
      AcDbDatabase master;
      acdbHostApplicationServices()->setWorkingDatabase(&master);
      const AcDbObjectId parcel =
          plantest::defineBlock(L"控制指标", {L"地块编号", L"用地代码"}, 16, 8);
      plantest::insertBlock(parcel, 0, 0, {{L"地块编号", L"A-01"}, {L"用地代码", L"R2"}});
      plantest::insertBlock(parcel, 20, 0, {{L"地块编号", L"A-02"}, {L"用地代码", L"G1"}});
      // Switched back before the master is destroyed, so the host does not keep a dangling working
      // database. It also comes before the assertion, which leaves SetUp when it fails.
      acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
      ASSERT_EQ(master.saveAs(path.c_str()), Acad::eOk);
    }
    AcDbObjectId xrefBlock;
    ASSERT_EQ(acdbAttachXref(&drawing.db, path.c_str(), L"总图", xrefBlock), Acad::eOk);
    reference = plantest::append(new AcDbBlockReference(AcGePoint3d::kOrigin, xrefBlock));
    // Stored as handle text, the form that readMasterIndexTable parses to find the reference
    // again.
    ASSERT_TRUE(M_SetXrecord(rgix::kXrefRecord, reference.handle().text().c_str()));

    const AcDbObjectId local =
        plantest::defineBlock(L"本图指标", {L"地块编号", L"用地代码"}, 16, 8);
    // The same number with another code tells the two sources apart: R2 can only come from the
    // master, 本图 only from this drawing.
    plantest::insertBlock(local, 0, 100, {{L"地块编号", L"A-01"}, {L"用地代码", L"本图"}});
    sheetBlock = plantest::defineBlock(L"图则指标", {L"地块编号", L"用地代码"}, 40, 10);
    M_MakeLayer(frameLayer, 7, false);
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a file that cannot be removed does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // A sheet index block on the layer with xdata pairs; its code reads "x".
  AcDbObjectId addSheetBlock(
      const wchar_t* layer,
      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
    // "x" matches no code in either source, so finding it later proves that the block was not
    // filled.
    const AcDbObjectId id =
        plantest::insertBlock(sheetBlock, 500, 500, {{L"地块编号", L"x"}, {L"用地代码", L"x"}});
    indextest::placeOnLayer(id, layer, xdata);
    return id;
  }
  std::wstring tuzevalu(AcDbObjectId block, const wchar_t* answer) {
    return indextest::numberBlock(rgix::tuzevalu, block, answer);
  }

  fs::path folder;
  TestDrawing drawing;
  AcDbObjectId reference, sheetBlock;
  const CString frameLayer = M_GetLayerText(L"TX-TUZ", 0);
};

// Empty answers accept the offered number. The first fill uses A-01 and advances the memory to
// A-02, the second uses that and leaves A-03. Both blocks start on layer 0, as a single pick is
// not filtered by layer.
TEST_F(MasterIndex, TuzevaluFillsFromTheMasterDrawingAndCountsOnItsOwnNumber) {
  const AcDbObjectId first = addSheetBlock(L"0", {}), second = addSheetBlock(L"0", {});
  EXPECT_NE(tuzevalu(first, L"").find(L"\n输入地块编号<A-01>:"), std::wstring::npos);
  EXPECT_EQ(attributeText(first, L"用地代码"), L"R2");  // the master's, not this drawing's
  EXPECT_EQ(xdataOf(first, rgix::kXrefNumberApp), L"A-01");
  // Numbering writes under the one application it was given, which later keeps the two update
  // commands apart.
  EXPECT_EQ(xdataOf(first, rgix::kDrawingNumberApp), L"");
  EXPECT_NE(tuzevalu(second, L"").find(L"<A-02>:"), std::wstring::npos);
  EXPECT_EQ(attributeText(second, L"用地代码"), L"G1");
  EXPECT_EQ(rgix::sheetIndexMemory().xrefSheetNumber, L"A-03");
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"A-01");  // TuZeKzb's number is its own
}

// The number is stored in the memory and the xdata before the source is read, so both hold A-02
// although no fill follows. The memory does not move on to A-03, because only a successful fill
// advances it.
TEST_F(MasterIndex, WithoutALoadedMasterTuzevaluKeepsTheNumberAndEndsSilently) {
  const struct {
    const char* name;
    std::function<void()> breakLink;
  } cases[] = {
      {"no link", [] { M_SetXrecord(rgix::kXrefRecord, L""); }},
      {"a handle of no object", [] { M_SetXrecord(rgix::kXrefRecord, L"FFFFF"); }},
      {"the reference erased",
       [this] {
         Opened<AcDbEntity> link(reference, AcDb::kForWrite);
         link->erase();
       }},
      {"a link to a plain block reference",
       [this] {
         // This reference opens normally, but its block belongs to no external drawing, so there
         // is no master database to read.
         const AcDbObjectId plain = plantest::insertBlock(sheetBlock, 0, 0, {});
         M_SetXrecord(rgix::kXrefRecord, plain.handle().text().c_str());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.breakLink();
    const AcDbObjectId block = addSheetBlock(L"0", {});
    const std::wstring printed = tuzevalu(block, L"A-02");
    // The not-found message comes from the fill, which is not reached without a table. A-02 does
    // exist in the master, so a fill would have shown G1 in place of "x".
    EXPECT_EQ(printed.find(L"没有找到"), std::wstring::npos);
    EXPECT_EQ(xdataOf(block, rgix::kXrefNumberApp), L"A-02");
    EXPECT_EQ(attributeText(block, L"用地代码"), L"x");
    EXPECT_EQ(rgix::sheetIndexMemory().xrefSheetNumber, L"A-02");
  }
}

// Both blocks lie on the sheet-frame layer and pass the same filter; only the xdata application
// decides which command fills which.
TEST_F(MasterIndex, UpdatuzeAndUpdatKzbPassOverEachOthersBlocks) {
  const AcDbObjectId master = addSheetBlock(frameLayer, {{rgix::kXrefNumberApp, L"A-01"}});
  const AcDbObjectId local = addSheetBlock(frameLayer, {{rgix::kDrawingNumberApp, L"A-01"}});
  {
    CapturedOutput printed;
    rgix::updatuze();
    // The block without a number under this application is skipped before the row lookup, so it
    // causes no not-found message.
    EXPECT_EQ(printed.text(), L"");
  }
  EXPECT_EQ(attributeText(master, L"用地代码"), L"R2");
  EXPECT_EQ(attributeText(local, L"用地代码"), L"x");
  rgix::UpdatKzb();
  // Checked again after the second command: the local table also has an A-01, so a mix-up of the
  // applications would turn R2 into 本图.
  EXPECT_EQ(attributeText(master, L"用地代码"), L"R2");
  EXPECT_EQ(attributeText(local, L"用地代码"), L"本图");
}

}  // namespace
