// OpenBlkEdit: a block written to "TMP$$$.DWG" in the user's own temporary folder, that drawing
// opened as a document of its own, and the block defined again from it.
#include "rgix/sheets/block_edit/block_edit.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/db/index_filter.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/layers.h"
#include "rgix/module_state.h"
#include "rgix/sheets/block_edit/block_edit_commands.h"
#include "rgix/sheets/block_edit/block_edit_memory.h"
#include "rgix/sheets/block_edit/private_folder.h"

namespace {

// The temporary folder of the test, as TMPDIR, for the life of the object.
class TemporaryTmpdir {
 public:
  TemporaryTmpdir() {
    if (const char* was = std::getenv("TMPDIR")) saved_ = was;
    ::setenv("TMPDIR", nativePath(folder_.path()).c_str(), 1);
  }
  ~TemporaryTmpdir() {
    if (saved_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", saved_.c_str(), 1);
  }
  const CString& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_{L"blockedit"};
  std::string saved_;
};

// A drawing of its own in the first document: block "甲" of one line (with a draw-order index)
// and two references to it, the first with a draw-order filter; block "乙" anonymous.
class BlockEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    landtest::registerLand();
    pxaResetSysVars();
    rgix::resetModuleState();
    pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
    first = acDocManager->curDocument();
    block = define(L"甲");
    anonymous = define(L"*U");
    reference = insert(block, 0);
    insert(block, 100);
    anonymousReference = insert(anonymous, 200);
    {
      Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
      auto* index = new AcdbPxaBlkOrdInd;
      ASSERT_EQ(AcDbIndexFilterManager::addIndex(record.get(), index), Acad::eOk);
      index->close();
      Opened<AcDbBlockReference> ref(reference, AcDb::kForWrite);
      auto* filter = new AcdbPxaBlkOrdFlt;
      ASSERT_EQ(AcDbIndexFilterManager::addFilter(ref.get(), filter), Acad::eOk);
      filter->close();
    }
    ASSERT_TRUE(rgix::M_GetBlockEditPath(path));
  }
  void TearDown() override {
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step())
      if (it->document() != first) acDocManager->closeDocument(it->document());
    acDocManager->activateDocument(first);
    pxaTakePostedLines();
    pxaResetSysVars();
  }

  AcDbObjectId define(const wchar_t* name) {
    Opened<AcDbBlockTable> table(pxaCurrentDrawing()->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(record->appendAcDbEntity(line), Acad::eOk);
    line->close();
    record->close();
    return id;
  }
  AcDbObjectId insert(AcDbObjectId of, double x) {
    Opened<AcDbBlockTableRecord> model(pxaCurrentDrawing()->modelSpaceId(), AcDb::kForWrite);
    auto* ref = new AcDbBlockReference({x, 0, 0}, of);
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, ref), Acad::eOk);
    ref->close();
    return id;
  }
  // Runs the command on the answers, then what it left for application context; its output.
  std::wstring run(std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    {
      ScriptedAnswers queue(answers);
      rgix::OpenBlkEdit();
      EXPECT_EQ(queue.remaining(), 0u);
    }
    pxaRunApplicationContextWork();
    return out.text();
  }
  std::wstring pick(AcDbObjectId id) const { return id.handle().text(); }
  // Counts the entities of a kind in the block named in the working drawing.
  template <class T>
  int countIn(const wchar_t* name) {
    Opened<AcDbBlockTable> table(pxaCurrentDrawing()->blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table->getAt(name, id) != Acad::eOk) return -1;
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    int n = 0;
    for (AcDbObjectId entity : record->entityIds()) n += Opened<T>(entity, AcDb::kForRead) ? 1 : 0;
    return n;
  }
  // Adds a circle to the model space of the temporary drawing and saves it.
  void editAndSave(AcDbDatabase* edited) {
    {
      Opened<AcDbBlockTableRecord> model(edited->modelSpaceId(), AcDb::kForWrite);
      auto* circle = new AcDbCircle({5, 5, 0}, AcGeVector3d::kZAxis, 20);
      ASSERT_EQ(model->appendAcDbEntity(circle), Acad::eOk);
      circle->close();
    }
    ASSERT_EQ(edited->saveAs(path), Acad::eOk);
  }
  CString& edited() { return rgix::blockEditMemory().editedBlockName; }

  TemporaryTmpdir tmpdir;
  AcApDocument* first = nullptr;
  AcDbObjectId block, anonymous, reference, anonymousReference;
  CString path;
};

TEST_F(BlockEdit, TheBlockIsEditedInItsOwnDrawingAndDefinedAgainFromIt) {
  const std::wstring own = L"pxa-" + std::to_wstring(::geteuid());
  EXPECT_EQ(path, joinPath(joinPath(tmpdir.path(), own.c_str()), L"TMP$$$.DWG"));
  const std::wstring said = run({L"", pick(reference)});  // 0 is offered while idle
  EXPECT_NE(said.find(L"选择[打开图块编辑(0)/保存到图块(1)]<0>:"), std::wstring::npos);
  EXPECT_NE(said.find(L"选择需编辑的图块:"), std::wstring::npos);
  EXPECT_EQ(edited(), L"甲");
  // The draw order is taken off in this drawing.
  {
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    AcDbFilter* filter = nullptr;
    EXPECT_EQ(AcDbIndexFilterManager::getFilter(ref.get(), AcdbPxaBlkOrdFlt::desc(), AcDb::kForRead,
                                                filter),
              Acad::eKeyNotFound);
  }
  // The temporary drawing is the current document, the block's line in its model space.
  ASSERT_EQ(acDocManager->documentCount(), 2);
  AcApDocument* temporary = acDocManager->curDocument();
  EXPECT_EQ(CString(temporary->fileName()), path);
  AcDbDatabase* drawing = pxaCurrentDrawing();
  {
    Opened<AcDbBlockTableRecord> model(drawing->modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(model->entityIds().size(), 1u);
  }
  // Run there, the command refuses.
  EXPECT_NE(run({}).find(L"不能在图块文件中操作！"), std::wstring::npos);

  editAndSave(drawing);
  ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
  const std::wstring saved = run({L""});  // 1 is offered while editing
  EXPECT_NE(saved.find(L"<1>:"), std::wstring::npos);
  EXPECT_EQ(countIn<AcDbCircle>(L"甲"), 1);
  EXPECT_EQ(countIn<AcDbLine>(L"甲"), 1);
  EXPECT_TRUE(edited().IsEmpty());
  EXPECT_EQ(pxaTakePostedLines(), (std::vector<std::wstring>{L"\x1b\x1bregen"}));
  // The references keep the block by its name and now span the circle.
  for (AcDbObjectId id : {reference}) {
    Opened<AcDbBlockReference> ref(id, AcDb::kForRead);
    Opened<AcDbBlockTableRecord> record(ref->blockTableRecord(), AcDb::kForRead);
    EXPECT_EQ(M_GetTableName(record.get()), L"甲");
    AcDbExtents box;
    ASSERT_EQ(ref->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().y, 25, 1e-9);
  }
}

TEST_F(BlockEdit, AnOpenTemporaryDrawingIsActivatedAndNotOpenedTwice) {
  run({L"0", pick(reference)});
  AcApDocument* temporary = acDocManager->curDocument();
  ASSERT_NE(temporary, first);
  ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
  run({L"0", pick(reference)});
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_EQ(acDocManager->curDocument(), temporary);
}

TEST_F(BlockEdit, WhatChangesNothing) {
  const struct {
    const char* what;
    std::vector<std::wstring> answers;
  } cases[] = {
      {"answer 1 right after loading", {L"1"}},
      {"a cancelled answer", {L"*cancel*"}},
      {"another number", {L"2"}},
      {"an anonymous block", {L"0", L"anonymous"}},
      {"nothing picked", {L"0", L""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CapturedOutput out;
    {
      ScriptedAnswers queue{};
      for (const std::wstring& answer : c.answers)
        static_cast<QueueInput*>(pxaCurrentInput())
            ->push(answer == L"anonymous" ? pick(anonymousReference) : answer);
      rgix::OpenBlkEdit();
    }
    pxaRunApplicationContextWork();
    EXPECT_TRUE(edited().IsEmpty());
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(countIn<AcDbLine>(L"甲"), 1);
    EXPECT_TRUE(pxaTakePostedLines().empty());
  }
}

// Under SDI the drawing is written and the edit recorded, but no document opens; a later 1
// defines the block again from the file as written.
TEST_F(BlockEdit, UnderSdiTheEditIsRecordedWithoutOpeningTheDrawing) {
  pxaSetShortVar(L"SDI", 1);
  const std::wstring said = run({L"0", pick(reference)});
  EXPECT_NE(said.find(L"\n该命令不能在 SDI 模式下使用!"), std::wstring::npos);
  EXPECT_EQ(edited(), L"甲");
  EXPECT_TRUE(fileExists(path));
  EXPECT_EQ(acDocManager->documentCount(), 1);
  run({L"1"});
  EXPECT_TRUE(edited().IsEmpty());
  EXPECT_EQ(countIn<AcDbLine>(L"甲"), 1);
}

// The edit is module-wide: answer 1 in a drawing without the block makes it there.
TEST_F(BlockEdit, AnswerOneInADrawingWithoutTheBlockMakesIt) {
  pxaSetShortVar(L"SDI", 1);
  run({L"0", pick(reference)});
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_EQ(countIn<AcDbLine>(L"甲"), -1);
  run({L"1"});
  EXPECT_EQ(countIn<AcDbLine>(L"甲"), 1);
}

// A temporary drawing that does not read leaves the block and the edit as they were.
TEST_F(BlockEdit, AnUnreadableTemporaryDrawingLeavesBlockAndEdit) {
  pxaSetShortVar(L"SDI", 1);
  run({L"0", pick(reference)});
  ASSERT_TRUE(writeFileAtomically(path, "not a drawing"));
  run({L"1"});
  EXPECT_EQ(edited(), L"甲");
  EXPECT_EQ(countIn<AcDbLine>(L"甲"), 1);
  EXPECT_TRUE(pxaTakePostedLines().empty());
}

// The folder of the temporary drawing is the user's alone: one that another could have made,
// linked or opened is refused, and nothing is written.
TEST(BlockEditFolder, OnlyAFolderOfTheUsersOwnIsTaken) {
  TemporaryTmpdir tmpdir;
  const std::wstring name = L"pxa-" + std::to_wstring(::geteuid());
  const CString own = joinPath(tmpdir.path(), name.c_str());
  const std::string native = nativePath(own);
  const std::string elsewhere = nativePath(joinPath(tmpdir.path(), L"elsewhere"));
  ::mkdir(elsewhere.c_str(), 0700);
  const struct {
    const char* what;
    std::function<void()> make;
    bool taken;
  } cases[] = {
      {"made when missing", [] {}, true},
      {"a link to a folder", [&] { ::symlink(elsewhere.c_str(), native.c_str()); }, false},
      {"a file", [&] { writeFileAtomically(own, "x"); }, false},
      {"open to others", [&] { ::mkdir(native.c_str(), 0777), ::chmod(native.c_str(), 0777); },
       false},
      {"owned by another user",
       [&] {
         ::mkdir(native.c_str(), 0700);
         if (::geteuid() == 0) (void)::chown(native.c_str(), 4242, 4242);
       },
       ::geteuid() != 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::rmdir(native.c_str());
    ::unlink(native.c_str());
    c.make();
    CString folder, why;
    EXPECT_EQ(rgix::M_GetPrivateTempFolder(folder, why), c.taken ? 1 : 0) << wideToUtf8(why.str());
    if (!c.taken) continue;
    EXPECT_EQ(folder, own);
    struct stat st {};
    ASSERT_EQ(::lstat(native.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
}

}  // namespace
