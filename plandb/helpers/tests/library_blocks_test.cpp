/*
 * Looks blocks up by name through M_GetLibBlock and libraryBlockFrom, which bring a block from a
 * library drawing into the current one. The first two tests save a small library of their own into
 * the data folder, so the TestDist must exist before writeLibrary runs. The last two point the
 * registry at the source tree's dist folder and check the blocks of the system library there. Each
 * test starts and ends with resetFolders, so that folders found under one test's registry do not
 * serve the next.
 */
#include "plandb/helpers/library_blocks.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// The entities of the drawing's block of that name, by their class names.
std::vector<std::wstring> blockContents(AcDbDatabase& db, const wchar_t* name) {
  std::vector<std::wstring> kinds;
  AcDbObjectId id = acdbSymbolLookup(db.blockTableId(), name);
  // A name the drawing lacks gives no open record and so an empty list, the same answer as for a
  // block without entities. The kinds come in the order of the block's entities.
  Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
  if (!block) return kinds;
  for (AcDbObjectId entity : block->entityIds()) {
    Opened<AcDbEntity> e(entity, AcDb::kForRead);
    kinds.push_back(e->isA()->name());
  }
  return kinds;
}

// A library drawing "lib.dwg" in the data folder of the installation the registry names with the
// block 门 of a line and a circle.
void writeLibrary() {
  AcDbDatabase library;
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"门");
  {
    // The inner scope closes the table again before the block is filled and the library saved.
    Opened<AcDbBlockTable> table(library.blockTableId(), AcDb::kForWrite);
    ASSERT_EQ(table->add(block), Acad::eOk);
  }
  // The record is still open from its creation, so Opened takes over the pointer instead of
  // opening an id. It is closed by hand below, ahead of saveAs.
  Opened<AcDbBlockTableRecord> opened(block);
  for (AcDbEntity* entity : std::initializer_list<AcDbEntity*>{
           new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)),
           new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2)}) {
    // A failed ASSERT leaves this helper but not the test that called it, which then fails again
    // at its first lookup.
    ASSERT_EQ(opened->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  opened.close();
  CString folder;
  ASSERT_TRUE(M_GetPxaDataDir(folder));
  makeFolders(folder);
  ASSERT_EQ(library.saveAs((folder + L"lib.dwg").GetString()), Acad::eOk);
}

TEST(LibraryBlocks, ABlockComesFromTheLibraryOnceAndIsFoundAfterwards) {
  TestDist dist;
  plandb::resetFolders();
  writeLibrary();
  // M_GetLibBlock is given no database, so the block goes into the current drawing, which is this
  // one from here on.
  TestDrawing drawing;
  AcDbObjectId id;
  ASSERT_EQ(M_GetLibBlock(L"lib", L"门", id), 1);
  EXPECT_EQ(id, acdbSymbolLookup(drawing.db.blockTableId(), L"门"));
  EXPECT_EQ(blockContents(drawing.db, L"门"),
            (std::vector<std::wstring>{L"AcDbLine", L"AcDbCircle"}));
  AcDbObjectId again;
  ASSERT_EQ(M_GetLibBlock(L"nosuchlibrary", L"门", again), 1);  // the drawing's own first
  EXPECT_EQ(again, id);

  // Starts from a valid id, so a failed lookup that cleared or replaced it would show. The misses
  // are a block the library lacks, a library that does not exist and an empty name.
  AcDbObjectId untouched = id;
  EXPECT_EQ(M_GetLibBlock(L"lib", L"窗", untouched), 0);
  EXPECT_EQ(untouched, id);
  EXPECT_EQ(M_GetLibBlock(L"nosuchlibrary", L"窗", untouched), 0);
  EXPECT_EQ(M_GetLibBlock(L"lib", L"", untouched), 0);
  plandb::resetFolders();
}

TEST(LibraryBlocks, ALibraryNamedByItsPathServesAsTheDataFoldersDoes) {
  TestDist dist;
  plandb::resetFolders();
  writeLibrary();
  CString folder;
  ASSERT_TRUE(M_GetPxaDataDir(folder));
  TestDrawing drawing;
  AcDbObjectId id;
  // The missing file is tried while the drawing holds no 门 yet, so no block already there could
  // answer for it.
  EXPECT_EQ(plandb::libraryBlockFrom(folder + L"nosuch.dwg", L"门", id), 0);
  EXPECT_TRUE(id.isNull());
  ASSERT_EQ(plandb::libraryBlockFrom(folder + L"lib.dwg", L"门", id), 1);
  EXPECT_EQ(blockContents(drawing.db, L"门"),
            (std::vector<std::wstring>{L"AcDbLine", L"AcDbCircle"}));
  plandb::resetFolders();
}

TEST(LibraryBlocks, TheSystemLibraryHoldsTheNorthArrowTheIndexMarkAndTheDimensionMark) {
  TestRegistry registry;
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  plandb::resetFolders();
  TestDrawing drawing;
  AcDbObjectId arrow, index;
  ASSERT_EQ(M_GetLibBlock(L"system", L"指北针", arrow), 1);
  ASSERT_EQ(M_GetLibBlock(L"system", L"索引图", index), 1);
  EXPECT_FALSE(blockContents(drawing.db, L"指北针").empty());
  AcDbObjectId mark;
  ASSERT_EQ(M_GetLibBlock(L"system", L"尺寸线", mark), 1);
  EXPECT_EQ(blockContents(drawing.db, L"尺寸线"), std::vector<std::wstring>{L"AcDbLine"});
  std::vector<std::wstring> tags;
  // Entities that are no attribute definitions fail the typed open below and are skipped, so the
  // tags are compared in drawing order without the mark's other entities.
  Opened<AcDbBlockTableRecord> block(index, AcDb::kForRead);
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbAttributeDefinition> tag(id, AcDb::kForRead);
    if (tag) tags.push_back(tag->tagConst());
  }
  EXPECT_EQ(tags, (std::vector<std::wstring>{L"编号", L"图号"}));
  plandb::resetFolders();
}

// The road blocks: each drawn, and the two elevation marks with one attribute 标高 that an
// insert fills in (not constant), "0.00" until then.
TEST(LibraryBlocks, TheSystemLibraryHoldsTheRoadBlocksAndTheElevationMarksTheirAttribute) {
  TestRegistry registry;
  registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  plandb::resetFolders();
  TestDrawing drawing;
  for (const wchar_t* name :
       {L"箭头", L"排水方向", L"室外标高", L"室内标高", L"道路树", L"路灯", L"路灯1", L"尺寸线1"}) {
    AcDbObjectId block;
    ASSERT_EQ(M_GetLibBlock(L"system", name, block), 1) << wideToUtf8(name);
    EXPECT_FALSE(blockContents(drawing.db, name).empty()) << wideToUtf8(name);
  }
  for (const wchar_t* name : {L"室外标高", L"室内标高"}) {
    AcDbObjectId block;
    // The loop above has already brought the block in, so this lookup is answered from the drawing
    // itself.
    ASSERT_EQ(M_GetLibBlock(L"system", name, block), 1);
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    std::vector<std::wstring> tags;
    for (AcDbObjectId id : record->entityIds()) {
      Opened<AcDbAttributeDefinition> tag(id, AcDb::kForRead);
      if (!tag) continue;
      tags.push_back(tag->tagConst());
      EXPECT_FALSE(tag->isConstant());
      EXPECT_EQ(std::wstring(tag->textStringConst()), L"0.00");
    }
    // The single tag also proves that the checks inside the loop ran; a block without attributes
    // would have passed them unchecked.
    EXPECT_EQ(tags, std::vector<std::wstring>{L"标高"}) << wideToUtf8(name);
  }
  plandb::resetFolders();
}

}  // namespace
