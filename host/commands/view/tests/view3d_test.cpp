// VPOINT, PLAN and SHADEMODE: the view from a direction that pictures show, and the regeneration
// types that hidden and flat views draw with.
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/db/active_view.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/view.h"
#include "host/gi/draw.h"
#include "host/plot/drawingpicture.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

namespace {

// A box from the origin to (10, 10, 10) as one shell, with no bottom. Like the system's prisms it
// draws nothing in its world drawing for hide and shaded display, which ask its viewport drawing.
class Box : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(Box);
  static inline std::vector<int> seen;  // the regeneration types, -1 for a viewport drawing

 protected:
  bool subWorldDraw(AcGiWorldDraw* draw) override {
    seen.push_back(draw->regenType());
    if (draw->regenType() == kAcGiHideOrShadeCommand || draw->regenType() == kAcGiShadedDisplay)
      return false;
    drawShell(draw->geometry());
    return true;
  }
  void subViewportDraw(AcGiViewportDraw* draw) override {
    seen.push_back(-1);
    drawShell(draw->geometry());
  }
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents = AcDbExtents(AcGePoint3d::kOrigin, AcGePoint3d(10, 10, 10));
    return Acad::eOk;
  }

 private:
  static void drawShell(const AcGiGeometry& geometry) {
    static const AcGePoint3d corners[] = {{0, 0, 0},  {10, 0, 0},  {10, 10, 0},  {0, 10, 0},
                                          {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
    static const std::int32_t faces[] = {4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3,
                                         7, 6, 4, 3, 0, 4, 7, 4, 4, 5, 6, 7};
    geometry.shell(8, corners, std::size(faces), faces);
  }
};

}  // namespace

PXA_RX_DEFINE_MEMBERS(Box, AcDbEntity, 29, 63, 0, L"TEST_VIEW_BOX", L"TESTAPP")

namespace {

// One box in the working drawing, the view 400 x 300 pixels.
class View3d : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    static const bool registered = [] {
      Box::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
    savedView_ = pxaCurrentView();
    pxaCurrentView() = PxaView(0, 0, 100, 400, 300);
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* box = new Box;
    space->appendAcDbEntity(box);
    box->close();
    Box::seen.clear();
  }
  void TearDown() override {
    run(L"SHADEMODE", {L"2D"});
    pxaCurrentView() = savedView_;
    SelectionDrawing::TearDown();
  }
  // Runs a command with its answers; true when it ran without error.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(command);
  }
  void expectView(double centreX, double centreY, double height) {
    const PxaView& view = pxaCurrentView();
    EXPECT_NEAR(view.centreX(), centreX, 1e-4);
    EXPECT_NEAR(view.centreY(), centreY, 1e-4);
    EXPECT_NEAR(view.height(), height, 1e-4);
  }

  PxaView savedView_;
  CapturedOutput out_;
};

// Seen from (1, -1, 1) the box spans x 0 to 10 sqrt 2 and y -10 / sqrt 6 to 30 / sqrt 6; the view
// shows that with the margin of ZOOM Extents (3 % of the larger side each side).
TEST_F(View3d, VpointLooksAtTheExtentsFromTheDirectionAndPlanGoesBack) {
  const double r2 = std::sqrt(2.0), r6 = std::sqrt(6.0);
  ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
  EXPECT_EQ(pxaFormatSysVar(L"VIEWDIR"), L"1.0000,-1.0000,1.0000");
  EXPECT_NE(out_.text().find(L"Current view direction: VIEWDIR=0.0000,0.0000,1.0000"),
            std::wstring::npos);
  const double height = 40 / r6;
  expectView(5 * r2, 10 / r6, height * 1.06);

  ASSERT_TRUE(run(L"PLAN", {L"W"}));
  EXPECT_EQ(pxaFormatSysVar(L"VIEWDIR"), L"0.0000,0.0000,1.0000");
  expectView(5, 5, 10.6);

  ASSERT_TRUE(run(L"VPOINT", {L"0,0,1"}));
  EXPECT_TRUE(acdbActiveView(db.get()).isPlan());
  expectView(5, 5, 10.6);

  EXPECT_FALSE(run(L"VPOINT", {L"0,0,0"}));
  EXPECT_EQ(pxaFormatSysVar(L"VIEWDIR"), L"0.0000,0.0000,1.0000");
}

// CAMERA's View looks from the camera to its target in perspective; eXit, No and a camera on its
// target leave the view; PLAN ends the perspective.
TEST_F(View3d, CameraViewLooksFromTheLocationToTheTargetInPerspective) {
  ASSERT_TRUE(run(L"CAMERA", {L"5,5,10", L"5,5,0", L"X"}));
  ASSERT_TRUE(run(L"CAMERA", {L"5,5,10", L"5,5,0", L"V", L"N", L""}));
  EXPECT_FALSE(acdbActiveView(db.get()).perspective);
  ASSERT_TRUE(run(L"CAMERA", {L"40,-30,20", L"5,5,5", L"V", L"Y"}));
  const AcDbActiveView view = acdbActiveView(db.get());
  EXPECT_TRUE(view.perspective);
  EXPECT_TRUE(view.direction.isParallelTo(AcGeVector3d(35, -35, 15)));
  EXPECT_GT(view.direction.dotProduct(AcGeVector3d(35, -35, 15)), 0);
  EXPECT_EQ(view.target, AcGePoint3d(5, 5, 5));
  EXPECT_FALSE(run(L"CAMERA", {L"1,1,1", L"1,1,1", L"V", L"Y"}));
  ASSERT_TRUE(run(L"PLAN", {L"W"}));
  EXPECT_TRUE(acdbActiveView(db.get()).isPlan());
  EXPECT_FALSE(acdbActiveView(db.get()).perspective);
}

// The picture PNGOUT and PLOT write projects every point through the view; in plan it is the
// world.
TEST_F(View3d, PicturesProjectThroughTheView) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  struct Case {
    const wchar_t* viewpoint;
    AcGePoint3d top;  // where the corner (10, 0, 10) lands
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"1,-1,1", {10 / r2, 10 / r6, 20 / r3}},
           {L"0,0,1", {10, 0, 10}},
       }) {
    ASSERT_TRUE(run(L"VPOINT", {c.viewpoint}));
    AcGiDisplayList list;
    ASSERT_EQ(AcPlDrawingPicture(db.get()).capture({-100, -100}, {100, 100}, list), Acad::eOk);
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto& shell = acgiShapeAs<AcGiShellPrimitive>(list.primitives[0].shape);
    EXPECT_TRUE(shell.vertices[5].isEqualTo(c.top)) << c.viewpoint;
  }
}

// PNGOUT and PLOT draw 2D wireframe with the standard display, hidden and flat with hide (3) and
// shaded display (4), so that a world drawing answering false is asked for its viewport drawing.
TEST_F(View3d, PicturesDrawWithTheRegenerationTypeOfTheShadeMode) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pxa_view3d_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  struct Case {
    const wchar_t* mode;
    std::vector<int> seen;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"2D", {kAcGiStandardDisplay}},
           {L"Hidden", {kAcGiHideOrShadeCommand, -1}},
           {L"Flat", {kAcGiShadedDisplay, -1}},
           {L"3D", {kAcGiStandardDisplay}},         // the 3D wireframe shows as the 2D one
           {L"Gouraud", {kAcGiShadedDisplay, -1}},  // and Gouraud as flat
       }) {
    ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
    ASSERT_TRUE(run(L"SHADEMODE", {c.mode}));
    const std::filesystem::path box = folder / (std::wstring(L"box-") + c.mode);
    Box::seen.clear();
    ASSERT_TRUE(run(L"PNGOUT", {box.wstring() + L".png", L""})) << c.mode;
    EXPECT_EQ(Box::seen, c.seen) << c.mode;
    Box::seen.clear();
    ASSERT_TRUE(run(L"PLOT", {box.wstring() + L".pdf", L"Display", L"210,297", L"Fit", L""}))
        << c.mode;
    EXPECT_EQ(Box::seen, c.seen) << c.mode;
    EXPECT_TRUE(std::filesystem::exists(box.wstring() + L".png"));
    EXPECT_TRUE(std::filesystem::exists(box.wstring() + L".pdf"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
