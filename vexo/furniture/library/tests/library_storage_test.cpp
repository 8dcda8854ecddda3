// The library on disk and the operations on its open drawing, on libraries made by the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/base/codepage.h"
#include "host/base/file_attributes.h"
#include "host/db/database.h"
#include "vexo/furniture/library/library_drawing.h"
#include "vexo/furniture/library/tests/library_fixture.h"

namespace {

using librarytest::Block;
using librarytest::Library;
using Blocks = std::vector<std::pair<std::wstring, std::wstring>>;

// The three kinds of description the tests need: a full one, one whose flag 16 hides the block,
// and none at all. Tests pick blocks by index, so the order here matters.
const std::vector<Block> kTrees = {
    {L"乔木", L"标志:9;图层:绿地;注释:落叶;"},
    {L"隐藏块", L"标志:16;图层:;注释:;"},
    {L"灌木", L""},
};

TEST_F(Library, GroupsAndLibrariesEachWithItsOwnState) {
  // The groups are made in the opposite order to the one expected below, so the list cannot simply
  // follow creation. The expected order agrees with the code points: 绿 (U+7EFF) comes before 道
  // (U+9053).
  const CString roads = group(L"道路"), green = group(L"绿化");
  makeLibrary(green, L"a", kTrees);
  makeLibrary(green, L"b", kTrees);
  makeLibrary(green, L"c", kTrees);
  // A folder with the ending of a drawing must not be listed as a library.
  makeFolders((green + L"folder.dwg").GetString());
  ASSERT_TRUE(vexo::SetLibraryReadOnly(green, L"b", true));
  // A drawing that lies directly in the root is not a group, so the group list must leave it out.
  makeLibrary(root, L"loose", {});
  EXPECT_EQ(vexo::ListLibraryGroups(root), (std::vector<CString>{L"绿化", L"道路"}));
  std::vector<std::pair<CString, CString>> listed;
  for (const vexo::LibraryFile& f : vexo::ListLibraries(green))
    listed.emplace_back(f.name, f.state());
  EXPECT_EQ(listed, (std::vector<std::pair<CString, CString>>{
                        {L"a", L"完全"}, {L"b", L"只读"}, {L"c", L"完全"}}));
  EXPECT_TRUE(vexo::ListLibraries(roads).empty());
  EXPECT_TRUE(vexo::ListLibraryGroups(L"").empty());
}

TEST_F(Library, ItemsListTheirDescriptionsAndHideFlaggedBlocks) {
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(makeLibrary(group(L"绿化"), L"树", kTrees)));
  std::vector<CString> names;
  for (const vexo::LibraryItem& i : vexo::ListLibraryItems(library.database(), false))
    names.push_back(i.name);
  // Without the hidden ones, 隐藏块 is missing because its flag is 16; passing true below brings it
  // back as the third item.
  EXPECT_EQ(names, (std::vector<CString>{L"乔木", L"灌木"}));
  const auto all = vexo::ListLibraryItems(library.database(), true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].description, (vexo::BlockDescription{L"9", L"绿地", L"落叶"}));
  EXPECT_EQ(all[2].description, vexo::BlockDescription{});
  // A failed open does not keep the earlier library: afterwards nothing is open.
  EXPECT_FALSE(library.open(root + L"missing.dwg"));
  EXPECT_FALSE(library.isOpen());
}

TEST_F(Library, BlockCommandsOnOneAndOnSeveralBlocksReachTheFile) {
  const CString path = makeLibrary(group(L"绿化"), L"树", kTrees);
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(path));
  // A name the library lacks is skipped and does not fail the call. Only the flag field changes:
  // 乔木 keeps its layer and comment, while 灌木, which had no description, gets all three fields with
  // the other two empty.
  ASSERT_TRUE(
      vexo::SetBlockDescriptionField(library, {L"乔木", L"灌木", L"没有"}, vexo::kFlagField, L"6"));
  // blocksOf reads the file into a database of its own, so these checks prove that the change was
  // saved and not just made in the open drawing.
  EXPECT_EQ(blocksOf(path), (Blocks{{L"乔木", L"标志:6;图层:绿地;注释:落叶;"},
                                    {L"隐藏块", L"标志:16;图层:;注释:;"},
                                    {L"灌木", L"标志:6;图层:;注释:;"}}));
  ASSERT_TRUE(
      vexo::SetBlockDescriptionField(library, {L"灌木"}, vexo::kCommentField, L"两行\r\n注释"));
  EXPECT_EQ(blocksOf(path)[2].second, L"标志:6;图层:;注释:两行\r\n注释;");

  ASSERT_TRUE(vexo::RenameLibraryBlock(library, L"乔木", L"大乔木"));
  EXPECT_FALSE(vexo::RenameLibraryBlock(library, L"大乔木", L"灌木")) << "a taken name";
  // A name with path characters is refused, and so is the block's present name on the next line.
  EXPECT_FALSE(vexo::RenameLibraryBlock(library, L"大乔木", L"..\\x"));
  EXPECT_FALSE(vexo::RenameLibraryBlock(library, L"大乔木", L"大乔木"));
  EXPECT_EQ(blocksOf(path)[0].first, L"大乔木");

  // The new names are the given base with a three-digit number that starts at 000 and rises in the
  // order of the selection.
  ASSERT_TRUE(vexo::RenameSelectedBlocks(library, {L"大乔木", L"隐藏块", L"灌木"}, L"树"));
  Blocks renamed = blocksOf(path);
  EXPECT_EQ(renamed[0].first, L"树-000");
  EXPECT_EQ(renamed[1].first, L"树-001");
  EXPECT_EQ(renamed[2].first, L"树-002");

  // The result names only the blocks really deleted, last of the selection first: 没有 is left out
  // and 树-002 comes before 树-000.
  EXPECT_EQ(vexo::DeleteLibraryBlocks(library, {L"树-000", L"没有", L"树-002"}),
            (std::vector<CString>{L"树-002", L"树-000"}));
  EXPECT_EQ(blocksOf(path), (Blocks{{L"树-001", L"标志:16;图层:;注释:;"}}));
}

TEST_F(Library, StorePasteAndImportCopyBlocksWithoutTheirDescriptions) {
  const CString folder = group(L"绿化");
  const CString source = makeLibrary(folder, L"源", kTrees);
  const CString path = makeLibrary(folder, L"目标", {});
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(path));
  // Empty and unknown names are skipped, and the other blocks are still pasted.
  ASSERT_TRUE(vexo::PasteLibraryBlocks(library, source, {L"", L"乔木", L"没有", L"灌木"}));
  EXPECT_EQ(blocksOf(path), (Blocks{{L"乔木", L""}, {L"灌木", L""}}));

  // The description given here must not reach the library: the imported block arrives with an
  // empty one, beside the blocks pasted before.
  define(drawing.db, {{L"路灯", L"标志:1;图层:灯;注释:;", 4}});
  ASSERT_TRUE(vexo::ImportDrawingBlocks(library, &drawing.db));
  EXPECT_EQ(blocksOf(path), (Blocks{{L"乔木", L""}, {L"灌木", L""}, {L"路灯", L""}}));
}

TEST_F(Library, TheDrawingsOwnDefinitionIsUsedBeforeTheLibrarys) {
  vexo::LibraryDrawing library;
  ASSERT_TRUE(
      library.open(makeLibrary(group(L"绿化"), L"树", {{L"乔木", L"", 10}, {L"灌木", L"", 3}})));
  // The same name with another length, 99 against the library's 10, lets the check at the end tell
  // which definition was kept.
  define(drawing.db, {{L"乔木", L"", 99}});
  ASSERT_TRUE(vexo::BringBlockIntoDrawing(library, L"乔木", &drawing.db));
  ASSERT_TRUE(vexo::BringBlockIntoDrawing(library, L"灌木", &drawing.db));
  EXPECT_FALSE(vexo::BringBlockIntoDrawing(library, L"没有", &drawing.db));
  const Blocks own = [&] {
    Blocks found;
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbBlockTableRecord> r(id, AcDb::kForRead);
      if (!r->nameRef().starts_with(L"*")) found.emplace_back(r->nameRef(), r->comments());
    }
    return found;
  }();
  // Bringing in 乔木 made no second definition; only 灌木 was added to the drawing.
  EXPECT_EQ(own, (Blocks{{L"乔木", L""}, {L"灌木", L""}}));
  AcDbObjectId tree;
  Opened<AcDbBlockTable>(drawing.db.blockTableId(), AcDb::kForRead)->getAt(L"乔木", tree);
  Opened<AcDbBlockTableRecord> record(tree, AcDb::kForRead);
  Opened<AcDbLine> line(record->entityIds().front(), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(line->endPoint().x, 99);
}

// A save that fails is told, with the file and the reason; before, the change was lost silently.
TEST_F(Library, AFailedSaveNamesTheFileAndTheReason) {
  const CString folder = group(L"绿化");
  const CString path = makeLibrary(folder, L"树", kTrees);
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(path));
  // The file becomes read-only after the library is opened, so it is the save that fails and not
  // the open.
  ASSERT_TRUE(vexo::SetLibraryReadOnly(folder, L"树", true));
  EXPECT_FALSE(vexo::SetBlockDescriptionField(library, {L"灌木"}, vexo::kLayerField, L"L"));
  EXPECT_TRUE(messaged(L"图库保存失败: " + std::wstring(path.GetString()) + L"\n文件为只读"))
      << transcript();
  EXPECT_EQ(blocksOf(path)[2].second, L"");
  // Cleared again, the next change saves everything the drawing holds.
  ASSERT_TRUE(vexo::SetLibraryReadOnly(folder, L"树", false));
  EXPECT_TRUE(vexo::SetBlockDescriptionField(library, {L"乔木"}, vexo::kCommentField, L""));
  // The layer set during the failed save was still held by the open drawing, so saving a change to
  // 乔木 writes it too. The flag of 灌木, never set, is written as 0.
  EXPECT_EQ(blocksOf(path)[2].second, L"标志:0;图层:L;注释:;");
}

TEST_F(Library, NewLibrariesTakeTheFirstFreeNumberAndNeverOverwrite) {
  const CString folder = group(L"绿化");
  makeLibrary(folder, L"新建图库0", kTrees);
  CString name;
  ASSERT_EQ(vexo::CreateNewLibrary(folder, name), 1);
  EXPECT_EQ(name, CString(L"新建图库1"));
  EXPECT_TRUE(blocksOf(vexo::LibraryFilePath(folder, name)).empty());
  // Number 0 was made above and 1 by the call, so 2 to 999 fill the rest. One byte is enough,
  // since a number counts as taken by its file's existence, not by its content.
  for (int n = 2; n < 1000; ++n) {
    CString taken;
    taken.Format(L"%s新建图库%d.dwg", folder.GetString(), n);
    std::ofstream(nativePath(taken.GetString())) << "x";
  }
  // With no number free the call returns 0, and this value shows that the name is then left
  // untouched.
  name = L"unchanged";
  EXPECT_EQ(vexo::CreateNewLibrary(folder, name), 0);
  EXPECT_EQ(name, CString(L"unchanged"));
  EXPECT_TRUE(messaged(L"0 至 999 均已存在")) << transcript();
  EXPECT_EQ(blocksOf(vexo::LibraryFilePath(folder, L"新建图库0")).size(), kTrees.size());
}

TEST_F(Library, LibraryFilesAreRenamedSafelyAndDeletedToTheTrash) {
  const CString folder = group(L"绿化");
  makeLibrary(folder, L"a", kTrees);
  makeLibrary(folder, L"b", {});
  EXPECT_FALSE(vexo::RenameLibraryFile(folder, L"a", L"b")) << "an existing library";
  EXPECT_FALSE(vexo::RenameLibraryFile(folder, L"a", L"../a"));
  EXPECT_FALSE(vexo::RenameLibraryFile(folder, L"a", L".."));
  ASSERT_TRUE(vexo::RenameLibraryFile(folder, L"a", L"树木"));
  EXPECT_EQ(blocksOf(vexo::LibraryFilePath(folder, L"树木")).size(), kTrees.size());

  const CString trash = install.path() + L"/trash-home";
  // The trash is moved into the test's own folder. The variable is cleared before the result is
  // asserted, because a failing ASSERT_TRUE leaves the test at once and would keep it set for
  // later tests.
  setenv("XDG_DATA_HOME", nativePath(trash.GetString()).c_str(), 1);
  const bool trashed = vexo::DeleteLibraryFile(folder, L"树木");
  unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(trashed);
  EXPECT_FALSE(fileExists(vexo::LibraryFilePath(folder, L"树木").GetString()));
  // The freedesktop trash layout: the file itself under files, its record under info.
  EXPECT_TRUE(fileExists((trash + L"/Trash/files/树木.dwg").GetString()));
  EXPECT_TRUE(fileExists((trash + L"/Trash/info/树木.dwg.trashinfo").GetString()));
  // This path would lead to the existing library b, so it is refused for the form of the name and
  // not for a missing file.
  EXPECT_FALSE(vexo::DeleteLibraryFile(folder, L"../绿化/b"));
}

}  // namespace
