// A drawing to draw networks in: the module's memory fresh, an installation of the test's own
// with the system linetypes, a scripted dialog runner, and the pipes read back.
#pragma once

#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/materials/tests/pipe_mat_fixture.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace networktest {

class NetworkTest : public RunnerTest, protected pipemattest::CatalogueFolder {
 protected:
  NetworkTest() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
    const CString lin = joinPath(dist.path(), L"sys64/cad2012/acadiso.lin");
    makeFolders(folderOf(lin));
    std::string bytes;
    readWholeFile(PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin", bytes);
    CFile out(lin, CFile::modeCreate | CFile::modeWrite);
    out.Write(bytes.data(), UINT(bytes.size()));
  }
  ~NetworkTest() override { pipeline::resetModuleState(); }

  // The live entities of model space that open as the class, in drawing order.
  template <class T>
  static std::vector<AcDbObjectId> pipes() {
    std::vector<AcDbObjectId> ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<T> pipe(id, AcDb::kForRead);
      if (pipe && !pipe->isErased()) ids.push_back(id);
    }
    return ids;
  }
  template <class T>
  static AcGePoint3dArray wellsOf(AcDbObjectId id) {
    Opened<T> pipe(id, AcDb::kForRead);
    AcGePoint3dArray wells;
    if (pipe) pipe->getWellPoints(wells);
    return wells;
  }

  TestDrawing drawing;
};

}  // namespace networktest
