/*
 * Describes fifty custom drawing classes to the host in one constant table, and walks such rows to
 * register the classes or delete their descriptors. A row joins the names under which drawings
 * know a class to the address of its gpDesc slot and its pseudo-constructor. classTable() hands
 * out a view of the rows, which a caller passes to registerClasses() and later to deleteClasses().
 * The state the two share is the gpDesc slots, not the table, which stays constant. Registration
 * has to come before drawings with these objects are opened, because the host loads objects of an
 * unregistered class as proxies.
 */
#include "plandb/helpers/class_table.h"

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

namespace plandb {
namespace {

// A class built into the enabler: its descriptor slot and pseudo-constructor.
#define PXA_CLASS(T) &T::gpDesc, pxaRxPseudoConstructor<T>()

// The watermark and its owner object keep their record out of DXF: a drawing handed out through
// DXF holds none of its protected data.
const ClassRow kClasses[] = {
    {L"AcdbPxaxgTree", L"AcDbRasterImage", L"PXAXGTREE", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgTree), L"PxaxgTreeData"},
    {L"AcdbPxaxgGreen", L"AcDbRasterImage", L"PXAXGGREEN", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgGreen), L"PxaxgGreenData"},
    {L"AcdbPxaxgWater", L"AcDbRasterImage", L"PXAXGWATER", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgWater), L"PxaxgWaterData"},
    {L"AcdbPxaxgBuild", L"AcDbEntity", L"PXAXGBUILD", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgBuild), L"PxaxgBuildData"},
    {L"AcdbPxaxgMesh", L"AcDbEntity", L"PXAXGMESH", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgMesh), L"PxaxgMeshData"},
    {L"AcdbPxaxgWindow", L"AcDbEntity", L"PXAXGWINDOW", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgWindow), L"PxaxgWindowData"},
    {L"AcdbPxaxgGround", L"AcDbRasterImage", L"PXAXGGROUND", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgGround), L"PxaxgGroundData"},
    {L"AcdbPxaxgFace", L"AcDbEntity", L"PXAXGFACE", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgFace), L"PxaxgFaceData"},
    {L"AcdbPxaxgRoad", L"AcDbEntity", L"PXAXGROAD", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgRoad), L"PxaxgRoadData"},
    {L"AcdbPxaxgStep", L"AcDbEntity", L"PXAXGSTEP", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgStep), L"PxaxgStepData"},
    {L"AcdbPxaxgWall", L"AcDbEntity", L"PXAXGWALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgWall), L"PxaxgWallData"},
    {L"AcdbPxaxgDixin", L"AcDbEntity", L"PXAXGDIXIN", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgDixin), L"PxaxgDixinData"},
    {L"AcdbPxaxgFtBall", L"AcDbEntity", L"PXAXGFTBALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgFtBall), L"PxaxgFtBallData"},
    {L"AcdbPxaxgBkBall", L"AcDbEntity", L"PXAXGBKBALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgBkBall), L"PxaxgBkBallData"},
    {L"AcdbPxaxgVlBall", L"AcDbEntity", L"PXAXGVLBALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgVlBall), L"PxaxgVlBallData"},
    {L"AcdbPxaxgTnBall", L"AcDbEntity", L"PXAXGTNBALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgTnBall), L"PxaxgTnBallData"},
    {L"AcdbPxaxgBdBall", L"AcDbEntity", L"PXAXGBDBALL", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgBdBall), L"PxaxgBdBallData"},
    {L"AcdbPxaxgWay", L"AcDbEntity", L"PXAXGWAY", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgWay), L"PxaxgWayData"},
    {L"AcdbPxaxgForm", L"AcDbEntity", L"PXAXGFORM", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgForm), L"PxaxgFormData"},
    {L"AcdbPxaxgFrame", L"AcDbEntity", L"PXAXGFRAME", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgFrame), L"PxaxgFrameData"},
    {L"AcdbPxaxgPark", L"AcDbEntity", L"PXAXGPARK", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgPark), L"PxaxgParkData"},
    {L"AcdbPxaxgShrub", L"AcDbRasterImage", L"PXAXGSHRUB", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgShrub), L"PxaxgShrubData"},
    {L"AcdbPxaxgPower", L"AcDbEntity", L"PXAXGPOWER", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgPower), L"PxaxgPowerData"},
    {L"AcdbPxaxgTelec", L"AcDbEntity", L"PXAXGTELEC", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgTelec), L"PxaxgTelecData"},
    {L"AcdbPxaxgSupwt", L"AcDbEntity", L"PXAXGSUPWT", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgSupwt), L"PxaxgSupwtData"},
    {L"AcdbPxaxgRain", L"AcDbEntity", L"PXAXGRAIN", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgRain), L"PxaxgRainData"},
    {L"AcdbPxaxgSewage", L"AcDbEntity", L"PXAXGSEWAGE", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgSewage), L"PxaxgSewageData"},
    {L"AcdbPxaxgDrain", L"AcDbEntity", L"PXAXGDRAIN", L"PXAXGOBJ", kProxyAllowed,
     PXA_CLASS(AcdbPxaxgDrain), L"PxaxgDrainData"},
    {L"AcdbPxaZb", L"AcDbEntity", L"PXA_ZB", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaZb),
     L"PxaZbData"},
    {L"AcdbPxaLine", L"AcDbEntity", L"PXA_LINE", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaLine),
     L"PxaLineData"},
    {L"AcdbPxaDubLine", L"AcDbEntity", L"PXA_DUBLINE", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaDubLine), L"PxaDubLineData"},
    {L"AcdbPxaText", L"AcDbEntity", L"PXA_TEXT", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaText),
     L"PxaTextData"},
    {L"AcdbPxaTukuan", L"AcDbEntity", L"PXA_TUKUAN", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaTukuan), L"PxaTukuanData"},
    {L"AcDbPxaBuild", L"AcDbEntity", L"PXA_BUILDING", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcDbPxaBuild), L"PxaBuildData"},
    {L"AcDbPxaNotify", L"AcDbObject", L"PXA_NOTIFY", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcDbPxaNotify), L"PxaNotifyData"},
    {L"AcDbPxaShadow", L"AcDbEntity", L"PXA_SHADOW", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcDbPxaShadow), L"PxaShadowData"},
    {L"AcdbPxaSpline", L"AcDbEntity", L"PXA_SPLINE", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaSpline), L"PxaSplineData"},
    {L"AcdbPxaStepRd", L"AcDbEntity", L"PXA_STEPROAD", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaStepRd), L"PxaStepRdData"},
    {L"AcdbPxaDim", L"AcDbEntity", L"PXA_DIM", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaDim),
     L"PxaDimData"},
    {L"AcdbPxaSheet", L"AcDbEntity", L"PXA_SHEET", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaSheet), L"PxaSheetData"},
    {L"AcdbPxaTF", L"AcDbEntity", L"PXA_TF", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaTF),
     L"PxaTFData"},
    {L"AcdbPxaBlkOrdFlt", L"AcDbFilter", L"PXA_ORDERFT", L"PLANDB", kProxyNone,
     PXA_CLASS(AcdbPxaBlkOrdFlt), L"PxaBlkOrdFltData"},
    {L"AcdbPxaBlkOrdInd", L"AcDbIndex", L"PXA_ORDERIN", L"PLANDB", kProxyNone,
     PXA_CLASS(AcdbPxaBlkOrdInd), L"PxaBlkOrdIndData"},
    {L"AcdbPxaGreenReg", L"AcDbEntity", L"PXA_GREENREG", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaGreenReg), L"PxaGreenRegData"},
    {L"AcdbPxaLand", L"AcDbEntity", L"PXA_LAND", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaLand),
     L"PxaLandData"},
    {L"AcdbPxaMLand", L"AcDbEntity", L"PXAMLAND", L"PLANDB", kProxyAllowed, PXA_CLASS(AcdbPxaMLand),
     L"PxaMLandData"},
    {L"AcdbPxaLeader", L"AcDbEntity", L"PXALEADER", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaLeader), L"PxaLeaderData"},
    {L"AcdbPxaMark", L"AcDbEntity", L"PXAMARK", L"PLANDB", kProxyNone, PXA_CLASS(AcdbPxaMark)},
    {L"AcdbPxaInfo", L"AcDbObject", L"PXAINFO", L"PLANDB", kProxyNone, PXA_CLASS(AcdbPxaInfo)},
    {L"AcdbPxaVport", L"AcDbBlockReference", L"PXAVPORT", L"PLANDB", kProxyAllowed,
     PXA_CLASS(AcdbPxaVport), L"PxaVportData"},
};

#undef PXA_CLASS

}  // namespace

// The span views the static array without copying it and takes its length from the array, so a row
// added to kClasses needs no count changed here. The rows and the literals they point to last as
// long as the module stays loaded, so a caller may keep the span. The spelling of the names
// matters beyond this code: drawings record a custom class by its names, so respelling one, even
// AcdbPxa as AcDbPxa, would cut existing drawings off from their class.
std::span<const ClassRow> classTable() { return kClasses; }

// Works on whatever rows it is given, so part of the table can be registered as well as the whole.
// Parents are passed by name, and the ones in kClasses, such as AcDbEntity, AcDbRasterImage or
// AcDbFilter, are classes of the host and not other rows; no row there relies on an earlier one
// for its parent. A row with another row as its parent would bring in such a dependency and make
// its place in the table matter.
void registerClasses(std::span<const ClassRow> rows) {
  // The call takes its arguments in another order than the fields of ClassRow: the slot comes
  // first, and the DXF and application names come last, after the pseudo-constructor. Both names
  // are plain wide strings, so swapping them would still compile. The first row, for instance,
  // passes the slot of AcdbPxaxgTree, that name, AcDbRasterImage, 29, 63, the proxy flags, the
  // pseudo-constructor, PXAXGTREE and PXAXGOBJ. The recordMarker is not handed to the host; it
  // stays null for AcdbPxaMark and AcdbPxaInfo, whose rows leave it out.
  for (const ClassRow& row : rows)
    if (row.present())
      pxaRxInitClass(row.desc, row.name, row.parent, kClassDwgVersion, kClassMaintenanceVersion,
                     row.proxyFlags, row.create, row.dxfName, row.appName);
}

// Belongs at unloading, once no object of these classes is in use, since a live object still
// answers isA() with its descriptor. Going forward through the rows, not backward, works because
// no row of kClasses names another row as its parent. With such a pair, a parent placed first
// would be deleted while its child's descriptor still existed, and the loop would have to run in
// reverse.
void deleteClasses(std::span<const ClassRow> rows) {
  // Two different nulls are tested, and their order matters. present() asks whether the row has a
  // slot at all; only then may the slot be read through row.desc. The second test asks whether the
  // slot holds a descriptor, so a class that was never registered is passed over and
  // deleteAcRxClass is not called with null.
  for (const ClassRow& row : rows)
    if (row.present() && *row.desc) deleteAcRxClass(*row.desc);
}

}  // namespace plandb
