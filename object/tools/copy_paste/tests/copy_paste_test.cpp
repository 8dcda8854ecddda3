// Copy and paste through the user's temporary drawing, the erased entities saved to a file, and
// block references and loose entities made anonymous blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/text.h"
#include "host/ed/sysvars.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/copy_paste/copy_paste_commands.h"
#include "object/tools/copy_paste/copy_paste_memory.h"
#include "object/tools/copy_paste/temp_drawing.h"

namespace {

using namespace editingtest;

// Points XDG_RUNTIME_DIR at a fresh folder, so that the temporary drawing lands there.
class RuntimeFolder {
 public:
  // folder_ is declared before base_, so the folder exists by the time its path is read here.
  RuntimeFolder() : base_(nativePath(folder_.path())) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. had_
    // tells a variable that was unset from one that was empty.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old, had_ = true;
    setenv("XDG_RUNTIME_DIR", base_.c_str(), 1);
  }
  ~RuntimeFolder() {
    had_ ? setenv("XDG_RUNTIME_DIR", old_.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
  }
  // A copy would restore the environment a second time, possibly in the middle of a test.
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  TemporaryFolder folder_;
  std::string base_, old_;
  bool had_ = false;
};

// Looked up on each call, because a test may switch the working database.
AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

std::wstring blockNameOf(AcDbObjectId reference) {
  // The id must be that of a block reference; both opened pointers are used unchecked.
  Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
  Opened<AcDbBlockTableRecord> block(ref->blockTableRecord(), AcDb::kForRead);
  std::wstring name;
  block->getName(name);
  return name;
}

// The start points of the live lines of the database's model space, in drawing order.
std::vector<AcGePoint3d> lineStarts(AcDbDatabase* from) {
  std::vector<AcGePoint3d> starts;
  Opened<AcDbBlockTableRecord> space(from->modelSpaceId(), AcDb::kForRead);
  // Erased entities and entities of other classes do not open this way, so they are passed over.
  for (AcDbObjectId id : space->entityIds())
    if (Opened<AcDbLine> line{id, AcDb::kForRead}) starts.push_back(line->startPoint());
  return starts;
}

class CopyPaste : public Editing {
 protected:
  // A named block of a line and a circle; its id.
  static AcDbObjectId block(const wchar_t* name, bool withContent = true) {
    Opened<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    // An origin other than (0, 0, 0) lets a test see whether it is carried into a copied block.
    record->setOrigin({1, 1, 0});
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    if (withContent) {
      for (AcDbEntity* entity : {static_cast<AcDbEntity*>(new AcDbLine({0, 0, 0}, {10, 0, 0})),
                                 static_cast<AcDbEntity*>(new AcDbCircle({5, 5, 0}, {0, 0, 1}, 2))}) {
        // The record owns the entity from here on, so it is closed and not deleted.
        record->appendAcDbEntity(entity);
        entity->close();
      }
    }
    record->close();
    return id;
  }
  static AcDbObjectId reference(AcDbObjectId block, const AcGePoint3d& at) {
    auto* ref = new AcDbBlockReference(at, block);
    // A rotation other than the default shows whether a replacement keeps it.
    ref->setRotation(0.5);
    return append(ref, L"房屋");
  }
  // Gives each test an empty temporary folder, so no drawing copied by another test or by the user
  // can be pasted.
  RuntimeFolder runtime;
  // With FILEDIA at 0 the file name is asked for as text, so savedel can be answered with a path.
  PxaShortVarScope noDialogs{L"FILEDIA", 0};
};

// In the first case the high word 01DB4F2A gives "1DB4F2A" and the low word 00C0FFEE gives
// "C0FFEE". Zero still gives one digit for each word, hence "00".
TEST(PasteBlockName, HighThenLowWordsInUpperCaseHexWithoutLeadingZeros) {
  const struct {
    std::uint64_t fileTime;
    const wchar_t* name;
  } cases[] = {
      {0x01DB4F2A00C0FFEEULL, L"1DB4F2AC0FFEE"},
      {0x0000000100000001ULL, L"11"},
      {0, L"00"},
      {0xFFFFFFFFFFFFFFFFULL, L"FFFFFFFFFFFFFFFF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(object::pasteBlockName(c.fileTime), CString(c.name)) << wideToUtf8(c.name);
  // The name depends on nothing but the time passed in.
  EXPECT_EQ(object::pasteBlockName(0x01DB000000000005ULL),
            object::pasteBlockName(0x01DB000000000005ULL))
      << "two pastes in one tick share the name";
}

TEST_F(CopyPaste, CopiedEntitiesArriveInAnotherDrawingAtTheirPlaceOrAsOneBlockAtTheOrigin) {
  const AcDbObjectId a = addLine(L"0", {10, 20, 0}, {30, 40, 0});
  const AcDbObjectId b = addLine(L"0", {-5, 7, 0}, {8, 9, 0});
  // This line is not selected, so the count of two below also proves that it stayed behind.
  addLine(L"0", {100, 100, 0}, {200, 200, 0});
  EXPECT_NE(run(&object::CpyEnt, {handleOf(a), handleOf(b), L""}).find(L"\n复制成功!"),
            std::wstring::npos);

  AcDbDatabase other;
  // CpyEnt and PstEnt work on the working database, so switching it plays the part of changing to
  // another drawing.
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  // Option 1 inserts the entities themselves, at the coordinates they had in the first drawing.
  run(&object::PstEnt, {L"1"});
  const std::vector<AcGePoint3d> starts = lineStarts(&other);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].isEqualTo({10, 20, 0}));
  EXPECT_TRUE(starts[1].isEqualTo({-5, 7, 0}));
  EXPECT_EQ(object::copyPasteMemory().pasteOption, 1);

  // The answer 0 differs from the remembered 1, so the prompt shows the old option while the paste
  // uses the new one.
  const std::wstring out = run(&object::PstEnt, {L"0"});
  EXPECT_NE(out.find(L"<1>"), std::wstring::npos) << "the last option offered";
  std::vector<AcDbObjectId> references;
  {
    Opened<AcDbBlockTableRecord> space(other.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbBlockReference> ref{id, AcDb::kForRead}) {
        EXPECT_TRUE(ref->position().isEqualTo({0, 0, 0}));
        references.push_back(id);
      }
  }
  // The first paste added lines only, so the single reference comes from the second.
  ASSERT_EQ(references.size(), 1u);
  const std::wstring name = blockNameOf(references[0]);
  EXPECT_FALSE(name.empty());
  // The name is built from the time of the paste, so only its alphabet can be checked.
  EXPECT_EQ(name.find_first_not_of(L"0123456789ABCDEF"), std::wstring::npos) << wideToUtf8(name);
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

TEST_F(CopyPaste, PasteWithoutACopyDoesNothingAndSaysNothing) {
  const std::wstring out = run(&object::PstEnt, {L"1"});
  // The first and the last line break being the same means there is at most one, so no message
  // followed the prompt.
  EXPECT_EQ(out.find(L"\n"), out.rfind(L"\n")) << "only the prompt: " << wideToUtf8(out);
  EXPECT_TRUE(allEntities().empty());
}

TEST_F(CopyPaste, SavedelWritesExactlyTheErasedEntitiesAndLeavesThemErased) {
  const AcDbObjectId live = addLine(L"0", {0, 0, 0}, {1, 0, 0});
  const AcDbObjectId gone1 = addLine(L"0", {5, 0, 0}, {6, 0, 0});
  const AcDbObjectId gone2 = addLine(L"0", {7, 0, 0}, {8, 0, 0});
  // The ids remain usable after the erase, which is how savedel can find the entities and bring
  // them back.
  for (AcDbObjectId id : {gone1, gone2}) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  TemporaryFolder folder;
  const CString path = folder.path() + L"/erased.dwg";
  const std::wstring out = run(&object::savedel, {path.GetString()});
  EXPECT_NE(out.find(L"\n保存文件\"" + std::wstring(path.GetString()) + L"\"成功!"),
            std::wstring::npos)
      << wideToUtf8(out);
  // Created without default contents, ready to be filled by readDwgFile.
  AcDbDatabase saved(false, true);
  ASSERT_EQ(saved.readDwgFile(path), Acad::eOk);
  const std::vector<AcGePoint3d> starts = lineStarts(&saved);
  // Two lines and not three: the live one was not written.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].isEqualTo({5, 0, 0}));
  EXPECT_TRUE(starts[1].isEqualTo({7, 0, 0}));
  EXPECT_FALSE(live.isErased());
  // The entities are live while the file is written and are erased again when savedel returns.
  EXPECT_TRUE(gone1.isErased());
  EXPECT_TRUE(gone2.isErased());
}

TEST_F(CopyPaste, SavedelThatCannotSaveNamesTheFileAndKeepsTheDrawing) {
  const AcDbObjectId gone = addLine(L"0", {5, 0, 0}, {6, 0, 0});
  Opened<AcDbEntity>(gone, AcDb::kForWrite)->erase();
  TemporaryFolder folder;
  // The parent folder does not exist, so writing the file must fail.
  const CString path = folder.path() + L"/no such folder/erased.dwg";
  const std::wstring out = run(&object::savedel, {path.GetString()});
  EXPECT_EQ(out.find(L"成功"), std::wstring::npos);
  // The message names the path, followed by a colon and the reason.
  EXPECT_NE(out.find(std::wstring(L"\n") + path.GetString() + L": "), std::wstring::npos)
      << wideToUtf8(out);
  // The early return on failure also runs the destructor that erases the entities again.
  EXPECT_TRUE(gone.isErased());
}

// Five references are picked and three replaced; the empty and the anonymous block stand for the
// two refusals of M_BlockContent.
TEST_F(CopyPaste, CvtunblkCountsOnlyReferencesOfNamedBlocksWithContent) {
  const AcDbObjectId house = block(L"HOUSE");
  const AcDbObjectId empty = block(L"EMPTY", false);
  // The name "*U" asks the database for an anonymous block.
  const AcDbObjectId anonymous = block(L"*U");
  std::vector<std::wstring> answers;
  std::vector<AcDbObjectId> houses;
  for (int i = 0; i < 3; ++i) {
    houses.push_back(reference(house, {100.0 * i, 50, 0}));
    answers.push_back(handleOf(houses.back()));
  }
  const AcDbObjectId left[] = {reference(empty, {0, 0, 0}), reference(anonymous, {0, 0, 0})};
  for (AcDbObjectId id : left) answers.push_back(handleOf(id));
  // The empty answer ends the selection.
  answers.push_back(L"");
  EXPECT_NE(run(&object::cvtunblk, answers).find(L"\n成功转换个3图块!"), std::wstring::npos);
  for (AcDbObjectId id : houses) EXPECT_TRUE(id.isErased());
  for (AcDbObjectId id : left) EXPECT_FALSE(id.isErased());
  // A set of definition ids: replacements sharing a definition would make it smaller than three.
  std::set<AcDbObjectId> blocks;
  int madeHere = 0;
  // The replacements take over the layer of the originals, so they are found here together with
  // the two references left alone.
  for (AcDbObjectId id : onLayer(L"房屋")) {
    Opened<AcDbBlockReference> ref(id, AcDb::kForRead);
    if (ref->blockTableRecord() == empty || ref->blockTableRecord() == anonymous) continue;
    Opened<AcDbBlockTableRecord> made(ref->blockTableRecord(), AcDb::kForRead);
    EXPECT_TRUE(made->isAnonymous());
    EXPECT_TRUE(made->origin().isEqualTo({1, 1, 0}));
    EXPECT_EQ(made->entityIds().size(), 2u);
    // Expects the replacements in the order of selection, at x 0, 100 and 200.
    EXPECT_TRUE(ref->position().isEqualTo({100.0 * madeHere, 50, 0}));
    EXPECT_DOUBLE_EQ(ref->rotation(), 0.5);
    blocks.insert(ref->blockTableRecord());
    ++madeHere;
  }
  EXPECT_EQ(madeHere, 3);
  EXPECT_EQ(blocks.size(), 3u) << "three distinct anonymous blocks";
}

TEST_F(CopyPaste, MkunblkPutsTheEntitiesIntoOneAnonymousBlockBasedAtThePoint) {
  const AcDbObjectId a = addLine(L"0", {10, 0, 0}, {20, 0, 0});
  const AcDbObjectId b = addLine(L"0", {10, 5, 0}, {20, 5, 0});
  // The empty answer closes the selection, and "10,0" is the insertion point.
  EXPECT_NE(run(&object::mkunblk, {handleOf(a), handleOf(b), L"", L"10,0"}).find(L"\n转换成功!"),
            std::wstring::npos);
  EXPECT_TRUE(a.isErased() && b.isErased());
  const std::vector<AcDbObjectId> left = allEntities();
  // Both lines are gone and only the new reference remains in the space.
  ASSERT_EQ(left.size(), 1u);
  Opened<AcDbBlockReference> ref(left[0], AcDb::kForRead);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->position().isEqualTo({10, 0, 0}));
  Opened<AcDbBlockTableRecord> made(ref->blockTableRecord(), AcDb::kForRead);
  EXPECT_TRUE(made->isAnonymous());
  // Origin and position are the same point, so the entities keep their place: a start at x 10 is
  // drawn at 10 - 10 + 10 = 10.
  EXPECT_TRUE(made->origin().isEqualTo({10, 0, 0}));
  EXPECT_EQ(made->entityIds().size(), 2u);
}

}  // namespace
