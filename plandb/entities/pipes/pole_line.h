// The body the power line and the telecom line share: a run of poles with the line's values,
// the pole operations, the plan, profile and 3D drawing, grips, edits and explode. What differs
// (filing, listing, the label text, limits, the height of new poles, explode values) stays with
// each class.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "plandb/entities/site/site_entity.h"
#include "plandb/helpers/export.h"

class AcDbPolyline;

namespace plandb {

// One pole: its foot (z the ground), the height of its top (the depth of a cable), and where the
// label of the span it starts stands. `flag` and `spare` hold 0 for every pole a line makes.
struct LinePole {
  Adesk::UInt16 number = 0;
  AcGePoint3d position;
  Adesk::UInt8 flag = 0;
  double spare = 0;
  double height = 0;
  double labelDist = 0;
  double labelOffset = 0;
};

class PLANDB_API PoleLine : public SiteEntity {
 public:
  // --- values ---
  Acad::ErrorStatus name(CString& value) const;
  Acad::ErrorStatus setName(CString value);
  Acad::ErrorStatus code(CString& value) const;
  Acad::ErrorStatus setCode(CString value);
  Acad::ErrorStatus type(CString& value) const;
  Acad::ErrorStatus setType(CString value);
  Acad::ErrorStatus dimtxt(CString& value) const;
  Acad::ErrorStatus setDimtxt(CString value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  Acad::ErrorStatus volrat(Adesk::UInt16& value) const;
  Acad::ErrorStatus setVolrat(Adesk::UInt16 value);
  Acad::ErrorStatus texthgt(double& value) const;
  virtual Acad::ErrorStatus setTexthgt(double value);
  Acad::ErrorStatus lnscale(double& value) const;
  virtual Acad::ErrorStatus setLnscale(double value);
  Acad::ErrorStatus waywidth(double& value) const;
  virtual Acad::ErrorStatus setWaywidth(double value);
  Acad::ErrorStatus linewith(double& value) const;
  Acad::ErrorStatus setLinewith(double value);
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);
  Acad::ErrorStatus underflg(int& value) const;
  Acad::ErrorStatus setUnderflg(int value);
  Acad::ErrorStatus isoldflg(int& value) const;
  Acad::ErrorStatus setIsoldflg(int value);
  Acad::ErrorStatus viewcodeflg(int& value) const;
  Acad::ErrorStatus setViewcodeflg(int value);
  Acad::ErrorStatus viewtextflg(int& value) const;
  Acad::ErrorStatus setViewtextflg(int value);
  Acad::ErrorStatus viewWayflg(int& value) const;
  Acad::ErrorStatus setViewWayflg(int value);
  Acad::ErrorStatus viewsectflg(int& value) const;
  Acad::ErrorStatus setViewsectflg(int value);
  Acad::ErrorStatus txtlntypeflg(int& value) const;
  Acad::ErrorStatus setTxtlntypeflg(int value);
  AcDbObjectId lntype() const;
  Acad::ErrorStatus setLntype(AcDbObjectId id);
  AcDbObjectId materialId() const;
  Acad::ErrorStatus setMaterialId(AcDbObjectId id);
  AcDbObjectId txtstyId() const;
  Acad::ErrorStatus setTxtstyId(AcDbObjectId id);
  Acad::ErrorStatus sectpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setSectpt(AcGePoint3d value);

  // --- poles ---
  Acad::ErrorStatus getPolePoints(AcGePoint3dArray& points) const;
  // The same count moves the poles; another count rebuilds them, numbered from 1.
  Acad::ErrorStatus setPolePoints(const AcGePoint3dArray& points);
  Acad::ErrorStatus setPointHeght(double height);
  Acad::ErrorStatus addHeights(double delta);
  Acad::ErrorStatus setPointElev(const AcGePoint3dArray& points);
  // The lower-left corner of the poles (z 0) as the profile's place.
  Acad::ErrorStatus calSectpt();
  // Seven numbers a pole: x, y, z, number, height, label distance, label offset.
  Acad::ErrorStatus getWells(AcGeDoubleArray& values) const;
  Acad::ErrorStatus apendWells(const AcGeDoubleArray& values);
  Acad::ErrorStatus M_GetLength(double& length) const;
  int poleCount() const;

  // --- edits the pipeline commands call ---
  int M_Break(int index, int mode);
  void M_Reverse();
  int insertPt(const AcGePoint3d& point);
  int delPoint(int index);
  int setPipeLen(int index, double length);
  int setPipePodu(int index, int unused, double slope);
  Acad::ErrorStatus setScale(int mode, double x);
  // Along and across the plan direction from `from` to `to` (across turned to the readable side),
  // and v's z.
  AcGeVector3d M_GetDistByVector(const AcGePoint3d& from, const AcGePoint3d& to,
                                 const AcGeVector3d& v) const;

  // --- drawing; without a context the builders add plain entities to `entities` ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  int M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_MakePlinebyTwoPt(AcGiWorldDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to,
                          const AcCmColor& colour, std::intptr_t marker,
                          AcDbVoidPtrArray& entities) const;
  int M_MakeDimText(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void makeText(AcGiWorldDraw* draw, const AcGePoint3d& position, const CString& text,
                double height, double angle, const AcCmColor& colour,
                AcDbVoidPtrArray& entities) const;
  int M_MakeWayLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_MakeOffsetLine(const AcDbPolyline& path, double distance, AcGiWorldDraw* draw,
                        AcDbVoidPtrArray& entities) const;
  void M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // Per pole (distance along the line, elevation): the tops and the ground.
  void M_GetSectionPts(AcGePoint2dArray& tops, AcGePoint2dArray& ground) const;
  void makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                Adesk::UInt16 colour) const;
  // The profile's snap points: pole feet on its bottom line and the whole elevations of its scale.
  void M_getInterPoints(AcGePoint3dArray& points) const;
  void M_View3dLine(AcGiViewportDraw* draw) const;
  void M_ViewToPoint(AcGiViewportDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) const;

  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 protected:
  PoleLine();

  // The label of every span when `dimtxt` is empty.
  virtual CString defaultLabel() const = 0;
  // The note above the profile.
  virtual const wchar_t* profileNote() const = 0;
  // The height of the poles `setPolePoints` builds.
  virtual double newPoleHeight() const = 0;
  // The values a span polyline carries when exploded, application and value.
  virtual std::vector<std::pair<CString, CString>> spanXdata() const = 0;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

  // A string setter's write.
  Acad::ErrorStatus store(CString& member, CString value);
  template <class T>
  Acad::ErrorStatus store(T& member, T value) {
    assertWriteEnabled();
    member = value;
    return Acad::eOk;
  }
  // Filing: int flags as Booleans, ids as hard pointers (null for an erased object).
  static void writeFlag(AcDbDwgFiler* filer, int flag);
  static void readFlag(AcDbDwgFiler* filer, int& flag);
  static void readId(AcDbDwgFiler* filer, AcDbObjectId& id);
  // The pole count, then each pole by readOne while the filer holds out; the poles are appended as
  // they are read, so a count beyond the record allocates nothing.
  template <class ReadOne>
  static std::vector<LinePole> readPoles(AcDbDwgFiler* filer, ReadOne readOne);
  // Replaces the poles with those read, only when the whole record was read.
  void takePoles(AcDbDwgFiler* filer, std::vector<LinePole> poles);

  // Where a span's label stands: the anchor along the span (in space) and the readable angle.
  struct LabelPlace {
    AcGePoint3d anchor;
    double angle = 0;
  };
  LabelPlace labelPlace(int pole) const;
  // The label's insertion point: the anchor moved square to the readable angle, its z kept.
  AcGePoint3d labelPoint(int pole) const;
  bool inProfile() const { return m_viewsectflg != 0; }

  std::vector<LinePole> m_poles;
  AcDbObjectId m_materialId;
  AcDbObjectId m_lntype;
  AcDbObjectId m_txtstyId;
  int m_underflg = 0;
  int m_isoldflg = 0;
  int m_viewcodeflg = 0;
  int m_viewtextflg = 0;
  int m_viewWayflg = 0;
  int m_viewsectflg = 0;
  int m_txtlntypeflg = 0;
  Adesk::UInt16 m_loopnum = 0;  // circuits; duct holes on a telecom line
  Adesk::UInt16 m_volrat = 0;
  CString m_dimtxt;
  CString m_name;
  CString m_code;
  CString m_type;
  CString m_remark;
  double m_texthgt = 0;
  double m_linewith = 0;
  double m_lnscale = 0;
  double m_cost = 0;
  double m_waywidth = 0;
  AcGePoint3d m_sectpt;
};

template <class ReadOne>
std::vector<LinePole> PoleLine::readPoles(AcDbDwgFiler* filer, ReadOne readOne) {
  std::vector<LinePole> poles;
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Acad::eOk) return poles;
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    LinePole pole;
    readOne(pole);
    if (filer->filerStatus() == Acad::eOk) poles.push_back(pole);
  }
  return poles;
}

}  // namespace plandb
