// Map documents: the map written as XML (its name, units, scale, extent, background and each
// layer's source, name, visibility, scale range, symbol scaling, renderer and label classes) and
// read back, the layers read again from their sources. A PostGIS layer keeps its connection
// without the password.
#pragma once

#include <functional>

#include "host/base/cstring.h"
#include "host/gis/workspace.h"

class MapControl;
struct MapLayerSource;

// The save and open filter and the extension of map documents.
extern const wchar_t* const kMapDocumentFilter;
extern const wchar_t* const kMapDocumentExtension;  // "mxd"

// Writes a temporary file beside the path and renames it over the path, so a failed save leaves
// the old file as it was; false with the reason.
bool SaveMapDocument(const MapControl& map, const CString& path, CString& why);

// True when the file is a map document this program reads.
bool IsMapDocument(const CString& path);

// Asked for the login of a PostGIS layer's connection, preset with the source's values: on
// true the source holds the values confirmed and the connection all six, the password included.
using PostgisLoginQuestion =
    std::function<bool(MapLayerSource& source, GisConnectionProperties& connection)>;

// Replaces the map's layers, extent, scale and background by the document's; a layer whose
// source no longer reads stays in the map, empty. The login is asked once for each connection
// the PostGIS layers name. False with the reason when the file is no map document (the map is
// then unchanged).
bool LoadMapDocument(MapControl& map, const CString& path, const PostgisLoginQuestion& askLogin,
                     CString& why);
