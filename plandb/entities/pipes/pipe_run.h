// What the four pipe-run classes share: one run of wells joined by straight segments, the run's
// attributes, the accessors, the editing of wells and segments, the drawing-file record of every
// version through one table-driven reader, the DXF marker and version, and the listing.
#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/extents.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/win/arrays.h"
#include "plandb/entities/pipes/pipe_wells.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiViewportDraw;
class AcGiWorldDraw;

namespace plandb {
class PipeRun;
}

namespace plandb::pipes {

class PlanPline;
class PlanTextStyles;
struct ProfileRange;
struct SectionLists;
struct TableFrame;

// The run's attributes besides its wells and diameter list, with their defaults. A field that a
// kind of run lacks (the facilities and the well switch on a supply run, the pipe form on a
// gravity run) keeps its default there and is neither filed nor listed.
struct RunFields {
  AcDbObjectId materialId, lntype, linkId, txtstyId;
  int isoldflg = 0, viewcodeflg = 0, viewtextflg = 0, viewsectflg = 0, viewcirflg = 0,
      txtlntypeflg = 0;
  Adesk::UInt16 type = 0;  // section shape: 0 circular, 1 rectangular, 2 both
  Adesk::UInt16 linknum = 0, leftblock = 0, righblock = 0, pipetype = 0;
  CString dimtxt, name, code, pipemat, remark;
  double texthgt = 0, linewith = 0, lnscale = 0, cost = 0, roughness = 0, stakenum = 0;
  AcGePoint3d sectpt;  // profile origin
};

// Everything a run files.
struct RunRecord {
  std::vector<Well> wells;
  AcGePoint3dArray dialist;  // per entry: nominal diameter, outer diameter, wall thickness (mm)
  RunFields fields;
};

// A plain field of the record and the first version that files it.
struct RecordItem {
  filing::Field<RunFields> item;
  Adesk::UInt16 since;
};

// What tells the kinds of run apart, beside their listings.
struct RunKind {
  const WellLayout& wells;
  std::span<const RecordItem> record;  // the plain fields after the two lists
  Adesk::UInt16 version;               // the current filing version
  double invertDrop;       // a new well's inverts lie 0.7 and this much below the ground
  double diameter;         // a new well's diameter (rainwater runs: the caller's)
  double minTextHeight;    // setTexthgt stores at least this
  bool spreadsCloseWells;  // calSectpt moves a well closer than 0.1 to the one before by +0.1 in x
  bool sortsDialist;       // setDialist orders the entries by nominal diameter
  bool wellShafts;  // wells as shafts in 3D and in the profile; else single lines, tubes only
  bool rainGrips;   // dimension grips unlimited; profile grips need two wells
};

// One line of a listing: two labels and the texts of their values (an empty second label ends
// the line after the first pair).
using ListValue = CString (*)(const PipeRun&);
struct ListRow {
  const wchar_t* label1;
  ListValue value1;
  const wchar_t* label2;
  ListValue value2;
};

}  // namespace plandb::pipes

namespace plandb {

// The body of the four classes. Accessors answer eOk and ignore an index, code or length that
// does not fit; the editing operations answer 1, or 0 with nothing changed.
class PLANDB_API PipeRun : public AcDbEntity {
 public:
  using Well = pipes::Well;

  ~PipeRun() override;

  // --- texts ---
  Acad::ErrorStatus name(CString& v) const { return get(m_.fields.name, v); }
  Acad::ErrorStatus setName(CString v) { return set(m_.fields.name, v); }
  Acad::ErrorStatus code(CString& v) const { return get(m_.fields.code, v); }
  Acad::ErrorStatus setCode(CString v) { return set(m_.fields.code, v); }
  Acad::ErrorStatus pipemat(CString& v) const { return get(m_.fields.pipemat, v); }
  Acad::ErrorStatus setPipemat(CString v) { return set(m_.fields.pipemat, v); }
  Acad::ErrorStatus remark(CString& v) const { return get(m_.fields.remark, v); }
  Acad::ErrorStatus setRemark(CString v) { return set(m_.fields.remark, v); }
  Acad::ErrorStatus dimtxt(CString& v) const { return get(m_.fields.dimtxt, v); }
  Acad::ErrorStatus setDimtxt(CString v) { return set(m_.fields.dimtxt, v); }

  // --- sizes ---
  Acad::ErrorStatus texthgt(double& v) const { return get(m_.fields.texthgt, v); }
  Acad::ErrorStatus setTexthgt(double v);
  Acad::ErrorStatus linewith(double& v) const { return get(m_.fields.linewith, v); }
  Acad::ErrorStatus setLinewith(double v) { return set(m_.fields.linewith, v); }
  Acad::ErrorStatus lnscale(double& v) const { return get(m_.fields.lnscale, v); }
  Acad::ErrorStatus setLnscale(double v) { return set(m_.fields.lnscale, v); }
  Acad::ErrorStatus cost(double& v) const { return get(m_.fields.cost, v); }
  Acad::ErrorStatus setCost(double v) { return set(m_.fields.cost, v); }
  Acad::ErrorStatus roughness(double& v) const { return get(m_.fields.roughness, v); }
  Acad::ErrorStatus setRoughness(double v) { return set(m_.fields.roughness, v); }
  Acad::ErrorStatus stakenum(double& v) const { return get(m_.fields.stakenum, v); }
  Acad::ErrorStatus setStakenum(double v) { return set(m_.fields.stakenum, v); }

  // --- numbers and switches ---
  Acad::ErrorStatus type(Adesk::UInt16& v) const { return get(m_.fields.type, v); }
  Acad::ErrorStatus setType(Adesk::UInt16 v) { return set(m_.fields.type, v); }
  Acad::ErrorStatus linknum(Adesk::UInt16& v) const { return get(m_.fields.linknum, v); }
  Acad::ErrorStatus setLinknum(Adesk::UInt16 v) { return set(m_.fields.linknum, v); }
  Acad::ErrorStatus isoldflg(int& v) const { return get(m_.fields.isoldflg, v); }
  Acad::ErrorStatus setIsoldflg(int v) { return set(m_.fields.isoldflg, v); }
  Acad::ErrorStatus viewcodeflg(int& v) const { return get(m_.fields.viewcodeflg, v); }
  Acad::ErrorStatus setViewcodeflg(int v) { return set(m_.fields.viewcodeflg, v); }
  Acad::ErrorStatus viewtextflg(int& v) const { return get(m_.fields.viewtextflg, v); }
  Acad::ErrorStatus setViewtextflg(int v) { return set(m_.fields.viewtextflg, v); }
  Acad::ErrorStatus viewsectflg(int& v) const { return get(m_.fields.viewsectflg, v); }
  Acad::ErrorStatus setViewsectflg(int v) { return set(m_.fields.viewsectflg, v); }
  Acad::ErrorStatus txtlntypeflg(int& v) const { return get(m_.fields.txtlntypeflg, v); }
  Acad::ErrorStatus setTxtlntypeflg(int v) { return set(m_.fields.txtlntypeflg, v); }

  // --- ids: the setters store the null id for an erased or missing object ---
  AcDbHardPointerId materialId() const { return getId(m_.fields.materialId); }
  Acad::ErrorStatus setMaterialId(AcDbHardPointerId id) { return setId(m_.fields.materialId, id); }
  AcDbHardPointerId lntype() const { return getId(m_.fields.lntype); }
  Acad::ErrorStatus setLntype(AcDbHardPointerId id) { return setId(m_.fields.lntype, id); }
  AcDbHardPointerId linkId() const { return getId(m_.fields.linkId); }
  Acad::ErrorStatus setLinkId(AcDbHardPointerId id) { return setId(m_.fields.linkId, id); }
  AcDbHardPointerId txtstyId() const { return getId(m_.fields.txtstyId); }
  Acad::ErrorStatus setTxtstyId(AcDbHardPointerId id) { return setId(m_.fields.txtstyId, id); }

  // --- profile origin ---
  Acad::ErrorStatus sectpt(AcGePoint3d& v) const { return get(m_.fields.sectpt, v); }
  Acad::ErrorStatus setSectpt(AcGePoint3d v) { return set(m_.fields.sectpt, v); }
  // The lower left corner of the wells' plan positions at z 0, (0, 0, 0) without wells; a
  // rainwater run first moves each well closer than 0.1 to the one before by +0.1 in x.
  Acad::ErrorStatus calSectpt();

  // --- wells ---
  Acad::ErrorStatus getWellPoints(AcGePoint3dArray& points) const;
  // With as many points as wells: moves the wells and sets their dimension distances, keeping
  // every other value. Otherwise builds one new well per point with the defaults. Then
  // calSectpt.
  Acad::ErrorStatus setWellPoints(const AcGePoint3dArray& points);
  // With as many points as wells, their z become the wells' ground elevations.
  Acad::ErrorStatus setPointElev(const AcGePoint3dArray& points);
  // Adds the height to the inflow invert of every well but the first and to the outflow invert
  // of every well but the last.
  Acad::ErrorStatus addHeights(double height);
  Acad::ErrorStatus getDias(AcGeDoubleArray& dias) const;
  // With as many values as wells, the diameters; no invert moves.
  Acad::ErrorStatus setDias(const AcGeDoubleArray& dias);
  Acad::ErrorStatus dialist(AcGePoint3dArray& list) const;
  Acad::ErrorStatus setDialist(const AcGePoint3dArray& list);
  // One value of one well by its field code; an index or code that does not fit leaves the out
  // value as it was.
  virtual Acad::ErrorStatus getWellData(int code, int index, double& value) const;
  virtual Acad::ErrorStatus setWellData(int code, int index, double value);

  // --- editing ---
  // A new well on the first segment, in run order, that the point lies on more than 2 from both
  // ends.
  int insertPt(AcGePoint3d point);
  int delPoint(int index);
  // Reverses the wells' positions only.
  void M_Reverse();
  // Keeps the wells up to the given one (mode 1) or from it on (any other mode).
  int M_Break(int index, int mode);
  // The wells as a flat list of numbers, a fixed count per well.
  Acad::ErrorStatus getWells(AcGeDoubleArray& list) const;
  // Appends the wells of such a list; the first only when it lies more than 1 from the run's
  // last well.
  Acad::ErrorStatus apendWells(const AcGeDoubleArray& list);
  // Moves well k along segment k to the given plan length from well k - 1.
  int setPipeLen(int segment, double length);
  // The slope of segment k in per mille; mode 0 keeps the upstream invert, 1 aligns the crowns,
  // 2 the inverts.
  int setPipePodu(int segment, int mode, double slope);
  // Mode 1 scales the annotations, any other mode sets one text height; a value not above 0
  // changes nothing.
  Acad::ErrorStatus setScale(int mode, double value);
  // The sum of the 3D distances between the wells.
  double M_GetLength() const;
  void M_GetLength(double& length) const { length = M_GetLength(); }
  // The drag v split along and across the plan line from a to b (across flipped with the reading
  // direction of a line pointing left), and v.z.
  static AcGePoint3d M_GetDistByVector(AcGePoint3d a, AcGePoint3d b, AcGeVector3d v);

  // --- filing ---
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // Saving for an older release: the world drawing as the proxy's graphics, never filled for
  // save type 1 and always for 2.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Adesk::UInt16 currentVersion() const { return kind_.version; }
  void M_WriteWells(AcDbDwgFiler* filer) const;
  void M_WriteDialist(AcDbDwgFiler* filer) const;
  // Read the record of that version after the version number; a record that cannot be finished
  // leaves the run as it was.
  void M_ReadDwgVer1(AcDbDwgFiler* filer) { readVersion(filer, 1); }
  void M_ReadDwgVer2(AcDbDwgFiler* filer) { readVersion(filer, 2); }
  void M_ReadDwgVer3(AcDbDwgFiler* filer) { readVersion(filer, 3); }

  // --- the enabler's shared routines, under the run's name ---
  void M_WriteStr(AcDbDwgFiler* filer, CString text) const;
  void M_ReadStr(AcDbDwgFiler* filer, CString& text) const;
  void M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const;
  CString M_GetMatName(AcDbObjectId id) const;
  CString M_GetStyleName(AcDbObjectId id) const;
  void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                   CString rightValue) const;

  // --- 3D view: with a viewport draw every shell is drawn, without one it becomes a polyface
  // mesh through the mesh builder with the explode target ---
  // Well shafts and tubes in run order; the supply run tubes only.
  virtual void M_View3dLine(AcGiViewportDraw* draw) const;
  // The eight-sided tube of segment index; nothing for an index outside 1 to n - 1.
  void M_ViewPipe(AcGiViewportDraw* draw, int index) const;
  void M_Shell(AcGiViewportDraw* draw, unsigned nbVertex, const AcGePoint3d* vertexList,
               unsigned faceListSize, const int* faceList, const AcGiEdgeData* edgeData,
               const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
               AcDbObjectId materialId, int marker) const;
  // The 3D view as meshes; the target is kept for the mesh builder, which makes nothing for a
  // target that is not null.
  void M_Explode(void* target);

  // Every filed value at once, read-only (no open-state check).
  const pipes::RunRecord& record() const { return m_; }

  // --- drawing: with a world draw every piece is drawn; without one it becomes a new entity in
  // the piece's colour on the run's layer, appended to `entities`, which then owns it ---
  // The plan, and the profile beside it while viewsectflg is on; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // The plan: per well its symbol and code text, then the pipe line of the segment arriving at
  // it with its dimension text. Gravity runs: 0 and nothing for fewer than two wells.
  virtual int M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const = 0;
  // The longitudinal profile at sectpt: section lines, then (unless dragged) the frame, the
  // seven-row table, the ruler, the row labels and the title; nothing without wells.
  void M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // Per well (chainage, ground elevation | inflow invert | outflow invert, 0); emptied first.
  void M_GetSectionPts(AcGePoint3dArray& ground, AcGePoint3dArray& inflow,
                       AcGePoint3dArray& outflow) const;
  // The wells, the pipe and the ground line of the profile; nothing when the lists do not match
  // the wells.
  void M_DrawSectionLine(AcGiWorldDraw* draw, AcGePoint3dArray ground, AcGePoint3dArray inflow,
                         AcGePoint3dArray outflow, AcDbVoidPtrArray& entities) const;
  // Appends the profile's snap points: ground and inverts of every well, then the ruler's axis.
  void M_getInterPoints(AcGePoint3dArray& points) const;
  // The box the profile covers at sectpt (table, ruler and title), shown or not; empty without
  // wells.
  AcDbExtents profileExtents() const;
  // The well symbol at the centre.
  virtual void M_MakeCircle(AcGiWorldDraw* draw, AcGePoint3d centre, AcCmColor colour,
                            double radius, int marker, AcDbVoidPtrArray& entities) const = 0;
  // The elevations and number of a well; nothing while viewcodeflg is 0, for fewer than two
  // wells or an index out of range.
  virtual void M_MakeCodeText(AcGiWorldDraw* draw, int index, AcCmColor colour, int marker,
                              AcDbVoidPtrArray& entities) const = 0;
  // The segment's text from the template dimtxt beside the pipe (with the flow arrow on the
  // gravity runs); 1.
  int M_MakeDimText(AcGiWorldDraw* draw, AcGePoint3d start, AcGePoint3d end, double length,
                    double diameter, double outDia, double thickness, double along, double offset,
                    int marker, AcCmColor colour, AcDbVoidPtrArray& entities) const;
  // Profile lines, relative to sectpt: a thin line, and a polyline from p2 to p1 a quarter of
  // the text height wide; both in colour 7.
  void makeLine(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                AcDbVoidPtrArray& entities) const;
  void makePline(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                 AcDbVoidPtrArray& entities) const;
  // A text from the left end of its baseline, drawn in the run's text style (宋体 without one),
  // exploded without a style.
  void makeText(AcGiWorldDraw* draw, AcGePoint3d position, const CString& text, double height,
                double rotation, double widthFactor, int marker, AcCmColor colour,
                AcDbVoidPtrArray& entities) const;
  // The outer diameter and wall thickness of the first dialist entry for the diameter; 0 and 0
  // when none.
  void M_GetOutDia(double diameter, double& outDia, double& thickness) const;

 protected:
  explicit PipeRun(const pipes::RunKind& kind);

  // Rebuilds or moves the wells from the points; new wells copy the prototype's values.
  void placeWells(const AcGePoint3dArray& points, const Well& prototype);
  // The host's listing, then the rows.
  void listRows(std::span<const pipes::ListRow> rows) const;
  // Reads the record of a version (1 to the current one) after the version number; false for
  // a version it does not know.
  bool readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version);

  const pipes::RunKind& kind_;
  pipes::RunRecord m_;
  // The argument of the latest explode of the 3D view; not owned, never filed.
  void* explodeSink_ = nullptr;
  // The text styles of the drawing under way, made once for it; null outside a drawing.
  mutable pipes::PlanTextStyles* textStyles_ = nullptr;

  // The plan for display, explode and proxies; false for hide, shade and render (a box mapper
  // tiled 4 both ways for render) so that the viewport draw shows the run.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The drawing without a world draw into the host's array.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // The 3D view unless the block-view flag is raised.
  void subViewportDraw(AcGiViewportDraw* mode) override;

  // --- geometry: plan mode on the wells and the dimension anchors, profile mode on the
  // profile at sectpt ---
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The wells with their ground and both inverts below it, and everything the run draws (its
  // plan with the labels, or its profile).
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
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
  // The plan walk both kinds share: the well piece and the pipe line are each kind's own.
  int walkPlan(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  virtual void makeWellPiece(AcGiWorldDraw* draw, int index, const AcCmColor& colour,
                             AcDbVoidPtrArray& entities) const = 0;
  virtual void makeSegmentLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                               double diameter, const AcCmColor& colour, int segment,
                               AcDbVoidPtrArray& entities) const = 0;
  // The pipe line from S to E, trimmed by the distances, with the fourteen values of the segment
  // from p1 to p2 on explode.
  void makePipeLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                    bool reversed, double trimStart, double trimEnd, double diameter,
                    const AcCmColor& colour, int marker, AcDbVoidPtrArray& entities) const;
  // The fourteen values of the segment from p1 to p2 as the line's xdata.
  void writeSegmentValues(AcDbPolyline& line, const AcGePoint3d& p1, const AcGePoint3d& p2,
                          double diameter) const;
  // Draws the polyline in the linetype and its scale, the colour and the marker; or makes it a
  // polyline entity in them on the run's layer, appends it and gives it back.
  AcDbPolyline* putPline(AcGiWorldDraw* draw, const pipes::PlanPline& pline,
                         AcDbObjectId linetype, double linetypeScale, const AcCmColor& colour,
                         int marker, AcDbVoidPtrArray& entities) const;
  // The dimension text when dimtxt is empty.
  virtual CString defaultDimText(double diameter, double length) const;
  // The slope of the template's slope token; the gravity runs show its size.
  virtual double templateSlope(const AcGePoint3d& start, const AcGePoint3d& end,
                               double length) const;
  // The flow arrow beside a dimension text; none on the supply run.
  virtual void makeFlowArrow(AcGiWorldDraw*, const AcGePoint3d&, const AcGePoint3d&,
                             const AcGePoint3d&, double, int, const AcCmColor&,
                             AcDbVoidPtrArray&) const {}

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

 private:
  AcDbHardPointerId getId(const AcDbObjectId& field) const {
    assertReadEnabled();
    return AcDbHardPointerId(field);
  }
  Acad::ErrorStatus setId(AcDbObjectId& field, AcDbObjectId id);
  const Well* wellAt(int index) const;
  bool inProfile() const { return m_.fields.viewsectflg != 0; }
  // The profile's table under the section: frame, per well its column and the segment that
  // ends there, the ruler, the labels and the title.
  void profileTable(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void profileWellColumn(AcGiWorldDraw* draw, const pipes::SectionLists& lists,
                         const pipes::TableFrame& frame, int i, AcDbVoidPtrArray& entities) const;
  void profileSegment(AcGiWorldDraw* draw, const pipes::SectionLists& lists,
                      const pipes::TableFrame& frame, int i, AcDbVoidPtrArray& entities) const;
  void profileRulerAndLabels(AcGiWorldDraw* draw, const pipes::ProfileRange& range,
                             const pipes::TableFrame& frame, AcDbVoidPtrArray& entities) const;
  // A text of the profile at (s, y) relative to sectpt: vertical ones without a marker.
  void profileText(AcGiWorldDraw* draw, double s, double y, const CString& text, bool vertical,
                   int marker, AcDbVoidPtrArray& entities) const;
  void movePlanGrip(int index, const AcGeVector3d& offset);
  void moveProfileGrip(int index, double rise);
  // Intersections of the other entity with each segment, through the asking function.
  template <class Ask>
  void intersectSegments(Ask ask) const;
};

// The three gravity runs: the facilities at both ends, the well switch, the inverts in pairs.
class PLANDB_API GravityRun : public PipeRun {
 public:
  Acad::ErrorStatus leftblock(Adesk::UInt16& v) const { return get(m_.fields.leftblock, v); }
  Acad::ErrorStatus setLeftblock(Adesk::UInt16 v) { return set(m_.fields.leftblock, v); }
  Acad::ErrorStatus righblock(Adesk::UInt16& v) const { return get(m_.fields.righblock, v); }
  Acad::ErrorStatus setRighblock(Adesk::UInt16 v) { return set(m_.fields.righblock, v); }
  Acad::ErrorStatus viewcirflg(int& v) const { return get(m_.fields.viewcirflg, v); }
  Acad::ErrorStatus setViewcirflg(int v) { return set(m_.fields.viewcirflg, v); }

  Acad::ErrorStatus getWellCount(int& count) const;
  // Per well (inflow invert, outflow invert).
  Acad::ErrorStatus getWellHeights(AcGePoint2dArray& heights) const;
  // With as many points as wells: x the inflow and y the outflow inverts.
  Acad::ErrorStatus setWellHeights(const AcGePoint2dArray& heights);

  void subList() const override;

  // --- drawing (see PipeRun) ---
  int M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  // The pipe line of segment i of n, trimmed at the well circles while viewcirflg is on; marker
  // 100 + i.
  void M_MakePlinebyTwoPt(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, double diameter,
                          AcCmColor colour, int segment, int wells,
                          AcDbVoidPtrArray& entities) const;
  // An open polyline through three points, in the run's linetype.
  void M_MakePline(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                   AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const;
  // A polyline through two points or more, closed for the flag 1, in the run's linetype.
  void M_MakePline(AcGiWorldDraw* draw, AcGePoint3dArray points, double width, int closed,
                   AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const;
  // The arrow by the anchor pointing from the higher of the two inverts (z) to the lower.
  void makeArrow(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d anchor,
                 double size, int marker, AcCmColor colour, AcDbVoidPtrArray& entities) const;
  void M_MakeCircle(AcGiWorldDraw* draw, AcGePoint3d centre, AcCmColor colour, double radius,
                    int marker, AcDbVoidPtrArray& entities) const override;
  // The outlet to a water body and the rainwater inlet at an end well, away from the neighbour.
  void M_MakeWaterWayOut(AcGiWorldDraw* draw, AcGePoint3d end, AcGePoint3d neighbour,
                         AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const;
  void M_MakeWaterWayIn(AcGiWorldDraw* draw, AcGePoint3d end, AcGePoint3d neighbour,
                        AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const;
  void M_MakeCodeText(AcGiWorldDraw* draw, int index, AcCmColor colour, int marker,
                      AcDbVoidPtrArray& entities) const override;
  // The elevation line from the well to the label point with the upper (and, at a middle well,
  // the lower) elevation, and the well number on the far side of the well.
  void M_MakeHgtLine(AcGiWorldDraw* draw, int index, double upper, double lower, AcGePoint3d well,
                     AcGePoint3d label, AcCmColor colour, int marker,
                     AcDbVoidPtrArray& entities) const;

  // Well shafts and tubes: well 0, well 1, pipe 1, well 2, pipe 2 ...
  void M_View3dLine(AcGiViewportDraw* draw) const override;
  // The eight-sided hollow shaft of well index from the ground to 0.7 below its lower invert;
  // last is the index of the last well.
  void M_ViewWell(AcGiViewportDraw* draw, int index, int last) const;

  // The speed v (m/s) and slope i at which the circular pipe d (m) carries q (m³/s) filled to
  // h/D = fill (above 1 taken as 1), with Manning's n.
  void M_GetFlowSpeed(double d, double q, double n, double fill, double& v, double& i) const;

 protected:
  void makeWellPiece(AcGiWorldDraw* draw, int index, const AcCmColor& colour,
                     AcDbVoidPtrArray& entities) const override;
  void makeSegmentLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                       double diameter, const AcCmColor& colour, int segment,
                       AcDbVoidPtrArray& entities) const override;
  void makeFlowArrow(AcGiWorldDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end,
                     const AcGePoint3d& anchor, double size, int marker, const AcCmColor& colour,
                     AcDbVoidPtrArray& entities) const override;
  // The end facility of the code at the end well.
  void makeFacility(AcGiWorldDraw* draw, Adesk::UInt16 code, const AcGePoint3d& end,
                    const AcGePoint3d& neighbour, const AcCmColor& colour, int marker,
                    AcDbVoidPtrArray& entities) const;

  // nameLabel and lineTypeLabel: the kind's labels of the first and eighth listing rows.
  GravityRun(const pipes::RunKind& kind, const wchar_t* nameLabel, const wchar_t* lineTypeLabel);

 private:
  const wchar_t* nameLabel_;
  const wchar_t* lineTypeLabel_;
};

// The combined and the sewage run, one record and one design: the combined run adds only the
// upstream well's own concentrated flow, the sewage run every one so far.
class PLANDB_API SewerRun : public GravityRun {
 public:
  // The design from the summed average flows; nothing changes for an empty diameter list or
  // fewer than two wells.
  void M_Calculate();
  // The total variation coefficient of an average flow (L/s); 0 with kz unwritten for a flow
  // that compares with no table value.
  int M_GetScale(double flow, double& kz) const;
  // The filling limits (per cent) with the slope and speed limits of a nominal diameter (mm).
  void M_GetLimited(double dia, int& minFill, int& maxFill, double& minSlope, double& maxSlope,
                    double& minSpeed, double& maxSpeed) const;
  // 1 with the speed when the slope that q (m³/s) needs in the pipe d (m) at the filling lies
  // within 0.0001 of the slope, with the run's roughness; 0 with v unwritten.
  int M_GetFullDegree(double d, double q, double fill, double slope, double& v) const;
  // Appends 20 cells per segment.
  void M_GetRinCalRet(CStringArray& rows) const;

 protected:
  SewerRun(const wchar_t* nameLabel, bool combined);

 private:
  bool combined_;
};

}  // namespace plandb
