/*
 * Fills the fields from a block's attributes, with defaults for an empty date and scale, and
 * writes them back to the same tags and to the drawing settings. The two functions share only the
 * tag table, whose order gives each field its index.
 */
#include "vexo/furniture/frames/title_fields.h"

#include "host/base/clock.h"
#include "plandb/helpers/drawing_settings.h"
#include "vexo/furniture/frames/library_blocks.h"

namespace vexo {

TitleFields ReadTitleFields(const ads_name block) {
  TitleFields fields;
  for (int i = 0; i < kTitleFieldCount; ++i) AccessBlockAttribute(block, kTitleTags[i], fields[i], 0);
  if (fields[kTitleDateField].IsEmpty()) {
    const PxaLocalTime now = pxaLocalTime();
    fields[kTitleDateField].Format(L"%d.%d", now.year, now.month);
  }
  if (fields[kTitleScaleField].IsEmpty()) {
    int scale = 1000;
    M_GetPageScale(scale);
    fields[kTitleScaleField].Format(L"1:%d", scale);
  }
  return fields;
}

void WriteTitleFields(const ads_name block, const TitleFields& fields) {
  for (int i = 0; i < kTitleFieldCount; ++i) {
    // AccessBlockAttribute also reads into its argument, so it needs a copy that can be changed.
    CString value = fields[i];
    AccessBlockAttribute(block, kTitleTags[i], value, 1);
    if (i != kTitleScaleField) M_SetXrecord(kTitleTags[i], fields[i]);
  }
}

}  // namespace vexo
