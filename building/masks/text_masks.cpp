// Masks behind single-line texts: the text's box widened by a margin, the text re-created above.
#include <memory>

#include "building/masks/masks.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_box.h"
#include "plandb/helpers/text_styles.h"

namespace building {
namespace {

CString styleNameOf(AcDbObjectId style) {
  Opened<AcDbTextStyleTableRecord> record(style, AcDb::kForRead);
  return record ? M_GetTableName(record.get()) : CString();
}

}  // namespace

// The box is measured from the string, height, width factor and slant alone; position and rotation
// enter only when its corners are built. On 0 the caller's outline is left as it was.
int TextMaskOutline(const AcDbText* text, AcGePoint2dArray& outline) {
  AcGePoint2d lower, upper;
  if (!text ||
      !plandb::measureTextBox(M_GetEntTextStr(text), text->height(), text->widthFactor(),
                              text->oblique(), styleNameOf(text->textStyle()), lower, upper))
    return 0;
  outline = plandb::drafting::textBoxCorners(lower, upper, text->position(), text->rotation(),
                                             text->height());
  return 1;
}

int MaskText(AcDbObjectId textId, AcDbObjectId& wipeout, AcDbObjectId& newText) {
  Opened<AcDbText> text(textId, AcDb::kForWrite);
  if (!text) return 0;
  AcGePoint2dArray outline;
  if (!TextMaskOutline(text.get(), outline)) return 0;
  AcDbObjectId mask;
  if (!MakeWipeout(outline, M_GetEntLayer(text.get()), mask)) return 0;
  // Added after the mask because entities draw in creation order by default, which puts the new
  // text on top.
  std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(text->clone()));
  AcDbObjectId copyId;
  if (!copy || !M_Append(copy.get(), copyId)) return 0;
  // Erased only once the copy is in the drawing, so a failed append keeps the original text.
  text->erase();
  // The drawing owns the copy after the append, so it is closed here and not deleted.
  copy.release()->close();
  wipeout = mask;
  newText = copyId;
  return 1;
}

}  // namespace building
