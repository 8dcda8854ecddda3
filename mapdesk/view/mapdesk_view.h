// CMapdeskView: the map and what is done to it: the tools, the navigation and its extent
// history, the mouse position and scale panes, adding data, scale, background and pictures.
// Knows nothing of Qt: the window that shows the map asks it to paint and tells it of the mouse.
#pragma once

#include <functional>
#include <vector>

#include "gisexport/common/mapping_recordsets.h"
#include "host/base/cstring.h"
#include "mapdesk/map/extent_history.h"
#include "mapdesk/map/map_control.h"

// The map's mouse pointers by the platform's numbers.
enum MapPointer : int {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerCrosshair = 2,
  kPointerZoomIn = 51,
  kPointerZoomOut = 52,
  kPointerPan = 53,
  kPointerIdentify = 55,
  kPointerPencil = 58,
};

class CMapdeskView {
 public:
  CMapdeskView();

  // The mapping database and its two recordsets, open from the first update to the end.
  CString m_strDriver = L"Microsoft Access Driver (*.mdb)";
  CString m_strDbPath;
  CDatabase m_db;
  gisexport::CLayerListSet m_layerSet;
  gisexport::CFieldListSet m_fieldSet;
  MapControl m_map;
  int m_nTool = 0;
  int m_nPointer = kPointerDefault;  // the mouse pointer the current tool set
  ExtentHistory m_extents;

  // The set-up when the window is first shown: the mapping database opened.
  void OnInitialUpdate();
  // Opens the mapping database of the installation; a database that is not there stays closed,
  // and nothing is said.
  bool OpenMappingDatabase();

  // Carries out a command of the view; false when the id is none of its commands.
  bool OnCommand(int id);
  // The command shows a pressed button (it is the current tool).
  bool IsCommandChecked(int id) const { return id == m_nTool; }

  // Redraws the map (the window repaints it).
  int RefreshMap();
  // Appends the current extent to the history.
  void RecordExtent();
  // Called by the window: the mouse moved to a pixel; the map was drawn.
  void OnMouseMove(int x, int y);
  void OnAfterDraw();
  // A press of a mouse button and a drag with the left button held (window pixels): the
  // navigation tools' clicks.
  void OnMousePress(int button, int x, int y);
  void OnMouseDrag(int x1, int y1, int x2, int y2);
  // The window's new size in pixels.
  void OnSize(int width, int height);

  // Adds the files as command 126 adds the files chosen.
  int AddDataFiles(const std::vector<CString>& paths);
  // Loads a map document as command 188 loads the file chosen; false, with "打开指定文件错误!"
  // in pane 0, when the file is none.
  bool OpenMapDocument(const CString& path);
  // Saves the map as command 190 saves it to the file chosen: "已保存!" or "保存失败!" in pane 0.
  bool SaveMapDocument(const CString& path);
  // Writes the map's picture as command 142 writes the file chosen, with its message box.
  void ExportPicture(const CString& path);

  // Told when the map must be drawn again.
  void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

 private:
  void selectTool(int id, bool emptyHighlights);
  void zoomFixed(double ratio);
  void fullExtent();
  void stepBack();
  void stepForward();
  void addData();
  void openMapDocument();
  void saveMapDocument();
  void exportPicture();
  void setMapScale();
  void setBackgroundColor();

  std::function<void()> repaint_;
};
