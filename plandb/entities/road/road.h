// The site-plan road AcdbPxaxgRoad: one road in one entity. Five plan lines (left red line, left
// kerb line, centre line, right kerb line, right red line) with a bulge per vertex and the
// elevations in the points' z, three 3D shells and two fill regions, eight junction arcs, and the
// road's attributes: name, class, direction, widths, cross-section text, hatch, fill colours,
// materials, layers, labels, the pillars and edge walls of an elevated road, cost and switches.
#pragma once

#include <array>
#include <memory>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcCmColor;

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

  // --- filing: the drawing-file record of version 2, and the DXF marker and version ---
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Lists as a 32-bit count and the items; the readers empty the list first and fail the filer,
  // reading nothing, when the count is more than the record still holds.
  void M_Write3dPoints(AcDbDwgFiler* filer, const AcGePoint3dArray& points) const;
  void M_Read3dPoints(AcDbDwgFiler* filer, AcGePoint3dArray& points) const;
  void M_WriteDoubles(AcDbDwgFiler* filer, const AcGeDoubleArray& values) const;
  void M_ReadDoubles(AcDbDwgFiler* filer, AcGeDoubleArray& values) const;
  void M_WriteInts(AcDbDwgFiler* filer, const AcGeIntArray& values) const;
  void M_ReadInts(AcDbDwgFiler* filer, AcGeIntArray& values) const;
  void M_WriteTxts(AcDbDwgFiler* filer, const CStringArray& texts) const;
  void M_ReadTxts(AcDbDwgFiler* filer, CStringArray& texts) const;
  // The 24 junction-arc points, without a count.
  void M_WriteArcPts(AcDbDwgFiler* filer) const;
  void M_ReadArcPts(AcDbDwgFiler* filer,
                    std::array<AcGePoint3d, plandb::road::kArcPoints>& points) const;

  // --- junction arcs: arc p at arcpts 3p, 3p+1, 3p+2 (far, middle, near point) ---
  // Attaches each group of three points to the red-line ends (flag 0) or the kerb-line ends
  // (other flags); a first point with z below 0 marks a half arc to complete. Groups that fit no
  // end are dropped.
  Acad::ErrorStatus setArcpts(AcGePoint3dArray points, int flag);
  // Stores the group at the line end into the entries far, middle, near and shows arc p; 0 when
  // the group does not touch the end or is degenerate.
  int M_IsLink(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
               const AcGePoint3d& end, int far, int middle, int near, int p);
  // The half arc from near over middle to far continued by the same sweep beyond far: its new far
  // point, far and near, each with z 1; 0 for collinear points.
  int M_GetArcExtendPt(const AcGePoint3d& far, const AcGePoint3d& middle, const AcGePoint3d& near,
                       AcGePoint3d& out1, AcGePoint3d& out2, AcGePoint3d& out3) const;
  // 1 when the three points are collinear in plan.
  int M_IsLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) const;
  void M_SetArcShow(int p, int on);
  int M_GetArcShow(int p) const;

  // --- the lines as geometry (line index 0 to 4: left red, left kerb, centre, right kerb, right
  // red) ---
  // A plan polyline of the line, or null for an unusable line (fewer than two points, or bulges
  // that do not pair with the points).
  std::unique_ptr<AcDbPolyline> M_GetPline(const AcGePoint3dArray& points,
                                           const AcGeDoubleArray& bulges) const;
  std::unique_ptr<AcDbPolyline> M_GetRoadPline(int line) const;
  // Replaces the line by the polyline's vertices at z 0; 0 with fewer than two vertices or a bad
  // index.
  int M_SetRoadPline(int line, const AcDbPolyline& pline);
  // Appends the samples of one segment after its start: the end alone when straight (result 0),
  // else up to 50 arc samples with heights along the segment (result 1).
  int M_GetPtsbyTwoPt(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                      AcGePoint3dArray& out) const;
  // Appends the first point and the samples of every segment; 0 for an unusable line.
  int M_GetPlinePts(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                    AcGePoint3dArray& out) const;
  // Appends the display samples (arcs sampled by the step, repeated and straight-run points
  // removed); 0 with out unchanged when fewer than two remain.
  int M_GetVertexs(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, double step,
                   AcGePoint3dArray& out) const;
  // Length of the centre line; left unchanged when it gives no polyline.
  void M_GetRoadLength(double& length) const;
  // Adds the plan area of every polygon of a fill region to area.
  void M_GetRoadArea(const AcGePoint3dArray& points, const AcGeIntArray& faces, double& area) const;
  // Centre-line length and the area of both fill regions, halved for a perimeter road.
  void M_GetArea(double& length, double& area) const;

  // --- heights ---
  // Gives every centre-line point at the point's plan position its z; 1 when one matched.
  int M_SetRoadHgt(const AcGePoint3d& point);
  // Interior centre-line heights on the grade between the ends, along the chords.
  void M_CalCenHgts();
  // The height beside the point on the nearest segment of the list (0 for fewer than two points).
  void M_GetNearstPtheight(const AcGePoint3dArray& points, const AcGePoint3d& point,
                           double& height) const;
  // Each point takes the centre line's height beside it.
  void M_SetPlineZvalu(AcGePoint3dArray& points) const;
  // The 24 junction-arc points take heights from the centre line's and the side lines' ends.
  void M_SetArcZvalu();

  // --- faces: shell 0 carriageway, 1 sidewalk, 2 kerb walls; region 0 carriageway, 1 sidewalk
  // ---
  // Rebuilds the three shells and the two fill regions from the lines and the shown corners.
  void M_CalMesh();
  // The ladder of triangles between two lines, raised by the offset, and their polygon.
  void M_GetRoadFaces(const AcGePoint3dArray& pointsA, const AcGeDoubleArray& bulgesA,
                      const AcGePoint3dArray& pointsB, const AcGeDoubleArray& bulgesB,
                      double offset, int shell);
  // A kerb wall sidehgt high along the line, facing right (side 0) or left of its direction.
  void M_GetLineFaces(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, int side);
  // The sidewalk ring between two arcs and their kerb walls.
  void M_GetArcFaces(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& a2,
                     const AcGePoint3d& b0, const AcGePoint3d& b1, const AcGePoint3d& b2, int sideA,
                     int sideB);
  // The carriageway fan from the arc to the centre point.
  void M_GetArcFaces(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                     const AcGePoint3d& centre, int order);
  // Half of the arc: the one touching p1 (flag not 0) or the other, running from the middle.
  int M_GetHalfArc(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, int half,
                   AcGePoint3d& out1, AcGePoint3d& out2, AcGePoint3d& out3) const;
  // The four junction corners whose red-line and kerb arcs are both shown.
  void M_GetRoadArcFaces();
  // A triangle into shell 0, 1 or 2; dropped at the plan origin or with two vertices within 1e-4.
  void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, int shell);
  void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  AcGePoint3dArray& points, AcGeIntArray& faces) const;
  // One polygon into region 0 or 1: a from last to first, then b.
  void M_AddPointToHatch(const AcGePoint3dArray& a, const AcGePoint3dArray& b, int region);
  // One polygon into the carriageway region: the points, then the point.
  void M_AddPointToHatch(const AcGePoint3dArray& points, const AcGePoint3d& point);
  // Swaps the left and right sides: lines, arcs, arc bits, and the order of every face.
  void M_Reverse3dFace();

  // --- trimming ---
  // Keeps the stretch of every line between A and B (the centre line cut at them exactly, the
  // others at their closest points) and hides the arcs by mode: 1 the end arcs, 2 the start
  // arcs, others all. The lines are trimmed on copies: 0 leaves the road as it was.
  int M_TrimbyTwoPt(AcGePoint3d a, AcGePoint3d b, int mode);
  // Replaces the line by its piece between A and B (or its closest points, with snap); 1 when
  // replaced.
  int M_TrimPlinebyTwoPt(AcGePoint3dArray& points, AcGeDoubleArray& bulges, AcGePoint3d a,
                         AcGePoint3d b, int snap) const;
  // 1 when the polyline runs from A to B or from B to A (ends within 1e-4 in plan).
  int M_isOnSeg(const AcDbPolyline* pline, const AcGePoint3d& a, const AcGePoint3d& b) const;

  // --- plan drawing: with a context each routine draws, without one it appends new entities to
  // the list, which the caller then owns ---
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Profile view, or fills, hatches, outlines, arcs, name and slope label; a full flag of 0
  // leaves out the solid fills. Always 1.
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, int full) const;
  void M_DrawRoadSolid(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const;
  void M_DrawRoadHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const;
  void M_DrawSolid(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, AcGePoint3dArray points,
                   AcGeIntArray faces, unsigned long colour) const;
  void M_DrawHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, AcGePoint3dArray points,
                   AcGeIntArray faces) const;

  // --- outlines (kind 0 to 4 the lines from the left red line, 5 + p junction arc p) ---
  void M_DrawRoadPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, AcGePoint3dArray points,
                       AcGeDoubleArray bulges, CString idText, int kind) const;
  void M_DrawPline(AcGiWorldDraw* draw, const AcDbPolyline* pline) const;
  // The road's half of every shown junction arc, counter-clockwise.
  void M_DrawRoadArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents, CString idText) const;
  // The road id text: the packed local time and the handle in hexadecimal.
  void M_GetTimeText(CString& text) const;
  // The 3D drawing without a viewport: shells become polyface meshes (none with a slot).
  void M_Explode(void* slot);
  // With a context an open polyline through the points in the colour; nothing without one.
  void M_DrawLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                  const AcCmColor& colour, AcDbVoidPtrArray& ents) const;

  // --- profile view and labels ---
  void M_DrawRoadSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const;
  // The stations and elevations (s, z, 0) of the centre line, and the base point.
  void M_GetSectionPts(AcGePoint3dArray& points, AcGePoint3d& base) const;
  // Appends the profile view's snap points.
  void M_getInterPoints(AcGePoint3dArray& points) const;
  void M_DrawRoadName(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const;
  void M_DrawRoadPodu(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const;
  void M_DrawText(AcGiWorldDraw* draw, AcGePoint3d position, CString text, double height,
                  double rotation, AcCmColor colour, AcDbVoidPtrArray& ents) const;
  void M_DrawArrow(AcGiWorldDraw* draw, AcGePoint3d position, double angle, double size,
                   AcCmColor colour, AcDbVoidPtrArray& ents) const;
  void M_GetTextLen(CString text, double height, double& width) const;
  // 1 with the centre line's closest point to the point, else 0.
  int M_GetNearstPt(AcGePoint3d point, AcGePoint3d& nearest) const;
  // Places textpt and podupt along the centre line while textpt is unset.
  void M_CalNamePoint();
  void M_Callheight();

  // --- 3D ---
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;
  // Line kind 0 centre, 1 kerb, 2 red.
  void M_Draw3dPline(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                     const AcGeDoubleArray& bulges, int kind) const;
  void M_Draw3dArc(AcGiViewportDraw* draw) const;
  void M_DrawMesh(AcGiViewportDraw* draw, const AcGePoint3dArray& points, const AcGeIntArray& faces,
                  AcDbObjectId material) const;
  void M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices, int faceListSize,
               const int* faceList, const AcGiEdgeData* edges, const AcGiFaceData* faceData,
               const AcGiVertexData* vertexData, AcDbObjectId material, int marker) const;
  void M_DrawBorderbyPline(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                           const AcGeDoubleArray& bulges) const;
  void M_DrawBorderbyArc(AcGiViewportDraw* draw, const AcGePoint3d& p0, const AcGePoint3d& p1,
                         const AcGePoint3d& p2, int half) const;
  void M_DrawBorderbyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& points) const;
  void M_DrawCenLinebyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                          const AcGeDoubleArray& bulges) const;
  void M_DrawCenLine(AcGiViewportDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) const;
  void M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                    const AcGeDoubleArray& bulges) const;

  // --- editing, inquiry and listing ---
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  // Transforms every point of the list in place.
  void M_TransForm(const AcGeMatrix3d& xform, AcGePoint3dArray& points) const;
  // The other entity's intersections with each segment of the line, flat at z 0; nothing for a
  // line of more than 10 vertices.
  void M_InterWith(const AcDbPolyline* pline, const AcDbEntity* other, AcDb::Intersect type,
                   AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                   std::intptr_t otherGsMarker) const;
  void subList() const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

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
