// ChgBlkName: the block of a picked reference renamed, unless the name is refused.
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

// Each test starts with two blocks, a reference to the first and a plain line. The second block
// exists only so that its name is taken.
class BlockName : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    block = define(L"甲");
    define(L"乙");
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
    M_Append(reference, referenceId);
    reference->close();
    auto* line = new AcDbLine({50, 50, 0}, {60, 60, 0});
    M_Append(line, lineId);
    line->close();
  }
  // The record joins the block table before the line is appended to it, and it is closed before
  // its id is handed out, so that later code can open it.
  AcDbObjectId define(const wchar_t* name) {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    table->add(id, record);
    record->appendAcDbEntity(new AcDbLine({0, 0, 0}, {1, 1, 0}));
    record->close();
    return id;
  }
  // Reads the name through the block's id, which a rename does not change, so the same record is
  // checked before and after.
  CString name() {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    return M_GetTableName(record.get());
  }
  AcDbObjectId block, referenceId, lineId;
};

TEST_F(BlockName, TheNameGivenReplacesTheBlocksNameUnlessRefused) {
  // The cases share one drawing and run in order. The one that succeeds comes last, because the
  // earlier ones expect the first name to be still there. It also shows that the answer given with
  // the line is a valid name, so there it is the pick that prevents the rename.
  const struct {
    std::wstring pick, answer;
    const wchar_t* name;
  } cases[] = {
      {referenceId.handle().text(), L"", L"甲"},    // Enter keeps it
      {referenceId.handle().text(), L"乙", L"甲"},  // in use
      {referenceId.handle().text(), L"a*b", L"甲"},
      {lineId.handle().text(), L"丙", L"甲"},  // not a reference: nothing is asked
      {referenceId.handle().text(), L"丙", L"丙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(wideToUtf8(c.answer));
    ScriptedAnswers answers{c.pick, c.answer};
    rgix::ChgBlkName();
    EXPECT_EQ(name(), c.name);
  }
}

}  // namespace
