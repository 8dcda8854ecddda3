// The outlines of hatch loops come closed, whether or not the loop repeats its first vertex.
#include "text/common/hatch_outlines.h"

#include <gtest/gtest.h>

#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/planar_fixture.h"

namespace {

TEST(HatchOutlines, EveryLoopGivesAClosedOutlineWithoutARepeatedVertex) {
  TestDrawing drawing;
  AcGePoint2dArray repeated = texttest::rectangle(20, 0, 10, 10);
  // Five points with the last on the first, so this loop needs a vertex dropped, while the
  // four-point loop above only needs closing.
  repeated.append(repeated.first());
  auto* hatch = new AcDbHatch;
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, texttest::rectangle(0, 0, 10, 10),
                    AcGeDoubleArray());
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, repeated, AcGeDoubleArray());
  const AcDbObjectId id = texttest::append(hatch);
  Opened<AcDbHatch> read(id, AcDb::kForRead);
  AcArray<AcDbObjectId> ids;
  AcArray<long> types;
  // The result 1 is not the number of outlines, which is 2 here.
  ASSERT_EQ(text::closedHatchOutlines(read.get(), ids, types), 1);
  ASSERT_EQ(ids.length(), 2);
  for (AcDbObjectId outline : ids) {
    Opened<AcDbPolyline> polyline(outline, AcDb::kForRead);
    EXPECT_TRUE(polyline->isClosed());
    // Both loops end alike: four vertices stay four, and five lose the repeated one.
    EXPECT_EQ(polyline->numVerts(), 4u);
    double area = 0;
    polyline->getArea(area);
    // Each square is 10 by 10, so dropping a real corner would show here as a smaller area.
    EXPECT_NEAR(area, 100, 1e-9);
  }
}

}  // namespace
