/*
 * Two passes over a drawing: one puts standard colours back on its layers, the other puts parcels
 * on the layer of their land-use code with colour ByLayer. Each opens its objects one at a time
 * for write and skips those that do not open. The order of the two calls does not matter here,
 * since one changes layer records and the other parcels.
 */
#include "rgix/parcels/display/land_layers.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

// A colour value of the layer table: an index when the top byte is 0, else a packed colour.
AcCmColor tableColor(unsigned long colour) {
  AcCmColor color;
  // 0xC20A141E has the top byte 0xC2 and is passed on whole, while 7 becomes colour index 7.
  if (colour >> 24)
    color.setColor(std::uint32_t(colour));
  else
    color.setColorIndex(std::int16_t(colour & 0xFFFF));
  return color;
}

}  // namespace

void resetStandardLayerColors(AcDbDatabase* db) {
  if (!db) return;
  std::vector<AcDbObjectId> layers;
  {
    // The ids are copied out so that the table is closed again before its records are opened for
    // write.
    Opened<AcDbSymbolTable> table(db->layerTableId(), AcDb::kForRead);
    if (!table) return;
    layers = table->recordIds();
  }
  for (AcDbObjectId id : layers) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    std::wstring name;
    layer->getName(name);
    CString key, linetype;
    unsigned long colour = 0;
    if (M_GetOldLayTxtClrTyp(name.c_str(), key, linetype, colour))
      layer->setColor(tableColor(colour));
  }
}

void putLandsOnCodeLayers(const AcDbObjectIdArray& lands) {
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    CString layer;
    // Names that differ only in case count as the same layer. A parcel without a code layer stays
    // where it is but still turns ByLayer.
    if (land->M_GetYdCode(0, layer) && layer.CompareNoCase(M_GetEntLayer(land.get())) != 0)
      land->setLayer(layer.GetString());
    AcCmColor byLayer;
    byLayer.setColorIndex(AcCmEntityColor::kACIbyLayer);
    land->setColor(byLayer);
  }
}

}  // namespace rgix
