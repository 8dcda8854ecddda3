// The kind tests of an id and the system linetypes.
#include "pipeline/common/pipe_ids.h"

#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Adds a default pipe of class T and returns its id. Once appended the object belongs to the
// database, so it is closed here and not deleted.
template <class T>
AcDbObjectId addPipe() {
  auto* pipe = new T;
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pipe, id), 1);
  pipe->close();
  return id;
}

// Four live runs, one per class, go through all four tests, so 1 may appear only where test and
// class have the same index.
TEST(PipeIds, EachTestAnswersOneOnlyForItsOwnLiveClass) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  const AcDbObjectId drain = addPipe<AcdbPxaxgDrain>();
  const AcDbObjectId rain = addPipe<AcdbPxaxgRain>();
  const AcDbObjectId sewage = addPipe<AcdbPxaxgSewage>();
  const AcDbObjectId supply = addPipe<AcdbPxaxgSupwt>();
  const AcDbObjectId erased = addPipe<AcdbPxaxgRain>();
  {
    // The block ends the write open before the id is tested; otherwise the read could fail because
    // of the open and not the erase.
    Opened<AcdbPxaxgRain> pipe(erased, AcDb::kForWrite);
    pipe->erase();
  }
  using Test = int (*)(AcDbObjectId);
  const Test tests[] = {&pipeline::M_IsDrainId, &pipeline::M_IsRainId, &pipeline::M_IsSewageId,
                        &pipeline::M_IsSupwtId};
  const AcDbObjectId ids[] = {drain, rain, sewage, supply};
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tests[t](ids[i]), t == i ? 1 : 0) << t << " on " << i;
    EXPECT_EQ(tests[t](AcDbObjectId::kNull), 0);
  }
  EXPECT_EQ(pipeline::M_IsRainId(erased), 0);
}

}  // namespace
