// The workspace the mapped layers are loaded from: the open dataset and where it is, which each
// loaded layer keeps as its source.
#pragma once

#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_layer.h"

struct MappedWorkspace {
  MapDataset& dataset;
  const MapLayerSource& source;
};
