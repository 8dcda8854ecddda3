/*
 * Builds a block reference in memory and hands it to the drawing, flattened to z 0 and mirrored in
 * x by a negative sign.
 */
#include "object/tools/annotations/block_refs.h"

#include <memory>

#include "host/db/blockreference.h"
#include "plandb/helpers/entity_creation.h"

namespace object {

int M_InsertBlockRef(const CString& layer, AcDbObjectId block, const AcGeVector3d& offset,
                     const AcGePoint3d& base, double s, ads_name made, int sign) {
  const AcGePoint3d at(base.x + offset.x, base.y + offset.y, 0);
  auto reference = std::make_unique<AcDbBlockReference>(at, block);
  reference->setScaleFactors(AcGeScale3d(sign * s, s, s));
  reference->setRotation(0);
  reference->setLayer(layer.GetString());
  // Until release() the unique_ptr owns the reference, so a failed append deletes it.
  if (!M_Append(reference.get(), made)) return 0;
  reference.release()->close();
  return 1;
}

}  // namespace object
