// The enabler as the host loads it: plandb.so itself, not its objects.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "host/rx/rxapp.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"
#include "host/win/registry.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/chain_dimension.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/entities/drafting/double_line.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/entities/drafting/shadow.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/entities/drafting/stepped_path.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/entities/drafting/wide_spline.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/pergola.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/textured_face.h"
#include "plandb/entities/landscape/tilted_form.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/entities/notify/notify.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/entities/site/courts/courts.h"
#include "plandb/entities/site/park/park.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/steps/steps.h"
#include "plandb/entities/site/wall/wall.h"
#include "plandb/entities/site/window/window.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace {

// Finds by pointer the classes registered now that are not in `before`, in registration order.
// Classes that have gone are not reported, so an empty answer means that nothing was added, not
// that nothing changed.
std::vector<AcRxClass*> addedSince(const std::vector<AcRxClass*>& before) {
  std::vector<AcRxClass*> added;
  for (AcRxClass* cls : acrxClassesInRegistrationOrder())
    if (std::find(before.begin(), before.end(), cls) == before.end()) added.push_back(cls);
  return added;
}

// One load is taken from start to end: a snapshot of the classes, the load, its checks, the
// unload, and checks that what came is gone. The snapshot has to come before the load, and the
// class pointers are to be used while the module is loaded.
TEST(EntryPoint, LoadRegistersTheServiceTheSolidModuleAndTheClassesAndUnloadRemovesThem) {
  const std::vector<AcRxClass*> before = acrxClassesInRegistrationOrder();
  ASSERT_TRUE(acrxLoadModule(L"plandb", false)) << acrxLastLoadError();
  EXPECT_TRUE(acrxServiceIsRegistered(L"PLANDB_DBXSERVICE"));
  EXPECT_EQ(M_IsModuleLoaded(L"acismui.arx"), 1);
  EXPECT_EQ(M_IsModuleLoaded(L"ACISMUI.ARX"), 1);  // letter case does not count
  EXPECT_EQ(M_IsModuleLoaded(L"acismui"), 0);      // the whole name must match
  // A name that was not loaded has to answer 0, or the 1 above would prove nothing.
  EXPECT_EQ(M_IsModuleLoaded(L"acwipeout.arx"), 0);
  EXPECT_EQ(M_IsModuleLoaded(nullptr), 0);
  // A locked application could not be unloaded, which the end of the test depends on.
  EXPECT_FALSE(acrxApplicationIsLocked(L"plandb.so"));
  EXPECT_TRUE(acrxIsAppMDIAware(L"plandb.so"));

  // The classes built into the enabler, with the data of their rows (the rows themselves are
  // checked against the host's class listing in the helpers' tests).
  struct Expected {
    // `desc()` is called while the array is filled, so the array has to stand after the load: once
    // the module is unloaded `desc()` gives null, as the end of the test checks.
    AcRxClass* cls;
    const wchar_t* dxfName;
    int proxyFlags;
    // Rows that leave the fourth value out expect this name: PXA_TEXT is checked against PLANDB,
    // while PXAXGROAD names PXAXGOBJ itself.
    const wchar_t* appName = L"PLANDB";
  };
  // A class added to the enabler needs a row here, or the count below fails. The order of rows is
  // free, since each is looked up by name. The names have to be spelled exactly as registered:
  // PXA_LAND has an underscore and PXAMLAND has none.
  const Expected built[] = {{AcdbPxaText::desc(), L"PXA_TEXT", 3071},
                            {AcdbPxaTukuan::desc(), L"PXA_TUKUAN", 3071},
                            {AcdbPxaSheet::desc(), L"PXA_SHEET", 3071},
                            {AcdbPxaBlkOrdFlt::desc(), L"PXA_ORDERFT", 0},
                            {AcdbPxaBlkOrdInd::desc(), L"PXA_ORDERIN", 0},
                            {AcdbPxaLand::desc(), L"PXA_LAND", 3071},
                            {AcdbPxaMLand::desc(), L"PXAMLAND", 3071},
                            {AcDbPxaNotify::desc(), L"PXA_NOTIFY", 3071},
                            {AcdbPxaZb::desc(), L"PXA_ZB", 3071},
                            {AcdbPxaDim::desc(), L"PXA_DIM", 3071},
                            {AcdbPxaLeader::desc(), L"PXALEADER", 3071},
                            {AcDbPxaShadow::desc(), L"PXA_SHADOW", 3071},
                            {AcdbPxaDubLine::desc(), L"PXA_DUBLINE", 3071},
                            {AcdbPxaStepRd::desc(), L"PXA_STEPROAD", 3071},
                            {AcdbPxaLine::desc(), L"PXA_LINE", 3071},
                            {AcdbPxaSpline::desc(), L"PXA_SPLINE", 3071},
                            {AcdbPxaGreenReg::desc(), L"PXA_GREENREG", 3071},
                            {AcdbPxaMark::desc(), L"PXAMARK", 0},
                            {AcDbPxaBuild::desc(), L"PXA_BUILDING", 3071},
                            {AcdbPxaxgBuild::desc(), L"PXAXGBUILD", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgRoad::desc(), L"PXAXGROAD", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgPower::desc(), L"PXAXGPOWER", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgTelec::desc(), L"PXAXGTELEC", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgGreen::desc(), L"PXAXGGREEN", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgGround::desc(), L"PXAXGGROUND", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgWater::desc(), L"PXAXGWATER", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgShrub::desc(), L"PXAXGSHRUB", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgMesh::desc(), L"PXAXGMESH", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgTree::desc(), L"PXAXGTREE", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgFrame::desc(), L"PXAXGFRAME", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgSupwt::desc(), L"PXAXGSUPWT", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgRain::desc(), L"PXAXGRAIN", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgSewage::desc(), L"PXAXGSEWAGE", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgDrain::desc(), L"PXAXGDRAIN", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgFace::desc(), L"PXAXGFACE", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgDixin::desc(), L"PXAXGDIXIN", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgForm::desc(), L"PXAXGFORM", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgFtBall::desc(), L"PXAXGFTBALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgBkBall::desc(), L"PXAXGBKBALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgVlBall::desc(), L"PXAXGVLBALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgTnBall::desc(), L"PXAXGTNBALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgBdBall::desc(), L"PXAXGBDBALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgPark::desc(), L"PXAXGPARK", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgStep::desc(), L"PXAXGSTEP", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgWay::desc(), L"PXAXGWAY", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgWall::desc(), L"PXAXGWALL", 3071, L"PXAXGOBJ"},
                            {AcdbPxaxgWindow::desc(), L"PXAXGWINDOW", 3071, L"PXAXGOBJ"},
                            {AcdbPxaTF::desc(), L"PXA_TF", 3071},
                            {AcdbPxaInfo::desc(), L"PXAINFO", 0},
                            {AcdbPxaVport::desc(), L"PXAVPORT", 3071}};
  for (const Expected& e : built) {
    // Stops at a null class, because the lines below call through the pointer; the DXF name tells
    // which row it was.
    ASSERT_NE(e.cls, nullptr) << e.dxfName;
    // The lookup has to give back the very same class object, so two rows with their names
    // exchanged fail even though both names exist.
    EXPECT_EQ(acrxFindClassByDxfName(e.dxfName), e.cls);
    EXPECT_STREQ(e.cls->appName(), e.appName);
    EXPECT_EQ(e.cls->proxyFlags(), e.proxyFlags);
  }
  const std::vector<AcRxClass*> added = addedSince(before);
  // The loop shows that each listed class is registered, and the equal count that nothing unlisted
  // came with them.
  EXPECT_EQ(added.size(), std::size(built));

  // From here on the pointers in `built` and `added` belong to classes that are gone, so the
  // checks below ask the host and `desc()` afresh.
  ASSERT_TRUE(acrxUnloadModule(L"plandb.so"));
  EXPECT_FALSE(acrxServiceIsRegistered(L"PLANDB_DBXSERVICE"));
  EXPECT_EQ(M_IsModuleLoaded(L"acismui.arx"), 0);
  EXPECT_TRUE(addedSince(before).empty());
  // Two classes stand for the rest: `desc()` has to be null again, not point at a removed class.
  EXPECT_EQ(AcdbPxaLand::desc(), nullptr);
  EXPECT_EQ(AcdbPxaSheet::desc(), nullptr);
}

// What the enabler remembers goes with it: loaded again, it reads afresh.
TEST(EntryPoint, UnloadForgetsTheRememberedState) {
  // A registry file that does not exist keeps values saved on the machine out of the test. The
  // reload makes the new path count even when the registry was read earlier.
  setenv("PXA_REGISTRY", (testing::TempDir() + "entry_point_missing.reg").c_str(), 1);
  reloadRegistry();
  ASSERT_TRUE(acrxLoadModule(L"plandb", false)) << acrxLastLoadError();
  // Any value other than the default 1.2 would do; the difference tells a remembered value from a
  // fresh one.
  double factor = 3.5;
  M_GetSundist(1, factor);
  M_GetSundist(0, factor);
  EXPECT_EQ(factor, 3.5);
  ASSERT_TRUE(acrxUnloadModule(L"plandb.so"));

  ASSERT_TRUE(acrxLoadModule(L"plandb", false)) << acrxLastLoadError();
  // `factor` still holds 3.5, so the 1.2 has to come from this call. A value that had outlived the
  // unload in the same process would show as 3.5 again.
  M_GetSundist(0, factor);
  EXPECT_EQ(factor, 1.2);  // the default, as at a new start
  ASSERT_TRUE(acrxUnloadModule(L"plandb.so"));
  // The variable goes first and the reload second, so that later tests in the process read the
  // usual registry and not the missing file.
  unsetenv("PXA_REGISTRY");
  reloadRegistry();
}

}  // namespace
