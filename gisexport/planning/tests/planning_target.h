// A fresh GeoPackage or shapefile folder with a drawing to export from, the dialog runner to
// answer questions, and ogrinfo to read back what was written.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "gisexport/common/tests/test_entities.h"
#include "gisexport/planning/classes/kind_writers.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/gis/workspace.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace gisexport::planning {

using gisexport::appendOnLayer;

inline std::string runOgrinfo(const std::string& arguments) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen(("ogrinfo " + arguments + " 2>&1").c_str(), "r"), ::pclose);
  std::string text;
  std::array<char, 4096> chunk{};
  while (pipe && std::fgets(chunk.data(), int(chunk.size()), pipe.get())) text += chunk.data();
  return text;
}

// How many times the text stands in the listing.
inline int occurrences(const std::string& listing, const std::string& text) {
  int n = 0;
  for (std::size_t at = listing.find(text); at != std::string::npos;
       at = listing.find(text, at + text.size()))
    ++n;
  return n;
}

class PlanningTarget : public RunnerTest {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"pxa-planning"};
  std::unique_ptr<GisWorkspace> workspace;
  bool shapefiles = false;

  void openGeoPackage() {
    CString error;
    ASSERT_TRUE(GisWorkspace::CreateGeoPackage(folder.path(), L"plan.gpkg", error));
    workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                           joinPath(folder.path(), L"plan.gpkg"), error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  }
  void openShapefiles() {
    CString error;
    workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, folder.path(),
                                           error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
    shapefiles = true;
  }
  // ogrinfo's listing of the class; the workspace is released first, as after a run.
  std::string listing(const char* name, const char* options = "-ro") {
    workspace.reset();
    const std::string source =
        shapefiles ? nativePath(joinPath(folder.path(), CString(name) + L".shp"))
                   : nativePath(joinPath(folder.path(), L"plan.gpkg"));
    return runOgrinfo(std::string(options) + " '" + source + "' " + name);
  }

  AcDbObjectId add(AcDbEntity* entity, const wchar_t* layer, int layerColour = 7) {
    colouredLayer(drawing.db, layer, layerColour);
    return appendOnLayer(drawing.db, entity, layer);
  }

  // Writes the entities through the kind's writer into a new GeoPackage and gives ogrinfo's
  // listing of the class; `written` counts the entities of which a feature was written. The
  // GeoPackage is removed again.
  std::string write(int kind, std::initializer_list<AcDbObjectId> entities,
                    int* written = nullptr) {
    const gisexport::PlanningKind* planningKind = gisexport::FindPlanningKind(kind);
    openGeoPackage();
    auto featureClass =
        CreateKindFeatureClass(*workspace, planningKind->gisName, kind, planningKind->geometry);
    EXPECT_TRUE(featureClass);
    if (!featureClass) return "";
    {
      auto cursor = featureClass->Insert(true);
      const KindTarget target{kind, *featureClass, *cursor, L"KG001"};
      int any = 0;
      for (AcDbObjectId id : entities) any += WriterOfKind(kind)(target, id);
      if (written) *written = any;
      EXPECT_TRUE(cursor->Release());
    }
    featureClass.reset();
    const std::string out = listing(wideToUtf8(planningKind->gisName).c_str());
    std::remove(nativePath(joinPath(folder.path(), L"plan.gpkg")).c_str());
    return out;
  }

  AcDbObjectId newBlock(const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, record), Acad::eOk);
    record->close();
    return id;
  }

  int modelSpaceEntities() { return gisexport::modelSpaceEntitiesOf(drawing.db); }
};

}  // namespace gisexport::planning
