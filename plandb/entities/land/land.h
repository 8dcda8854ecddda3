// AcdbPxaLand: the land parcel, a closed piece of land with its land-use code, control indexes
// and per-theme display switches.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/gi/textstyle.h"
#include "host/win/arrays.h"
#include "plandb/entities/land/area_drawing.h"
#include "plandb/entities/land/land_texts.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcDbPolyline;
class AcDbAttributeDefinition;
class AcDbBlockReference;
class AcGiViewportDraw;
class AcDbDxfFiler;

class PLANDB_API AcdbPxaLand : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaLand);

  // One movable point of the parcel (grips and stretching).
  struct GripRef;

  // Number of display themes.
  static constexpr int kThemeCount = 23;

  AcdbPxaLand();
  ~AcdbPxaLand() override;

  // --- display themes ---
  // Rebuilds the seven per-theme arrays with their defaults.
  void M_SetTrueColorData();
  // 1 when the per-theme arrays share a length n > 0 and 0 <= theme < n.
  int M_CheckTrueColors(int theme) const;
  // The 23 theme names in index order, into an emptied array.
  void M_GetLayoutTxts(CStringArray& names) const;
  // Theme of the draw under way: viewType in model space, else the theme named like the layout.
  int M_GetCurLayout() const;
  // Theme whose name (from index 1) equals the layout name ignoring case; 0 when none.
  static int M_GetLayoutTheme(const wchar_t* layoutName);

  // --- texts ---
  Acad::ErrorStatus landIndex(CString& value) const;
  Acad::ErrorStatus setLandIndex(CString value);
  Acad::ErrorStatus landCode(CString& value) const;
  // Upper case; moves the parcel to the layer of its code.
  Acad::ErrorStatus setLandCode(CString value);
  Acad::ErrorStatus secondCode(CString& value) const;
  // An empty mixed code clears the mix ratio.
  Acad::ErrorStatus setSecondCode(CString value);
  Acad::ErrorStatus landName(CString& value) const;
  Acad::ErrorStatus setLandName(CString value);
  Acad::ErrorStatus unitName(CString& value) const;
  Acad::ErrorStatus setUnitName(CString value);
  Acad::ErrorStatus unitType(CString& value) const;
  Acad::ErrorStatus setUnitType(CString value);
  Acad::ErrorStatus unitSize(CString& value) const;
  Acad::ErrorStatus setUnitSize(CString value);
  Acad::ErrorStatus plex1(CString& value) const;
  Acad::ErrorStatus setPlex1(CString value);
  Acad::ErrorStatus plex2(CString& value) const;
  Acad::ErrorStatus setPlex2(CString value);
  Acad::ErrorStatus htchPatnm(CString& value) const;
  Acad::ErrorStatus setHtchPatnm(CString value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  Acad::ErrorStatus contrlTxt(CString& value) const;
  Acad::ErrorStatus setContrlTxt(CString value);
  Acad::ErrorStatus powerCode(CString& value) const;
  Acad::ErrorStatus setPowerCode(CString value);
  Acad::ErrorStatus landType(CString& value) const;
  Acad::ErrorStatus setLandType(CString value);

  // --- small integers ---
  Acad::ErrorStatus maxHeight(Adesk::UInt16& value) const;
  Acad::ErrorStatus setMaxHeight(Adesk::UInt16 value);
  Acad::ErrorStatus minHeight(Adesk::UInt16& value) const;
  Acad::ErrorStatus setMinHeight(Adesk::UInt16 value);
  Acad::ErrorStatus viewType(Adesk::UInt16& value) const;
  // Modulo kThemeCount.
  Acad::ErrorStatus setViewType(Adesk::UInt16 value);
  Acad::ErrorStatus regionType(Adesk::UInt16& value) const;
  // Modulo 3.
  Acad::ErrorStatus setRegionType(Adesk::UInt16 value);
  Acad::ErrorStatus classValue(Adesk::UInt16& value) const;
  Acad::ErrorStatus setClassValue(Adesk::UInt16 value);
  Acad::ErrorStatus backLineItem(Adesk::UInt16& value) const;
  Acad::ErrorStatus setBackLineItem(Adesk::UInt16 value);

  // --- reals ---
  Acad::ErrorStatus caseRate(double& value) const;
  // At least 0.
  Acad::ErrorStatus setCaseRate(double value);
  Acad::ErrorStatus buldRate(double& value) const;
  // Within 0 to 100.
  Acad::ErrorStatus setBuldRate(double value);
  Acad::ErrorStatus greenRate(double& value) const;
  // Within 0 to 100.
  Acad::ErrorStatus setGreenRate(double value);
  Acad::ErrorStatus perBike(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPerBike(double value);
  Acad::ErrorStatus perCar(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPerCar(double value);
  Acad::ErrorStatus perHome(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPerHome(double value);
  Acad::ErrorStatus perPeop(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPerPeop(double value);
  Acad::ErrorStatus backDistE(double& value) const;
  // At least 0.
  Acad::ErrorStatus setBackDistE(double value);
  Acad::ErrorStatus backDistN(double& value) const;
  // At least 0.
  Acad::ErrorStatus setBackDistN(double value);
  Acad::ErrorStatus backDistS(double& value) const;
  // At least 0.
  Acad::ErrorStatus setBackDistS(double value);
  Acad::ErrorStatus backDistW(double& value) const;
  // At least 0.
  Acad::ErrorStatus setBackDistW(double value);
  Acad::ErrorStatus textHeight(double& value) const;
  // At least 0.01.
  Acad::ErrorStatus setTextHeight(double value);
  Acad::ErrorStatus blockScale(double& value) const;
  // At least 0.
  Acad::ErrorStatus setBlockScale(double value);
  Acad::ErrorStatus patScale(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPatScale(double value);
  Acad::ErrorStatus patAngle(double& value) const;
  Acad::ErrorStatus setPatAngle(double value);
  Acad::ErrorStatus zaxesScale(double& value) const;
  // At least 0.
  Acad::ErrorStatus setZaxesScale(double value);
  Acad::ErrorStatus roadArea(double& value) const;
  Acad::ErrorStatus setRoadArea(double value);
  Acad::ErrorStatus greenArea(double& value) const;
  Acad::ErrorStatus setGreenArea(double value);
  Acad::ErrorStatus powerParm(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPowerParm(double value);
  Acad::ErrorStatus powerScale(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPowerScale(double value);
  Acad::ErrorStatus telecParm(double& value) const;
  // At least 0.
  Acad::ErrorStatus setTelecParm(double value);
  Acad::ErrorStatus waterParm(double& value) const;
  // At least 0.
  Acad::ErrorStatus setWaterParm(double value);
  Acad::ErrorStatus gasfireParm(double& value) const;
  Acad::ErrorStatus setGasfireParm(double value);
  Acad::ErrorStatus trafficParm(double& value) const;
  Acad::ErrorStatus setTrafficParm(double value);
  Acad::ErrorStatus serverRad(double& value) const;
  Acad::ErrorStatus setServerRad(double value);
  Acad::ErrorStatus landScale(double& value) const;
  // Within 0 to 1.
  Acad::ErrorStatus setLandScale(double value);
  Acad::ErrorStatus price(double& value) const;
  // At least 0.
  Acad::ErrorStatus setPrice(double value);
  Acad::ErrorStatus landElev(double& value) const;
  Acad::ErrorStatus setLandElev(double value);
  Acad::ErrorStatus lineWidth(double& value) const;
  Acad::ErrorStatus setLineWidth(double value);

  // --- flags ---
  Acad::ErrorStatus mainWayE(int& value) const;
  Acad::ErrorStatus setMainWayE(int value);
  Acad::ErrorStatus mainWayN(int& value) const;
  Acad::ErrorStatus setMainWayN(int value);
  Acad::ErrorStatus mainWayS(int& value) const;
  Acad::ErrorStatus setMainWayS(int value);
  Acad::ErrorStatus mainWayW(int& value) const;
  Acad::ErrorStatus setMainWayW(int value);
  Acad::ErrorStatus oldflg(int& value) const;
  Acad::ErrorStatus setOldflg(int value);
  Acad::ErrorStatus viewpatflg(int& value) const;
  Acad::ErrorStatus setViewpatflg(int value);
  Acad::ErrorStatus viewcirflg(int& value) const;
  Acad::ErrorStatus setViewcirflg(int value);
  Acad::ErrorStatus viewholeflg(int& value) const;
  Acad::ErrorStatus setViewholeflg(int value);
  Acad::ErrorStatus viewlinklnflg(int& value) const;
  Acad::ErrorStatus setViewlinklnflg(int value);
  Acad::ErrorStatus viewzareaflg(int& value) const;
  Acad::ErrorStatus setViewzareaflg(int value);
  Acad::ErrorStatus viewbackflg(int& value) const;
  Acad::ErrorStatus setViewbackflg(int value);
  Acad::ErrorStatus setExplodeflg(int value);

  // --- positions ---
  Acad::ErrorStatus basept(AcGePoint3d& value) const;
  Acad::ErrorStatus setBasept(AcGePoint3d value);
  Acad::ErrorStatus rgixpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setRgixpt(AcGePoint3d value);
  Acad::ErrorStatus waterpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setWaterpt(AcGePoint3d value);
  Acad::ErrorStatus powerpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setPowerpt(AcGePoint3d value);
  Acad::ErrorStatus telecpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setTelecpt(AcGePoint3d value);
  Acad::ErrorStatus gasfirept(AcGePoint3d& value) const;
  Acad::ErrorStatus setGasfirept(AcGePoint3d value);
  Acad::ErrorStatus namept(AcGePoint3d& value) const;
  Acad::ErrorStatus setNamept(AcGePoint3d value);
  Acad::ErrorStatus sharept(AcGePoint3d& value) const;
  Acad::ErrorStatus setSharept(AcGePoint3d value);
  Acad::ErrorStatus rgixminpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setRgixminpt(AcGePoint3d value);
  Acad::ErrorStatus rgixmaxpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setRgixmaxpt(AcGePoint3d value);

  // --- references (an erased object's id is stored as null) ---
  AcDbObjectId textStyId() const;
  AcDbObjectId rgixBlockId() const;
  AcDbObjectId waterBlkId() const;
  AcDbObjectId powerBlkId() const;
  AcDbObjectId telecBlkId() const;
  AcDbObjectId gasBlockId() const;
  Acad::ErrorStatus setTextStyId(AcDbObjectId id);
  Acad::ErrorStatus setRgixBlockId(AcDbObjectId id);
  Acad::ErrorStatus setWaterBlkId(AcDbObjectId id);
  Acad::ErrorStatus setPowerBlkId(AcDbObjectId id);
  Acad::ErrorStatus setTelecBlkId(AcDbObjectId id);
  Acad::ErrorStatus setGasBlockId(AcDbObjectId id);

  // --- per theme (a theme outside the array is ignored) ---
  Acad::ErrorStatus trueColor(int theme, Adesk::UInt32& value) const;
  Acad::ErrorStatus setTrueColor(int theme, Adesk::UInt32 value);
  Acad::ErrorStatus viewoutlineflg(int theme, int& value) const;
  Acad::ErrorStatus setViewoutlineflg(int theme, int value);
  Acad::ErrorStatus viewrgixflg(int theme, int& value) const;
  Acad::ErrorStatus setViewrgixflg(int theme, int value);
  Acad::ErrorStatus viewsolidflg(int theme, int& value) const;
  Acad::ErrorStatus setViewsolidflg(int theme, int value);
  Acad::ErrorStatus viewcodflg(int theme, int& value) const;
  Acad::ErrorStatus setViewcodflg(int theme, int value);
  Acad::ErrorStatus viewnamtxtflg(int theme, int& value) const;
  Acad::ErrorStatus setViewnamtxtflg(int theme, int value);
  Acad::ErrorStatus viewshareflg(int theme, int& value) const;
  Acad::ErrorStatus setViewshareflg(int theme, int value);

  // --- geometry and lists ---
  Acad::ErrorStatus outpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus setOutpts(AcGePoint2dArray points, AcGeDoubleArray bulges);
  Acad::ErrorStatus offdists(AcGeDoubleArray& dists) const;
  Acad::ErrorStatus setOffdists(AcGeDoubleArray dists);
  Acad::ErrorStatus setOffdist(int index, double dist);
  Acad::ErrorStatus zareapts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus setZareapts(AcGePoint2dArray points, AcGeDoubleArray bulges);
  Acad::ErrorStatus removeZareapts();
  Acad::ErrorStatus inpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus setInpts(AcGePoint2dArray points, AcGeDoubleArray bulges);
  Acad::ErrorStatus addInpts(AcGePoint2dArray points, AcGeDoubleArray bulges);
  Acad::ErrorStatus delInpts();
  Acad::ErrorStatus innums(AcGeIntArray& nums) const;
  Acad::ErrorStatus setInnums(AcGeIntArray nums);
  Acad::ErrorStatus shareIds(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus setShareIds(AcDbObjectIdArray ids);
  Acad::ErrorStatus addShareIds(AcDbObjectId id);
  Acad::ErrorStatus getShareStr(CString& text) const;
  Acad::ErrorStatus getOutStr(CString& text) const;
  Acad::ErrorStatus landMulCode(CString& text) const;
  // 1 and the layer name of the code's standard layer key ("YD-%s" for family 0, "YL-%s" for 1).
  int M_GetYdCode(int family, CString& layer) const;

  // --- derived totals ---
  Acad::ErrorStatus landArea(double& value) const;
  Acad::ErrorStatus totalArea(double& value) const;
  Acad::ErrorStatus budArea(double& value) const;
  Acad::ErrorStatus totalHome(int& value) const;
  Acad::ErrorStatus totalPeople(int& value) const;
  Acad::ErrorStatus peopleRate(double& value) const;
  Acad::ErrorStatus totalBike(int& value) const;
  Acad::ErrorStatus totalCar(int& value) const;
  Acad::ErrorStatus totalPower(double& value) const;
  Acad::ErrorStatus totalWater(double& value) const;
  Acad::ErrorStatus totalTelec(double& value) const;
  Acad::ErrorStatus totalGasFire(double& value) const;
  Acad::ErrorStatus totalTraffic(double& value) const;
  Acad::ErrorStatus totalPrice(double& value) const;

  // --- geometry queries ---
  // 1 when the point lies inside the outline or on it; 0 without outline.
  int M_IsInOutPline(const AcGePoint3d& point) const;
  // 1 when every one of at least 3 points lies inside the outline or on it.
  int M_IsInOutPline(AcGePoint2dArray points) const;
  // The record's name in double quotes, or two double quotes when it cannot be opened.
  CString M_GetStyleName(AcDbObjectId id) const;

  // --- the outlines as temporary polylines (new, not in a drawing; the caller deletes them) ---
  // The outline, closed; null unless it has at least 2 points and as many bulges.
  AcDbPolyline* M_GetOutPline() const;
  // The same as M_GetOutPline.
  AcDbPolyline* getOutPline() const;
  // The gross-area outline, closed; null unless it has at least 3 points and as many bulges.
  AcDbPolyline* M_GetZareaPline() const;
  // Appends one closed polyline per hole; 1 when at least one was made.
  int M_GetInnerPlines(AcDbVoidPtrArray& plines) const;

  // --- label points ---
  // Measures the index block's polylines into the block extents; always eOk.
  Acad::ErrorStatus M_UpdateMinMaxPt();
  // Places the base, utility, name and sharing points from the outline; 0 without outline.
  int M_CalBasePt();
  // Midpoint of the chord through `centre` at `angle` and its clearance from the outline.
  int M_GetCenPoint(AcDbPolyline* outline, const AcGePoint3d& centre, double angle,
                    AcGePoint3d& middle, double& clearance) const;

  // --- temporary pictures ---
  // The gross-area outline (else the outline) filled in light sand; 1, also when nothing is drawn.
  int M_DrawTempOutHatch(AcGiWorldDraw* mode) const;
  // The setback edge from vertex backLineItem, red and 4 wide; 0 when counts do not fit.
  int M_DrawTempOutLine(AcGiWorldDraw* mode) const;

  // --- value texts ---
  // The value texts' rows in M_GetValuTxts's order, not yet formatted.
  std::vector<plandb::land::ValueRow> valueRows() const;
  void M_GetValuTxts(int decimals, CStringArray& names, CStringArray& values, CStringArray& units,
                     CUIntArray& totalKinds, CUIntArray& valueTypes) const;
  void M_AddArray(CString value, int decimals, int total, CStringArray& values,
                  CUIntArray& totalKinds, CUIntArray& valueTypes) const;
  void M_AddArray(long value, int decimals, int total, CStringArray& values, CUIntArray& totalKinds,
                  CUIntArray& valueTypes) const;
  void M_AddArray(double value, int decimals, int total, CStringArray& values,
                  CUIntArray& totalKinds, CUIntArray& valueTypes) const;

  // --- drawing (a null context fills `pieces` with new entities for an explode) ---
  // Runs the drawing layers in the theme of the draw; always 1.
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  // Colour fill, pattern hatch and outline; 1 when drawn (the outline also without geometry).
  int M_DrawLandSolid(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawLandHatch(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawOutPline(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  // Copies every value text onto the piece as xdata of an application named after it; 0.
  int M_SetXData(AcDbEntity* piece) const;
  // The setback line; 1 when one was drawn or made.
  int M_DrawBackLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_HasNoDists() const;
  // Outline samples with the setback distance of the edge leaving each as z.
  int M_GetPlinePts(AcGePoint3dArray& samples) const;
  // Corners of the edges moved inward by their distances, kept when inside the samples.
  int M_GetBackLine(AcGePoint3dArray samples, AcGePoint2dArray& ring) const;
  // Cuts away the loops that the ring's crossings close, keeping the longer side; 0.
  int M_DelInterPts(AcGePoint2dArray& ring) const;
  int M_AddPointToArray(AcGePoint2d point, AcGePoint2dArray& ring) const;
  int M_DelArrayInter(AcGePoint2d point, AcGePoint2dArray& ring) const;
  int M_DelSmallAnglePts(AcGePoint2dArray& ring) const;
  // The index block of the theme, its link line, the public-facility symbols.
  int M_DrawRgixBlock(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawRgixEnt(AcGiWorldDraw* draw, AcDbEntity* entity, AcGePoint3d at,
                    const CStringArray& names, const CStringArray& values,
                    const CUIntArray& types) const;
  int M_DrawRgixAtt(AcGiWorldDraw* draw, AcDbAttributeDefinition* definition,
                    const CStringArray& names, const CStringArray& values,
                    const CUIntArray& types) const;
  int M_AddBlkAttrib(const CStringArray& names, const CStringArray& values, const CUIntArray& types,
                     AcDbBlockReference*& reference, AcDbObjectId definition, double scale) const;
  void M_GetValubyStr(const CStringArray& names, const CStringArray& values,
                      const CUIntArray& types, CString tag, CString defaultText,
                      CString& value) const;
  int M_GetUnitbyTxt(CString text) const;
  int M_DrawRgixLinkLine(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawShareBlock(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawShareSinBlk(AcGePoint3d at, AcDbObjectId definition, AcGiWorldDraw* draw,
                        AcDbVoidPtrArray& pieces) const;
  // The code in its circle and the unit name.
  int M_DrawCodeText(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawNameText(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const;
  int M_DrawCodeCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, double radius) const;
  // The code circle as a hatch loop: R, L, R with bulges 1, 1, 0.
  void M_GetCodeCircle(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  // The prism of the outline, `height` high, for shaded views.
  void M_ViewbyHeight(AcGiViewportDraw* draw, double height) const;
  // The outline as a closed ring of points, arcs cut into chords about `step` long; 1 or 0.
  int M_GetVertexs(AcGePoint2dArray points, AcGeDoubleArray bulges, double step,
                   AcGePoint2dArray& ring) const;
  void M_DrawMesh(AcGiViewportDraw* draw, AcGePoint3dArray vertices, AcGeIntArray faces) const;
  // Height of the prism, from viewType and the control indexes.
  double prismHeight() const;

  // --- grips ---
  void M_GetZareaGripPoints(AcGePoint3dArray& points) const;
  void M_MoveZareaGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset);
  void M_GetGripPointsbyMode(AcGePoint3dArray& points) const;
  void M_MoveGripPointsbyMode(const AcDbIntArray& indices, const AcGeVector3d& offset);
  void M_GetGripPointsbyPaper(int theme, AcGePoint3dArray& points) const;
  void M_MoveGripPointsbyPaper(int theme, const AcDbIntArray& indices, const AcGeVector3d& offset);

  // --- filing ---
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  void M_WriteShareObjIds(AcDbDwgFiler* filer) const;
  void M_ReadShareObjIds(AcDbDwgFiler* filer);
  void M_WriteZareaPlines(AcDbDwgFiler* filer) const;
  void M_ReadZareaPlines(AcDbDwgFiler* filer);
  void M_WriteOutPlines(AcDbDwgFiler* filer) const;
  void M_ReadOutPlines(AcDbDwgFiler* filer);
  void M_WriteInnerPlines(AcDbDwgFiler* filer) const;
  void M_ReadInnerPlines(AcDbDwgFiler* filer);
  void M_WriteTrueColors(AcDbDwgFiler* filer) const;
  void M_ReadTrueColors(AcDbDwgFiler* filer);
  void M_ReadDataVer1(AcDbDwgFiler* filer);
  // Writes the id as a hard pointer, or null when its object is erased.
  void M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const;

  // Proxy graphics: fill type by save type, then the parcel's own drawing.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  void subList() const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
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

 private:
  // The grip entries of a theme (t = 0 for the mode grips), in their order.
  void themeGrips(int theme, bool paper, std::vector<GripRef>& grips) const;
  void moveGrip(const GripRef& grip, const AcGeVector3d& offset);
  // The stretch entries: gross-area vertices, or every vertex and the eight label points.
  void stretchRefs(std::vector<GripRef>& refs) const;
  // Drops hole groups whose counts or indices do not fit the hole vertices.
  void repairHoles();
  void readRecordVer2(AcDbDwgFiler* filer);
  // Area of the outline minus the holes, at least 0.
  double outlineArea() const;
  bool hasOutline() const;
  // The packed colour the theme's colour fill takes; false when the theme draws none.
  bool fillColour(int theme, Adesk::UInt32& packed) const;
  // The colour the theme's fill shows (a colour by layer as its layer's); false without a fill.
  bool shownFillColour(int theme, AcCmEntityColor& shown) const;
  // The loops of fill and hatch in the theme: outline, holes, and the code circle where the
  // theme puts the code when viewholeflg is set.
  bool boundaryLoops(int theme, std::vector<plandb::land::HatchLoop>& loops) const;
  // Appends the loop of each hole group that fits the hole vertices.
  void holeLoops(std::vector<plandb::land::HatchLoop>& loops) const;
  // Runs the drawing layers as M_DrawPxaEnt does, the colour fill and pattern hatch only when
  // `areas` is set.
  int drawLayers(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, bool areas) const;
  // Whether every loop of the theme's fill and hatch lies in the box, so that they add nothing
  // to it.
  bool areasWithin(int theme, const AcDbExtents& box) const;
  // The label style of the code or the name at the size and width factor.
  AcGiTextStyle labelStyle(double size, double widthFactor) const;
  // The code, followed by the second code on a mixed parcel.
  CString codeLabel() const;
  // Radius of the circle around the code.
  double codeCircleRadius() const;
  // The control-index block's frame as the theme places it (not the utility sheets' blocks):
  // false while the theme hides the block or the frame is not measured.
  bool indexFrame(int theme, AcGePoint3d& lo, AcGePoint3d& hi) const;
  // The same, and the block is there to be drawn.
  bool showsIndexFrame(int theme, AcGePoint3d& lo, AcGePoint3d& hi) const;
  // Where the code label stands in the theme: on the base point, or below the index block's
  // frame when the block the theme shows would cover the code's circle.
  AcGePoint3d codeLabelCentre(int theme) const;
  // The code circle of the radius around the centre, drawn or made.
  void drawCodeCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, double radius,
                      const AcGePoint3d& centre) const;
  // The code circle around the centre as a hatch loop.
  void codeCircleLoop(const AcGePoint3d& centre, AcGePoint2dArray& points,
                      AcGeDoubleArray& bulges) const;

  // Copies a field out behind the read check; stores one behind the write check.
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

  friend struct AcdbPxaLandFields;

  // Geometry.
  AcGePoint2dArray m_outpts;
  AcGeDoubleArray m_outbulges;
  AcGeDoubleArray m_offdists;
  AcGePoint2dArray m_zareapts;
  AcGeDoubleArray m_zareabulges;
  AcGePoint2dArray m_inpts;
  AcGeDoubleArray m_inbulges;
  AcGeIntArray m_innums;
  AcDbObjectIdArray m_shareIds;

  // Per theme.
  AcArray<Adesk::UInt32> m_trueColor;
  AcArray<Adesk::UInt8> m_viewoutlineflg;
  AcArray<Adesk::UInt8> m_viewrgixflg;
  AcArray<Adesk::UInt8> m_viewsolidflg;
  AcArray<Adesk::UInt8> m_viewcodflg;
  AcArray<Adesk::UInt8> m_viewnamtxtflg;
  AcArray<Adesk::UInt8> m_viewshareflg;

  // Texts.
  CString m_landIndex, m_landCode, m_secondCode, m_landName, m_unitName, m_unitType, m_unitSize,
      m_plex1, m_plex2, m_htchPatnm, m_remark, m_contrlTxt, m_powerCode, m_landType;

  // Small integers.
  Adesk::UInt16 m_maxHeight = 0, m_minHeight = 0, m_viewType = 0, m_regionType = 0,
                m_classValue = 0;

  // Reals.
  double m_caseRate = 0, m_buldRate = 0, m_greenRate = 0, m_perBike = 0, m_perCar = 0,
         m_perHome = 0, m_perPeop = 0, m_backDistE = 0, m_backDistN = 0, m_backDistS = 0,
         m_backDistW = 0, m_textHeight = 0, m_blockScale = 0, m_patScale = 0, m_patAngle = 0,
         m_zaxesScale = 0, m_roadArea = 0, m_greenArea = 0, m_powerParm = 0, m_powerScale = 1.0,
         m_telecParm = 0, m_waterParm = 0, m_gasfireParm = 0, m_trafficParm = 0, m_serverRad = 0,
         m_landScale = 0, m_price = 0, m_landElev = 0, m_lineWidth = 0;

  // Flags.
  int m_mainWayE = 0, m_mainWayN = 0, m_mainWayS = 0, m_mainWayW = 0, m_oldflg = 0,
      m_viewpatflg = 0, m_viewcirflg = 1, m_viewholeflg = 0, m_viewlinklnflg = 0;

  // References.
  AcDbObjectId m_textStyId, m_rgixBlockId, m_waterBlkId, m_powerBlkId, m_telecBlkId, m_gasBlockId;

  // Positions.
  AcGePoint3d m_basept, m_rgixpt, m_waterpt, m_powerpt, m_telecpt, m_gasfirept, m_namept, m_sharept,
      m_rgixminpt{0, 0, -1}, m_rgixmaxpt{0, 0, -1};

  // Transient state, never filed.
  int m_explodeflg = 1, m_viewzareaflg = 0, m_viewbackflg = 0;
  Adesk::UInt16 m_backLineItem = 0;
};
