// A fresh drawing, an installation folder of the test's own whose library root holds the groups
// the test makes, and helpers that make library drawings of a few blocks.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/furniture/library/library_folders.h"

namespace librarytest {

// A block to make: its name, description and the length of the one line it holds (none for a
// length of 0).
struct Block {
  std::wstring name, description;
  double length = 10;
};

class Library : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder install{L"vexo-library"};
  CString root = install.path() + L"/lib/";

  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", install.path().GetString());
    pxaResetSysVars();
    pxaCurrentView() = PxaView();
    makeFolders(root.GetString());
  }
  void TearDown() override { pxaResetSysVars(); }

  CString group(const wchar_t* name) {
    const CString folder = vexo::GroupFolderPath(root, name);
    makeFolders(folder.GetString());
    return folder;
  }
  // Defines the blocks in the database: each one line from the origin along x.
  static void define(AcDbDatabase& db, const std::vector<Block>& blocks) {
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    for (const Block& b : blocks) {
      auto record = std::make_unique<AcDbBlockTableRecord>();
      record->setName(b.name.c_str());
      record->setComments(b.description.c_str());
      AcDbObjectId id;
      ASSERT_EQ(table->add(id, record.get()), Acad::eOk);
      if (b.length <= 0) {
        record.release()->close();
        continue;
      }
      auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(b.length, 0, 0));
      line->setDatabaseDefaults(&db);
      if (record->appendAcDbEntity(line.get()) == Acad::eOk) line.release()->close();
      record.release()->close();
    }
  }
  // A library drawing of those blocks in the group folder.
  static CString makeLibrary(const CString& folder, const wchar_t* name,
                             const std::vector<Block>& blocks) {
    AcDbDatabase db(true, true);
    define(db, blocks);
    const CString path = vexo::LibraryFilePath(folder, name);
    EXPECT_EQ(db.saveAs(path.GetString()), Acad::eOk);
    return path;
  }
  // The block names of a drawing file (spaces left out), with their descriptions.
  static std::vector<std::pair<std::wstring, std::wstring>> blocksOf(const CString& path) {
    std::vector<std::pair<std::wstring, std::wstring>> found;
    AcDbDatabase db(false, true);
    EXPECT_EQ(db.readDwgFile(path.GetString()), Acad::eOk) << wideToUtf8(path.GetString());
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbBlockTableRecord> r(id, AcDb::kForRead);
      if (r && !r->nameRef().starts_with(L"*")) found.emplace_back(r->nameRef(), r->comments());
    }
    return found;
  }
  bool messaged(const std::wstring& part) const {
    for (const CString& line : runner.transcript())
      if (std::wstring(line.GetString()).find(part) != std::wstring::npos &&
          line.Find(L"message") == 0)
        return true;
    return false;
  }
};

}  // namespace librarytest
