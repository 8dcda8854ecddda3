// Layers read through GDAL: the features of a table of a GIS workspace, a CAD drawing GDAL reads
// (DXF, DGN, the other host's DWG) and rasters.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/gis/workspace.h"
#include "mapdesk/map/map_layer.h"

class GDALDataset;

// The workspace (a GeoPackage file, a shapefile folder, a coverage folder) or drawing file opened
// for reading; null when GDAL cannot open it.
struct MapDataset {
  GDALDataset* gdal;
};
struct MapDatasetCloser {
  void operator()(MapDataset* dataset) const;
};
using MapDatasetPtr = std::unique_ptr<MapDataset, MapDatasetCloser>;
MapDatasetPtr openMapDataset(const CString& path);
// A PostGIS database opened for reading from its connection values.
MapDatasetPtr openPostgisDataset(const GisConnectionProperties& connection);

// The table of that name as a feature layer; null when there is none.
std::unique_ptr<MapLayer> readFeatureLayer(MapDataset& dataset, const CString& table,
                                           const MapSymbol& symbol);
// Everything the drawing holds as one drawing layer.
std::unique_ptr<MapLayer> readDrawingLayer(MapDataset& dataset, const CString& name,
                                           const MapSymbol& symbol);
// A raster file as a raster layer named by its file name; null when GDAL reads no raster in it.
std::unique_ptr<MapLayer> readRasterLayer(const CString& path, const CString& name);

// The symbol a new layer of the map gets: the n-th of a fixed set of colours.
MapSymbol defaultMapSymbol(int n);
