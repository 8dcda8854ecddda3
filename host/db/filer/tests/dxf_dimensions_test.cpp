// Dimensions and leaders through DXF: what GDAL reads of ours, and those of the shared files.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/tests/ogr_counts.h"
#include "host/db/leader.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

namespace {

namespace fs = std::filesystem;

// Takes dimensions through DXF in both directions. One test builds them in memory, counts the
// parts each explodes into, writes the drawing and compares that sum with what ogrinfo counts. The
// other reads shared files and captures the drawing of each dimension and leader it meets. Each
// test skips when its tool or folder is absent. The helper here closes an entity once model space
// has taken it, so that it can be opened again.
void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
  ASSERT_EQ(model->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
}

// GDAL shows each dimension by its block: as many features as the dimension explodes into.
TEST(DxfDimensions, GdalFindsTheFiguresOfEachDimension) {
  if (!ogrinfoInstalled()) GTEST_SKIP() << "ogrinfo is not installed";
  AcDbDatabase db;
  int pieces = 0;
  std::vector<AcDbDimension*> made = {
      new AcDbRotatedDimension(0, {0, 0, 0}, {30, 40, 0}, {0, 50, 0}),
      new AcDbAlignedDimension({0, 0, 0}, {30, 40, 0}, {-8, 6, 0}),
      new AcDbRadialDimension({5, 5, 0}, {5, 17.5, 0}, 0),
      new AcDbDiametricDimension({0, 10, 0}, {0, -10, 0}, 0),
      new AcDb2LineAngularDimension({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 10, 0}, {8, 3, 0}),
      new AcDb3PointAngularDimension({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 0}),
      new AcDbOrdinateDimension(true, {12.25, 7, 0}, {12.25, 20, 0}),
  };
  for (AcDbDimension* dimension : made) {
    AcDbVoidPtrArray parts;
    // Exploding comes before the dimension joins the database. The parts are new entities that no
    // database holds, so they are deleted here once counted.
    ASSERT_EQ(dimension->explode(parts), Acad::eOk);
    pieces += parts.length();
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
    append(db, dimension);
  }
  fs::path file = fs::temp_directory_path() / "pxa_dimensions_ogr.dxf";
  DxfWriteReport report;
  ASSERT_EQ(acdbWriteDxfFile(&db, file.wstring(), report), Acad::eOk);
  std::optional<std::map<std::string, int>> counts = ogrFeatureCounts(file.string());
  // The file goes before the counts are checked, so a failed count leaves nothing behind.
  fs::remove(file);
  ASSERT_TRUE(counts.has_value());
  // A missing "entities" layer gives 0 here and fails the comparison.
  EXPECT_EQ((*counts)["entities"], pieces);
}

// Every dimension and leader of the shared files is read and drawn; the table tells them.
TEST(DxfDimensions, TheSharedFilesDimensionsAndLeadersAreReadAndDrawn) {
  fs::path folder = fs::path(PXA_TESTDATA_DIR) / "dxf";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no test data";
  std::printf("%-28s %s\n", "file", "kinds read");
  int dimensions = 0;
  for (const char* name : {"dimension_in_block.dxf", "uncommon.dxf", "text.dxf"}) {
    AcDbDatabase db;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxfFile(&db, (folder / name).wstring(), report), Acad::eOk) << name;
    EXPECT_EQ(report.refused.count(L"DIMENSION"), 0u) << name;
    EXPECT_EQ(report.refused.count(L"LEADER"), 0u) << name;
    std::map<std::wstring, int> kinds;
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
    // Every block is walked, not just model space, so dimensions nested in a block are met too.
    for (AcDbObjectId blockId : table->recordIds()) {
      Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
      for (AcDbObjectId id : block->entityIds()) {
        Opened<AcDbEntity> entity(id, AcDb::kForRead);
        if (!AcDbDimension::cast(entity.get()) && !AcDbLeader::cast(entity.get())) continue;
        ++kinds[entity->isA()->name()];
        AcGiDisplayList list;
        AcGiCapture capture(list);
        capture.draw(entity.get());
        EXPECT_FALSE(list.primitives.empty()) << name << " " << id.handle().value();
        // A second read open beside the first one. For a leader it yields nothing, and the block
        // check is passed over.
        Opened<AcDbDimension> dimension(id, AcDb::kForRead);
        if (dimension) { EXPECT_FALSE(dimension->dimBlockId().isNull()) << name; }
      }
    }
    std::string line;
    for (const auto& [kind, count] : kinds) {
      line += " " + std::string(kind.begin(), kind.end()) + " " + std::to_string(count);
      // Leaders are printed but not added to the sum.
      if (kind.find(L"Dimension") != std::wstring::npos) dimensions += count;
    }
    std::printf("%-28s%s\n", name, line.c_str());
  }
  // Without this the test would pass on files that gave no dimension, since the checks in the loop
  // would never run.
  EXPECT_GT(dimensions, 0);
}

}  // namespace
