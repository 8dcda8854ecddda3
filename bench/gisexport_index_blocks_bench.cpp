// The planning export of control-index blocks: 5,000 blocks of six captions written as kind 22
// (one line feature each) and kind 23 (one text feature per visible definition) into a new
// GeoPackage (aim below 5 s for both).
#include <benchmark/benchmark.h>

#include "bench/fresh_geopackage.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"

namespace {

// Times the export of 5,000 references to one captioned block as two kinds of features.
// indexBlockDefinition makes the block, indexBlocks places the references with their attributes,
// and the benchmark writes the same ids once per kind, each kind into its own class of one new
// GeoPackage. The captions serve as attribute tags in both the definition and the references, so
// their order must match the values in indexBlocks.
constexpr const wchar_t* kBenchCaptions[] = {L"地块编码", L"用地性质", L"容积率",
                                             L"建筑密度", L"绿地率",   L"建筑限高"};

// The block "控制指标": a frame of four lines and a definition per caption.
AcDbObjectId indexBlockDefinition(AcDbDatabase& db) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"控制指标");
  AcDbObjectId id;
  // The record joins the table before it gets its entities, and this call also yields the id that
  // the references need.
  blocks->add(id, block);
  const AcGePoint3d corners[] = {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}};
  // The remainder closes the frame: the fourth line runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) {
    auto* line = new AcDbLine(corners[i], corners[(i + 1) % 4]);
    block->appendAcDbEntity(line);
    line->close();
  }
  // y is lowered before each use, so the six captions stand at 25, 20, 15, 10, 5 and 0.
  double y = 30;
  for (const wchar_t* caption : kBenchCaptions) {
    auto* definition =
        new AcDbAttributeDefinition(AcGePoint3d(2, y -= 5, 0), L"", caption, caption);
    definition->setHeight(2);
    block->appendAcDbEntity(definition);
    definition->close();
  }
  block->close();
  return id;
}

// References stand 100 to a row at steps of 50 by 40, wider than the frame of 40 by 30, so they do
// not overlap; the last of 5,000 is at (4950, 1960).
AcDbObjectIdArray indexBlocks(AcDbDatabase& db, int count) {
  const AcDbObjectId block = indexBlockDefinition(db);
  const wchar_t* values[] = {L"A-01", L"R2", L"1.8", L"35", L"30", L"24"};
  AcDbObjectIdArray ids;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d at((i % 100) * 50.0, (i / 100) * 40.0, 0);
    auto* reference = new AcDbBlockReference(at, block);
    AcDbObjectId id;
    // The reference enters model space before its attributes are appended, and its id is collected
    // for the export.
    space->appendAcDbEntity(id, reference);
    for (int c = 0; c < 6; ++c) {
      auto* attribute = new AcDbAttribute(at, values[c], kBenchCaptions[c]);
      attribute->setHeight(2);
      reference->appendAttribute(attribute);
      attribute->close();
    }
    reference->close();
    ids.append(id);
  }
  return ids;
}

void BM_IndexBlocksAsLinesAndTexts(benchmark::State& state) {
  AcDbDatabase db;
  // The drawing becomes the working database before anything is built in it.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectIdArray ids = indexBlocks(db, 5000);
  TemporaryFolder folder{L"index-blocks-bench"};
  int round = 0;
  for (auto _ : state) {
    auto workspace = fresh_geopackage::make(folder, round++);
    if (!workspace) {
      state.SkipWithError("the GeoPackage cannot be made");
      break;
    }
    double features = 0;
    for (int kind : {22, 23}) {
      // The kind's own entry supplies the class name and the geometry type, so both follow from
      // the number.
      const gisexport::PlanningKind* planningKind = gisexport::FindPlanningKind(kind);
      auto featureClass = gisexport::planning::CreateKindFeatureClass(
          *workspace, planningKind->gisName, kind, planningKind->geometry);
      if (!featureClass) {
        state.SkipWithError("a class cannot be made");
        break;
      }
      gisexport::planning::OutKindEntities(kind, ids, *featureClass, L"KG001");
      features += double(featureClass->FeatureCount());
    }
    state.counters["features"] = features;
  }
  // The database is a local object, so the services must let go of it before it is destroyed; the
  // break above leads here too.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_IndexBlocksAsLinesAndTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
