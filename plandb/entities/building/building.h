// The two building entities: AcDbPxaBuild, the planning building, and AcdbPxaxgBuild, the older
// site-plan building. One body (plandb::BuildingEntity) holds a building's outlines, detail and
// roof lines, windows, balconies, floors, faces, materials, colours, switches and sizes; the two
// classes differ in their registration, their filing versions and their transformation.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/circarc3d.h"
#include "host/ge/gearrays.h"
#include "host/ge/line3d.h"
#include "host/ge/tol.h"
#include "plandb/entities/building/building_records.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbHatch;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiViewportDraw;
class AcGiWorldDraw;

namespace plandb {

class PLANDB_API BuildingEntity : public AcDbEntity {
 public:
  using HoleParm = building::HoleParm;
  using BalconyParm = building::BalconyParm;

  BuildingEntity();
  ~BuildingEntity() override;

  // The object as a building of either class; null for anything else.
  static BuildingEntity* cast(const AcRxObject* obj);

  // --- switches (ints; each stored as given unless said otherwise) ---
  Acad::ErrorStatus showSoildFlg(int& v) const { return getField(m_showSoildFlg, v); }
  // A 0 also turns the shadow off.
  Acad::ErrorStatus setShowSoildFlg(int v);
  Acad::ErrorStatus showFloorFlg(int& v) const { return getField(m_showFloorFlg, v); }
  Acad::ErrorStatus setShowFloorFlg(int v) { return setField(m_showFloorFlg, v); }
  Acad::ErrorStatus showShadowFlg(int& v) const { return getField(m_showShadowFlg, v); }
  // A value other than 0 also turns the fill on.
  Acad::ErrorStatus setShowShadowFlg(int v);
  Acad::ErrorStatus showInnerFlg(int& v) const { return getField(m_showInnerFlg, v); }
  Acad::ErrorStatus setShowInnerFlg(int v) { return setField(m_showInnerFlg, v); }
  Acad::ErrorStatus showBalconyFlg(int& v) const { return getField(m_showBalconyFlg, v); }
  Acad::ErrorStatus setShowBalconyFlg(int v) { return setField(m_showBalconyFlg, v); }
  Acad::ErrorStatus showPillarFlg(int& v) const { return getField(m_showPillarFlg, v); }
  Acad::ErrorStatus setShowPillarFlg(int v) { return setField(m_showPillarFlg, v); }
  Acad::ErrorStatus showXtlineFlg(int& v) const { return getField(m_showXtlineFlg, v); }
  Acad::ErrorStatus setShowXtlineFlg(int v) { return setField(m_showXtlineFlg, v); }
  Acad::ErrorStatus showHideLnFlg(int& v) const { return getField(m_showHideLnFlg, v); }
  Acad::ErrorStatus setShowHideLnFlg(int v) { return setField(m_showHideLnFlg, v); }
  Acad::ErrorStatus winTextureFlg(int& v) const { return getField(m_winTextureFlg, v); }
  Acad::ErrorStatus setWinTextureFlg(int v) { return setField(m_winTextureFlg, v); }
  Acad::ErrorStatus isOldBuildFlg(int& v) const { return getField(m_isOldBuildFlg, v); }
  Acad::ErrorStatus setIsOldBuildFlg(int v) { return setField(m_isOldBuildFlg, v); }
  Acad::ErrorStatus winFrameFlg(int& v) const { return getField(m_winFrameFlg, v); }
  Acad::ErrorStatus setWinFrameFlg(int v) { return setField(m_winFrameFlg, v); }

  // --- colours, packed red + 256 green + 65536 blue ---
  Acad::ErrorStatus hatchColor1(Adesk::UInt32& v) const { return getField(m_hatchColor1, v); }
  Acad::ErrorStatus setHatchColor1(Adesk::UInt32 v) { return setField(m_hatchColor1, v); }
  Acad::ErrorStatus hatchColor2(Adesk::UInt32& v) const { return getField(m_hatchColor2, v); }
  Acad::ErrorStatus setHatchColor2(Adesk::UInt32 v) { return setField(m_hatchColor2, v); }
  Acad::ErrorStatus shdwcolor(Adesk::UInt32& v) const { return getField(m_shdwcolor, v); }
  Acad::ErrorStatus setShdwcolor(Adesk::UInt32 v) { return setField(m_shdwcolor, v); }

  // --- small counts ---
  Acad::ErrorStatus gradientnm(int& v) const;
  // The low 8 bits, at most 8.
  Acad::ErrorStatus setGradientnm(int v);
  Acad::ErrorStatus blankfloors(Adesk::UInt16& v) const { return getField(m_blankfloors, v); }
  Acad::ErrorStatus setBlankfloors(Adesk::UInt16 v) { return setField(m_blankfloors, v); }
  Acad::ErrorStatus underfloors(Adesk::UInt16& v) const { return getField(m_underfloors, v); }
  Acad::ErrorStatus setUnderfloors(Adesk::UInt16 v) { return setField(m_underfloors, v); }
  Acad::ErrorStatus totalHomes(Adesk::UInt16& v) const { return getField(m_totalHomes, v); }
  Acad::ErrorStatus setTotalHomes(Adesk::UInt16 v) { return setField(m_totalHomes, v); }
  Acad::ErrorStatus totalParks(Adesk::UInt16& v) const { return getField(m_totalParks, v); }
  Acad::ErrorStatus setTotalParks(Adesk::UInt16 v) { return setField(m_totalParks, v); }
  Acad::ErrorStatus budtype(Adesk::UInt16& v) const { return getField(m_budtype, v); }
  // Any code; those above 12 are named as others.
  Acad::ErrorStatus setBudtype(Adesk::UInt16 v) { return setField(m_budtype, v); }

  // --- sizes (the setters of parkhgt to linewidth store a negative value as 0) ---
  Acad::ErrorStatus elev(double& v) const { return getField(m_elev, v); }
  Acad::ErrorStatus setElev(double v) { return setField(m_elev, v); }
  Acad::ErrorStatus colorang(double& v) const { return getField(m_colorang, v); }
  Acad::ErrorStatus setColorang(double v) { return setField(m_colorang, v); }
  Acad::ErrorStatus shdwang(double& v) const { return getField(m_shdwang, v); }
  Acad::ErrorStatus setShdwang(double v) { return setField(m_shdwang, v); }
  Acad::ErrorStatus cost(double& v) const { return getField(m_cost, v); }
  Acad::ErrorStatus setCost(double v) { return setField(m_cost, v); }
  Acad::ErrorStatus parkhgt(double& v) const { return getField(m_parkhgt, v); }
  Acad::ErrorStatus setParkhgt(double v) { return setSize(m_parkhgt, v); }
  Acad::ErrorStatus shdwdist(double& v) const { return getField(m_shdwdist, v); }
  Acad::ErrorStatus setShdwdist(double v) { return setSize(m_shdwdist, v); }
  Acad::ErrorStatus topwallhgt(double& v) const { return getField(m_topwallhgt, v); }
  Acad::ErrorStatus setTopwallhgt(double v) { return setSize(m_topwallhgt, v); }
  Acad::ErrorStatus offdist(double& v) const { return getField(m_offdist, v); }
  Acad::ErrorStatus setOffdist(double v) { return setSize(m_offdist, v); }
  Acad::ErrorStatus txthgt(double& v) const { return getField(m_txthgt, v); }
  Acad::ErrorStatus setTxthgt(double v) { return setSize(m_txthgt, v); }
  Acad::ErrorStatus linewidth(double& v) const { return getField(m_linewidth, v); }
  Acad::ErrorStatus setLinewidth(double v) { return setSize(m_linewidth, v); }
  // cost times the total floor area.
  Acad::ErrorStatus totalCost(double& v) const;

  // --- texts ---
  Acad::ErrorStatus remark(CString& v) const { return getField(m_remark, v); }
  Acad::ErrorStatus setRemark(CString v) { return setField(m_remark, v); }
  Acad::ErrorStatus floortext(CString& v) const { return getField(m_floortext, v); }
  Acad::ErrorStatus setFloortext(CString v) { return setField(m_floortext, v); }
  Acad::ErrorStatus budName(CString& v) const { return getField(m_budName, v); }
  Acad::ErrorStatus setBudName(CString v) { return setField(m_budName, v); }

  // --- materials and the label's text style (an erased object's id is stored as null) ---
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  AcDbHardPointerId roofMatId() const;
  Acad::ErrorStatus setRoofMatId(AcDbHardPointerId id);
  AcDbHardPointerId slopeMatId() const;
  Acad::ErrorStatus setSlopeMatId(AcDbHardPointerId id);
  AcDbHardPointerId eaveMatId() const;
  Acad::ErrorStatus setEaveMatId(AcDbHardPointerId id);
  AcDbHardPointerId winMatId() const;
  Acad::ErrorStatus setWinMatId(AcDbHardPointerId id);
  AcDbHardPointerId balMatId() const;
  Acad::ErrorStatus setBalMatId(AcDbHardPointerId id);
  AcDbHardPointerId txtstyId() const;
  Acad::ErrorStatus setTxtstyId(AcDbHardPointerId id);

  // --- label position and floors ---
  Acad::ErrorStatus txtpt(AcGePoint3d& v) const { return getField(m_txtpt, v); }
  Acad::ErrorStatus setTxtpt(AcGePoint3d v) { return setField(m_txtpt, v); }
  // The caller's array emptied, then the floor heights, bottom floor first.
  Acad::ErrorStatus floorhgts(AcGeDoubleArray& heights) const;
  // Negative heights stored as 0; windows and balconies are left as they are.
  Acad::ErrorStatus setFloorhgts(AcGeDoubleArray heights);

  // --- list counts (always 1) ---
  int M_GetPlineCounts(int& count) const;
  int M_GetHoleCounts(int& count) const;
  int M_GetBalconyCounts(int& count) const;
  int M_GetXtPlinesCounts(int& count) const;
  int M_GetRoofPlineCounts(int& count) const;

  // Check access and change nothing.
  Acad::ErrorStatus getData(int& i, double& d, Adesk::UInt32& u, CString& text) const;
  Acad::ErrorStatus setData(int i, double d, Adesk::UInt32 u, CString text);

  // --- outlines: element 0 the outer outline (counter-clockwise), then the courtyards (clockwise).
  // Points and bulges pass as two lists; what comes out is closed by the first point again. ---
  int addPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // Replaces courtyard `index` (1 and up; never the outer outline).
  int setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges);
  int getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  // 1 when at least one vertex was copied; refuses polylines of 2 vertices or fewer.
  int getPlinePts(const AcDbPolyline* pline, AcGePoint2dArray& points,
                  AcGeDoubleArray& bulges) const;
  // Deletes the outlines, detail lines, roof outlines and balconies.
  void RemoveAllPlines();

  // --- detail lines (open, with a constant width) ---
  void addXTPline(AcDbObjectIdArray ids);
  int addXtPline(double width, const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
  int getXtPline(int index, double& width, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  void delXTPline();

  // --- roof outlines (closed; the thickness is the part's height above the top floor) ---
  int addRoofPline(AcGePoint2dArray points, AcGeDoubleArray bulges, double height);
  int addRoofPline(double height, const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
  int getRoofPline(int index, double& height, AcGePoint2dArray& points,
                   AcGeDoubleArray& bulges) const;
  int delRoofPline(int index);
  int delAllRoofPline();

  // --- window openings ---
  void addHoleParm(int outline, int segment, int number, int floor, double start, double width,
                   double height, double sill);
  // A new window number on the segment, on floor 0 or on every floor.
  void M_AddHoleParm(int allFloors, int outline, int segment, double start, double width,
                     double height, double sill);
  int M_SetHoleParm(int sameWindow, int index, double start, double width, double height,
                    double sill);
  int M_GetHoleParm(int index, double& start, double& width, double& height, double& sill) const;
  int M_GetHoleParm(int index, Adesk::UInt16& outline, Adesk::UInt16& segment,
                    Adesk::UInt16& number, Adesk::UInt16& floor, double& start, double& width,
                    double& height, double& sill) const;
  int M_DelSingleHole(int index);
  // Deletes the window on every floor.
  int M_DelMulHole(int index);
  int M_DelAllHoles();
  // A window in the middle half of every segment of the outer outline longer than 1, per floor.
  void setDefaultHoles();

  // --- balconies ---
  int addBalconyplines(int group, int floor, double height, double offset, double areaFactor,
                       AcGePoint2dArray points, AcGeDoubleArray bulges);
  // One new group: a balcony on every floor but the ground floor.
  int addMulBalconyplines(AcGePoint2dArray points, AcGeDoubleArray bulges);
  int getBalconyplines(int index, int& group, int& floor, double& height, double& offset,
                       double& areaFactor, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  int getBalconyParms(int index, int& group, int& floor, double& height, double& offset,
                      double& areaFactor) const;
  // Mode 0: the group on the floor; 1: the whole group; 2: every balcony.
  int setBalconyParms(int group, int floor, double height, double offset, double areaFactor,
                      int mode);
  int delBalconyParms(int group, int floor, int mode);

  // --- floors, label, faces ---
  // Drops or adds top floors; windows and balconies of the top floor follow.
  Acad::ErrorStatus setFloors(int floors);
  // The label near the point of the largest x + y.
  Acad::ErrorStatus setTxtpoint(AcGePoint2dArray points);
  int addSlopeFaces(AcGePoint3dArray points3d, AcGePoint2dArray points2d, AcGeIntArray faces);
  int getSlopeFaces(AcGePoint3dArray& points3d, AcGePoint2dArray& points2d,
                    AcGeIntArray& faces) const;
  int getRoofFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const;
  int getStructFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const;
  // Append copies of the faces with vertices of their own: 0 (nothing changed) for fewer than 3
  // vertices or 4 face-list entries.
  int addRoofFaces(AcGePoint3dArray points, AcGeIntArray faces);
  int addRoofWallFaces(AcGePoint3dArray points, AcGeIntArray faces);
  int addStructFaces(AcGePoint3dArray points, AcGeIntArray faces);
  // Appends each face of `faces` with copies of its vertices (a face that names a missing vertex
  // is dropped with its holes): 1 when a face was read.
  int M_AddFaces(const AcGePoint3dArray& points, const AcGeIntArray& faces,
                 AcGePoint3dArray& targetPoints, AcGeIntArray& targetFaces) const;
  int getRoofWallFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const;
  // Writes each sloped face (mode 0) or its part at or above 2.2 (other modes) into the current
  // space as a closed 3D polyline in the building's colour and on its layer.
  void M_GetRoofFace(int mode) const;
  int delSlopeFaces();
  int delRoofFaces();
  int delStructFaces();
  int delRoofWallFaces();
  // Turns the sloped faces that start clockwise in plan.
  void setAntiClockWise();
  // Turns every face of the four kinds over.
  void M_Reverse3dFace();

  // --- heights, areas, names ---
  double getBudHeight() const;
  double getFloorArea() const;
  double getPlanArea() const;
  void getBuildArea(double& total, double& balcony, double& roof, double& slope) const;
  double getRoofBuildArea() const;
  double getSlopeBuildArea() const;
  double getBalconyBuildArea() const;
  // Plan area of the part of the ring at or above 2.2.
  double getRoofBuildAreabyPts(AcGePoint3dArray ring) const;
  CString M_GetBudTypeStr(Adesk::UInt16 code) const;
  CString M_GetMatName(AcDbHardPointerId id) const;
  CString M_GetStyleName(AcDbHardPointerId id) const;
  // The polyline's vertices with arcs cut into pieces of about `step` (at most 50 an arc).
  int GetArcPlineVertex(const AcDbPolyline* pline, double step, AcGePoint3dArray& points) const;
  // 1 inside, 0 on the ring, -1 outside.
  int M_PtInPolygon(const AcGePoint2d& point, AcGePoint3dArray ring) const;
  // Where a's first vertex lies against b.
  int M_IsInPolyon(const AcDbPolyline* a, const AcDbPolyline* b, double step, int& where) const;

  // Signed plan length of offset along the direction from `from` to `to`.
  double M_GetDistByVector(const AcGePoint3d& from, const AcGePoint3d& to,
                           const AcGeVector3d& offset) const;

  // --- plan display; with a null context the builders add plain entities to `pieces` ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeShadow(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeInnerLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  virtual void makeBalconyLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeRoofLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeText(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeGreenLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void M_DrawXTPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void makeOuterLine(AcGiWorldDraw* draw, double width, AcDbVoidPtrArray& pieces) const;
  void M_DrawRizhao(AcGiWorldDraw* draw) const;
  void M_MakeWindowLine(AcGiWorldDraw* draw) const;
  void M_MakePlanWinLine(AcGiWorldDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end,
                         int index) const;
  void makeRoofFace(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void M_DrawShadow(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                    AcDbVoidPtrArray& pieces) const;
  void M_makeInnerLine(int outlineIndex, const AcDbPolyline* outline, double distance,
                       AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  void M_makeGreenLine(AcGiWorldDraw* draw, int outlineIndex, const AcDbPolyline* outline,
                       AcDbVoidPtrArray& pieces) const;
  // The outline of the first balcony of each group as one more external loop.
  void M_AddBalconyLine(AcDbHatch* hatch) const;
  // Proxy graphics: the plan without fill and shadow.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

  // --- explode: the plan as plain entities, the 3D model as polyface meshes ---
  // The 3D model drawn without a context: each shell becomes a mesh in the current space while
  // the target is null. The target stays in the building.
  void M_Explode(void* target);

  // --- 3D: walls with their window openings, panes and frames; roofs, balconies, pillars ---
  void M_ViewportDraw(AcGiViewportDraw* draw) const;
  void M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices, int faceListSize,
               const int* faceList, const AcGiEdgeData* edges, const AcGiFaceData* faceData,
               const AcGiVertexData* vertexData, AcDbObjectId material, std::intptr_t marker) const;
  void M_DrawWall(AcGiViewportDraw* draw, double height) const;
  void M_DrawWallbyLineSeg(AcGiViewportDraw* draw, const AcGeLineSeg3d& segment, double height,
                           int outline, int segmentIndex, int clockwise, int showWindows) const;
  void M_DrawWallbyArcSeg(AcGiViewportDraw* draw, const AcGeCircArc3d& arc, double height,
                          int outline, int segmentIndex, int clockwise, int showWindows) const;
  void M_DrawLineSegbyArc(double arcLength, double from, double to, double height, int outline,
                          int segmentIndex, const AcGePoint3d& chordStart,
                          const AcGePoint3d& chordEnd, AcGePoint3dArray& vertices,
                          AcGeIntArray& faces, AcGeIntArray& windows, int showWindows,
                          int forward) const;
  void M_DrawLineWinTexture(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                            const AcGeIntArray& faces, const AcGeIntArray& windows,
                            const AcGeDoubleArray& directions, int inward) const;
  void M_DrawArcWinTexture(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                           const AcGeIntArray& faces, const AcGeIntArray& windows) const;
  // Roofs: the flat roof with courtyard holes, the parapet strips, raised roof parts, the
  // sloped faces and the stored faces.
  void M_DrawDefaultRoof(AcGiViewportDraw* draw, double floors) const;
  void M_DrawBorder(AcGiViewportDraw* draw, double floors) const;
  void M_DrawBorderTop(AcGiViewportDraw* draw, int outline, double width,
                       const AcGePoint3dArray& points, double base, double height,
                       std::intptr_t marker) const;
  void M_DrawBorderHgt(AcGiViewportDraw* draw, const AcGePoint3dArray& points, double base,
                       double height, std::intptr_t marker) const;
  void M_DrawRoofTop(AcGiViewportDraw* draw, const AcGePoint3dArray& points, double level,
                     std::intptr_t marker) const;
  void M_DrawRoofWall(AcGiViewportDraw* draw, double floors) const;
  void M_DrawSlopeFaces(AcGiViewportDraw* draw, double floors) const;
  void M_DrawRoofFaces(AcGiViewportDraw* draw, double floors) const;
  void M_DrawRoofWallFaces(AcGiViewportDraw* draw, double floors) const;
  void M_DrawStructFaces(AcGiViewportDraw* draw) const;
  // Balconies, stilt pillars and the view lines.
  void M_DrawBalcony(AcGiViewportDraw* draw) const;
  // The balcony outline's offset at `distance` when it lies outside the outline, sampled.
  int M_GetBalconyOutLine(const AcDbPolyline* outline, double distance,
                          AcGePoint3dArray& points) const;
  void M_DrawBalconyBottom(AcGiViewportDraw* draw, std::intptr_t marker, double level,
                           const AcGePoint3dArray& points, int clockwise) const;
  void M_DrawBalconyHeight(AcGiViewportDraw* draw, std::intptr_t marker, double level,
                           double height, const AcGePoint3dArray& points, int clockwise) const;
  void M_DrawParkHeight(AcGiViewportDraw* draw) const;
  void M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3d& corner, double direction,
                    int side) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;
  // Appends each window's plan start, end and record index (the lists are not emptied).
  void M_GetWinPts(AcGePoint3dArray& starts, AcGePoint3dArray& ends, AcGeIntArray& indices) const;
  void M_GetWinPointbyLine(const AcGeLineSeg3d& segment, int outline, int segmentIndex,
                           AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                           AcGeIntArray& indices) const;
  void M_GetWinPointbyArc(const AcGeCircArc3d& arc, int outline, int segmentIndex,
                          AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                          AcGeIntArray& indices) const;

  // --- filing ---
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  void M_WritePlines(AcDbDwgFiler* filer) const;
  void M_ReadPlines(AcDbDwgFiler* filer);
  void M_WriteXtPlines(AcDbDwgFiler* filer) const;
  void M_ReadXtPlines(AcDbDwgFiler* filer);
  void M_WriteRoofPlines(AcDbDwgFiler* filer) const;
  void M_ReadRoofPlines(AcDbDwgFiler* filer);
  void M_WriteBalconys(AcDbDwgFiler* filer) const;
  void M_ReadBalconys(AcDbDwgFiler* filer);
  void M_WriteHoles(AcDbDwgFiler* filer) const;
  void M_ReadHoles(AcDbDwgFiler* filer);
  void M_WriteFloorhgts(AcDbDwgFiler* filer) const;
  void M_ReadFloorhgts(AcDbDwgFiler* filer);
  void M_WriteRoofFaces(AcDbDwgFiler* filer) const;
  void M_ReadRoofFaces(AcDbDwgFiler* filer);
  void M_WriteSlopeFaces(AcDbDwgFiler* filer) const;
  void M_ReadSlopeFaces(AcDbDwgFiler* filer);
  void M_WriteRoofWallFaces(AcDbDwgFiler* filer) const;
  void M_ReadRoofWallFaces(AcDbDwgFiler* filer);
  void M_WriteStructFaces(AcDbDwgFiler* filer) const;
  void M_ReadStructFaces(AcDbDwgFiler* filer);
  // The site-plan versions 1 and 2 and the current record (versions 3 and 500).
  void M_ReadDwgVer1(AcDbDwgFiler* filer);
  void M_ReadDwgVer2(AcDbDwgFiler* filer);
  void M_ReadDwgVer3(AcDbDwgFiler* filer);
  void M_ReadDwgVer500(AcDbDwgFiler* filer) { M_ReadDwgVer3(filer); }
  // The planning versions 4, 401 and 402: one outline, one height for all floors.
  void M_ReadDwgOldVer(AcDbDwgFiler* filer, int version);

 protected:
  // The version the class writes.
  virtual Adesk::UInt16 currentVersion() const = 0;
  // Reads the record of a version not above the current one; false for one it does not read.
  virtual bool readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) = 0;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The plan as plain entities; never fails.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void subList() const override;
  // Outlines, roof and detail lines, balconies, faces and the label; windows scaled along.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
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

  // The elevation, for the class that moves it with the building.
  double& elevation() { return m_elev; }

 private:
  friend struct BuildingFields;
  using Polylines = std::vector<std::unique_ptr<AcDbPolyline>>;

  template <class T>
  Acad::ErrorStatus getField(const T& field, T& value) const {
    assertReadEnabled();
    value = field;
    return Acad::eOk;
  }
  template <class T>
  Acad::ErrorStatus setField(T& field, const T& value) {
    assertWriteEnabled();
    field = value;
    return Acad::eOk;
  }
  Acad::ErrorStatus setSize(double& field, double value);
  Acad::ErrorStatus setId(AcDbObjectId& field, AcDbObjectId id);

  // The record after its version: the whole of it for 0, less what the site-plan versions 1 and
  // 2 lack for those.
  void readCurrentRecord(AcDbDwgFiler* filer, int siteVersion);
  // An outline normalised: cleaned, its repeated end dropped when `dropEnd`, and turned to run
  // counter-clockwise or clockwise; null when fewer than 2 points remain.
  std::unique_ptr<AcDbPolyline> normalisedOutline(AcGePoint2dArray points, AcGeDoubleArray bulges,
                                                  bool dropEnd, bool clockwise) const;
  // Number of floors, as an int.
  int floorCount() const { return m_floorhgts.length(); }
  // The sum of the floor heights.
  double totalFloorHeight() const;
  // The level of floor f's floor: base level plus the floors below it.
  double floorLevel(int floor) const;
  // The outline of a present outline index, else null.
  const AcDbPolyline* outlineAt(int index) const;
  // A copy of one of the building's polylines as the plan shows it: thickness 0, the width
  // (unless kept), the building's colour and, when asked, its linetype and scale.
  std::unique_ptr<AcDbPolyline> pieceCopy(const AcDbPolyline& source, double width,
                                          bool ownLinetype, bool keepWidth = false) const;
  // Draws the copy with the marker, or without a context adds it to the pieces on the
  // building's layer.
  void drawCopy(AcGiWorldDraw* draw, const AcDbPolyline& source, std::intptr_t marker, double width,
                bool ownLinetype, AcDbVoidPtrArray& pieces, bool keepWidth = false) const;
  // Hands an explode piece to the list on the building's layer.
  void addPiece(AcDbVoidPtrArray& pieces, std::unique_ptr<AcDbEntity> piece) const;
  // The 19 xdata entries of the outer outline.
  void addOutlineData(AcDbEntity& outline) const;
  // Stored faces drawn as one shell, `level` added to every z; nothing for a short or invalid
  // kind.
  void drawStoredFaces(AcGiViewportDraw* draw, const building::FaceSet& set, double level,
                       AcDbObjectId material) const;
  // Moves the label (index 0) and the grips or stretch points of the outlines behind it.
  void movePointsOfOutlines(const AcDbIntArray& indices, const AcGeVector3d& offset, bool grips);
  // Windows moved by their grips in the window-line mode.
  void moveWindowGrips(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // The panes of a wall's hole loops: recessed with frames (directions given, straight walls and
  // the frame switch on) or flush.
  void drawPanes(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                 const AcGeIntArray& faces, const AcGeIntArray& windows,
                 const AcGeDoubleArray* directions, int inward) const;
  // True for a window of outline i, segment k on an existing floor.
  bool wallMatches(const HoleParm& hole, int outline, int segmentIndex) const;

  // Lists.
  Polylines m_plines;
  std::vector<HoleParm> m_holes;
  std::vector<BalconyParm> m_balconys;
  Polylines m_xtPlines;
  Polylines m_roofPlines;
  building::SlopeFaceSet m_slopeFaces;
  building::FaceSet m_roofFaces;
  building::FaceSet m_roofWallFaces;
  building::FaceSet m_structFaces;
  AcGeDoubleArray m_floorhgts;

  // Materials and text style.
  AcDbObjectId m_materialId, m_roofMatId, m_slopeMatId, m_eaveMatId, m_winMatId, m_balMatId,
      m_txtstyId;
  AcGePoint3d m_txtpt;
  CString m_remark, m_floortext, m_budName;
  int m_showSoildFlg = 1, m_showFloorFlg = 1, m_showShadowFlg = 1, m_showInnerFlg = 1,
      m_showBalconyFlg = 1, m_showPillarFlg = 1, m_showXtlineFlg = 0, m_showHideLnFlg = 0,
      m_winTextureFlg = 1, m_isOldBuildFlg = 0, m_winFrameFlg = 1;
  Adesk::UInt32 m_hatchColor1 = 0, m_hatchColor2 = 0, m_shdwcolor = 0;
  Adesk::UInt16 m_gradientnm = 0, m_blankfloors = 0, m_underfloors = 0, m_totalHomes = 0,
                m_totalParks = 0, m_budtype = 0;
  double m_elev = 0, m_parkhgt = 0, m_colorang = 0, m_shdwang = 3 * M_PI / 4, m_shdwdist = 0.2,
         m_topwallhgt = 0.75, m_offdist = 1.6, m_txthgt = 2.0, m_linewidth = 0.8, m_cost = 0;

  // Never filed.
  int m_saving = 0;                           // 1 while saveAs draws the proxy graphics
  mutable double m_sundist = 1.2;             // refreshed by the sunlight outline
  AcGeTol m_tol{0.0001, 0.0001};              // point and vector equality
  AcDbVoidPtrArray* m_explodeList = nullptr;  // the target of M_Explode; meshes only when null
};

}  // namespace plandb

class PLANDB_API AcDbPxaBuild : public plandb::BuildingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPxaBuild);

 protected:
  Adesk::UInt16 currentVersion() const override { return 500; }
  // 4, 401, 402 and 500.
  bool readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
};

class PLANDB_API AcdbPxaxgBuild : public plandb::BuildingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgBuild);

 protected:
  Adesk::UInt16 currentVersion() const override { return 3; }
  // 1, 2 and 3.
  bool readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  // As the planning building, and the elevation moves with the building's z.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
};
