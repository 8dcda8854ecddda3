/*
 * Carries out the map's commands and the mouse's actions on m_map. OnCommand makes a tool current
 * or runs a handler from commandTable(); m_nTool then decides what a click or a left drag does.
 * Zooms and pans set the extent, record it and refresh, in that order, so that the history holds
 * the extent reached. Measuring gathers points in sketch_ until a double click or the choice of a
 * tool. The file commands ask for a path and pass it to a public method that also works without
 * the chooser.
 */
#include "mapdesk/view/mapdesk_view.h"

#include <algorithm>
#include <cmath>

#include "host/base/paths.h"
#include "host/win/color_chooser.h"
#include "host/win/dialog_runner.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "mapdesk/frame/about_dialog.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/status_text.h"
#include "mapdesk/map/map_document.h"
#include "mapdesk/output/picture_export.h"
#include "mapdesk/output/scale_dialog.h"
#include "mapdesk/sources/add_data.h"
#include "mapdesk/sources/data_connection.h"
#include "mapdesk/sources/mapdesk_settings.h"
#include "mapdesk/sources/postgis_login.h"
#include "mapdesk/tools/measure.h"

namespace {

// The ratios apply to the extent's width and height: 100 units across become 75 zooming in and 150
// zooming out. One step each way does not cancel out, as 0.75 × 1.5 is 1.125.
constexpr double kFixedZoomIn = 0.75;
constexpr double kFixedZoomOut = 1.5;
// A click of the zoom-in tool halves the extent about the point clicked.
constexpr double kClickZoom = 0.5;
// A drag shorter than this many pixels is a click.
constexpr int kLeastDrag = 3;

constexpr const wchar_t* kAddDataFilter =
    L"ESRI Shapefiles(*.shp)|*.shp|AutoCAD(*.dwg;*.dxf)|*.dwg;*.dxf|MicroStation(*.dgn)|*.dgn|"
    L"图像文件(*.bmp;*.dib;*.jpg;*.jpeg;*.tif;*.tiff;*.gif;*.rlc)|"
    L"*.bmp;*.dib;*.jpg;*.jpeg;*.tif;*.tiff;*.gif;*.rlc||";

// The map tools: the mouse pointer each sets on the map, and whether choosing it empties the
// highlight list.
struct ToolRow {
  int id;
  int pointer;
  bool emptiesHighlights;
};
// Searched before commandTable(). A tool listed here also needs a case in applyTool or OnMouseDrag
// to do anything on the map.
constexpr ToolRow kTools[] = {
    {ID_PAN, kPointerPan, true},
    {ID_ZOOM_IN, kPointerZoomIn, true},
    {ID_ZOOM_OUT, kPointerZoomOut, true},
    {ID_IDENTIFY, kPointerIdentify, false},
    {ID_COORDINATE, kPointerCrosshair, false},
    {ID_MEASURE_DISTANCE, kPointerPencil, false},
    {ID_MEASURE_AREA, kPointerPencil, false},
    {ID_SELECT, kPointerArrow, false},
};

bool chooseFile(FileChooserRequest& request) {
  // True only with at least one path, so callers may take chosen.front().
  return currentDialogRunner().chooseFiles(request) && !request.chosen.empty();
}

}  // namespace

CMapdeskView::CMapdeskView() = default;

void CMapdeskView::OnInitialUpdate() {
  m_pSongFont = L"宋体";
  m_pHeiFont = L"黑体";
  OpenMappingDatabase();
}

bool CMapdeskView::OpenMappingDatabase() {
  m_strDbPath = MappingDatabasePath();
  // Without the file m_layerSet is not opened, which dataConnection later takes as the sign to
  // show the tables unmapped.
  if (!fileExists(m_strDbPath)) return false;
  return plandb::OpenMappingRecordsets(m_strDriver, m_strDbPath, m_db, m_layerSet, m_fieldSet);
}

bool CMapdeskView::OnCommand(int id) {
  for (const ToolRow& tool : kTools) {
    if (tool.id == id) {
      // Set before selectTool, whose refresh makes the window read m_nPointer for its cursor.
      m_nPointer = tool.pointer;
      selectTool(id, tool.emptiesHighlights);
      return true;
    }
  }
  for (const CommandRow& command : commandTable()) {
    if (command.id == id) {
      (this->*command.handler)();
      return true;
    }
  }
  return false;
}

void CMapdeskView::zoomFixedIn() { zoomFixed(kFixedZoomIn); }

void CMapdeskView::zoomFixedOut() { zoomFixed(kFixedZoomOut); }

void CMapdeskView::dataConnection() {
  // Without the mapping database every table of the workspace is shown in a simple symbol.
  if (!m_layerSet.IsOpen()) {
    OnDataConnection(m_map);
    RefreshMap();
    return;
  }
  CString kind, path;
  if (AskDataConnection(kind, path)) LoadMappedLayers(kind, path);
}

void CMapdeskView::showAbout() {
  CAboutDlg about;
  about.DoModal();
}

int CMapdeskView::RefreshMap() {
  // Only a request: the window draws at its next paint, and until a window has registered nothing
  // happens.
  if (repaint_) repaint_();
  return 1;
}

void CMapdeskView::RecordExtent() { m_extents.record(m_map.extent()); }

void CMapdeskView::OnMouseMove(int x, int y) {
  const AcGePoint3d point = m_map.toMapPoint(x, y);
  CString text;
  text.Format(L"%.4f , %.4f", point.x, point.y);
  ShowStatusText(text, 1);
}

void CMapdeskView::OnAfterDraw() {
  CString text;
  text.Format(L"比例1：%.0f", m_map.mapScale());
  ShowStatusText(text, 3);
}

void CMapdeskView::OnSize(int width, int height) {
  // The window keeps its centre and scale as it changes size.
  m_map.setWindowSize(width, height);
}

void CMapdeskView::selectTool(int id, bool emptyHighlights) {
  m_nTool = id;
  // A half-drawn line or polygon does not pass to the next tool; choosing the same tool again also
  // starts afresh.
  sketch_.clear();
  if (emptyHighlights) m_map.highlights.clear();
  RefreshMap();
}

void CMapdeskView::zoomFixed(double ratio) {
  m_map.setExtent(m_map.extent().expanded(ratio));
  RecordExtent();
  RefreshMap();
}

void CMapdeskView::fullExtent() {
  m_map.setExtent(m_map.fullExtent());
  RecordExtent();
  RefreshMap();
}

void CMapdeskView::stepBack() {
  MapExtent extent;
  // With nothing to step to, the map stays as it is. The extent set below is not recorded, since
  // that would append to the very history being walked.
  if (!m_extents.stepBack(extent)) return;
  m_map.setExtent(extent);
  RefreshMap();
}

void CMapdeskView::stepForward() {
  MapExtent extent;
  if (!m_extents.stepForward(extent)) return;
  m_map.setExtent(extent);
  m_map.highlights.clear();
  RefreshMap();
}

void CMapdeskView::OnMapMouseDown(int button, int, int x, int y, double, double) {
  if (button == 2) {
    if (showMapMenu_) showMapMenu_(x, y);
    return;
  }
  if (button == 4) {
    // The middle button pans whatever the tool: a press that does not move keeps the extent.
    RecordExtent();
    return;
  }
  applyTool(x, y);
}

void CMapdeskView::applyTool(int x, int y) {
  const AcGePoint3d at = m_map.toMapPoint(x, y);
  const MapExtent shown = m_map.extent();
  // Cases that break go on to record the extent and refresh; those that return have not changed
  // the extent.
  switch (m_nTool) {
    case ID_ZOOM_IN: m_map.setExtent(ExtentCentredAt(shown, at, kClickZoom)); break;
    case ID_ZOOM_OUT: m_map.setExtent(ExtentCentredAt(shown, at, kZoomOutRatio)); break;
    case ID_PAN: break;
    case ID_IDENTIFY: IdentifyAt(x, y); return;
    case ID_MEASURE_DISTANCE:
    case ID_MEASURE_AREA:
      // Points are kept in map coordinates, so a middle-button pan between clicks does not shift
      // them. Clicks at (0,0) and (3,4) show a length of 5.000.
      sketch_.push_back(at);
      showMeasured();
      return;
    // A click is a box of no size: it selects what meets that one point and empties the selection
    // of searched layers where nothing does.
    case ID_SELECT: SelectInRectangle({at.x, at.y, at.x, at.y}); return;
    case ID_COORDINATE: ShowStatusText(CoordinateText(at), 0); return;
    default: return;
  }
  RecordExtent();
  RefreshMap();
}

void CMapdeskView::OnMouseDoubleClick(int, int) {
  if (m_nTool != ID_MEASURE_DISTANCE && m_nTool != ID_MEASURE_AREA) return;
  // Shown before the points go, as an empty sketch_ would measure 0. The double click itself adds
  // no point.
  showMeasured();
  sketch_.clear();
}

void CMapdeskView::showMeasured() {
  ShowStatusText(m_nTool == ID_MEASURE_DISTANCE ? LengthText(MeasuredLength(sketch_))
                                                : AreaText(MeasuredArea(sketch_)),
                 0);
}

void CMapdeskView::IdentifyAt(int x, int y) {
  // IdentifyInBox appends, so the last feature's highlight goes first, even when there is no
  // attribute list to fill.
  m_map.highlights.clear();
  if (!showAttributes_) {
    RefreshMap();
    return;
  }
  const AcGePoint3d from = m_map.toMapPoint(x - kIdentifyReach, y - kIdentifyReach);
  const AcGePoint3d to = m_map.toMapPoint(x + kIdentifyReach, y + kIdentifyReach);
  // With a reach of 5, a press at pixel x 100 searches from 95 to 105. Min and max are needed
  // because corners ordered in pixels need not be ordered on the map.
  const MapExtent box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                      std::max(from.y, to.y)};
  std::vector<AttributeRow> rows;
  IdentifyInBox(m_map, box, rows, m_map.highlights);
  showAttributes_(rows);
  RefreshMap();
}

void CMapdeskView::SelectInRectangle(const MapExtent& box) {
  SelectInBox(m_map, box);
  RefreshMap();
}

void CMapdeskView::pan(const AcGePoint3d& from, const AcGePoint3d& to) {
  const MapExtent shown = m_map.extent();
  // The extent shifts against the drag: from x 100 to 130 gives dx -30, so 0..500 becomes -30..470
  // and the point seized lands under the mouse.
  const double dx = from.x - to.x, dy = from.y - to.y;
  m_map.setExtent({shown.xmin + dx, shown.ymin + dy, shown.xmax + dx, shown.ymax + dy});
}

void CMapdeskView::OnMouseDrag(int x1, int y1, int x2, int y2, int button) {
  // The tools that take a point take it where the left button is let go.
  const bool pointTool = m_nTool == ID_IDENTIFY || m_nTool == ID_COORDINATE ||
                         m_nTool == ID_MEASURE_DISTANCE || m_nTool == ID_MEASURE_AREA;
  // Both directions must be short for a click: 2 by 2 pixels is one, 2 by 10 is a drag. The middle
  // button still pans while a point tool is current.
  if ((std::abs(x2 - x1) < kLeastDrag && std::abs(y2 - y1) < kLeastDrag) ||
      (button == 1 && pointTool)) {
    OnMousePress(button, x2, y2);
    return;
  }
  // Converted before any setExtent, which would change the map points the pixels stand for.
  const AcGePoint3d from = m_map.toMapPoint(x1, y1), to = m_map.toMapPoint(x2, y2);
  const MapExtent shown = m_map.extent();
  const MapExtent box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                      std::max(from.y, to.y)};
  if (button == 4 || (button == 1 && m_nTool == ID_PAN)) {
    pan(from, to);
  } else if (button != 1) {
    return;
  } else if (m_nTool == ID_ZOOM_IN) {
    m_map.setExtent(box);
  } else if (m_nTool == ID_ZOOM_OUT) {
    // The shown extent goes into the box dragged; a flat box by its one side.
    const double ratio = std::max(box.width() > 0 ? shown.width() / box.width() : 0,
                                  box.height() > 0 ? shown.height() / box.height() : 0);
    // The larger ratio wins so that both sides fit: a shown extent of 1000 by 800 and a box of 100
    // by 200 give 10 and 4, so the new extent is 10000 by 8000 about the box's centre.
    m_map.setExtent(MapExtent{box.centerX() - shown.width() / 2, box.centerY() - shown.height() / 2,
                              box.centerX() + shown.width() / 2, box.centerY() + shown.height() / 2}
                        .expanded(ratio));
  } else if (m_nTool == ID_SELECT) {
    SelectInRectangle(box);
    return;
  } else {
    return;
  }
  RecordExtent();
  RefreshMap();
}

int CMapdeskView::AddDataFiles(const std::vector<CString>& paths) {
  const int added = AddChosenFiles(m_map, SortChosenFiles(paths),
                                   [](const CString& text) { ShowStatusText(text, 0); });
  RefreshMap();
  return added;
}

void CMapdeskView::addData() {
  FileChooserRequest request;
  request.open = true;
  request.defaultExtension = L"shp";
  request.filters = parseFileFilters(kAddDataFilter);
  request.flags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!chooseFile(request)) return;
  AddDataFiles(request.chosen);
}

bool CMapdeskView::OpenMapDocument(const CString& path) {
  CString why;
  // The load is tried only when the path passes IsMapDocument; AskPostgisLogin is handed over for
  // database layers that need a login.
  if (!IsMapDocument(path) || !LoadMapDocument(m_map, path, AskPostgisLogin, why)) {
    ShowStatusText(L"打开指定文件错误!", 0);
    return false;
  }
  RefreshMap();
  return true;
}

void CMapdeskView::openMapDocument() {
  FileChooserRequest request;
  request.open = true;
  request.filters = parseFileFilters(kMapDocumentFilter);
  request.flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  if (!chooseFile(request)) return;
  OpenMapDocument(request.chosen.front());
}

bool CMapdeskView::SaveMapDocument(const CString& path) {
  CString why;
  // The :: is needed: inside the class the plain name finds this member, not the free function.
  const bool saved = ::SaveMapDocument(m_map, path, why);
  ShowStatusText(saved ? L"已保存!" : L"保存失败!", 0);
  return saved;
}

void CMapdeskView::saveMapDocument() {
  FileChooserRequest request;
  request.open = false;
  request.defaultExtension = kMapDocumentExtension;
  request.filters = parseFileFilters(kMapDocumentFilter);
  request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  if (!chooseFile(request)) return;
  SaveMapDocument(request.chosen.front());
}

void CMapdeskView::ExportPicture(const CString& path) {
  CString why;
  switch (ExportMapPicture(m_map, path, why)) {
    case PictureExport::kNotAFormat:
      return;
    case PictureExport::kWritten:
      AfxMessageBox(L"输出完成!", MB_OK);
      return;
    case PictureExport::kFailed:
      AfxMessageBox(L"输出失败!\n" + why, MB_OK | MB_ICONERROR);
      return;
  }
}

void CMapdeskView::exportPicture() {
  FileChooserRequest request;
  request.open = false;
  request.filters = parseFileFilters(kPictureExportFilter);
  request.flags = OFN_HIDEREADONLY;
  if (!chooseFile(request)) return;
  ExportPicture(request.chosen.front());
}

void CMapdeskView::setMapScale() {
  CSetMapScaleDlg dialog;
  dialog.m_dScale = m_map.mapScale();
  // Written as !(x > 0) so that a scale that is not a number is refused along with zero and
  // negative ones.
  if (dialog.DoModal() != IDOK || !(dialog.m_dScale > 0)) return;
  m_map.setMapScale(dialog.m_dScale);
  RefreshMap();
}

void CMapdeskView::setBackgroundColor() {
  ColorChoice color;
  color.isTrueColor = true;
  color.trueColorOnly = true;
  const std::uint32_t back = m_map.backColor;
  // backColor keeps red in bits 16 to 23, while a COLORREF keeps it in the lowest byte: 0x112233
  // becomes 0x332211 here and is turned round again after the choice.
  color.rgb = RGB((back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF);
  if (!currentDialogRunner().chooseColor(color)) return;
  m_map.backColor = std::uint32_t(GetRValue(color.rgb)) << 16 |
                    std::uint32_t(GetGValue(color.rgb)) << 8 | GetBValue(color.rgb);
  RefreshMap();
}
