// Searching a feature layer's table for the features meeting a rectangle of map coordinates,
// read again from the layer's source through GDAL.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "mapdesk/map/highlights.h"
#include "mapdesk/map/map_extent.h"

class MapLayer;

// Field types by the GIS platform's numbers.
enum FoundFieldType {
  kFieldInteger = 1,
  kFieldDouble = 3,
  kFieldString = 4,
  kFieldDate = 5,
  kFieldGeometry = 7,
  kFieldOther = 8,
};

struct FoundField {
  CString name;
  CString alias;
  int type = kFieldOther;
  bool isNull = true;
  double number = 0;  // the value of a double field
  CString text;       // the value of any other, empty when null
};

struct FoundFeature {
  std::int64_t id = 0;
  MapGeometry shape;
  std::vector<FoundField> fields;  // in field order, the geometry left out
};

// The features of the layer intersecting the box, in the table's order; when `among` is given,
// only those whose ids it holds. No more than `limit` (0: all). A file is read again from its
// source, a database layer through the database it was read from; a layer whose source no longer
// opens (or a database layer read from a document whose login was declined) gives none.
std::vector<FoundFeature> SearchLayer(const MapLayer& layer, const MapExtent& box,
                                      const std::vector<std::int64_t>* among = nullptr,
                                      int limit = 0);
