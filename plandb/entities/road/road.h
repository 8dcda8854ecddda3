// The site-plan road AcdbPxaxgRoad: one road in one entity. Five plan lines (left red line, left
// kerb line, centre line, right kerb line, right red line) with a bulge per vertex and the
// elevations in the points' z, three 3D shells and two fill regions, eight junction arcs, and the
// road's attributes: name, class, direction, widths, cross-section text, hatch, fill colours,
// materials, layers, labels, the pillars and edge walls of an elevated road, cost and switches.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;

namespace plandb::road {

// Number of junction-arc points: eight arcs of three points each.
constexpr int kArcPoints = 24;

// Every field of a road, in declaration order, with its default. Lengths are in drawing units,
// angles in radians; a colour packs red in bits 0-7, green in 8-15 and blue in 16-23.
struct RoadData {
  // The five plan lines: vertices, then bulges of the segment that starts at each vertex.
  AcGePoint3dArray lhxpts, lbxpts, cenpts, rbxpts, rhxpts;
  AcGeDoubleArray lhxbugs, lbxbugs, cenbugs, rbxbugs, rhxbugs;
  // Shells: vertices and face lists (a vertex count, then that many indices, repeated).
  AcGePoint3dArray zxpoints;  // carriageway surface
  AcGeIntArray zxfaces;
  AcGePoint3dArray bxpoints;  // sidewalk surface
  AcGeIntArray bxfaces;
  AcGePoint3dArray hxpoints;  // side faces
  AcGeIntArray hxfaces;
  // Fill regions of the plan.
  AcGePoint3dArray zxfillpts;
  AcGeIntArray zxfillfaces;
  AcGePoint3dArray bxfillpts;
  AcGeIntArray bxfillfaces;
  // Materials of the carriageway, sidewalk and side faces; the labels' text style; the layers of
  // the centre line, kerb lines and red lines.
  AcDbObjectId roadzxId, roadbxId, roadhxId, textstyle, layerzxId, layerbxId, layerhxId;
  std::array<AcGePoint3d, kArcPoints> arcpts{};  // arc p at 3p, 3p+1, 3p+2
  AcGePoint3d textpt, podupt;                    // the name label, the slope labels
  Adesk::UInt32 colorzx = 0, colorbx = 0;
  Adesk::UInt16 roadtype = 0;  // 0 快速路, 1 主干道, 2 次干道, 3 支路
  Adesk::UInt16 roaddir = 0;   // 0 南北向, 1 东西向
  Adesk::UInt16 podusty = 0;   // slope-label style 0 to 3
  Adesk::UInt16 arcshow = 0;   // bit p: arc p exists and is shown
  CString name, patnm, roadpm, endtxt, remark;
  double hxwidth = 0, cdwidth = 0, gnwidth = 0, texthgt = 0, patang = 0, patscale = 1.0, cost = 0,
         pillarDist = 20.0, pillarWid = 0.5, pillarElv = 0, borderwid = 0.2, borderhgt = 0.5,
         sidehgt = 0.5;
  int viewsectflg = 0, outerflg = 0, viewsoildflg = 0, viewnameflg = 0, viewpoduflg = 0,
      viewcenflg = 0, viewhatchflg = 0, viewbordflg = 0, viewpillarflg = 0;
  // Never filed nor listed.
  AcDbVoidPtrArray* explodeEnts = nullptr;  // the explode output slot
  int savingflg = 0;                        // 1 while drawn for an older file format
};

}  // namespace plandb::road

class PLANDB_API AcdbPxaxgRoad : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgRoad);

  AcdbPxaxgRoad();
  // Both copy every road field, the transient ones included; the host entity's own data is not
  // copied.
  AcdbPxaxgRoad(const AcdbPxaxgRoad& other);
  AcdbPxaxgRoad& operator=(const AcdbPxaxgRoad& other);
  ~AcdbPxaxgRoad() override;

  // Getters fill the out-parameter, setters replace the field whole; both answer eOk and neither
  // checks nor clamps a value, save where said.

  // --- plan lines ---
  Acad::ErrorStatus lhxpts(AcGePoint3dArray& v) const { return get(m_.lhxpts, v); }
  Acad::ErrorStatus setLhxpts(AcGePoint3dArray v) { return set(m_.lhxpts, v); }
  Acad::ErrorStatus lbxpts(AcGePoint3dArray& v) const { return get(m_.lbxpts, v); }
  Acad::ErrorStatus setLbxpts(AcGePoint3dArray v) { return set(m_.lbxpts, v); }
  Acad::ErrorStatus cenpts(AcGePoint3dArray& v) const { return get(m_.cenpts, v); }
  Acad::ErrorStatus setCenpts(AcGePoint3dArray v) { return set(m_.cenpts, v); }
  Acad::ErrorStatus rbxpts(AcGePoint3dArray& v) const { return get(m_.rbxpts, v); }
  Acad::ErrorStatus setRbxpts(AcGePoint3dArray v) { return set(m_.rbxpts, v); }
  Acad::ErrorStatus rhxpts(AcGePoint3dArray& v) const { return get(m_.rhxpts, v); }
  Acad::ErrorStatus setRhxpts(AcGePoint3dArray v) { return set(m_.rhxpts, v); }
  Acad::ErrorStatus lhxbugs(AcGeDoubleArray& v) const { return get(m_.lhxbugs, v); }
  Acad::ErrorStatus setLhxbugs(AcGeDoubleArray v) { return set(m_.lhxbugs, v); }
  Acad::ErrorStatus lbxbugs(AcGeDoubleArray& v) const { return get(m_.lbxbugs, v); }
  Acad::ErrorStatus setLbxbugs(AcGeDoubleArray v) { return set(m_.lbxbugs, v); }
  Acad::ErrorStatus cenbugs(AcGeDoubleArray& v) const { return get(m_.cenbugs, v); }
  Acad::ErrorStatus setCenbugs(AcGeDoubleArray v) { return set(m_.cenbugs, v); }
  Acad::ErrorStatus rbxbugs(AcGeDoubleArray& v) const { return get(m_.rbxbugs, v); }
  Acad::ErrorStatus setRbxbugs(AcGeDoubleArray v) { return set(m_.rbxbugs, v); }
  Acad::ErrorStatus rhxbugs(AcGeDoubleArray& v) const { return get(m_.rhxbugs, v); }
  Acad::ErrorStatus setRhxbugs(AcGeDoubleArray v) { return set(m_.rhxbugs, v); }

  // --- shells ---
  Acad::ErrorStatus zxpoints(AcGePoint3dArray& v) const { return get(m_.zxpoints, v); }
  Acad::ErrorStatus setZxpoints(AcGePoint3dArray v) { return set(m_.zxpoints, v); }
  Acad::ErrorStatus bxpoints(AcGePoint3dArray& v) const { return get(m_.bxpoints, v); }
  Acad::ErrorStatus setBxpoints(AcGePoint3dArray v) { return set(m_.bxpoints, v); }
  Acad::ErrorStatus hxpoints(AcGePoint3dArray& v) const { return get(m_.hxpoints, v); }
  Acad::ErrorStatus setHxpoints(AcGePoint3dArray v) { return set(m_.hxpoints, v); }
  Acad::ErrorStatus zxfaces(AcGeIntArray& v) const { return get(m_.zxfaces, v); }
  Acad::ErrorStatus setZxfaces(AcGeIntArray v) { return set(m_.zxfaces, v); }
  Acad::ErrorStatus bxfaces(AcGeIntArray& v) const { return get(m_.bxfaces, v); }
  Acad::ErrorStatus setBxfaces(AcGeIntArray v) { return set(m_.bxfaces, v); }
  Acad::ErrorStatus hxfaces(AcGeIntArray& v) const { return get(m_.hxfaces, v); }
  Acad::ErrorStatus setHxfaces(AcGeIntArray v) { return set(m_.hxfaces, v); }

  // --- materials, text style and layers: the setters store the null id for an erased object ---
  AcDbHardPointerId roadzxId() const { return getId(m_.roadzxId); }
  Acad::ErrorStatus setRoadzxId(AcDbHardPointerId id) { return setId(m_.roadzxId, id); }
  AcDbHardPointerId roadbxId() const { return getId(m_.roadbxId); }
  Acad::ErrorStatus setRoadbxId(AcDbHardPointerId id) { return setId(m_.roadbxId, id); }
  AcDbHardPointerId roadhxId() const { return getId(m_.roadhxId); }
  Acad::ErrorStatus setRoadhxId(AcDbHardPointerId id) { return setId(m_.roadhxId, id); }
  AcDbHardPointerId textstyle() const { return getId(m_.textstyle); }
  Acad::ErrorStatus setTextstyle(AcDbHardPointerId id) { return setId(m_.textstyle, id); }
  AcDbHardPointerId layerzxId() const { return getId(m_.layerzxId); }
  Acad::ErrorStatus setLayerzxId(AcDbHardPointerId id) { return setId(m_.layerzxId, id); }
  AcDbHardPointerId layerbxId() const { return getId(m_.layerbxId); }
  Acad::ErrorStatus setLayerbxId(AcDbHardPointerId id) { return setId(m_.layerbxId, id); }
  AcDbHardPointerId layerhxId() const { return getId(m_.layerhxId); }
  Acad::ErrorStatus setLayerhxId(AcDbHardPointerId id) { return setId(m_.layerhxId, id); }

  // --- junction-arc points: the getter empties the list, then gives all 24; the setter takes a
  // list of exactly 24 and leaves the points as they are otherwise ---
  Acad::ErrorStatus arcpts(AcGePoint3dArray& points) const;
  Acad::ErrorStatus setArcpts(AcGePoint3dArray points);

  // --- label positions, colours, codes ---
  Acad::ErrorStatus textpt(AcGePoint3d& v) const { return get(m_.textpt, v); }
  Acad::ErrorStatus setTextpt(AcGePoint3d v) { return set(m_.textpt, v); }
  Acad::ErrorStatus podupt(AcGePoint3d& v) const { return get(m_.podupt, v); }
  Acad::ErrorStatus setPodupt(AcGePoint3d v) { return set(m_.podupt, v); }
  Acad::ErrorStatus colorzx(Adesk::UInt32& v) const { return get(m_.colorzx, v); }
  Acad::ErrorStatus setColorzx(Adesk::UInt32 v) { return set(m_.colorzx, v); }
  Acad::ErrorStatus colorbx(Adesk::UInt32& v) const { return get(m_.colorbx, v); }
  Acad::ErrorStatus setColorbx(Adesk::UInt32 v) { return set(m_.colorbx, v); }
  Acad::ErrorStatus roadtype(Adesk::UInt16& v) const { return get(m_.roadtype, v); }
  Acad::ErrorStatus setRoadtype(Adesk::UInt16 v) { return set(m_.roadtype, v); }
  Acad::ErrorStatus roaddir(Adesk::UInt16& v) const { return get(m_.roaddir, v); }
  Acad::ErrorStatus setRoaddir(Adesk::UInt16 v) { return set(m_.roaddir, v); }
  Acad::ErrorStatus podusty(Adesk::UInt16& v) const { return get(m_.podusty, v); }
  Acad::ErrorStatus setPodusty(Adesk::UInt16 v) { return set(m_.podusty, v); }
  Acad::ErrorStatus arcshow(Adesk::UInt16& v) const { return get(m_.arcshow, v); }
  Acad::ErrorStatus setArcshow(Adesk::UInt16 v) { return set(m_.arcshow, v); }

  // --- texts ---
  Acad::ErrorStatus name(CString& v) const { return get(m_.name, v); }
  Acad::ErrorStatus setName(CString v) { return set(m_.name, v); }
  Acad::ErrorStatus patnm(CString& v) const { return get(m_.patnm, v); }
  Acad::ErrorStatus setPatnm(CString v) { return set(m_.patnm, v); }
  Acad::ErrorStatus roadpm(CString& v) const { return get(m_.roadpm, v); }
  // Stores the text as given, and the sum of its widths (fields 1 to 11) as gnwidth.
  Acad::ErrorStatus setRoadpm(CString v);
  Acad::ErrorStatus endtxt(CString& v) const { return get(m_.endtxt, v); }
  Acad::ErrorStatus setEndtxt(CString v) { return set(m_.endtxt, v); }
  Acad::ErrorStatus remark(CString& v) const { return get(m_.remark, v); }
  Acad::ErrorStatus setRemark(CString v) { return set(m_.remark, v); }

  // --- sizes ---
  Acad::ErrorStatus hxwidth(double& v) const { return get(m_.hxwidth, v); }
  Acad::ErrorStatus setHxwidth(double v) { return set(m_.hxwidth, v); }
  Acad::ErrorStatus cdwidth(double& v) const { return get(m_.cdwidth, v); }
  Acad::ErrorStatus setCdwidth(double v) { return set(m_.cdwidth, v); }
  Acad::ErrorStatus gnwidth(double& v) const { return get(m_.gnwidth, v); }
  Acad::ErrorStatus setGnwidth(double v) { return set(m_.gnwidth, v); }
  Acad::ErrorStatus texthgt(double& v) const { return get(m_.texthgt, v); }
  Acad::ErrorStatus setTexthgt(double v) { return set(m_.texthgt, v); }
  Acad::ErrorStatus patang(double& v) const { return get(m_.patang, v); }
  Acad::ErrorStatus setPatang(double v) { return set(m_.patang, v); }
  Acad::ErrorStatus patscale(double& v) const { return get(m_.patscale, v); }
  Acad::ErrorStatus setPatscale(double v) { return set(m_.patscale, v); }
  Acad::ErrorStatus cost(double& v) const { return get(m_.cost, v); }
  Acad::ErrorStatus setCost(double v) { return set(m_.cost, v); }
  Acad::ErrorStatus pillarDist(double& v) const { return get(m_.pillarDist, v); }
  Acad::ErrorStatus setPillarDist(double v) { return set(m_.pillarDist, v); }
  Acad::ErrorStatus pillarWid(double& v) const { return get(m_.pillarWid, v); }
  Acad::ErrorStatus setPillarWid(double v) { return set(m_.pillarWid, v); }
  Acad::ErrorStatus pillarElv(double& v) const { return get(m_.pillarElv, v); }
  Acad::ErrorStatus setPillarElv(double v) { return set(m_.pillarElv, v); }
  Acad::ErrorStatus borderwid(double& v) const { return get(m_.borderwid, v); }
  Acad::ErrorStatus setBorderwid(double v) { return set(m_.borderwid, v); }
  Acad::ErrorStatus borderhgt(double& v) const { return get(m_.borderhgt, v); }
  Acad::ErrorStatus setBorderhgt(double v) { return set(m_.borderhgt, v); }
  Acad::ErrorStatus sidehgt(double& v) const { return get(m_.sidehgt, v); }
  Acad::ErrorStatus setSidehgt(double v) { return set(m_.sidehgt, v); }

  // --- switches ---
  Acad::ErrorStatus viewsectflg(int& v) const { return get(m_.viewsectflg, v); }
  Acad::ErrorStatus setViewsectflg(int v) { return set(m_.viewsectflg, v); }
  Acad::ErrorStatus outerflg(int& v) const { return get(m_.outerflg, v); }
  Acad::ErrorStatus setOuterflg(int v) { return set(m_.outerflg, v); }
  Acad::ErrorStatus viewsoildflg(int& v) const { return get(m_.viewsoildflg, v); }
  Acad::ErrorStatus setViewsoildflg(int v) { return set(m_.viewsoildflg, v); }
  Acad::ErrorStatus viewnameflg(int& v) const { return get(m_.viewnameflg, v); }
  Acad::ErrorStatus setViewnameflg(int v) { return set(m_.viewnameflg, v); }
  Acad::ErrorStatus viewpoduflg(int& v) const { return get(m_.viewpoduflg, v); }
  Acad::ErrorStatus setViewpoduflg(int v) { return set(m_.viewpoduflg, v); }
  Acad::ErrorStatus viewcenflg(int& v) const { return get(m_.viewcenflg, v); }
  Acad::ErrorStatus setViewcenflg(int v) { return set(m_.viewcenflg, v); }
  Acad::ErrorStatus viewhatchflg(int& v) const { return get(m_.viewhatchflg, v); }
  Acad::ErrorStatus setViewhatchflg(int v) { return set(m_.viewhatchflg, v); }
  Acad::ErrorStatus viewbordflg(int& v) const { return get(m_.viewbordflg, v); }
  Acad::ErrorStatus setViewbordflg(int v) { return set(m_.viewbordflg, v); }
  Acad::ErrorStatus viewpillarflg(int& v) const { return get(m_.viewpillarflg, v); }
  Acad::ErrorStatus setViewpillarflg(int v) { return set(m_.viewpillarflg, v); }

  // --- the enabler's shared routines, under the road's name ---
  void M_WriteStr(AcDbDwgFiler* filer, CString text) const;
  void M_ReadStr(AcDbDwgFiler* filer, CString& text) const;
  void M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const;
  CString M_GetMatName(AcDbObjectId id) const;
  CString M_GetStyleName(AcDbObjectId id) const;
  void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                   CString rightValue) const;
  int M_GetExtendPts(const AcGePoint3dArray& pieces, AcGePoint3dArray& points) const;
  void M_GetLinePtbyDist(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                         AcGePoint3d& point) const;

  // Every field at once, read-only (no open-state check).
  const plandb::road::RoadData& data() const { return m_; }

 protected:
  // Every field at once, for the routines that set the transient ones.
  plandb::road::RoadData& fields() { return m_; }

 private:
  template <class T>
  Acad::ErrorStatus get(const T& field, T& value) const {
    assertReadEnabled();
    value = field;
    return Acad::eOk;
  }
  template <class T>
  Acad::ErrorStatus set(T& field, T& value) {
    assertWriteEnabled();
    field = std::move(value);
    return Acad::eOk;
  }
  AcDbHardPointerId getId(const AcDbObjectId& field) const {
    assertReadEnabled();
    return AcDbHardPointerId(field);
  }
  Acad::ErrorStatus setId(AcDbObjectId& field, AcDbObjectId id);

  plandb::road::RoadData m_;
};
