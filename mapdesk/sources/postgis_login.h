// The map desk's PostGIS login: the login dialog the GIS export shows too, here as dialog 110 with
// the map desk's icon. The password lives only in the connection values handed back.
#pragma once

#include "mapdesk/map/map_layer.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"

extern const plandb::SdeLoginResources kMapdeskSdeLogin;

// Shows the login preset with the source's values (its path is the database) and an empty
// password. On "确认" the source takes the values shown and the connection all six; false when
// cancelled.
bool AskPostgisLogin(MapLayerSource& source, GisConnectionProperties& connection);
