/*
 * Lets the user pick a kind of workspace and its place, opens it through GDAL and adds its tables
 * to the map. OnDataConnection runs the steps: AskDataConnection shows the dialog and keeps the
 * choice, then LoadWorkspaceLayers opens the workspace and passes it to AddWorkspaceTables.
 * GetWorkspaceKind turns the kind's text into the number that both the dialog and OpenWorkspace
 * branch on. A MapLayerSource is filled while opening and copied into each layer, so that the
 * layer records where its data came from.
 */
#include "mapdesk/sources/data_connection.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdlib>

#include "host/base/codepage.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog_runner.h"
#include "host/win/file_chooser.h"
#include "mapdesk/frame/program_icon.h"
#include "mapdesk/frame/status_text.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/sources/mapdesk_settings.h"
#include "mapdesk/sources/path_parts.h"
#include "mapdesk/sources/postgis_login.h"

namespace {

// The kinds are a GeoPackage file (in place of a personal geodatabase), a folder of shapefiles, a
// folder of coverages and a PostGIS database.
constexpr const wchar_t* kGeoPackageFilter = L"GeoPackage文件(*.gpkg)|*.gpkg|所有文件(*.*)|*.*||";
constexpr const wchar_t* kDefaultDatabaseName = L"gisdb";
constexpr const wchar_t* kFolderTitle = L"请选择目录名:";

// The path is both the preset and the result; it changes only when a file has been chosen.
bool ChooseFile(const wchar_t* filter, const wchar_t* defaultExtension, CString& path) {
  FileChooserRequest request;
  request.open = true;
  request.filters = parseFileFilters(filter);
  request.defaultExtension = defaultExtension;
  request.initialName = path;
  request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (!currentDialogRunner().chooseFiles(request) || request.chosen.empty()) return false;
  path = request.chosen.front();
  return true;
}

// The choice goes into a variable of its own, so cancelling leaves the path as it was.
bool BrowseForFolder(CString& path) {
  CString chosen;
  if (!currentDialogRunner().chooseFolder(kFolderTitle, chosen, path)) return false;
  path = chosen;
  return true;
}

}  // namespace

const DialogTemplate CGetConDlg::kTemplate{
    141,
    L"数据库连接",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"选择数据库:", 0, {}, {LayoutHint::kNewRow}},
        {kKindList,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"ShapeFiles", L"ArcSDE", L"Microsoft Access", L"ArcInfo"},
         {LayoutHint::kSameRow, 20}},
        {IDOK, ControlKind::Button, L"连接", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CGetConDlg::CGetConDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CGetConDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(MapdeskIcon(), FALSE);
  return TRUE;
}

void CGetConDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kKindList, m_strKind);
}

// HOME may be unset, and the null pointer must not reach the conversion; the root folder stands in
// for it.
CString DefaultShapefileFolder() {
  const char* home = std::getenv("HOME");
  return home ? CString(utf8ToWideLenient(home)) : CString(L"/");
}

void CGetConDlg::OnOK() {
  // Brings the list's selection into m_strKind, which the next step reads.
  if (!UpdateData(TRUE)) return;
  int kind = -1;
  if (!GetWorkspaceKind(m_strKind, kind)) return;
  // The dialog ends only once a path is settled. Cancelling a chooser returns to the open dialog,
  // where another kind can be picked.
  switch (kind) {
    case 0:
      if (ChooseFile(kGeoPackageFilter, L"*.gpkg", m_strPath)) EndDialog(IDOK);
      return;
    case 1:
      // The kept path is replaced before browsing, so this kind starts at the home folder each
      // time, whereas kind 2 starts from the path at hand.
      m_strPath = DefaultShapefileFolder();
      if (BrowseForFolder(m_strPath)) EndDialog(IDOK);
      return;
    case 2:
      if (BrowseForFolder(m_strPath)) EndDialog(IDOK);
      return;
    case 3:
      // Here the path is a database name and needs no chooser; the login is asked for later, in
      // OpenWorkspace.
      m_strPath = kDefaultDatabaseName;
      EndDialog(IDOK);
      return;
  }
}

std::shared_ptr<MapDataset> OpenWorkspace(const CString& kind, const CString& path,
                                          MapLayerSource& source) {
  int index = -1;
  if (!GetWorkspaceKind(kind, index)) return nullptr;
  // Set before anything is opened, so the source carries the kind even when the result is null.
  source.workspaceKind = index;
  if (index != 3) {
    // The layers keep the absolute path, which stays valid when the current folder changes.
    source.path = AbsolutePathOf(path);
    return openMapDataset(path);
  }
  // The preset values go into the source before the login is asked for, because AskPostgisLogin is
  // given the source.
  const plandb::SdeLoginValues preset = plandb::DefaultSdeLogin();
  source.path = path;
  source.server = preset.server;
  source.instance = preset.instance;
  source.user = preset.user;
  source.version = preset.version;
  GisConnectionProperties connection;
  if (!AskPostgisLogin(source, connection)) return nullptr;
  // The open database is kept in the source as well as returned. AddWorkspaceTables copies the
  // source, so the layers share the connection.
  source.database = openPostgisDataset(connection);
  return source.database;
}

int LoadWorkspaceLayers(MapControl& map, const CString& kind, const CString& path) {
  MapLayerSource source;
  std::shared_ptr<MapDataset> workspace = OpenWorkspace(kind, path, source);
  // Null also stands for a cancelled PostGIS login, which therefore shows the same text.
  if (!workspace) {
    ShowStatusText(L"数据库连接失败!", 0);
    return 0;
  }
  return AddWorkspaceTables(map, *workspace, source);
}

int AddWorkspaceTables(MapControl& map, MapDataset& workspace, const MapLayerSource& source) {
  int added = 0;
  // The tables belong to the dataset and are not freed here. One that cannot be read is skipped
  // and not counted, unlike in AddShapefiles, where it becomes an empty layer.
  for (OGRLayer* table : workspace.gdal->GetLayers()) {
    const CString name(utf8ToWideLenient(table->GetName()));
    auto layer = readFeatureLayer(workspace, name,
                                  defaultMapSymbol(static_cast<int>(map.layers().size())));
    if (!layer) continue;
    layer->source = source;
    // Must follow the copy of the source, which would overwrite the table's name.
    layer->source.dataset = name;
    map.addLayer(std::move(layer), 0);
    ++added;
  }
  return added;
}

bool AskDataConnection(CString& kind, CString& path) {
  CGetConDlg dialog;
  // A missing setting leaves the member alone, so a first run shows "ShapeFiles" and an empty
  // path.
  ReadSetting(L"gistype", dialog.m_strKind);
  ReadSetting(L"gisfile", dialog.m_strPath);
  if (dialog.DoModal() != IDOK) return false;
  // Kept before the workspace is opened, so the choice is preset next time even if opening fails.
  WriteLocalMachineString(L"gistype", dialog.m_strKind);
  WriteLocalMachineString(L"gisfile", dialog.m_strPath);
  kind = dialog.m_strKind;
  path = dialog.m_strPath;
  return true;
}

int OnDataConnection(MapControl& map) {
  CString kind, path;
  if (!AskDataConnection(kind, path)) return 0;
  return LoadWorkspaceLayers(map, kind, path);
}
