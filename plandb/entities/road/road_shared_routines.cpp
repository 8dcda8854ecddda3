// The enabler's shared filing, listing and point routines, as members of the road.
#include "plandb/entities/road/road.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"
#include "plandb/helpers/points.h"

// The leading :: is what makes this a forward: inside the member, the plain name finds the member
// itself, so without it the call would recurse without end. The same holds for M_ReadStr,
// M_PrintList, M_GetExtendPts and M_GetLinePtbyDist below.
void AcdbPxaxgRoad::M_WriteStr(AcDbDwgFiler* filer, CString text) const {
  ::M_WriteStr(filer, text);
}

// The caller's string goes on by reference, so the text read lands in it directly.
void AcdbPxaxgRoad::M_ReadStr(AcDbDwgFiler* filer, CString& text) const {
  ::M_ReadStr(filer, text);
}

void AcdbPxaxgRoad::M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const {
  plandb::filing::writeHardId(filer, id);
}

CString AcdbPxaxgRoad::M_GetMatName(AcDbObjectId id) const {
  return plandb::filing::quotedMaterialName(id);
}

// Goes through the general record-name helper, where materials have a helper of their own.
CString AcdbPxaxgRoad::M_GetStyleName(AcDbObjectId id) const {
  return plandb::filing::quotedRecordName(id);
}

void AcdbPxaxgRoad::M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                                CString rightValue) const {
  ::M_PrintList(leftLabel, leftValue, rightLabel, rightValue);
}

// The int is the helper's own result, handed back unchanged.
int AcdbPxaxgRoad::M_GetExtendPts(const AcGePoint3dArray& pieces, AcGePoint3dArray& points) const {
  return ::M_GetExtendPts(pieces, points);
}

void AcdbPxaxgRoad::M_GetLinePtbyDist(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                                      AcGePoint3d& point) const {
  ::M_GetLinePtbyDist(a, b, distance, point);
}
