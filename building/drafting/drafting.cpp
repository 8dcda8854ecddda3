/*
 * Turns plain drawing entities into the module's own drafting entities. Each new entity is built
 * from its open source and appended before the source is erased, so a failed append leaves the
 * source in the drawing.
 */
#include "building/drafting/drafting.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/helpers/entity_creation.h"

namespace building {

int makeFrame(AcDbObjectId outerId, AcDbObjectId innerId) {
  // The same polyline twice does not open for writing a second time.
  Opened<AcDbEntity> outerEntity(outerId, AcDb::kForWrite);
  Opened<AcDbEntity> innerEntity(innerId, AcDb::kForWrite);
  if (!outerEntity || !innerEntity) return 0;
  auto* outer = AcDbPolyline::cast(outerEntity.get());
  auto* inner = AcDbPolyline::cast(innerEntity.get());
  if (!outer || !inner) return 0;
  auto frame = std::make_unique<AcdbPxaTukuan>();
  frame->setVertex(outer, inner);
  frame->setLayer(outer->layerId());
  if (!M_Append(frame.get())) return 0;
  // After the append the database owns the frame, so the pointer gives it up and only closes it;
  // on the failure path above it is still freed.
  frame.release()->close();
  outer->erase();
  inner->erase();
  return 1;
}

int makeBorderedTexts(const AcDbObjectIdArray& texts, int border) {
  // Any answer other than 1 hides the border.
  const int flag = border == 1 ? 1 : 0;
  int changed = 0;
  for (AcDbObjectId id : texts) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    if (auto* boxed = AcdbPxaText::cast(entity.get())) {
      boxed->SetPxaFlg(flag);
      ++changed;
    } else if (auto* text = AcDbText::cast(entity.get())) {
      auto made = std::make_unique<AcdbPxaText>();
      made->SetPxaText(text, flag);
      made->setLayer(text->layerId());
      // The unappended text is freed and its source stays, uncounted, while the remaining texts
      // are still handled.
      if (!M_Append(made.get())) continue;
      made.release()->close();
      text->erase();
      ++changed;
    }
  }
  return changed;
}

}  // namespace building
