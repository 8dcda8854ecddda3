// Appending entities to the current space, and deleting and looking up entities.
//
// The current space is model space when TILEMODE is on or CVPORT is not 1, else paper space.
// An appended entity stays open for writing: the caller closes it.
#pragma once

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/ge/gearrays.h"
#include "host/gi/color.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/export.h"

// 1 when the entity was appended to the current space (its id to the output); on 0 the caller
// still owns it.
PLANDB_API int M_Append(AcDbEntity* entity, AcDbObjectId& id);
PLANDB_API int M_Append(AcDbEntity* entity);
// The same with the entity name as output. An appended entity always answers 1, since the
// database owns it then; its name is null when the host gives none.
PLANDB_API int M_Append(AcDbEntity* entity, ads_name name);
// Into paper space, whatever TILEMODE and CVPORT say.
PLANDB_API int M_AppendToPaper(AcDbEntity* entity, AcDbObjectId& id);

// Appends many entities to the current space, opening the space once: it stays open for writing
// until close() or the end of the object, so close it before anything else (a host command)
// appends to it. The next append opens it again.
class PLANDB_API SpaceAppender {
 public:
  SpaceAppender() = default;
  SpaceAppender(const SpaceAppender&) = delete;
  SpaceAppender& operator=(const SpaceAppender&) = delete;

  // As M_Append: 1 when appended (the entity stays open), 0 when the caller still owns it.
  int append(AcDbEntity* entity, AcDbObjectId& id);
  void close() { space_.close(); }

 private:
  Opened<AcDbBlockTableRecord> space_{nullptr};
};

// Erases the entity when the class name is empty or is its class's name (case ignored).
PLANDB_API int M_DelEnt(AcDbObjectId id, CString className);
PLANDB_API int M_DelEnt(const ads_name name, CString className);

// Builders: each makes the entity with the database defaults and the layer, appends it to the
// current space and closes it (1); on failure it deletes it (0). ads_point input is in the UCS,
// AcGePoint input in the world. Line and circle keep the default layer for an empty name.
// Text centred on the point (middle), width factor 0.8.
PLANDB_API int M_MakText(const ads_point position, CString text, AcDbObjectId style, CString layer,
                         double height, ads_name name);
PLANDB_API int M_MakLine(const ads_point start, const ads_point end, CString layer, ads_name name);
// The same line, world points, appended through an open space, for callers that make many.
PLANDB_API int M_MakeLine(SpaceAppender& space, const CString& layer, const AcGePoint3d& start,
                          const AcGePoint3d& end);
PLANDB_API int M_MakeLine(CString layer, const AcGePoint3d& start, const AcGePoint3d& end);
PLANDB_API int M_MakeLine(CString layer, const AcGePoint2d& start, const AcGePoint2d& end);
PLANDB_API int M_MakCir(const AcGePoint3d& centre, double radius, CString layer, ads_name name);
// Two-vertex polyline from start to end whose arc spans the included angle (counter-clockwise
// when positive), of constant width, linetype generation on; closed for the flag 1 only.
PLANDB_API int M_MakeArcPline(CString layer, const AcCmColor& colour, const AcGePoint3d& start,
                              const AcGePoint3d& end, double includedAngle, double width,
                              int closed, ads_name name);
// Open lightweight polyline through the points (z dropped), colour by layer; 0 for fewer than 2.
PLANDB_API int M_Make2dPline(CString layer, const AcGePoint3dArray& points);
// The triangle a, b, c, a as an open polyline.
PLANDB_API int M_Make2dPline(CString layer, const AcGePoint3d& a, const AcGePoint3d& b,
                             const AcGePoint3d& c);
// Open simple 3D polyline through the points; 0 for fewer than 2.
PLANDB_API int M_Make3dPline(CString layer, const AcGePoint3dArray& points);
// The triangle a, b, c, a as an open 3D polyline.
PLANDB_API int M_Make3dPline(CString layer, const AcGePoint3d& a, const AcGePoint3d& b,
                             const AcGePoint3d& c);

// The name of the block the reference shows; "" for null or a record that does not open.
PLANDB_API CString M_GetBlockName(const AcDbBlockReference* reference);
// Appends the ids of the set's members in order; 1 when at least one was appended.
PLANDB_API int M_GetObjectIdsBySname(const ads_name selection, AcDbObjectIdArray& ids);
