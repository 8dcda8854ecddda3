// ttfpline: the chosen texts replaced by their outlines.
#include "text/common/text_selection.h"
#include "text/tools/ttf_outlines/ttf_outlines.h"
#include "text/tools/ttf_outlines/ttf_outlines_commands.h"

namespace text {

void ttfpline() {
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTextEntities, TextKinds::kTexts, ids) != RTNORM) return;
  for (AcDbObjectId id : ids) TtfTextToPlines(id);
}

}  // namespace text
