// What GDAL reads of ours beside the shared files; the shared files' tables, rays, construction
// lines, traces and kinds kept as read, drawn and counted.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/filer/tests/ogr_counts.h"
#include "host/db/mleader.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/trace.h"
#include "host/db/unmodeled_entity.h"
#include "host/db/xline.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

// An entity of an application's class that files only its marker into DXF, as the system's
// classes do.
class MarkedOnly : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(MarkedOnly);
  // The base class's groups go out first, then the marker with nothing behind it. That bare marker
  // is what gets the entity counted as written without its data, so a data group added here would
  // defeat the test below.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    return filer->writeItem(AcDb::kDxfSubclass, L"MarkedOnly");
  }
};
PXA_RX_DEFINE_MEMBERS(MarkedOnly, AcDbEntity, 0, 0, 0, L"PXA_MARKED", L"PXATEST")

namespace {

namespace fs = std::filesystem;

TEST(DxfKinds, DxfoutTellsHowManyObjectsOfTheSystemsClassesWentWithoutTheirData) {
  MarkedOnly::rxInit();
  AcDbDatabase db;
  for (int i = 0; i < 2; ++i) {
    // The space is opened anew in each turn and closed when the turn ends, so the next turn can
    // open it for write again and acdbWriteDxf does not find it held open.
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
    auto* entity = new MarkedOnly;
    ASSERT_EQ(model->appendAcDbEntity(entity), Acad::eOk);
    // Once appended, the entity belongs to the database but is still open, so it is closed here
    // and not deleted.
    entity->close();
  }
  std::string text;
  DxfWriteReport report;
  ASSERT_EQ(acdbWriteDxf(&db, text, report), Acad::eOk);
  // The two counts have different keys: written goes by the DXF name, withoutData by the class
  // name. The same two entities stand in both, since lacking data does not keep a record out of
  // the file.
  EXPECT_EQ(report.written[L"PXA_MARKED"], 2);
  EXPECT_EQ(report.withoutData[L"MarkedOnly"], 2);
  EXPECT_NE(
      report.message.find(L"without their data, which the drawing file (.dwg) keeps: 2 MarkedOnly"),
      std::wstring::npos);
  EXPECT_NE(text.find("PXA_MARKED"), std::string::npos);
}

// GDAL finds in our DXF what it finds in the shared files we read.
TEST(DxfKinds, GdalCountsOfOurDxfMatchThoseOfTheFilesWeRead) {
  if (!ogrinfoInstalled()) GTEST_SKIP() << "ogrinfo is not installed";
  fs::path folder = fs::path(PXA_TESTDATA_DIR) / "dxf";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no test data";
  for (const char* name : {"acad_table_simple.dxf", "uncommon.dxf", "text.dxf"}) {
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxfFile(&db, (folder / name).wstring(), report), Acad::eOk) << name;
    fs::path ours = fs::temp_directory_path() / ("pxa_kinds_" + std::string(name));
    DxfWriteReport written;
    ASSERT_EQ(acdbWriteDxfFile(&db, ours.wstring(), written), Acad::eOk) << name;
    auto theirs = ogrFeatureCounts((folder / name).string()),
         back = ogrFeatureCounts(ours.string());
    // Both counts are taken by now, and removing our copy before the assertions keeps a failing
    // one from leaving it in the temporary folder.
    fs::remove(ours);
    ASSERT_TRUE(theirs.has_value() && back.has_value()) << name;
    EXPECT_EQ(*back, *theirs) << name;
  }
}

// Every shared file is read; its tables, rays, construction lines, traces, multileaders and kept
// kinds are drawn where they have something to show, and told in a table of file and kinds.
TEST(DxfKinds, TheSharedFilesKindsAreReadDrawnAndCounted) {
  fs::path folder = fs::path(PXA_TESTDATA_DIR) / "dxf";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no test data";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    if (ext == ".dxf" || ext == ".DXF") files.push_back(entry.path());
  }
  // A directory iterator gives its entries in no set order; sorting keeps the printed table the
  // same from run to run.
  std::sort(files.begin(), files.end());
  int tables = 0;
  std::printf("%-32s %s\n", "file", "kinds read");
  for (const fs::path& file : files) {
    AcDbDatabase db;
    DxfReadReport report;
    if (acdbReadDxfFile(&db, file.wstring(), report) != Acad::eOk)
      continue;  // a file refused whole
    EXPECT_EQ(report.refused.count(L"ACAD_TABLE"), 0u) << file;
    std::map<std::wstring, int> kinds;
    Opened<AcDbBlockTable> blockTable(db.blockTableId(), AcDb::kForRead);
    // The walk goes through the records of the block table and not model space alone, so a table
    // or ray inside a block definition is drawn and counted too.
    for (AcDbObjectId blockId : blockTable->recordIds()) {
      Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
      for (AcDbObjectId id : block->entityIds()) {
        Opened<AcDbEntity> entity(id, AcDb::kForRead);
        bool ours = AcDbTable::cast(entity.get()) || AcDbXline::cast(entity.get()) ||
                    AcDbRay::cast(entity.get()) || AcDbTrace::cast(entity.get()) ||
                    AcDbMLeader::cast(entity.get());
        // The second cast is tried only when none of the modelled classes fits; entities that are
        // neither modelled here nor kept as read are passed over by the next line.
        auto* kept = ours ? nullptr : AcDbUnmodeledEntity::cast(entity.get());
        if (!ours && !kept) continue;
        ++kinds[kept ? kept->dxfName() + L" (kept)" : std::wstring(entity->isA()->dxfName())];
        AcGiDisplayList list;
        AcGiCapture capture(list);
        capture.draw(entity.get());
        AcDbExtents box;
        // A modelled entity must always draw something. A kept one must do so only if its groups
        // hold points to take extents from; without them an empty drawing is accepted.
        if (ours || (kept && kept->pointExtents(box))) {
          EXPECT_FALSE(list.primitives.empty()) << file;
        }
        if (AcDbTable::cast(entity.get())) ++tables;
      }
    }
    std::string line;
    for (const auto& [kind, count] : kinds)
      line += " " + std::string(kind.begin(), kind.end()) + " " + std::to_string(count);
    if (!line.empty()) std::printf("%-32s%s\n", file.filename().string().c_str(), line.c_str());
  }
  // Without this the test would also pass if no file were read or no table found, because the
  // checks above run only for entities that were met.
  EXPECT_GT(tables, 0);
}

// The table of the shared file comes with its size, merged title and texts.
TEST(DxfKinds, TheSharedTableKeepsItsCellsAndMergedTitle) {
  fs::path file = fs::path(PXA_TESTDATA_DIR) / "dxf" / "acad_table_simple.dxf";
  if (!fs::exists(file)) GTEST_SKIP() << "no test data";
  AcDbDatabase db;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxfFile(&db, file.wstring(), report), Acad::eOk);
  EXPECT_EQ(report.read[L"ACAD_TABLE"], 1);
  EXPECT_TRUE(report.repaired.empty());
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  Opened<AcDbTable> table(model->entityIds().back(), AcDb::kForRead);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->numRows(), 3);
  EXPECT_EQ(table->numColumns(), 3);
  EXPECT_DOUBLE_EQ(table->rowHeight(0), 11);
  EXPECT_DOUBLE_EQ(table->columnWidth(2), 152);
  EXPECT_EQ(table->textString(0, 0), L"Title");
  EXPECT_EQ(table->textString(2, 2), L"6");
  int maxColumn = 0;
  // The cell asked about is the last of the title row, not its first. The merge must be known from
  // there too, and reach column 2 of the columns 0 to 2; the null pointers stand for bounds not
  // wanted.
  EXPECT_TRUE(table->isMergedCell(0, 2, nullptr, nullptr, nullptr, &maxColumn));
  EXPECT_EQ(maxColumn, 2);
  EXPECT_TRUE(table->position().isEqualTo({105, 145, 0}));
}

}  // namespace
