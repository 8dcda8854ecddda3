// A class that gives its grips only in their data form is edited by its grips in the window.
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/gi/draw.h"
#include "host/gui/canvas.h"
#include "host/gui/tests/window_fixture.h"

namespace {

// A flag: a staff from its foot up 10 units. Its one grip, at the foot, carries the flag's own
// tag, and only a move that hands that tag back moves it.
class GripFlag : public AcDbEntity {
 public:
  explicit GripFlag(const AcGePoint3d& foot) : foot_(foot) {}
  const AcGePoint3d& foot() const { return foot_; }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    const AcGePoint3d staff[] = {foot_, foot_ + AcGeVector3d(0, 10, 0)};
    mode->geometry().polyline(2, staff);
    return true;
  }
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents = AcDbExtents(foot_, foot_ + AcGeVector3d(0, 10, 0));
    return Acad::eOk;
  }
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                     int) const override {
    grips.append(new AcDbGripData(foot_, const_cast<int*>(&tag_)));
    return Acad::eOk;
  }
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                        const AcGeVector3d& offset, int) override {
    assertWriteEnabled();
    for (void* data : gripAppData)
      if (data == &tag_) foot_ += offset;
    return Acad::eOk;
  }

 private:
  AcGePoint3d foot_;
  int tag_ = 7;
};

}  // namespace

TEST_F(WindowTest, AClassWithGripDataOnlyIsMovedByItsGrip) {
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
    auto* flag = new GripFlag({40, 20, 0});
    ASSERT_EQ(space->appendAcDbEntity(id, flag), Acad::eOk);
    flag->close();
  }
  play({click(40, 25)});
  ASSERT_EQ(canvas().grips().size(), 1u);
  expectPoint(canvas().grips()[0].point, 40, 20);
  play({drag(40, 20, 55, 30)});
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  expectPoint(static_cast<GripFlag*>(entity)->foot(), 55, 30);
  entity->close();
}
