// Writes a drawing with the sample pipe runs shown as their longitudinal profiles, one above the
// other from (0, 0) down in steps of 250, to the file named on the command line.
#include <initializer_list>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"
#include "plandb/tests/sample_writer.h"

namespace {

constexpr double kProfileSpacing = 250;

void addProfiles(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  double y = 0;
  for (plandb::PipeRun* run : std::initializer_list<plandb::PipeRun*>{
           pipe_sample::drainRun(), pipe_sample::sewageRun(), pipe_sample::rainRun(),
           pipe_sample::supwtRun()}) {
    run->setViewsectflg(1);
    run->setSectpt(AcGePoint3d(0, y, 0));
    y -= kProfileSpacing;
    AcDbObjectId id;
    space->appendAcDbEntity(id, run);
    run->close();
  }
}

}  // namespace

int main(int argc, char** argv) { return plandb::writeSampleDrawing(argc, argv, addProfiles); }
