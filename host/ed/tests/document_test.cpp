/*
 * Checks how documents tie together a drawing, its transactions, view, selections, file name and
 * locks. The first tests use the single document the host starts with and replace its drawing or
 * lock it. SeveralDocuments opens further ones from files it has just saved, through work queued
 * for application context, then switches between them and closes them. The document manager, the
 * working database and actrTransactionManager are shared by the whole process, so a test must give
 * back its locks and extra documents. The last test shows when work queued by a command runs.
 */
#include "host/ed/document.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/transaction.h"
#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/document_lock.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

// The count of 1 holds as long as other tests close the documents they open.
TEST(Documents, TheCurrentDocumentIsTheCurrentDrawingWithItsTransactions) {
  AcApDocument* document = acDocManager->curDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->database(), pxaCurrentDrawing());
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(actrTransactionManager, document->transactionManager());
}

TEST(Documents, ReplacingTheDrawingClosesWhatItsTransactionsHeldOpen) {
  AcDbObjectId layer0 = pxaCurrentDrawing()->layerZero();
  // The pointer is taken before the drawing is replaced and used afterwards: the document and its
  // transaction manager stay, and just the drawing changes.
  AcTransactionManager* transactions = actrTransactionManager;
  transactions->startTransaction();
  AcDbObject* object = nullptr;
  ASSERT_EQ(transactions->getObject(object, layer0, AcDb::kForWrite), Acad::eOk);
  // The transaction is left open on purpose, with layer 0 held for write. Replacing the drawing
  // has to end it, taking the count from 1 to 0; the object must not be used after this.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_EQ(transactions->numActiveTransactions(), 0);
}

TEST(Documents, FileNameAndWalkFollowTheCurrentDrawing) {
  auto drawing = std::make_unique<AcDbDatabase>();
  const std::string path = ::testing::TempDir() + "walk.dwg";
  ASSERT_EQ(drawing->saveAs(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  pxaReplaceCurrentDrawing(std::move(drawing));
  AcApDocument* document = acDocManager->curDocument();
  EXPECT_EQ(std::wstring(document->fileName()), std::wstring(path.begin(), path.end()));

  std::vector<AcApDocument*> walked;
  // The caller owns the iterator the manager hands out.
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step()) walked.push_back(it->document());
  EXPECT_EQ(walked, std::vector<AcApDocument*>{document});
  EXPECT_EQ(acDocManager->activateDocument(document), Acad::eOk);
  EXPECT_EQ(acDocManager->activateDocument(nullptr), Acad::eInvalidInput);
  // The same document now holds a drawing without a file, so its name goes back to empty. This
  // also keeps the saved path from reaching later tests.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_STREQ(document->fileName(), L"");
}

TEST(Documents, LocksStackAndAnExclusiveLockExcludesTheOthers) {
  AcApDocument* document = acDocManager->curDocument();
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
  // Unlocking without a lock is refused, so locks and unlocks must pair up.
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eNotApplicable);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kRead), Acad::eOk);
  // Without a mode the lock is for writing. It goes on top of the read lock, so one unlock brings
  // the mode back to kRead and the second to kNotLocked.
  ASSERT_EQ(acDocManager->lockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kWrite);
  // The exclusive lock is refused while other locks are held, even by the same caller, and the
  // refusal adds nothing to undo: two unlocks still suffice.
  EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kRead);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);

  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kRead), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
}

// A scoped lock gives back only what it took: a refused one leaves the holder's lock alone.
TEST(Documents, AScopedLockGivesBackOnlyALockItTook) {
  AcApDocument* document = acDocManager->curDocument();
  {
    // Without arguments the lock takes the current document for writing.
    PxaDocumentLock lock;
    EXPECT_TRUE(lock.locked());
    EXPECT_EQ(document->lockMode(), AcAp::kWrite);
  }
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  {
    // The refused object goes out of scope while the exclusive lock is held. An unlock in its
    // destructor would release the holder's lock and make the next check fail.
    PxaDocumentLock refused(document, AcAp::kRead);
    EXPECT_FALSE(refused.locked());
  }
  EXPECT_EQ(document->lockMode(), AcAp::kXWrite);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_FALSE(PxaDocumentLock(nullptr).locked());
}

// Several documents: each with its drawing, view and selections; one current at a time.
namespace {

// A drawing saved under the test's temporary folder, its text size telling it apart.
std::wstring savedDrawing(const char* name, double textSize) {
  const std::string path = ::testing::TempDir() + name;
  // The database ends with this function, so a test that opens the path gets its contents from the
  // file. EXPECT is used because a gtest ASSERT cannot return from a function with a result.
  AcDbDatabase drawing;
  drawing.setTextsize(textSize);
  const std::wstring wide(path.begin(), path.end());
  EXPECT_EQ(drawing.saveAs(wide.c_str()), Acad::eOk);
  return wide;
}

// Carries the path in and the status out through a single void pointer. The status starts as an
// error, so work that did not run cannot pass for a successful opening.
struct Opening {
  std::wstring path;
  Acad::ErrorStatus status = Acad::eNotImplementedYet;
};

// Opens the drawing as a new document the way a module does: through application context.
Acad::ErrorStatus openDocument(const std::wstring& path) {
  Opening opening{path};
  // The lambda captures nothing, as it has to convert to a plain function pointer; what it needs
  // comes through data.
  acDocManager->executeInApplicationContext(
      [](void* data) {
        auto* o = static_cast<Opening*>(data);
        o->status = acDocManager->appContextOpenDocument(o->path.c_str());
      },
      &opening);
  // The queued work points to the local opening, so it has to run before this function returns;
  // the status is read after it.
  pxaRunApplicationContextWork();
  return opening.status;
}

// Copies the pointers out first, so that TearDown can close documents without changing the list it
// is walking.
std::vector<AcApDocument*> openDocuments() {
  std::vector<AcApDocument*> walked;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step()) walked.push_back(it->document());
  return walked;
}

// Notes at the moment of the call whether the drawing is still attached, as this cannot be found
// out later. The two vectors grow in step. The stored pointers may outlive their documents and
// serve for comparison, not for access.
class Recorder : public AcApDocManagerReactor {
 public:
  void documentToBeDestroyed(AcApDocument* document) override {
    told.push_back(document);
    drawingLived.push_back(document->database() != nullptr);
  }
  std::vector<AcApDocument*> told;
  std::vector<bool> drawingLived;
};

class SeveralDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives the existing document a new drawing, so neither contents nor a file name from an
    // earlier test remain.
    pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
    first = acDocManager->curDocument();
    acDocManager->addReactor(&recorder);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so it is taken off the manager before it goes away.
    // Removing it first also keeps the closings below out of its lists.
    acDocManager->removeReactor(&recorder);
    for (AcApDocument* document : openDocuments())
      if (document != first) acDocManager->closeDocument(document);
    // A test that stops early may leave SDI at 1, which would make the next test's openings fail.
    pxaSetShortVar(L"SDI", 0);
  }
  // The document TearDown keeps. A test that closes it must store its successor here.
  AcApDocument* first = nullptr;
  Recorder recorder;
};

TEST_F(SeveralDocuments, EachKeepsItsDrawingAndViewAndActivatingSwitchesBoth) {
  // The two views get different centres, 1,2 here and 50,60 further down, so a mix-up after
  // switching would show.
  pxaCurrentView().setCentre(1, 2);
  ASSERT_TRUE(pxaCurrentView().setPixelSize(800, 600));
  AcDbDatabase* firstDrawing = pxaCurrentDrawing();
  ASSERT_EQ(openDocument(savedDrawing("second.dwg", 7.5)), Acad::eOk);

  AcApDocument* second = acDocManager->curDocument();
  ASSERT_NE(second, first);
  EXPECT_EQ(acDocManager->mdiActiveDocument(), second);
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_EQ(openDocuments(), (std::vector<AcApDocument*>{first, second}));
  // Taken from the host services and then compared with the document's own drawing: opening must
  // have switched both.
  AcDbDatabase* secondDrawing = acdbHostApplicationServices()->workingDatabase();
  EXPECT_EQ(second->database(), secondDrawing);
  EXPECT_EQ(secondDrawing->textsize(), 7.5);
  EXPECT_EQ(first->database(), firstDrawing);
  // The documents have separate transaction managers, and the global pointer follows the current
  // document.
  EXPECT_NE(first->transactionManager(), second->transactionManager());
  EXPECT_EQ(actrTransactionManager, second->transactionManager());
  // The new document's view starts anew in the same screen area.
  EXPECT_EQ(pxaCurrentView().centreX(), 210);
  EXPECT_EQ(pxaCurrentView().pixelWidth(), 800);
  pxaCurrentView().setCentre(50, 60);

  EXPECT_EQ(pxaFormatSysVar(L"DWGNAME"), L"\"second.dwg\"");
  ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
  EXPECT_EQ(acDocManager->curDocument(), first);
  // The first drawing was never saved: its name is not the one read last.
  EXPECT_EQ(pxaFormatSysVar(L"DWGNAME"), L"\"Drawing1.dwg\"");
  EXPECT_EQ(pxaFormatSysVar(L"DWGPREFIX"), L"\"\"");
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), firstDrawing);
  EXPECT_EQ(pxaCurrentDrawing(), firstDrawing);
  // Read as a variable and not from the view, to show that VIEWCTR follows the switch as well: 1,2
  // and not the 50,60 of the second document.
  resbuf centre{};
  ASSERT_EQ(acedGetVar(L"VIEWCTR", &centre), RTNORM);
  EXPECT_EQ(centre.resval.rpoint[0], 1);
  EXPECT_EQ(centre.resval.rpoint[1], 2);

  ASSERT_EQ(acDocManager->activateDocument(second), Acad::eOk);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), secondDrawing);
  // Back in the second document, the centre set before the switch is found again, not the starting
  // one.
  EXPECT_EQ(pxaCurrentView().centreX(), 50);
}

// A line added to the model space of a drawing.
AcDbObjectId addLineTo(AcDbDatabase* drawing) {
  // The block table record is held just for this scope, so the drawing's model space is free again
  // when the caller goes on.
  Opened<AcDbBlockTableRecord> model(drawing->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  model->appendAcDbEntity(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  return id;
}

TEST_F(SeveralDocuments, AnObjectsLockTakesTheDocumentOfItsOwnDrawing) {
  // Made before the second document is opened, so that the id belongs to a document that is no
  // longer current when it is locked.
  const AcDbObjectId inFirst = addLineTo(first->database());
  ASSERT_EQ(openDocument(savedDrawing("locked.dwg", 2.5)), Acad::eOk);
  AcApDocument* second = acDocManager->curDocument();
  EXPECT_EQ(acDocManager->document(first->database()), first);
  EXPECT_EQ(acDocManager->document(second->database()), second);
  {
    AcAxDocLock lock(inFirst);  // not the current document
    EXPECT_EQ(lock.lockStatus(), Acad::eOk);
    EXPECT_EQ(lock.document(), first);
    EXPECT_EQ(first->lockMode(), AcAp::kWrite);
    EXPECT_EQ(second->lockMode(), AcAp::kNotLocked);
  }
  EXPECT_EQ(first->lockMode(), AcAp::kNotLocked);
  {
    // Without an id the lock takes the current document, which is the second.
    AcAxDocLock current;
    EXPECT_EQ(current.document(), second);
    EXPECT_EQ(second->lockMode(), AcAp::kWrite);
  }
  // Refused: another holds the document exclusively; a drawing open in no document; no drawing.
  ASSERT_EQ(acDocManager->lockDocument(first, AcAp::kXWrite), Acad::eOk);
  {
    // A refused lock reports no document, and its end must leave the exclusive lock in place.
    AcAxDocLock refused(inFirst);
    EXPECT_EQ(refused.lockStatus(), Acad::eLockViolation);
    EXPECT_EQ(refused.document(), nullptr);
  }
  EXPECT_EQ(first->lockMode(), AcAp::kXWrite);  // the holder's lock stays
  ASSERT_EQ(acDocManager->unlockDocument(first), Acad::eOk);
  // A database that belongs to the test alone, to stand for a drawing without a document. A null
  // id differs from it in having no drawing at all, and gives another status.
  AcDbDatabase aside;
  EXPECT_EQ(acDocManager->document(&aside), nullptr);
  EXPECT_EQ(AcAxDocLock(addLineTo(&aside)).lockStatus(), Acad::eNotApplicable);
  EXPECT_EQ(AcAxDocLock(AcDbObjectId::kNull).lockStatus(), Acad::eNoDatabase);
}

// The previous selection and pickfirst set stay with the document they were made in.
TEST_F(SeveralDocuments, ThePreviousSelectionFollowsTheDocument) {
  {
    Opened<AcDbBlockTableRecord> model(pxaCurrentDrawing()->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(model->appendAcDbEntity(line), Acad::eOk);
    // The new line is closed, and the block table record leaves scope just after, before the
    // selection goes through the drawing.
    line->close();
  }
  ads_name all, previous;
  // The "X" selection becomes the previous selection of the first document, and the next step
  // makes it the pickfirst set too.
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
  ASSERT_EQ(acedSSSetFirst(all, nullptr), RTNORM);
  ASSERT_EQ(openDocument(savedDrawing("empty.dwg", 2.5)), Acad::eOk);
  // The new document has neither a previous nor a pickfirst set, though the first document has
  // both.
  EXPECT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, previous), RTERROR);
  EXPECT_EQ(acedSSGet(L"I", nullptr, nullptr, nullptr, previous), RTERROR);

  ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
  ASSERT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, previous), RTNORM);
  Adesk::Int32 length = 0;
  acedSSLength(previous, &length);
  EXPECT_EQ(length, 1);
  // The "P" selection gave a set of its own, so both names have to be freed. The pickfirst set is
  // cleared after them for the sake of later tests.
  acedSSFree(previous);
  acedSSFree(all);
  acedSSSetFirst(nullptr, nullptr);
}

// A drawing opened into the same document frees the one the sets name: they empty with it.
TEST_F(SeveralDocuments, TheSelectionsEmptyWhenTheDocumentsDrawingIsReplaced) {
  {
    Opened<AcDbBlockTableRecord> model(pxaCurrentDrawing()->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(model->appendAcDbEntity(line), Acad::eOk);
    line->close();
  }
  ads_name all, left;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
  ASSERT_EQ(acedSSSetFirst(all, nullptr), RTNORM);
  acedSSFree(all);
  // The document stays the same here, so the sets have to be emptied by the replacement itself and
  // not by a switch, as in the test before.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_EQ(acedSSGet(L"I", nullptr, nullptr, nullptr, left), RTERROR);
  EXPECT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, left), RTERROR);
}

TEST_F(SeveralDocuments, OpeningIsRefusedOutsideApplicationContextUnderSdiAndForAFileThatFails) {
  // A file that really exists, so the first two refusals cannot be due to the path.
  const std::wstring path = savedDrawing("refused.dwg", 1);
  EXPECT_FALSE(acDocManager->isApplicationContext());
  // Called straight from the test instead of through the queue, which is what makes the context
  // wrong.
  EXPECT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eInvalidContext);
  pxaSetShortVar(L"SDI", 1);
  EXPECT_EQ(openDocument(path), Acad::eNotApplicable);
  pxaSetShortVar(L"SDI", 0);
  {
    CapturedOutput out;
    EXPECT_NE(openDocument(path + L".missing"), Acad::eOk);
    EXPECT_NE(out.text().find(L"Cannot open"), std::wstring::npos);
  }
  // None of the failed attempts may leave a half-opened document behind or change the current one.
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(acDocManager->curDocument(), first);
}

TEST_F(SeveralDocuments, ClosingTellsTheReactorsThenTheNextDocumentBecomesCurrent) {
  AcDbDatabase* firstDrawing = pxaCurrentDrawing();
  ASSERT_EQ(openDocument(savedDrawing("closed.dwg", 3)), Acad::eOk);
  AcApDocument* second = acDocManager->curDocument();
  // The serial is noted while the drawing exists. Looking it up afterwards shows that the drawing
  // is gone without touching a pointer to it.
  const std::uint64_t serial = acdbSerialOfDatabase(second->database());

  ASSERT_EQ(acDocManager->lockDocument(second), Acad::eOk);
  // A locked document cannot be closed. The recorder's single entry below shows that this refused
  // attempt told the reactors nothing.
  EXPECT_EQ(acDocManager->closeDocument(second), Acad::eLockViolation);
  ASSERT_EQ(acDocManager->unlockDocument(second), Acad::eOk);
  ASSERT_EQ(acDocManager->closeDocument(second), Acad::eOk);
  EXPECT_EQ(recorder.told, std::vector<AcApDocument*>{second});
  EXPECT_EQ(recorder.drawingLived, std::vector<bool>{true});
  EXPECT_EQ(acdbDatabaseOfSerial(serial), nullptr);
  EXPECT_EQ(acDocManager->curDocument(), first);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), firstDrawing);
  // The manager no longer knows this document, so it refuses the old pointer both for closing and
  // for activating.
  EXPECT_EQ(acDocManager->closeDocument(second), Acad::eInvalidInput);
  EXPECT_EQ(acDocManager->activateDocument(second), Acad::eInvalidInput);
}

TEST_F(SeveralDocuments, ClosingTheLastLeavesANewEmptyDrawingInANewDocument) {
  const std::uint64_t serial = acdbSerialOfDatabase(pxaCurrentDrawing());
  ASSERT_EQ(acDocManager->closeDocument(first), Acad::eOk);
  EXPECT_EQ(recorder.told, std::vector<AcApDocument*>{first});
  EXPECT_EQ(acdbDatabaseOfSerial(serial), nullptr);
  // Closing has replaced the document, so the member is renewed. With the old pointer TearDown
  // would take the new document for an extra one and close it.
  first = acDocManager->curDocument();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), first->database());
  EXPECT_STREQ(first->fileName(), L"");
}

// Work queued for application context runs after the command that queued it has ended.
std::vector<std::wstring> gEvents;

// The queued work notes the active command and the context at the time it runs. Its entry has to
// come after "command ends", although it is queued before that line is reached.
void queueingCommand() {
  acDocManager->executeInApplicationContext(
      [](void*) {
        gEvents.push_back(L"work after " + pxaActiveCommand() + L" in context " +
                          std::to_wstring(acDocManager->isApplicationContext()));
      },
      nullptr);
  gEvents.push_back(L"command ends");
}

TEST(ApplicationContext, WorkQueuedByACommandRunsFromTheLoopOnceTheCommandHasEnded) {
  constexpr PxaCommandRow kRows[] = {{L"QUEUEWORK", &queueingCommand, ACRX_CMD_MODAL}};
  ASSERT_TRUE(pxaAddCommandGroup(L"QUEUE_CMD", kRows));
  pxaPushInput(ScriptInput::fromText(L"QUEUEWORK\n", L"test"));
  pxaRunCommandLoop(true);
  pxaPopInput();
  pxaRemoveCommandGroup(L"QUEUE_CMD");
  // No command is active when the work runs, so the name is empty and two spaces meet in the text.
  // The 1 is the true of isApplicationContext.
  EXPECT_EQ(gEvents, (std::vector<std::wstring>{L"command ends", L"work after  in context 1"}));
  // The context holds for the queued work and is over once the loop has returned.
  EXPECT_FALSE(acDocManager->isApplicationContext());
}

}  // namespace
