/*
 * Runs the shared login dialog on a layer source and, once it is confirmed, writes the answers to
 * both the source and the connection.
 */
#include "mapdesk/sources/postgis_login.h"

#include "mapdesk/frame/program_icon.h"

// After dialog 110 come the boxes for server, database, user, password, version and instance.
const plandb::SdeLoginResources kMapdeskSdeLogin{110, 134, 135, 137, 138, 139, 140, &MapdeskIcon};

bool AskPostgisLogin(MapLayerSource& source, GisConnectionProperties& connection) {
  plandb::CSdeConnect login(kMapdeskSdeLogin);
  plandb::PresetSdeLogin(
      login, {source.path, source.instance, source.server, source.user, source.version});
  // Leaving here keeps source and connection as they were.
  if (login.DoModal() != IDOK || !login.m_propertySet) return false;
  connection = plandb::GisConnectionOf(*login.m_propertySet);
  // 3 is GetWorkspaceKind's index for "ArcSDE".
  source.workspaceKind = 3;
  source.path = connection.database;
  source.server = connection.server;
  source.instance = connection.instance;
  source.user = connection.user;
  source.version = connection.version;
  return true;
}
