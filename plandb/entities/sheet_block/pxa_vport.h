// AcdbPxaVport: the plan-sheet block, a block reference that shows a clipped window of model
// space through its block transform, leaving out hidden objects and layers, with coloured
// layers and a filled place outline. Its own block definition holds only the frame rectangle.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/gripdata.h"
#include "host/db/objectid.h"
#include "host/db/subent.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

class AcGiCommonDraw;
class AcDbDwgFiler;
class AcDbDxfFiler;

class PLANDB_API AcdbPxaVport : public AcDbBlockReference {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaVport);

  AcdbPxaVport();
  ~AcdbPxaVport() override;

  // Accessors. Getters of arrays empty the caller's array first; all answer eOk.
  Acad::ErrorStatus hideObjIds(AcDbObjectIdArray& ids) const;
  // Replaces the list and sorts it.
  Acad::ErrorStatus setHideObjIds(AcDbObjectIdArray ids);
  // Appends what the list does not hold yet, then sorts.
  Acad::ErrorStatus addHideObjId(AcDbObjectId id);
  Acad::ErrorStatus addHideObjIds(AcDbObjectIdArray ids);
  Acad::ErrorStatus delHideObjId(AcDbObjectId id);

  Acad::ErrorStatus hideLayIds(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus setHideLayIds(AcDbObjectIdArray ids);
  Acad::ErrorStatus addHideLayId(AcDbObjectId id);
  Acad::ErrorStatus delHideLayId(AcDbObjectId id);

  Acad::ErrorStatus borderPts(AcGePoint2dArray& points) const;
  // Keeps the old outline unless M_CheckBorder accepts the new one.
  Acad::ErrorStatus setBorderPts(AcGePoint2dArray points);

  Acad::ErrorStatus layerColors(AcDbObjectIdArray& layers, AcArray<int>& colors) const;
  // Changes nothing unless both lists have one length.
  Acad::ErrorStatus setLayerColors(AcDbObjectIdArray layers, AcArray<int> colors);
  // Every layer with the one colour (no layers: both lists emptied).
  Acad::ErrorStatus setLayerColors(AcDbObjectIdArray layers, unsigned short color);
  Acad::ErrorStatus addLayerColor(AcDbObjectId layer, int color);

  Acad::ErrorStatus minPt(AcGePoint3d& point) const;
  Acad::ErrorStatus setMinPt(AcGePoint3d point);
  Acad::ErrorStatus maxPt(AcGePoint3d& point) const;
  Acad::ErrorStatus setMaxPt(AcGePoint3d point);
  Acad::ErrorStatus showBoundary(int& value) const;
  Acad::ErrorStatus setShowBoundary(int value);
  Acad::ErrorStatus showPlace(int& value) const;
  Acad::ErrorStatus setShowPlace(int value);
  Acad::ErrorStatus layShowType(int& value) const;
  Acad::ErrorStatus setLayShowType(int value);
  Acad::ErrorStatus viewflg(int& value) const;
  Acad::ErrorStatus setViewflg(int value);
  Acad::ErrorStatus placeColor(unsigned short& value) const;
  Acad::ErrorStatus setPlaceColor(unsigned short value);
  Acad::ErrorStatus setShowLine(int value);

  // The drawing: world is 1 for world drawing, 0 for viewport drawing.
  void M_DrawPxaEnt(AcGiCommonDraw* draw, int world) const;
  // Model space's entities in draw order, each with the selection marker 1000 + its index.
  void M_DrawEnt(AcGiCommonDraw* draw, int world) const;
  // The place outline filled solid in the place colour (selection marker 4).
  void M_DrawPlace(AcGiCommonDraw* draw, int world) const;
  // The definition's entities, carried through the block transform when transform is 1.
  void M_DrawBoundary(AcGiCommonDraw* draw, int transform, int world) const;

  // 1 and the draw order of the working drawing's model space when it holds an id. A missing
  // draw-order table is not made: the space's own order serves.
  int M_GetObjIds(AcDbObjectIdArray& ids) const;
  // What a conversion into an ordinary block takes: the shown entities of model space, and the
  // place outline appended to `border` when it is shown.
  void M_Explods(AcDbObjectIdArray& ids, AcGePoint2dArray& border) const;
  // Writes the model window into the four-vertex polylines of the definition; 1 when one was
  // written.
  int M_SaveData() const;
  // The definition's origin; `base` unchanged when the definition cannot be opened.
  void M_GetBasePoint(AcGePoint3d& base) const;
  // The corners (x, y, 0) of the model window carried through the block transform.
  void M_GetMaxPoint(AcGePoint3d& lower, AcGePoint3d& upper) const;
  int M_IsHideObjId(AcDbObjectId id) const;
  int M_IsHideLayId(AcDbObjectId layer) const;
  int M_IsColorLayerId(AcDbObjectId layer, unsigned short& color) const;
  static int M_HasObjId(const AcDbObjectIdArray& ids, AcDbObjectId id);
  void M_SortHideObjIds();
  // One listing row: two lines, label and value each (an empty label prints none); the first
  // argument is not used.
  void M_PrintList(CString lead, CString label1, CString value1, CString label2,
                   CString value2) const;

  // Proxy graphics: the frame only.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  static constexpr Adesk::UInt16 kCurrentVersion = 1;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Refused: the host's explode does not break a plan-sheet block up.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // No copy: wblock never carries a plan-sheet block into another drawing.
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                                   Adesk::Boolean isPrimary) const override;
  // Four grips whose application data are the grip indices; a move takes the indices from the
  // grips' data.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                     int gripSize, const AcGeVector3d& curViewDir,
                                     int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                        const AcGeVector3d& offset, int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Writes a grip edit into the frame polyline; then the host's highlighting of the block or of
  // a piece picked inside it, only while single objects inside plan-sheet blocks are being
  // picked (the enabler's highlight flag).
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, bool highlightAll) const override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId,
                                   bool highlightAll) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

 private:
  AcDbObjectIdArray m_hideObjIds;  // sorted: searched binarily
  AcDbObjectIdArray m_hideLayIds;
  AcDbObjectIdArray m_colorLayIds;
  AcGePoint2dArray m_borderPts;
  AcArray<int> m_layColors;
  int m_showBoundary = 1;
  int m_showPlace = 0;
  int m_layShowType = 0;  // 0: the listed layers are hidden; else only they are shown
  int m_viewflg = 1;
  unsigned short m_placeColor = 1;
  AcGePoint3d m_minPt;
  AcGePoint3d m_maxPt;
  int m_showLine = 0;
  mutable int m_gripEdited = 0;
  std::array<int, 4> m_gripTags{0, 1, 2, 3};

  // The coloured layers when both lists pair up, else none.
  bool colorListsPair() const { return m_colorLayIds.length() == m_layColors.length(); }
  void clearRecord();
  // Grip moves: each grip in turn resizes the window from the current one; scale factors not
  // above 0 refuse them all.
  Acad::ErrorStatus moveCorners(const AcArray<int>& grips, const AcGeVector3d& offset);
  void moveCorner(int grip, const AcGeVector3d& offset, double sx, double sy);
};
