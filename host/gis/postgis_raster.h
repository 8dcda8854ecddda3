// Images into a PostGIS table: the pixels as PostGIS raster WKB, sent with the footprint through
// bound parameters of one INSERT.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"
#include "host/gis/raster_dataset.h"

struct GisConnectionProperties;

// The dataset as raster WKB (little-endian, version 0, no SRID, every band without nodata);
// false with the reason for a band type PostGIS has no name for or a side over 65,535 pixels.
bool gisPostgisRasterWkb(const GisRasterDataset& raster, std::vector<std::uint8_t>& wkb,
                         CString& error);

// The columns of one catalog row; `table` may carry its schema before a dot.
struct GisPostgisRasterRow {
  CString table, nameColumn, rasterColumn, shapeColumn;
  CString name;
  std::vector<std::uint8_t> raster;     // raster WKB
  std::vector<std::uint8_t> footprint;  // geometry WKB
};

// Inserts the row on a connection of its own; false with the server's reason.
bool gisInsertPostgisRasterRow(const GisConnectionProperties& connection,
                               const GisPostgisRasterRow& row, CString& error);
