/*
 * Finds which library symbols a facilities text mentions and sets them out in rows under an index
 * block. The text is first reduced to the matching library names, whose number fixes the layout.
 * Each name then gets a point from its position in that list, and its definition is fetched from
 * the library drawing and inserted there. The index block's scale drives both spacing and symbol
 * size.
 */
#include "rgix/lines/index_block_tools/facility_symbols.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "plandb/helpers/entity_creation.h"
#include "rgix/common/data_folder.h"

namespace rgix {
namespace {

// Places one library block at the point; 1 when appended.
int M_InsertLibraryBlock(const CString& layer, const CString& name, const AcGePoint3d& at,
                         const CString& library, const AcGeScale3d& scale) {
  AcDbObjectId block;
  if (!M_GetBlockFromDwg(name, library, block)) return 0;
  auto reference = std::make_unique<AcDbBlockReference>(at, block);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(scale);
  reference->setLayer(layer.GetString());
  // On a failed append the unique_ptr still owns the reference and deletes it; after a successful
  // one it is only closed.
  if (!M_Append(reference.get())) return 0;
  reference.release()->close();
  return 1;
}

}  // namespace

CStringArray M_FacilitiesNamed(const CString& facilities, const CStringArray& libraryNames) {
  CStringArray named;
  for (const CString& name : libraryNames)
    if (!name.IsEmpty() && facilities.Find(name) >= 0) named.Add(name);
  return named;
}

AcGePoint3d M_FacilityPoint(const AcGePoint3d& base, double s, int j, int count) {
  // The middle place is filled first, then left, then right, so a single symbol sits centred under
  // the block.
  static const double kThree[] = {0, -3, 3}, kTwo[] = {-1.5, 1.5};
  const int row = j / 3, column = j % 3;
  const double offset = count == 2 ? kTwo[column] : kThree[column];
  // With base (100, 50), s = 3.5, j = 4 and count = 5, row and column are both 1: x is 100 - 10.5
  // = 89.5 and y is 50 - 10.5 - 3.85 = 35.65.
  return AcGePoint3d(base.x + s * offset, base.y - row * 3 * s - 1.1 * s, 0);
}

int M_InsertFacilityBlocks(AcDbObjectId indexBlock, const CString& facilities,
                           const CString& library, const CString& layer,
                           const CStringArray& libraryNames) {
  AcGePoint3d base;
  AcGeScale3d scale;
  {
    Opened<AcDbBlockReference> reference(indexBlock, AcDb::kForRead);
    if (!reference) return 0;
    scale = reference->scaleFactors();
    AcDbExtents extents;
    // The base is the middle of the block's lower edge; without extents the insertion point stands
    // in.
    if (reference->getGeomExtents(extents) == Acad::eOk)
      base =
          AcGePoint3d((extents.minPoint().x + extents.maxPoint().x) / 2, extents.minPoint().y, 0);
    else
      base = reference->position();
  }
  const CStringArray named = M_FacilitiesNamed(facilities, libraryNames);
  // An index block at scale 3.5 gives symbols at scale 1.
  const AcGeScale3d symbolScale(scale.sx / 3.5, scale.sy / 3.5, scale.sz / 3.5);
  int placed = 0;
  for (int j = 0; j < named.GetSize(); ++j)
    placed += M_InsertLibraryBlock(layer, named[j],
                                   M_FacilityPoint(base, scale.sx, j, int(named.GetSize())),
                                   library, symbolScale);
  return placed;
}

}  // namespace rgix
