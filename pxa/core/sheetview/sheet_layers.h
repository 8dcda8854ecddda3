// The sheet categories of a regulatory plan and the layers each shows; the colours and layers of
// entities made ready for a sheet. All work on the working drawing; with none they do nothing.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace pxa {

// A row of the sheet layer table: the text a layer name holds, and per category 0 to 10 a '1'
// when that category shows it.
struct SheetLayerRow {
  const wchar_t* text;
  const char* categories;
};
extern const SheetLayerRow kSheetLayerRows[71];

// Every layer off but the land-use fill layers the category shows; the names of the layers are
// appended to `names`.
void ShowLandUseLayers(int category, std::vector<CString>& names);
// Switches on (or off) each layer of `names` whose name holds the text (case counts).
void SetLayersOnByName(const std::vector<CString>& names, const CString& text, bool on);
// Exactly the layers of the category on.
void ShowSheetLayers(int category);
void SetAllLayersOn();
// Entities by block or by layer take their layer's colour: the count changed.
int FixColorsFromLayer(const AcDbObjectIdArray& ids);
// The sheet layer of an answer 0 to 9; empty for any other.
CString SheetLayerOfAnswer(int answer);

}  // namespace pxa
