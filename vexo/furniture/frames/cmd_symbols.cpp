// insfmg and InsScale: the wind rose and the scale bar, sized for the drawing scale and dragged
// into place.
#include "host/db/blockreference.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "vexo/furniture/frames/frames_commands.h"
#include "vexo/furniture/frames/library_blocks.h"
#include "vexo/furniture/frames/symbols.h"

namespace vexo {
namespace {

void placeSymbol(LibrarySymbol (*make)(int, int)) {
  const CString layer = M_GetLayerText(L"TX-TUK", 1);
  int scale = 1000, units = 1;
  M_GetPageScale(scale);
  M_GetPageUnit(units);
  const LibrarySymbol symbol = make(scale, units);
  AcDbObjectId block;
  if (!FindOrLoadLibraryBlock(symbol.block, block)) return;
  ads_name name;
  if (!InsertLibraryReference(block, AcGePoint3d::kOrigin, symbol.factor, 0, layer, name)) return;
  for (auto [tag, value] : symbol.attributes) AccessBlockAttribute(name, tag, value, 1);
  SelectionSetGuard selection;
  acedSSAdd(name, nullptr, selection.name());
  ads_point base, picked;
  M_pt_ads(AcGePoint3d::kOrigin, base);
  M_Drag(base, selection.name(), picked, 1);
}

}  // namespace

void insfmg() { placeSymbol(&WindRose); }

void InsScale() { placeSymbol(&ScaleBar); }

}  // namespace vexo
