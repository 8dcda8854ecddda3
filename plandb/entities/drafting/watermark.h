// AcdbPxaMark, the drawing watermark: it shows protected entities kept in a hidden block, lays a
// grid of diagonal watermark texts over them, keeps a password digest and a validity date, and
// refuses to be recoloured, moved, copied, exploded or erased. AcdbPxaInfo stands between the
// watermark and the hidden block: the watermark owns it, it owns the block record.
#pragma once

#include <functional>

#include "host/db/objectid.h"
#include "host/gi/color.h"
#include "plandb/entities/drafting/drafting_entity.h"

class AcGiTextStyle;
class AcGiViewportDraw;

class PLANDB_API AcdbPxaInfo : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaInfo);

  AcdbPxaInfo();
  ~AcdbPxaInfo() override;

  AcDbHardOwnershipId subEntId() const;
  // eInvalidInput for a null id; otherwise takes the object and becomes its owner.
  Acad::ErrorStatus setSubEntId(const AcDbHardOwnershipId& id);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbHardOwnershipId m_subEntId;
};

class PLANDB_API AcdbPxaMark : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaMark);

  AcdbPxaMark();
  ~AcdbPxaMark() override;

  Acad::ErrorStatus markStr(CString& v) const { return getField(m_markStr, v); }
  Acad::ErrorStatus setMarkStr(CString v) { return writeField(m_markStr, v); }
  Acad::ErrorStatus objName(CString& v) const { return getField(m_objName, v); }
  Acad::ErrorStatus setObjName(CString v) { return writeField(m_objName, v); }
  Acad::ErrorStatus objType(CString& v) const { return getField(m_objType, v); }
  Acad::ErrorStatus setObjType(CString v) { return writeField(m_objType, v); }
  Acad::ErrorStatus paperName(CString& v) const { return getField(m_paperName, v); }
  Acad::ErrorStatus setPaperName(CString v) { return writeField(m_paperName, v); }
  Acad::ErrorStatus stepName(CString& v) const { return getField(m_stepName, v); }
  Acad::ErrorStatus setStepName(CString v) { return writeField(m_stepName, v); }
  Acad::ErrorStatus corpName(CString& v) const { return getField(m_corpName, v); }
  Acad::ErrorStatus setCorpName(CString v) { return writeField(m_corpName, v); }
  Acad::ErrorStatus corpCode(CString& v) const { return getField(m_corpCode, v); }
  Acad::ErrorStatus setCorpCode(CString v) { return writeField(m_corpCode, v); }
  Acad::ErrorStatus finishTime(CString& v) const { return getField(m_finishTime, v); }
  Acad::ErrorStatus setFinishTime(CString v) { return writeField(m_finishTime, v); }
  Acad::ErrorStatus remark(CString& v) const { return getField(m_remark, v); }
  Acad::ErrorStatus setRemark(CString v) { return writeField(m_remark, v); }
  Acad::ErrorStatus validTime(unsigned long& v) const { return getField(m_validTime, v); }
  Acad::ErrorStatus setValidTime(unsigned long v) { return writeField(m_validTime, v); }
  Acad::ErrorStatus markColor(unsigned long& v) const { return getField(m_markColor, v); }
  Acad::ErrorStatus setMarkColor(unsigned long v) { return writeField(m_markColor, v); }
  Acad::ErrorStatus timOutFlg(unsigned short& v) const { return getField(m_timOutFlg, v); }
  Acad::ErrorStatus setTimOutFlg(unsigned short v) { return writeField(m_timOutFlg, v); }
  Acad::ErrorStatus plotEntFlg(int& v) const { return getField(m_plotEntFlg, v); }
  Acad::ErrorStatus setPlotEntFlg(int v) { return writeField(m_plotEntFlg, v); }
  Acad::ErrorStatus maxPoint(AcGePoint3d& v) const { return getField(m_maxPoint, v); }
  Acad::ErrorStatus setMaxPoint(AcGePoint3d v) { return writeField(m_maxPoint, v); }
  Acad::ErrorStatus minPoint(AcGePoint3d& v) const { return getField(m_minPoint, v); }
  Acad::ErrorStatus setMinPoint(AcGePoint3d v) { return writeField(m_minPoint, v); }
  Acad::ErrorStatus txtHeight(double& v) const { return getField(m_txtHeight, v); }
  // 0 or less becomes 3.5.
  Acad::ErrorStatus setTxtHeight(double v) { return writeField(m_txtHeight, v > 0 ? v : 3.5); }

  Acad::ErrorStatus passStr(CString& digest) const { return getField(m_passStr, digest); }
  // Stores the digest of the salt followed by the password.
  Acad::ErrorStatus setPassStr(CString password);
  // 1 when the password matches the stored digest; a wrong one prints "\n密码错误!".
  int checkPass(CString password) const;
  // Allows erasing when the password passes; eOk either way.
  Acad::ErrorStatus setCanErase(CString password);
  Acad::ErrorStatus setCanErase(int allow);
  Acad::ErrorStatus setExtentPoint(AcGePoint3d lower, AcGePoint3d upper);
  AcDbHardOwnershipId subEntId() const;
  // eInvalidInput for a null id; otherwise takes the object and becomes its owner.
  Acad::ErrorStatus setSubEntId(const AcDbHardOwnershipId& id);

  // The hidden block record through the owned AcdbPxaInfo; 1 when found.
  int M_GetMarkBlkId(AcDbHardPointerId& id) const;
  // With the right password, copies of the hidden entities (owned by the caller); 1 then.
  int M_Explode(CString password, AcDbVoidPtrArray& ents);
  // Erases every entity of the hidden block.
  void M_DelBlockRec();
  // After the validity date: mode 2 shows the watermark, mode 3 erases the hidden entities first.
  void M_CheckTimeOut();
  void M_DrawEnts(AcGiViewportDraw* mode);
  void M_DrawMark(AcGiViewportDraw* mode);
  void M_DrawMarkbyPt(AcGiTextStyle& style, int useStyle, AcGePoint3d position, double height,
                      AcCmEntityColor colour, AcGiViewportDraw* mode);
  // "\n%s:  %s" for each pair whose label is not empty, the label right-aligned in ten.
  void M_PrintList(CString label1, CString value1, CString label2, CString value2) const;
  void M_ReadShipId(AcDbDwgFiler* filer);
  void M_WriteShipId(AcDbDwgFiler* filer) const;

  // The watermark gives no copy of itself.
  AcRxObject* clone() const override { return nullptr; }
  // Colour, layer, linetype, scale, visibility, lineweight, material and mapper stay as they are.
  Acad::ErrorStatus setColor(const AcCmColor&, bool doSubents = true) override;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16, bool doSubents = true) override;
  Acad::ErrorStatus setLayer(const wchar_t*, bool doSubents = true,
                             bool allowHiddenLayer = false) override;
  Acad::ErrorStatus setLayer(AcDbObjectId, bool doSubents = true,
                             bool allowHiddenLayer = false) override;
  Acad::ErrorStatus setLinetype(const wchar_t*, bool doSubents = true) override;
  Acad::ErrorStatus setLinetype(AcDbObjectId, bool doSubents = true) override;
  Acad::ErrorStatus setLinetypeScale(double, bool doSubents = true) override;
  Acad::ErrorStatus setVisibility(AcDb::Visibility, bool doSubents = true) override;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight, bool doSubents = true) override;
  Acad::ErrorStatus setMaterial(AcDbObjectId, bool doSubents = true) override;
  Acad::ErrorStatus setMaterialMapper(const AcGiMapper&, bool doSubents = true) override;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void clearRecord() override { m_canErase = 0; }
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subErase(bool erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath&, bool) const override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t, const AcGePoint3d&,
                                      const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                      AcDbIntArray&) const override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                     std::intptr_t, std::intptr_t) const override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                     AcGePoint3dArray&, std::intptr_t,
                                     std::intptr_t) const override {
    return Acad::eOk;
  }

 private:
  // Asserts write access and changes nothing.
  Acad::ErrorStatus refuse();

  CString m_passStr;
  CString m_markStr;
  unsigned long m_validTime = 0;
  CString m_objName, m_objType, m_paperName, m_stepName, m_corpName, m_corpCode, m_finishTime,
      m_remark;
  unsigned long m_markColor = 12632256;
  unsigned short m_timOutFlg = 1;
  int m_plotEntFlg = 0;
  AcGePoint3d m_maxPoint, m_minPoint;
  double m_txtHeight = 0;
  AcDbHardOwnershipId m_subEntId;
  int m_canErase = 0;
};

namespace plandb::drafting {

// A date packed as year × 372 + month × 31 + day.
unsigned long packDate(int year, int month, int day);
// Today's local date, packed; from the clock set for tests when there is one.
unsigned long packedToday();
// Sets the date packedToday gives; null goes back to the system clock.
void setTodayClock(std::function<unsigned long()> clock);
// The watermark's digest of a password: the salted text's MD5 digits 9 to 24, of its code-page
// bytes when it converts and fits 260 bytes, else of its UTF-8 bytes.
CString watermarkDigest(const CString& password);
// The salt followed by the password.
CString salted(const CString& password);
// Notes a watermark read from a drawing file: its expiry is checked once the file is read whole.
void noteMarkRead(const AcDbObject& mark);
// The owner's setter of its owned object: eInvalidInput for a null id; otherwise the id is
// stored and the object made the owner's, in a transaction of the current document (opened on
// its own when no document is current).
Acad::ErrorStatus takeOwned(AcDbObject& owner, AcDbHardOwnershipId& member,
                            const AcDbHardOwnershipId& id);
// Forgets the watermarks noted, the clock set and the read handler (the enabler unloads).
void resetWatermarkState();

}  // namespace plandb::drafting
