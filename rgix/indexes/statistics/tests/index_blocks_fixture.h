// A drawing of control-index blocks, the packed report templates and the 2011 code table in the
// test's data folder, and file names typed on the command line, for the statistics tests.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/commands.h"
#include "rgix/common/tests/attributed_blocks.h"
#include "rgix/indexes/statistics/facility_tables.h"

// Calls `visit` with every entity of the block, open for read.
template <class Visit>
void forEachEntityOf(AcDbObjectId blockId, Visit visit) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  ASSERT_TRUE(block);
  for (AcDbObjectId id : block->entityIds())
    if (Opened<AcDbEntity> entity(id, AcDb::kForRead); entity) visit(entity.get());
}

// Runs a command of the module's table by its name.
inline void runCommand(const wchar_t* name) {
  for (const PxaCommandRow& row : rgix::commandTable())
    if (std::wstring(row.name) == name) return row.handler();
  ADD_FAILURE() << wideToUtf8(name) << " is not registered";
}

class IndexBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    const CString folder = joinPath(dist_.path(), L"data/Code2011");
    makeFolders(folder);
    CStringArray names;
    names.Add(L"指标总表.dot");
    names.Add(L"用地平衡表.dot");
    names.Add(L"LandCode.dat");  // the classes of the balance form
    for (int kind = 0; kind < rgix::kFacilityKinds; ++kind)
      names.Add(CString(rgix::M_FacilityTable(kind).templateName) + L".dot");
    for (const CString& name : names) {
      std::string bytes;
      ASSERT_TRUE(readWholeFile(
          joinPath(joinPath(CString(PXA_SOURCE_DIR), L"dist/data/Code2011"), name), bytes));
      ASSERT_TRUE(writeFileAtomically(joinPath(folder, name), bytes));
    }
    M_SetSysVar(L"FILEDIA", 0);
    M_MakeLayer(L"KZ-KZB", 3, false);
    Opened<AcDbBlockTable> blocks(drawing_.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"RGIX");
    blocks->add(block_, block);
    block->close();
  }

  // A block with the attributes given as (tag, text) pairs, in order: its handle.
  CString addBlock(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attributes,
                   const wchar_t* layer = L"KZ-KZB") {
    return blocktest::addAttributedReference(drawing_.db, block_, attributes, layer)
        .handle()
        .text();
  }

  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  TestDist dist_;
  TestDrawing drawing_;
  AcDbObjectId block_;
  TemporaryFolder folder_{L"pxa-statistics"};
};
