// SetLandName: picked texts joined into a parcel's unit name.
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/parcel_edits.h"

namespace rgix {
namespace {

// The text of a text or the plain text of a multiline text; empty for anything else.
CString textOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return CString();
  if (auto* text = AcDbText::cast(entity.get())) return CString(text->textStringConst());
  if (auto* mtext = AcDbMText::cast(entity.get())) return M_GetEntMTextStr(mtext);
  return CString();
}

}  // namespace

void SetLandName() {
  AcDbObjectIdArray land, texts;
  if (!M_SelectOneLand(land) || land.length() != 1) return;
  if (!M_SelectTexts(texts) || texts.isEmpty()) return;
  CString name;
  for (int i = 0; i < texts.length(); ++i) name += textOf(texts[i]);
  if (name.IsEmpty()) return;
  changeEachLand(land, [&](AcdbPxaLand& parcel, int) { parcel.setUnitName(name); });
}

}  // namespace rgix
