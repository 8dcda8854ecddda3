// Enters the database's runtime classes into the class dictionary when the host library loads.
#include "host/db/attribute.h"
#include "host/db/background.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/custom_osnap.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dimension.h"
#include "host/db/ellipse.h"
#include "host/db/entity.h"
#include "host/db/face.h"
#include "host/db/hatch.h"
#include "host/db/index_filter.h"
#include "host/db/layout.h"
#include "host/db/leader.h"
#include "host/db/line.h"
#include "host/db/material.h"
#include "host/db/minsert_block.h"
#include "host/db/mleader.h"
#include "host/db/mleaderstyle.h"
#include "host/db/mpolygon.h"
#include "host/db/mtext.h"
#include "host/db/point.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/proxy.h"
#include "host/db/rasterimage.h"
#include "host/db/rastervariables.h"
#include "host/db/region.h"
#include "host/db/solid3d.h"
#include "host/db/solid.h"
#include "host/db/sortentstable.h"
#include "host/db/spatialfilter.h"
#include "host/db/spline.h"
#include "host/db/sun.h"
#include "host/db/symbolrecords.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/db/trace.h"
#include "host/db/unmodeled_entity.h"
#include "host/db/view_look.h"
#include "host/db/viewport.h"
#include "host/db/visualstyle.h"
#include "host/db/wipeout.h"
#include "host/db/group.h"
#include "host/db/xline.h"
#include "host/db/xrecord.h"
#include "host/rx/rxdict.h"

namespace {
// Runs the rxInit of the database's classes in one go. It is not called directly here: its address
// goes to acrxAddHostClassInit while gRegistered is being initialised at load. The comma operator
// works from left to right, so the function is handed over before acrxSystemRegistry() is called,
// and the closing true merely gives the constant a value. Keep that order, because a registry
// asked for first would be reached before this function was known to it. The function takes no
// arguments and returns nothing, so it has no way to report a failure to its caller.
void registerDatabaseClasses() {
  // The order matters: a class is entered under its parent, so the parent has to stand earlier.
  // AcDbCurve comes before AcDbCircle and AcDbArc, which name it as their runtime parent, and
  // AcDbObject comes first. To add a class, include its header above and put its rxInit below that
  // of its parent; the compiler checks that the function exists but not that the order is right,
  // nor that a class was left out. AcDbCircularCurve has no entry because it declares no runtime
  // class.
  static constexpr void (*kInits[])() = {
      &AcDbObject::rxInit,
      &AcDbEntity::rxInit,
      &AcDbDatabase::rxInit,
      &AcDbDictionary::rxInit,
      &AcDbXrecord::rxInit,
      &AcDbSymbolTable::rxInit,
      &AcDbSymbolTableRecord::rxInit,
      &AcDbBlockTable::rxInit,
      &AcDbBlockTableRecord::rxInit,
      &AcDbLayerTable::rxInit,
      &AcDbLayerTableRecord::rxInit,
      &AcDbLinetypeTable::rxInit,
      &AcDbLinetypeTableRecord::rxInit,
      &AcDbTextStyleTable::rxInit,
      &AcDbTextStyleTableRecord::rxInit,
      &AcDbRegAppTable::rxInit,
      &AcDbRegAppTableRecord::rxInit,
      &AcDbAbstractViewTableRecord::rxInit,
      &AcDbViewTable::rxInit,
      &AcDbViewTableRecord::rxInit,
      &AcDbViewportTable::rxInit,
      &AcDbViewportTableRecord::rxInit,
      &AcDbUCSTable::rxInit,
      &AcDbUCSTableRecord::rxInit,
      &AcDbDimStyleTable::rxInit,
      &AcDbDimStyleTableRecord::rxInit,
      &AcDbProxyObject::rxInit,
      &AcDbProxyEnt::rxInit,
      &AcDbCurve::rxInit,
      &AcDbLine::rxInit,
      &AcDbCircle::rxInit,
      &AcDbArc::rxInit,
      &AcDbPolyline::rxInit,
      &AcDbPoint::rxInit,
      &AcDbText::rxInit,
      &AcDbBlockReference::rxInit,
      &AcDbFilter::rxInit,
      &AcDbIndex::rxInit,
      &AcDbAttributeDefinition::rxInit,
      &AcDbAttribute::rxInit,
      &AcDbMText::rxInit,
      &AcDbSolid::rxInit,
      &AcDbVertex::rxInit,
      &AcDbSequenceEnd::rxInit,
      &AcDb2dVertex::rxInit,
      &AcDb2dPolyline::rxInit,
      &AcDb3dPolylineVertex::rxInit,
      &AcDb3dPolyline::rxInit,
      &AcDbFace::rxInit,
      &AcDbPolyFaceMeshVertex::rxInit,
      &AcDbFaceRecord::rxInit,
      &AcDbPolyFaceMesh::rxInit,
      &AcDbPolygonMeshVertex::rxInit,
      &AcDbPolygonMesh::rxInit,
      &AcDbRegion::rxInit,
      &AcDb3dSolid::rxInit,
      &AcDbHatch::rxInit,
      &AcDbEllipse::rxInit,
      &AcDbSpline::rxInit,
      &AcDbMaterial::rxInit,
      &AcDbVisualStyle::rxInit,
      &AcDbSun::rxInit,
      &AcDbSkyBackground::rxInit,
      &AcDbViewLook::rxInit,
      &AcDbDataLink::rxInit,
      &AcDbRasterImageDef::rxInit,
      &AcDbRasterImageDefReactor::rxInit,
      &AcDbRasterImage::rxInit,
      &AcDbSortentsTable::rxInit,
      &AcDbGroup::rxInit,
      &AcDbDimension::rxInit,
      &AcDbRotatedDimension::rxInit,
      &AcDbAlignedDimension::rxInit,
      &AcDbRadialDimension::rxInit,
      &AcDbDiametricDimension::rxInit,
      &AcDbAngularDimensionBase::rxInit,
      &AcDb2LineAngularDimension::rxInit,
      &AcDb3PointAngularDimension::rxInit,
      &AcDbOrdinateDimension::rxInit,
      &AcDbLeader::rxInit,
      &AcDbPlotSettings::rxInit,
      &AcDbLayout::rxInit,
      &AcDbViewport::rxInit,
      &AcDbSpatialFilter::rxInit,
      &AcDbTable::rxInit,
      &AcDbMInsertBlock::rxInit,
      &AcDbXline::rxInit,
      &AcDbRay::rxInit,
      &AcDbTrace::rxInit,
      &AcDbUnmodeledEntity::rxInit,
      &AcDbUnmodeledObject::rxInit,
      &AcDbWipeout::rxInit,
      &AcDbCustomOsnapInfo::rxInit,
      &AcDbMPolygon::rxInit,
      &AcDbMLeader::rxInit,
      &AcDbMLeaderStyle::rxInit,
      &AcDbRasterVariables::rxInit,
  };
  // Goes through the table from top to bottom, which is what makes its order count. The entries
  // return nothing, so the loop has no status to test and goes on to the next class. The array
  // takes its length from the list, so a new entry needs no count changed here.
  for (auto init : kInits) init();
}

// Built at load, so that desc() and cast() work before anything else touches the registry.
const bool gRegistered =
    (acrxAddHostClassInit(&registerDatabaseClasses), acrxSystemRegistry(), true);
}  // namespace
