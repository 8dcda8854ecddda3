// What every drafting entity shares: its record's version in the drawing file and in DXF (a newer
// record stays a proxy; in DXF the whole record follows the class's groups), proxy graphics, the
// listing's start, drawing and explode through one routine, and the enabler's filing and listing
// routines as members. The same body serves the entities built on the host's plain entity and
// those built on its raster image.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/rasterimage.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace plandb {

template <class Base>
class PLANDB_API DraftingOn : public Base {
 public:
  // Draws through the world draw, or with a null one appends the same figures as new entities to
  // `entities`; 1 when it drew. Nothing by default.
  virtual int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Proxy graphics: never filled for save type 1, always for 2, then the entity's own drawing.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

  // The enabler's one filing and listing routines.
  void M_WriteStr(AcDbDwgFiler* filer, CString text) const;
  void M_ReadStr(AcDbDwgFiler* filer, CString& text) const;
  void M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const;
  void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                   CString rightValue) const;
  CString M_GetStyleName(AcDbObjectId id) const;

 protected:
  // A persistent member through its getter: read access, the value, eOk.
  template <class T>
  Acad::ErrorStatus getField(const T& member, T& value) const {
    this->assertReadEnabled();
    value = member;
    return Acad::eOk;
  }
  // A figure of the drawing: drawn through the world draw with the selection marker and deleted,
  // or, without a world draw, given the entity's layer (and colour) and appended to `entities`.
  enum class Takes { kLayer, kLayerAndColour };
  void drawOrAppend(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcDbEntity* figure,
                    std::intptr_t marker, Takes takes = Takes::kLayerAndColour) const;
  // The id of a live object, or null for an erased one.
  static AcDbObjectId liveOrNull(AcDbObjectId id);

  // The version the class writes.
  virtual Adesk::UInt16 currentVersion() const = 0;
  // The items after the version.
  virtual void writeRecord(AcDbDwgFiler* filer) const = 0;
  // Reads the items of a version not above the current one; false for a version it does not know.
  virtual bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) = 0;
  // Runs before a record is read, in the drawing file and in DXF.
  virtual void clearRecord() {}

  // False: the class writes no marker, version or groups of its own before its whole record.
  virtual bool hasDxfRecord() const { return true; }
  // The groups after the version.
  virtual void writeDxfRecord(AcDbDxfFiler* filer) const;
  // Reads the groups after the version, stopping at the first unexpected one; the filer's status.
  virtual Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer);

  // M_DrawPxaEnt with the world draw; the drawing is complete.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // M_DrawPxaEnt without a world draw into the host's array.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // The host's entity listing, then the class's own lines.
  void subList() const override;
  virtual void listFields() const = 0;
};

extern template class PLANDB_API DraftingOn<AcDbEntity>;
extern template class PLANDB_API DraftingOn<AcDbRasterImage>;
using DraftingEntity = DraftingOn<AcDbEntity>;

// The proxy graphics that the drafting entities, the parcel and the street block share: the fill
// type by save type (never for 1, always for 2), then the entity's own world drawing.
void saveAsProxy(AcDbEntity& entity, AcGiWorldDraw* mode, AcDb::SaveType st);

// The entities of an array, owned; the array is left empty.
inline std::vector<std::unique_ptr<AcDbEntity>> ownedEntities(AcDbVoidPtrArray& made) {
  std::vector<std::unique_ptr<AcDbEntity>> out;
  for (void* p : made) out.emplace_back(static_cast<AcDbEntity*>(p));
  made.setLogicalLength(0);
  return out;
}

}  // namespace plandb
