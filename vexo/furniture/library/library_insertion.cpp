/*
 * Places a block that the working drawing already defines, and finishes it as its flag number
 * asks. InsertBlockByFlags leads: it works out the scale, prepares the layer, has the reference
 * appended and dragged, then lets the user size it and last explodes it. The steps share the
 * reference's ads_name, filled by the insertion, so nothing after it runs when the insertion
 * fails. Exploding has to come last because it erases the reference that sizing works on.
 */
#include "vexo/furniture/library/library_insertion.h"

#include <algorithm>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "vexo/furniture/library/block_description.h"

namespace vexo {
namespace {

// No working drawing, a table that does not open and an unknown name all give a null id, so the
// caller needs one test.
AcDbObjectId drawingBlock(const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (!db) return id;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table || table->getAt(name.GetString(), id) != Acad::eOk) return AcDbObjectId();
  return id;
}

// The host's scale command by reference: from half the larger span to the length the user types.
void scaleByUser(const ads_name reference) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return;
  AcGePoint3d at;
  {
    // The inner scope closes the reference before the scale command runs, which has to modify the
    // same object.
    Opened<AcDbBlockReference> block(id, AcDb::kForRead);
    if (!block) return;
    at = block->position();
  }
  ads_point base;
  M_pt_ads(at, base);
  acutPrintf(L"\n输入大小值:");
  // With the R option the factor is typed length over reference length: a block spanning 800 by
  // 300 has the reference 400, so typing 1200 enlarges it three times.
  acedCommand(RTSTR, L"_.scale", RTENAME, reference, RTSTR, L"", RTPOINT, base, RTSTR, L"R", RTREAL,
              FreeSizeReference(reference), RTSTR, PAUSE, RTNONE);
}

}  // namespace

int InsertLibraryBlock(const CString& name, double scale, const CString& layer,
                       ads_name reference) {
  const AcDbObjectId block = drawingBlock(name);
  if (block.isNull()) return 0;
  auto made = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  made->setScaleFactors(AcGeScale3d(scale, scale, scale));
  made->setDatabaseDefaults();
  // Set after the database defaults, which would otherwise put the current layer back.
  if (!layer.IsEmpty()) made->setLayer(layer);
  if (!M_Append(made.get(), reference)) return 0;
  // Once appended, the database owns the reference, so it is released and closed, not deleted; on
  // a failed append the unique_ptr still frees it.
  made.release()->close();
  SelectionSetGuard selection;
  acedSSAdd(reference, nullptr, selection.name());
  ads_point base, picked;
  M_pt_ads(AcGePoint3d::kOrigin, base);
  return M_Drag(base, selection.name(), picked, 1) == RTNORM ? 1 : 0;
}

bool ExplodeLibraryBlock(const ads_name reference, const CString& layer) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return false;
  Opened<AcDbBlockReference> block(id, AcDb::kForWrite);
  if (!block) return false;
  AcDbVoidPtrArray pieces;
  if (block->explode(pieces) != Acad::eOk) {
    // Pieces made before the failure belong to no database and have to be freed here.
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    return false;
  }
  int appended = 0;
  for (void* raw : pieces) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(raw));
    if (!layer.IsEmpty()) piece->setLayer(layer);
    // A piece that cannot be appended is freed by its unique_ptr, and the rest still go in.
    if (!M_Append(piece.get())) continue;
    piece.release()->close();
    ++appended;
  }
  return appended > 0 && block->erase() == Acad::eOk;
}

double FreeSizeReference(const ads_name reference) {
  AcDbObjectId id;
  AcDbExtents extents;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return 1.0;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity || entity->getGeomExtents(extents) != Acad::eOk) return 1.0;
  const AcGeVector3d span = extents.maxPoint() - extents.minPoint();
  return std::max(span.x, span.y) / 2;
}

void InsertBlockByFlags(const CString& name, const CString& flagText, const CString& layer) {
  const int flags = NumericFlag(flagText);
  // Neutral values for flags that are not set: a unit of 1 and a scale of 1000, which counts as
  // 1:1.
  int units = 1, scale = 1000;
  if (flags & kMillimetre) M_GetPageUnit(units);
  if (flags & kDrawingScale) M_GetPageScale(scale);
  // The layer has to exist before the reference or its pieces can be put on it.
  if (!layer.IsEmpty()) M_MakeLayer(layer, 7, false);
  ads_name reference;
  if (!InsertLibraryBlock(name, InsertionScale(flags, units, scale), layer, reference)) return;
  plandb::SavedModes modes;
  if (flags & kFreeScale) scaleByUser(reference);
  if (flags & kExplode) ExplodeLibraryBlock(reference, layer);
}

}  // namespace vexo
