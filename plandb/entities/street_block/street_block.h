// AcdbPxaMLand: the street block, a block of the city made of several land parcels, with its
// target ranges, the actual figures of its parcels and its own drawing.
#pragma once

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "plandb/entities/land/area_drawing.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/export.h"

class AcDbAttributeDefinition;
class AcDbBlockReference;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class AcGiCommonDraw;

class PLANDB_API AcdbPxaMLand : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaMLand);

  AcdbPxaMLand();
  ~AcdbPxaMLand() override;

  // --- accessors (values stored as given) ---
  Acad::ErrorStatus landIds(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus setLandIds(AcDbObjectIdArray ids);
  Acad::ErrorStatus outpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  // Needs at least 2 points and one bulge each; drops a closing point and repeated points.
  Acad::ErrorStatus setOutpts(AcGePoint2dArray points, AcGeDoubleArray bulges);
  Acad::ErrorStatus landColor(Adesk::UInt32& value) const;
  Acad::ErrorStatus setLandColor(Adesk::UInt32 value);
  Acad::ErrorStatus landIndex(CString& value) const;
  Acad::ErrorStatus setLandIndex(CString value);
  Acad::ErrorStatus landCode(CString& value) const;
  Acad::ErrorStatus setLandCode(CString value);
  Acad::ErrorStatus htchPatnm(CString& value) const;
  Acad::ErrorStatus setHtchPatnm(CString value);
  Acad::ErrorStatus minCaseRate(double& value) const;
  Acad::ErrorStatus setMinCaseRate(double value);
  Acad::ErrorStatus maxCaseRate(double& value) const;
  Acad::ErrorStatus setMaxCaseRate(double value);
  Acad::ErrorStatus minBudRate(double& value) const;
  Acad::ErrorStatus setMinBudRate(double value);
  Acad::ErrorStatus maxBudRate(double& value) const;
  Acad::ErrorStatus setMaxBudRate(double value);
  Acad::ErrorStatus minGrenRate(double& value) const;
  Acad::ErrorStatus setMinGrenRate(double value);
  Acad::ErrorStatus maxGrenRate(double& value) const;
  Acad::ErrorStatus setMaxGrenRate(double value);
  Acad::ErrorStatus minZBudArea(double& value) const;
  Acad::ErrorStatus setMinZBudArea(double value);
  Acad::ErrorStatus maxZBudArea(double& value) const;
  Acad::ErrorStatus setMaxZBudArea(double value);
  Acad::ErrorStatus minRBudArea(double& value) const;
  Acad::ErrorStatus setMinRBudArea(double value);
  Acad::ErrorStatus maxRBudArea(double& value) const;
  Acad::ErrorStatus setMaxRBudArea(double value);
  Acad::ErrorStatus patScale(double& value) const;
  Acad::ErrorStatus setPatScale(double value);
  Acad::ErrorStatus patAngle(double& value) const;
  Acad::ErrorStatus setPatAngle(double value);
  Acad::ErrorStatus blockScale(double& value) const;
  Acad::ErrorStatus setBlockScale(double value);
  Acad::ErrorStatus minBudHeight(Adesk::UInt16& value) const;
  Acad::ErrorStatus setMinBudHeight(Adesk::UInt16 value);
  Acad::ErrorStatus maxBudHeight(Adesk::UInt16& value) const;
  Acad::ErrorStatus setMaxBudHeight(Adesk::UInt16 value);
  Acad::ErrorStatus viewpatflg(int& value) const;
  Acad::ErrorStatus setViewpatflg(int value);
  Acad::ErrorStatus viewsolidflg(int& value) const;
  Acad::ErrorStatus setViewsolidflg(int value);
  Acad::ErrorStatus viewoutlineflg(int& value) const;
  Acad::ErrorStatus setViewoutlineflg(int value);
  Acad::ErrorStatus viewrgixflg(int& value) const;
  Acad::ErrorStatus setViewrgixflg(int value);
  Acad::ErrorStatus rgixpt(AcGePoint3d& value) const;
  Acad::ErrorStatus setRgixpt(AcGePoint3d value);
  AcDbObjectId rgixBlockId() const;
  // Stores null for an erased definition.
  Acad::ErrorStatus setRgixBlockId(AcDbObjectId id);

  // --- geometry ---
  // The outline, closed, owned by the caller; null unless it has at least 2 points and as many
  // bulges.
  AcDbPolyline* M_GetOutPline() const;
  // 1 when the point lies inside the outline.
  int M_IsInOutPline(const AcGePoint3d& point) const;
  // 1 when every one of at least 3 points lies inside the outline.
  int M_IsInOutPline(AcGePoint2dArray points) const;
  // Places the index block point inside the outline; 0 without outline.
  int M_CalBasePt();

  // --- figures of the member parcels ---
  // 1 for a residential code (first character R in either case).
  static int M_IsLandR(const CString& code);
  // Appends six reals and writes the actual figures into the first six places: plot ratio,
  // density (%), green ratio (%), floor area and residential floor area (万㎡), height limit.
  void M_GetValubyLandIds(AcGeDoubleArray& values) const;
  // Sets every range around the actual figures.
  Acad::ErrorStatus resetAllData();
  // 1 when every actual figure lies within its range.
  int M_CheckValu() const;
  // The name of a symbol-table record in double quotes.
  CString M_GetStyleName(AcDbObjectId id) const;

  // --- drawing (with a null context the layers append new entities to `entities`) ---
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawLandSolid(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawLandHatch(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawOutPline(AcGiCommonDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawRgixBlock(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawRgixEnt(AcGiWorldDraw* mode, const AcDbEntity* entity, const CStringArray& names,
                    const CStringArray& values, int inRange) const;
  int M_DrawRgixAtt(AcGiWorldDraw* mode, const AcDbAttributeDefinition* definition,
                    const CStringArray& names, const CStringArray& values, int inRange) const;
  int M_AddBlkAttrib(const CStringArray& names, const CStringArray& values,
                     AcDbBlockReference*& reference) const;
  // The 21 named value texts of the index block.
  void M_GetValuTxts(CStringArray& names, CStringArray& values) const;
  static void M_GetValubyStr(const CStringArray& names, const CStringArray& values,
                             const CString& tag, CString& value);
  static void M_AddArray(const CString& value, CStringArray& values);
  static void M_AddArray(long value, CStringArray& values);
  static void M_AddArray(double value, CStringArray& values);

  // --- filing ---
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Proxy graphics: fill type by save type, then the street block's own drawing.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void subList() const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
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

 private:
  friend struct AcdbPxaMLandFields;

  // Moves grip or stretch index `index` by the offset.
  void movePoint(int index, const AcGeVector3d& offset);
  // The outline as the one loop of the fill and the hatch.
  std::vector<plandb::land::HatchLoop> outlineLoop() const;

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

  AcDbObjectIdArray m_landIds;
  AcGePoint2dArray m_outpts;
  AcGeDoubleArray m_outbulges;
  Adesk::UInt32 m_landColor = 0;
  CString m_landIndex, m_landCode, m_htchPatnm;
  double m_minCaseRate = 0, m_maxCaseRate = 0, m_minBudRate = 0, m_maxBudRate = 0,
         m_minGrenRate = 0, m_maxGrenRate = 0, m_minZBudArea = 0, m_maxZBudArea = 0,
         m_minRBudArea = 0, m_maxRBudArea = 0;
  double m_patScale = 1.0, m_patAngle = 0, m_blockScale = 1.0;
  Adesk::UInt16 m_minBudHeight = 0, m_maxBudHeight = 0;
  AcDbObjectId m_rgixBlockId;
  int m_viewpatflg = 0, m_viewsolidflg = 0, m_viewoutlineflg = 0, m_viewrgixflg = 0;
  AcGePoint3d m_rgixpt;
};
