// A placed block reference turned into its pieces on one layer.
#include "rgix/sheets/sheet_tools/explode_to_layer.h"

#include "host/db/blockreference.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace rgix {

// The window is emptied only after the mark has been checked, so other entities leave the earlier
// one in place. When several marked polylines pass through, the last one stays.
void M_TakeClipWindow(const AcDbEntity* entity) {
  const AcDbPolyline* pline = AcDbPolyline::cast(entity);
  CString mark;
  if (!pline || !M_GetXdata(pline, L"TUZE", mark) || mark != L"1") return;
  AcGePoint2dArray& window = sheetToolsMemory().clipWindow;
  window.setLogicalLength(0);
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    pline->getPointAt(i, p);
    window.append(p);
  }
}

int M_ExplodeToLayer(const ads_name entity, const CString& layer) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
  // Opened for write because the reference is erased at the end.
  Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
  // Only a plain block reference: kinds built on it (tables, sheet blocks) are left alone.
  if (!reference || reference->isA() != AcDbBlockReference::desc()) return 0;
  AcDbVoidPtrArray pieces;
  if (reference->explode(pieces) != Acad::eOk) {
    // The pieces belong to this function until they are appended, so any made before the failure
    // are freed here.
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    return 0;
  }
  int appended = 0;
  for (void* item : pieces) {
    auto* piece = static_cast<AcDbEntity*>(item);
    piece->setLayer(layer);
    // The exploded pieces already lie where the reference stood, so the window is in drawing
    // coordinates: a corner at (10, 10) in a block placed at (100, 50) is stored as (110, 60).
    M_TakeClipWindow(piece);
    // Once appended, the piece belongs to the database and is only closed; a refused one is still
    // ours and is deleted.
    if (M_Append(piece)) {
      piece->close();
      ++appended;
    } else {
      delete piece;
    }
  }
  reference->erase();
  return appended > 0 ? 1 : 0;
}

}  // namespace rgix
