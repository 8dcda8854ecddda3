// The two exchange dialogs in a drawing: a server dialog receiving from a client worker on
// loopback, its rows, its save, and what it refuses; a client dialog sending a selection.
#include <gtest/gtest.h>
#include <thread>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/xref.h"
#include "host/ed/input.h"
#include "host/db/tests/drawing_fixtures.h"
#include <filesystem>
#include "object/tests/support/road_fixture.h"
#include "object/tools/exchange/client.h"
#include "object/tools/exchange/dialogs/client_dialog.h"
#include "object/tools/exchange/dialogs/server_dialog.h"
#include "object/tools/exchange/drawing_files.h"
#include "object/tools/exchange/exchange_memory.h"
#include "object/tools/exchange/transfer.h"
#include "plandb/helpers/tests/test_registry.h"

using namespace object::exchange;
using namespace std::chrono_literals;

namespace {

// A port free a moment ago.
std::uint16_t freePort() {
  PxaTcpListener probe;
  // Port 0 leaves the choice to the system, so the tests do not depend on the default port being
  // free.
  EXPECT_TRUE(probe.listen(0));
  return probe.port();
}

int modelSpaceCount(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  int n = 0;
  // The record still lists the ids of erased entities, so they are counted as 0.
  for (AcDbObjectId id : space->entityIds()) n += id.isErased() ? 0 : 1;
  return n;
}

// A drawing file of `lines` lines, and one referencing a drawing that must not be read.
CString drawingWith(const TemporaryFolder& folder, const wchar_t* name, int lines,
                    const CString& xref = CString()) {
  AcDbDatabase db;
  for (int i = 0; i < lines; ++i)
    appendToBlock(db.modelSpaceId(), new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 10, 0)));
  if (!xref.IsEmpty()) {
    AcDbObjectId block;
    EXPECT_EQ(acdbAttachXref(&db, xref, L"ref", block), Acad::eOk);
    appendToBlock(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(0, 0, 0), block));
  }
  const CString path = joinPath(folder.path(), name);
  EXPECT_EQ(db.saveAs(path), Acad::eOk);
  return path;
}

class ExchangeDialogs : public roadtest::RoadTest {
 protected:
  // The body runs after the members are initialised, so `port` already holds the result of
  // freePort() when it is written to the registry that the dialogs read.
  ExchangeDialogs() { TestRegistry::set(L"Port", portText(), L"exchange"); }
  CString portText() const {
    CString text;
    text.Format(L"%d", int(port));
    return text;
  }
  // Runs the server dialog while the files are sent one after the other; the client statuses.
  std::vector<CString> serve(CSever& dialog, const std::vector<CString>& files) {
    // Filled on the client thread and read here only after the join.
    std::vector<CString> statuses;
    std::jthread clients;
    // Called before each line of the script. The first call starts the client thread, when the
    // dialog is already running; the later ones copy the rows, so the last copy is taken just
    // before the cancel.
    actions.beforeAnswer = [&](size_t) {
      if (clients.joinable()) return keepRows(dialog);
      clients = std::jthread([&, files] {
        ExchangeSettings settings;
        settings.port = port;
        for (const CString& file : files) {
          CString last;
          // Each status overwrites the one before, so `last` ends as the outcome and not as the
          // "sending" text. The files go one after the other, which keeps the statuses in the
          // order of `files`.
          sendDrawing({}, L"127.0.0.1", file, settings, {[&](const CString& t) { last = t; }});
          statuses.push_back(last);
        }
      });
    };
    play({L"serve 3000", L"click cancel"});
    dialog.DoModal();
    // The thread refers to locals of this function, so it must have ended before they are returned
    // or destroyed.
    clients.join();
    return statuses;
  }
  // The list's rows as the dialog shows them before it closes.
  void keepRows(CSever& dialog) {
    // Each call starts afresh, so that repeated calls do not list a row twice.
    rows.clear();
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CSever::kList));
    for (int row = 0; list && row < list->GetItemCount(); ++row) {
      rows.emplace_back();
      for (int column = 0; column < 5; ++column) rows.back().push_back(list->GetItemText(row, column));
    }
  }
  std::vector<std::vector<CString>> rows;
  TestRegistry registry;
  TemporaryFolder folder;
  std::uint16_t port = freePort();
};

}  // namespace

// Runs the whole way twice, with the drawing named .dwg and then .dxf: the insertion and the
// counter must behave alike, and only the save may differ.
TEST_F(ExchangeDialogs, AReceivedDrawingIsInsertedListedAndSavedOnlyUnderADwgName) {
  for (const wchar_t* name : {L"plan.dwg", L"plan.dxf"}) {
    const CString own = joinPath(folder.path(), name);
    ASSERT_EQ(drawing.db.saveAs(own), Acad::eOk);
    // The file is removed again, so one found at this path after the dialog can only come from the
    // dialog's own save.
    removeFile(own);
    const int before = object::exchangeMemory().received;
    const CString sent = drawingWith(folder, L"sent.dwg", 3);
    CSever dialog;
    EXPECT_EQ(serve(dialog, {sent}), std::vector<CString>{L"发送成功!"}) << transcript();
    // Both rounds insert into the same drawing: 3 lines after the first and 6 after the second.
    // This needs the counter to stand at 0 when the test begins.
    EXPECT_EQ(modelSpaceCount(drawing.db), 3 * (before + 1));
    EXPECT_EQ(object::exchangeMemory().received, before + 1);
    EXPECT_EQ(fileExists(own), CString(name) == L"plan.dwg") << name;
  }
  // The counter goes on across openings; the row tells the sender's claim with the address it
  // came from, the size and the fixed time.
  const CString sent = drawingWith(folder, L"again.dwg", 1);
  // The size is taken before sending, because the client removes the file it has sent.
  const auto size = std::filesystem::file_size(nativePath(sent));
  CSever dialog;
  serve(dialog, {sent});
  CString number;
  number.Format(L"%d", object::exchangeMemory().received);
  CString bytes;
  bytes.Format(L"%d", int(size));
  // One row only, although two drawings came in before: the list belongs to the dialog, the number
  // to the memory that outlives it.
  EXPECT_EQ(rows, (std::vector<std::vector<CString>>{{number, localSenderText() + L" (127.0.0.1)",
                                                      bytes, L"2026-12-13 03:14:38", L""}}));
}

TEST_F(ExchangeDialogs, WhatIsNotADrawingIsRefusedAndAReferenceIsNeverRead) {
  // The name ends in .dwg, so the refusal has to come from the contents.
  const CString junk = joinPath(folder.path(), L"junk.dwg");
  {
    std::FILE* f = std::fopen(nativePath(junk).c_str(), "wb");
    std::fputs("not a drawing at all", f);
    std::fclose(f);
  }
  // The referenced drawing really exists, so the null database checked at the end cannot be put
  // down to a file that was not there.
  const CString master = drawingWith(folder, L"master.dwg", 2);
  const CString referencing = drawingWith(folder, L"sheet.dwg", 1, master);
  const int before = object::exchangeMemory().received;
  CSever dialog;
  // The good drawing is sent second, which also shows that a refused one does not stop the server
  // from taking the next.
  EXPECT_EQ(serve(dialog, {junk, referencing}), (std::vector<CString>{L"发送失败!", L"发送成功!"}));
  EXPECT_EQ(object::exchangeMemory().received, before + 1);
  EXPECT_EQ(modelSpaceCount(drawing.db), 2);  // the line and the reference
  Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForRead);
  AcDbObjectId block;
  // The block of the reference must have arrived with the insertion; only the drawing behind it
  // stays unread.
  ASSERT_EQ(blocks->getAt(L"ref", block), Acad::eOk);
  EXPECT_EQ(acdbXrefDatabase(block), nullptr) << "the referenced drawing was read";
}

TEST_F(ExchangeDialogs, AServerWhosePortIsTakenSaysSoAndCanBeClosed) {
  // Holds its port until the test ends, so the dialog meets a port already in use.
  PxaTcpListener other;
  ASSERT_TRUE(other.listen(0));
  port = other.port();
  // Replaces the free port the fixture's constructor wrote.
  TestRegistry::set(L"Port", portText(), L"exchange");
  CSever dialog;
  CString status;
  // The status is read while the dialog is still open, before the cancel is played.
  actions.beforeAnswer = [&](size_t) { dialog.GetDlgItemText(CSever::kStatus, status); };
  play({L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  CString expected;
  expected.Format(L"无法监听端口%d!", int(port));
  EXPECT_EQ(status, expected);
}

// The roles are turned round: the test listens and the dialog is the client. The script chooses
// the entities, sends them, waits and cancels, and the state of the dialog is picked up between
// these steps.
TEST_F(ExchangeDialogs, TheClientSendsItsSelectionAndNeedsANewOneAfterwards) {
  PxaTcpListener server;
  ASSERT_TRUE(server.listen(0));
  port = server.port();
  TestRegistry::set(L"Port", portText(), L"exchange");
  roadtest::addLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
  roadtest::addLine(L"0", AcGePoint3d(1, 0, 0), AcGePoint3d(6, 5, 0));
  // A server of the test's own: reads the transfer and answers 1.
  std::jthread answering([&] {
    // Waits here until the dialog connects, so the thread can be started before the dialog is
    // opened.
    auto stream = server.accept();
    ASSERT_TRUE(stream);
    TemporaryFolder kept;
    // The reader passed in turns every result but a whole read into false, so a sender silent for
    // 5 seconds ends the transfer. The size limit is 1 MiB, ample for two lines.
    const Received got = receiveTransfer(
        [&](void* b, std::size_t n) {
          return stream->readExact(b, n, 5s) == PxaTcpStream::Io::whole;
        },
        1 << 20, joinPath(kept.path(), L"in"));
    EXPECT_EQ(got.outcome, Outcome::whole);
    // The reply is built from the header received, and its status 1 is what makes the client
    // report success.
    const ReplyBytes reply = encodeReply(got.header, 1);
    stream->writeAll(reply.data(), reply.size(), 5s);
  });
  CClient dialog;
  CString chosen, sent;
  // Each flag starts at the opposite of what is expected, so a hook that is never reached fails
  // the test.
  bool sendAfterChoosing = false, sendAfterSending = true;
  // `line` is the index of the script line about to run: at 1 the choice has been made, at 3 the
  // send and the wait are over.
  actions.beforeAnswer = [&](size_t line) {
    if (line == 1) {
      dialog.GetDlgItemText(CClient::kStatus, chosen);
      sendAfterChoosing = dialog.GetDlgItem(CClient::kSend)->IsWindowEnabled();
    }
    if (line == 3) {
      dialog.GetDlgItemText(CClient::kStatus, sent);
      sendAfterSending = dialog.GetDlgItem(CClient::kSend)->IsWindowEnabled();
    }
  };
  // Answers the prompts for the selection that the first click brings up.
  ScriptedAnswers answers{L"all", L""};
  play({L"click 223", L"click 227", L"wait 5000", L"click cancel"});
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(chosen, L"已选中2个实体!");
  EXPECT_TRUE(sendAfterChoosing);
  EXPECT_EQ(sent, L"发送成功!");
  EXPECT_FALSE(sendAfterSending);
}

TEST(ExchangeSettingsFromRegistry, ValuesOverTheDefaultsAndWhatDoesNotParseIsTold) {
  TestRegistry registry;
  TestRegistry::set(L"AllowFrom", L"192.168.7.0/24", L"exchange");
  TestRegistry::set(L"MaxBytes", L"1000", L"exchange");
  const ExchangeSettings read = readExchangeSettings();
  EXPECT_TRUE(read.allows(PxaIPv4{{192, 168, 7, 9}}));
  // Loopback is among the defaults, so its refusal shows that a list from the registry replaces
  // the default list and is not added to it.
  EXPECT_FALSE(read.allows(PxaIPv4{{127, 0, 0, 1}}));
  EXPECT_EQ(read.maxBytes, 1000u);
  EXPECT_EQ(read.idleSeconds, 60);
  EXPECT_TRUE(read.problem.IsEmpty()) << read.problem;
  struct Case {
    const wchar_t* name;
    const wchar_t* value;
  };
  // Each value fails a different check: no slash, a minus sign, no digits, above 65535, and an
  // empty text.
  const Case cases[] = {
      {L"AllowFrom", L"not-an-address"},
      {L"IdleSeconds", L"-5"},
      {L"MaxConnections", L"many"},
      {L"Port", L"70000"},
      {L"MaxBytes", L""},
  };
  for (const Case& c : cases) {
    TestRegistry bad;
    TestRegistry::set(c.name, c.value, L"exchange");
    CString told;
    // Stops before the bracketed hint, which differs from setting to setting.
    told.Format(L"设置%s的值\"%s\"无法识别", c.name, c.value);
    // Position 0 means that the problem begins with this value, so no other setting was told
    // before it.
    EXPECT_EQ(readExchangeSettings().problem.Find(told), 0) << readExchangeSettings().problem;
  }
}

TEST_F(ExchangeDialogs, AServerOnSettingsThatCannotBeReadSaysSoAndDoesNotListen) {
  // The port in the registry is still the good one from the fixture, so the address list alone
  // keeps the server from starting.
  TestRegistry::set(L"AllowFrom", L"not-an-address", L"exchange");
  CSever dialog;
  CString status;
  actions.beforeAnswer = [&](size_t) { dialog.GetDlgItemText(CSever::kStatus, status); };
  play({L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_EQ(status.Find(L"设置AllowFrom的值\"not-an-address\"无法识别"), 0) << status;
  // The dialog shows the unreadable value first and adds that the server was not started.
  EXPECT_NE(status.Find(L"服务器未启动!"), -1) << status;
  PxaTcpStream peer;
  EXPECT_FALSE(peer.connect(PxaIPv4{{127, 0, 0, 1}}, port)) << "nothing listens";
}

// The first click leaves the dialog for a prompt in the drawing. The cancel that follows can only
// be played if the dialog has come back.
TEST_F(ExchangeDialogs, ViewHandsTheDrawingToTheUserAndShowsTheDialogAgain) {
  CSever dialog;
  ScriptedAnswers point{L"5,5"};
  play({L"click 225", L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(point.remaining(), 0u) << "the point was asked for";
  EXPECT_EQ(modelSpaceCount(drawing.db), 0) << "and not used";
}
