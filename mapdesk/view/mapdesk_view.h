// CMapdeskView: the map and what is done to it: the tools, the navigation and its extent
// history, the mouse position and scale panes, adding data, scale, background and pictures.
// Knows nothing of Qt: the window that shows the map asks it to paint and tells it of the mouse.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "mapdesk/map/extent_history.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/mapped/mapped_workspace.h"
#include "mapdesk/tools/identify.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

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
  // A command of the view: its id and the member that carries it out.
  struct CommandRow {
    int id;
    void (CMapdeskView::*handler)();
  };
  // The view's commands in the menu's order (mapdesk/commands.cpp).
  static std::span<const CommandRow> commandTable();

  CMapdeskView();

  // The mapping database and its two recordsets, open from the first update to the end.
  CString m_strDriver = L"Microsoft Access Driver (*.mdb)";
  CString m_strDbPath;
  CDatabase m_db;
  plandb::CLayerListSet m_layerSet;
  plandb::CFieldListSet m_fieldSet;
  MapControl m_map;
  // The fonts of the label classes, set at the first update; empty, a label keeps the standard
  // font.
  CString m_pSongFont;
  CString m_pHeiFont;
  int m_nTool = 0;
  int m_nPointer = kPointerDefault;  // the mouse pointer the current tool set
  ExtentHistory m_extents;

  // The set-up when the window is first shown: the mapping database opened.
  void OnInitialUpdate();
  // Opens the mapping database of the installation; a database that is not there stays closed,
  // and nothing is said.
  bool OpenMappingDatabase();

  // Loads the layers of the mapping database's [layer] rows, by falling sortnum, from the
  // workspace of the kind and path, with symbols and labels made from their stored CAD values;
  // then metres and the scales 1:1000. A workspace holding none of the rows' tables (the
  // planning export's, or other GIS data) is shown whole instead, every table in a simple
  // symbol, as without the mapping database. Reports in pane 0 ("装入成功!", "装入失败!").
  void LoadMappedLayers(const CString& kind, const CString& path);
  // One [layer] row: 1 when handled (a layer added, or "点", which needs none), 0 when it is of
  // no kind loaded or a layer of the display name (ignoring case) is on the map.
  int LoadMappedLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                      const CString& displayName, const CString& kind, long id, double minScale,
                      double maxScale);
  // A layer of the kind built from the feature class and added on top; 1 when added.
  int LoadLineLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                    const CString& displayName, long id, double minScale, double maxScale);
  int LoadAreaLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                    const CString& displayName, long id, double minScale, double maxScale);
  int LoadAnnotationLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                          const CString& displayName, long id, double minScale, double maxScale);
  // A kind of mapped layer that is loaded (mapped/mapped_layers.cpp).
  struct MappedKind;
  // The GIS field of the CAD property among the [field] rows of the current filter; false, the
  // name unchanged, when the recordset is closed or has no row; true also when none matched.
  bool FindMappedField(const CString& cadName, CString& gisName);
  // The labels of an annotation layer from its stored colour, height and style: the classes
  // replaced, the labels on, a renderer without classes; true when a class was added.
  bool ApplyLabelClasses(MapLayer& layer, const CString& contentField, const CString& rotationField,
                         const CString& heightField, const CString& styleField,
                         const CString& colorField);
  // One label class, named "colour_height_style", in 黑体 for the style "1" and 宋体 otherwise,
  // size height × 3.5; always true.
  bool AddLabelClass(const CString& colorValue, const CString& heightValue,
                     const CString& styleValue, const CString& colorField,
                     const CString& heightField, const CString& styleField,
                     const CString& rotationField, const CString& contentField,
                     std::vector<MapLabelClass>& labels);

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
  // A press of a mouse button on the map (1 left, 2 right, 4 middle; window pixels): the map's
  // menu, or the current tool's click. Map x and y are not used: the pixel is converted.
  void OnMapMouseDown(int button, int shift, int x, int y, double mapX, double mapY);
  void OnMousePress(int button, int x, int y) { OnMapMouseDown(button, 0, x, y, 0, 0); }
  // A drag from one pixel to another with the button held: the rectangle of the zoom-in and
  // selection tools, the pan (the pan tool or the middle button); a short one is a click.
  void OnMouseDrag(int x1, int y1, int x2, int y2, int button = 1);
  // A double click ends the line or polygon the measuring tools are drawing.
  void OnMouseDoubleClick(int x, int y);
  // The identify tool at a pixel: the attribute list and the highlight list show the first
  // feature found.
  void IdentifyAt(int x, int y);
  // The selection tool with a rectangle of map coordinates.
  void SelectInRectangle(const MapExtent& box);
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
  // Shows the map's menu 211 at a window pixel.
  void setMapMenu(std::function<void(int x, int y)> show) { showMapMenu_ = std::move(show); }
  // Fills the attribute list "属性列表" with the rows and shows it; unset without a main window.
  void setAttributeList(std::function<void(const std::vector<AttributeRow>&)> show) {
    showAttributes_ = std::move(show);
  }
  // The points of the line or polygon being drawn.
  const std::vector<AcGePoint3d>& sketch() const { return sketch_; }

 private:
  void selectTool(int id, bool emptyHighlights);
  void zoomFixed(double ratio);
  void zoomFixedIn();
  void zoomFixedOut();
  void dataConnection();
  void showAbout();
  void fullExtent();
  void stepBack();
  void stepForward();
  void addData();
  void openMapDocument();
  void saveMapDocument();
  void exportPicture();
  void setMapScale();
  void setBackgroundColor();
  void applyTool(int x, int y);
  // The length or area of the line or polygon drawn so far, in pane 0.
  void showMeasured();
  void pan(const AcGePoint3d& from, const AcGePoint3d& to);
  // True when a [layer] row names a table of the workspace.
  bool holdsMappedTable(MapDataset& workspace);
  int loadKindLayer(const MappedKind& kind, const MappedWorkspace& workspace,
                    const CString& gisLayerName, const CString& displayName, long id,
                    double minScale, double maxScale);

  std::function<void()> repaint_;
  std::function<void(int, int)> showMapMenu_;
  std::function<void(const std::vector<AttributeRow>&)> showAttributes_;
  std::vector<AcGePoint3d> sketch_;
};
