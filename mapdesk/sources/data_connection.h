// The data connection (command 189): CGetConDlg (dialog 141 "数据库连接") picks a workspace kind
// and its path, which are kept as "gistype" and "gisfile", and the workspace's layers are loaded.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/win/dialog.h"
#include "mapdesk/map/gdal_layers.h"

class MapControl;

class CGetConDlg : public CDialog {
 public:
  enum : int { kKindList = 132 };
  static const DialogTemplate kTemplate;

  explicit CGetConDlg(CWnd* parent = nullptr);
  // Takes the map desk's icon as its small icon.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // "连接": asks for the file or folder of the kind chosen; stays open when none is chosen.
  void OnOK() override;

  CString m_strPath;
  CString m_strKind = L"ShapeFiles";
};

// The folder the kind "ShapeFiles" starts its folder choice from: the user's home folder.
CString DefaultShapefileFolder();

// The workspace of the kind and path opened for reading; null when the kind is none of the four
// or it does not open. A PostGIS workspace (kind 3) asks for its login first, the path preset as
// its database; cancelled, it opens nothing. The source gets the kind and where the workspace
// is (for PostGIS the connection values but the password, and the open database).
std::shared_ptr<MapDataset> OpenWorkspace(const CString& kind, const CString& path,
                                          MapLayerSource& source);

// The dialog of command 189 preset with the kept kind and path; on "连接" they are kept and given
// back. False when cancelled.
bool AskDataConnection(CString& kind, CString& path);

// Command 189 without a mapping database: on "连接" the workspace's layers are added to the map.
// Returns the layers added.
int OnDataConnection(MapControl& map);

// Adds every feature table of the workspace as a layer, on top, in the workspace's order;
// "数据库连接失败!" in pane 0 when it does not open.
int LoadWorkspaceLayers(MapControl& map, const CString& kind, const CString& path);
// Adds every feature table of the open workspace as a layer in a simple symbol, each on top in
// the workspace's order, keeping the source; returns the layers added.
int AddWorkspaceTables(MapControl& map, MapDataset& workspace, const MapLayerSource& source);
