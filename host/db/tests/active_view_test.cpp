// The view of model space is kept in the viewport record "*Active" and travels with the drawing.
#include "host/db/active_view.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/tests/roundtrip.h"

namespace {

// A view looking along `direction` at `target`, the rest as a new view has it.
AcDbActiveView viewAlong(const AcGeVector3d& direction, const AcGePoint3d& target = {}) {
  // Fields not set here keep their defaults, so the tests depend on direction and target only.
  AcDbActiveView view;
  view.direction = direction;
  view.target = target;
  return view;
}

void expectView(const AcDbActiveView& view, const AcGeVector3d& direction,
                const AcGePoint3d& target) {
  // The direction is printed on failure, as isEqualTo alone would not show how far off it is.
  EXPECT_TRUE(view.direction.isEqualTo(direction))
      << view.direction.x << "," << view.direction.y << "," << view.direction.z;
  EXPECT_TRUE(view.target.isEqualTo(target));
}

TEST(ActiveView, ANewDrawingLooksDownAndAViewIsKept) {
  AcDbDatabase db;
  expectView(acdbActiveView(&db), AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  EXPECT_TRUE(acdbActiveView(&db).isPlan());
  // Without a database the answer is a plain plan view, not a failure.
  EXPECT_TRUE(acdbActiveView(nullptr).isPlan());

  EXPECT_EQ(acdbSetActiveView(&db, viewAlong({1, -1, 1}, {5, 6, 7})), Acad::eOk);
  expectView(acdbActiveView(&db), {1, -1, 1}, {5, 6, 7});
  EXPECT_FALSE(acdbActiveView(&db).isPlan());
  // The length of the direction does not matter for a plan view, but its sign does.
  EXPECT_TRUE(viewAlong({0, 0, 3}).isPlan());
  EXPECT_FALSE(viewAlong({0, 0, -1}).isPlan());  // seen from below

  // A direction of zero length and a missing database are refused with different errors, and the
  // view set before must still be there afterwards.
  EXPECT_EQ(acdbSetActiveView(&db, viewAlong({0, 0, 0})), Acad::eInvalidInput);
  EXPECT_EQ(acdbSetActiveView(nullptr, {}), Acad::eNullObjectPointer);
  expectView(acdbActiveView(&db), {1, -1, 1}, {5, 6, 7});
}

TEST(ActiveView, TheViewTravelsThroughTheDrawingFileAndDxf) {
  AcDbDatabase db;
  ASSERT_EQ(acdbSetActiveView(&db, viewAlong({1, -2, 0.5}, {10, 20, 3})), Acad::eOk);

  // The database for the drawing file starts without the default contents, since the file brings
  // its own. The DXF below is read into a default drawing, whose own view must give way to the one
  // read.
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  expectView(acdbActiveView(&loaded), {1, -2, 0.5}, {10, 20, 3});

  std::string bytes;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, bytes, written), Acad::eOk);
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, bytes, read), Acad::eOk);
  expectView(acdbActiveView(&back), {1, -2, 0.5}, {10, 20, 3});
}

}  // namespace
