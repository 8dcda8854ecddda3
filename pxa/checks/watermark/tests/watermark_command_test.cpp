// The watermark command: the dialog's first values and what a lock keeps, the password rules,
// the lock and unlock round trip through a saved drawing, watermarks among the picked entities,
// the order of locking, and a lock whose watermark cannot be added putting everything back.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/checks/watermark/watermark_commands.h"
#include "pxa/checks/watermark/watermark_dialog.h"
#include "pxa/module_state.h"

namespace {

// Gives each test a fresh drawing and module state, with helpers to add entities, list what is
// live and run a lock or unlock on scripted answers. The state is reset on both sides of a test,
// since a lock remembers what was entered.
class WatermarkCommand : public RunnerTest {
 protected:
  WatermarkCommand() {
    plandb::registerClassesOnce();
    pxa::resetModuleState();
  }
  ~WatermarkCommand() override { pxa::resetModuleState(); }

  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(db().modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbObjectId line(double y) { return add(new AcDbLine({0, y, 0}, {100, y, 0})); }
  // Asks for the working database instead of using the drawing member, because the round trip test
  // switches to a reopened file and the helpers must follow.
  AcDbDatabase& db() { return *acdbHostApplicationServices()->workingDatabase(); }
  // The live entities of model space.
  std::vector<AcDbObjectId> live() {
    Opened<AcDbBlockTableRecord> space(db().modelSpaceId(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased()) ids.push_back(id);
    return ids;
  }
  std::vector<AcDbObjectId> marks() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : live())
      if (Opened<AcdbPxaMark>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
  // Counts the live entities in the block behind a watermark. -1 means that the id is no watermark
  // or has no block, which keeps that apart from an empty block.
  static int hiddenCount(AcDbObjectId markId) {
    Opened<AcdbPxaMark> mark(markId, AcDb::kForRead);
    AcDbHardPointerId block;
    if (!mark || !mark->M_GetMarkBlkId(block)) return -1;
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    int count = 0;
    for (AcDbObjectId id : record->entityIds()) count += id.isErased() ? 0 : 1;
    return count;
  }
  std::wstring lockWith(pxa::CPxamarkDlg& dialog, std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    dialog.Lock();
    // An answer left over means that the command stopped asking earlier than the test assumes; the
    // captured output is shown to explain why.
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  std::wstring unlockWith(const wchar_t* password, std::initializer_list<std::wstring> answers) {
    // A new dialog each time, so an unlock gets nothing from the dialog that locked except the
    // password passed in.
    pxa::CPxamarkDlg dialog;
    dialog.m_password = password;
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    dialog.Unlock();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }

  TestDrawing drawing;
};

TEST_F(WatermarkCommand, FirstUseShowsTheDefaultsAndALockKeepsWhatWasEntered) {
  {
    pxa::CPxamarkDlg first;
    EXPECT_EQ(first.m_color, 0xC0C0C0u);
    EXPECT_EQ(first.m_noPrint, 1);
    EXPECT_EQ(first.m_protect, 0);
    EXPECT_EQ(first.m_textHeight, 3.5);
    EXPECT_TRUE(first.m_markText.IsEmpty());
    EXPECT_TRUE(first.m_password.IsEmpty());
    EXPECT_EQ(first.m_validDate.wYear, first.m_issueDate.wYear + 1);
    EXPECT_EQ(first.m_validDate.wMonth, first.m_issueDate.wMonth);
    EXPECT_EQ(first.m_validDate.wDay, first.m_issueDate.wDay);
  }
  const AcDbObjectId a = line(0);
  // The two password entries differ only in case and must be accepted as equal. The steps end with
  // OK, which leads to the lock.
  play({L"set 40038 Secret", L"set 146 secret", L"set 147 内部资料", L"set 149 滨江新区",
        L"set 148 0", L"set 40036 2030-05-20", L"set 40037 2026-12-14", L"check 40032 0",
        L"choose 40042 显示水印", L"color 40039 10,20,30", L"click ok"});
  {
    // The handle picks the line and the empty answer ends the selection.
    ScriptedAnswers queue({a.handle().text(), L""});
    pxa::MakePxamark();
  }
  ASSERT_EQ(marks().size(), 1u) << transcript();
  {
    Opened<AcdbPxaMark> mark(marks()[0], AcDb::kForRead);
    CString text;
    mark->markStr(text);
    EXPECT_EQ(text, L"内部资料");
    mark->finishTime(text);
    EXPECT_EQ(text, L"2026-12-14");
    unsigned long number = 0;
    mark->validTime(number);
    // Date numbers count 31 days to a month and 372 to a year, so later dates give larger numbers.
    // Here that is 755160 + 155 + 20 = 755335.
    EXPECT_EQ(number, 2030u * 372 + 5 * 31 + 20);
    mark->markColor(number);
    // Red sits in the lowest byte, then green, then blue: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(number, 10u + (20u << 8) + (30u << 16));
    double height = 0;
    mark->txtHeight(height);
    EXPECT_EQ(height, 3.5);
    int printable = 0;
    mark->plotEntFlg(printable);
    // The watermark stores the opposite of the dialog's flag: m_noPrint is 0 below, so this is 1.
    EXPECT_EQ(printable, 1);
    unsigned short kind = 0;
    mark->timOutFlg(kind);
    EXPECT_EQ(kind, 1);
    // The password keeps the case of the first entry.
    EXPECT_EQ(mark->checkPass(L"Secret"), 1);
  }
  // A second dialog starts from what the lock remembered. The two passwords are the exception and
  // must come up empty.
  pxa::CPxamarkDlg next;
  EXPECT_EQ(next.m_markText, L"内部资料");
  EXPECT_EQ(next.m_projName, L"滨江新区");
  EXPECT_EQ(next.m_textHeight, 3.5);
  EXPECT_EQ(next.m_noPrint, 0);
  EXPECT_EQ(next.m_protect, 1);
  EXPECT_EQ(next.m_color, 10u + (20u << 8) + (30u << 16));
  EXPECT_EQ(next.m_issueText, L"2026-12-14");
  EXPECT_TRUE(next.m_password.IsEmpty());
  EXPECT_TRUE(next.m_confirm.IsEmpty());
}

TEST_F(WatermarkCommand, DifferingPasswordsKeepTheDialogOpenAndCaseIsIgnored) {
  line(0);
  // After the refused OK two more steps follow, which can only be played if the dialog is still
  // open.
  play({L"set 40038 abc", L"set 146 abd", L"click ok", L"click 40044", L"click cancel"});
  pxa::MakePxamark();
  // All five steps were answered, including the two after OK.
  EXPECT_EQ(actions.answered(), 5u) << transcript();
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(pxa::CPxamarkDlg().m_markText, L"");  // nothing remembered without a lock
}

TEST_F(WatermarkCommand, LockAndUnlockRoundTripThroughASavedDrawing) {
  const AcDbObjectId a = line(0), b = line(10);
  auto* label = new AcDbText({0, 20, 0}, L"甲", AcDbObjectId::kNull, 3, 0);
  const AcDbObjectId c = add(label);
  pxa::CPxamarkDlg dialog;
  dialog.m_password = L"pw";
  dialog.m_markText = L"内部";
  // The text is picked before the lines on purpose, so that the order checked after unlocking
  // cannot simply be the order of picking.
  lockWith(dialog, {c.handle().text(), a.handle().text(), b.handle().text(), L""});
  // The three entities have left model space for the hidden block and only the watermark remains.
  ASSERT_EQ(live().size(), 1u);
  EXPECT_EQ(hiddenCount(live()[0]), 3);
  {
    Opened<AcdbPxaMark> mark(live()[0], AcDb::kForRead);
    AcGePoint3d lower, upper;
    mark->minPoint(lower);
    mark->maxPoint(upper);
    EXPECT_EQ(lower.x, 0);
    // The box reaches x = 100 through the lines; its lower corner comes from the line at y = 0.
    EXPECT_EQ(upper.x, 100);
    EXPECT_EQ(lower.y, 0);
  }

  TemporaryFolder folder(L"pxa-mark");
  const CString file = joinPath(folder.path(), L"locked.dwg");
  ASSERT_EQ(db().saveAs(file.GetString()), Acad::eOk);
  // Built without a default drawing, as readDwgFile needs an empty database to fill.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.GetString()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(&reopened);
  // Object ids do not carry over to another database, so the watermark is looked up again in the
  // reopened one.
  const AcDbObjectId mark = marks().at(0);

  unlockWith(L"wrong", {mark.handle().text(), L""});
  EXPECT_EQ(live().size(), 1u);  // a wrong password leaves the watermark

  // A second wrong password, this time starting with the letters of the right one, must fail too;
  // the mark is still there for the unlock that follows.
  unlockWith(L"PW-not", {mark.handle().text(), L""});
  unlockWith(L"pw", {mark.handle().text(), L""});
  EXPECT_TRUE(marks().empty());
  std::vector<std::wstring> kinds;
  for (AcDbObjectId id : live()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    kinds.push_back(entity->isA()->name());
  }
  // Curves first, then the text: the order of locking.
  EXPECT_EQ(kinds, (std::vector<std::wstring>{L"AcDbLine", L"AcDbLine", L"AcDbText"}));
  // Line a was picked before b, so the second curve is b, at y = 10 as before the lock.
  Opened<AcDbLine> back(live()[1], AcDb::kForRead);
  EXPECT_EQ(back->startPoint(), AcGePoint3d(0, 10, 0));
  // The reopened database is destroyed at the end of the test, so the working database must be set
  // back first.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

TEST_F(WatermarkCommand, SortByKindPutsAreasFirstAndTextsLast) {
  const AcDbObjectId text = add(new AcDbText({0, 0, 0}, L"t", AcDbObjectId::kNull, 3, 0));
  const AcDbObjectId curve = line(0);
  const AcDbObjectId hatch = add(new AcDbHatch);
  auto* mark = new AcdbPxaMark;
  const AcDbObjectId other = add(mark);
  const AcDbObjectId curve2 = line(5);
  AcDbObjectIdArray picked;
  // The kinds are mixed and a null id is added, so that both the grouping and the dropping show.
  for (AcDbObjectId id : {text, curve, hatch, other, curve2, AcDbObjectId()}) picked.append(id);
  const AcDbObjectIdArray sorted = pxa::CPxamarkDlg::SortByKind(picked);
  ASSERT_EQ(sorted.length(), 5);  // the null id does not open
  // The hatch and the watermark come first, then the curves, then the text. Within a group the
  // picked order stays: curve before curve2.
  const AcDbObjectId expected[] = {hatch, other, curve, curve2, text};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sorted[i], expected[i]) << i;
}

TEST_F(WatermarkCommand, LockingOnlyWatermarksMakesAnEmptyHiddenBlock) {
  const AcDbObjectId a = line(0);
  pxa::CPxamarkDlg dialog;
  dialog.m_password = L"pw";
  lockWith(dialog, {a.handle().text(), L""});
  const AcDbObjectId first = marks().at(0);
  // The second lock picks nothing but the first watermark. A watermark is not locked into another,
  // so the first stays live with its one line and the new one gets a block with nothing in it.
  lockWith(dialog, {first.handle().text(), L""});
  ASSERT_EQ(marks().size(), 2u);
  EXPECT_EQ(hiddenCount(first), 1);
  EXPECT_EQ(hiddenCount(marks()[1]), 0);
}

TEST_F(WatermarkCommand, ALockWhoseWatermarkCannotBeAddedPutsEverythingBack) {
  const AcDbObjectId a = line(0), b = line(10);
  pxa::CPxamarkDlg dialog;
  dialog.m_password = L"pw";
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(b);
  {
    // Model space held open: the watermark cannot be appended.
    Opened<AcDbBlockTableRecord> space(db().modelSpaceId(), AcDb::kForWrite);
    // LockIds is called directly, so the failure is seen without prompts; the space is released at
    // the end of the block so that live() can open it.
    EXPECT_FALSE(dialog.LockIds(ids));
  }
  EXPECT_EQ(live(), (std::vector<AcDbObjectId>{a, b}));
  EXPECT_TRUE(marks().empty());
  // No live owner object or hidden block is left behind.
  int liveOwners = 0;
  // Owner objects are not entities of model space, so live() would not show one left behind.
  // Walking the low handles of this small drawing finds them wherever they are kept.
  for (Adesk::Int64 handle = 1; handle < 2000; ++handle) {
    AcDbObjectId id;
    if (db().getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk || id.isErased()) continue;
    if (Opened<AcdbPxaInfo>(id, AcDb::kForRead)) ++liveOwners;
  }
  EXPECT_EQ(liveOwners, 0);

  // The same failure again, now through Lock with a scripted pick, to see that the user is told.
  CapturedOutput out;
  ScriptedAnswers queue({a.handle().text(), L""});
  Opened<AcDbBlockTableRecord> space(db().modelSpaceId(), AcDb::kForWrite);
  dialog.Lock();
  // Closed by hand, because live() below has to open model space for reading and cannot while it
  // is open for write.
  space.close();
  EXPECT_NE(out.text().find(L"加密失败"), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_EQ(live(), (std::vector<AcDbObjectId>{a, b}));
}

}  // namespace
