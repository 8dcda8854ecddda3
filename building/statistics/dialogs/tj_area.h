// CTjArea ("生成技术经济指标表"): the modeless window that shows the technical and economic index
// table of a site, lets the planner enter what the drawing does not give, and draws or exchanges
// the table. Its buttons only record their action and send M_TjAreaParm, which runs it.
#pragma once

#include <memory>

#include "building/statistics/index_table.h"
#include "host/db/objectid.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace building {

// What a button of the window asks M_TjAreaParm to do.
enum class TjAreaAction {
  kFileOut,
  kFileIn,
  kDrawTable,
  kRoadLand,
  kPublicLand,
  kGreenLand,
  kOtherLand,
  kOtherFloorArea,
  kPersons,
  kUndergroundParks,
  kGroundParks,
};

class CTjArea : public CAcUiDialog {
 public:
  enum : int {
    kFrame = 1026,
    kPublicLandButton = 1243,
    kRoadLandButton = 1235,
    kGreenLandButton = 1237,
    kOtherLandButton = 1238,
    kOtherFloorAreaButton = 1242,
    kPersonsButton = 1239,
    kUndergroundButton = 1240,
    kGroundButton = 1241,
    kFileOutButton = 3,
    kFileInButton = 1234,
    kDrawButton = 1042,
    kGridId = 100,
  };
  static const DialogTemplate kTemplate;

  CTjArea();
  ~CTjArea() override;

  AcDbObjectIdArray m_buildings;
  double m_siteArea = 0;  // the red line's area
  double m_greenArea = 0;
  TjAreaAction m_action = TjAreaAction::kFileOut;
  SiteQuantities m_sums;  // the buildings' part, gathered as the window opens

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
  const MessageMap& GetMessageMap() const override;

  CGridCtrl* grid() const { return grid_.get(); }
  // The site with the values the module remembers.
  SiteQuantities quantities() const;
  // Works the table out again and writes its columns 2 to 4 of rows 1 to 33 into the grid's
  // cells that exist, then fits the grid.
  void refresh();

 private:
  template <TjAreaAction Action>
  void OnButton();
  void createGrid();

  std::unique_ptr<CGridCtrl> grid_;
};

// Sets the ground parking and, unless the window is open, opens it with the buildings and the
// two areas; an open window is left as it is, neither refreshed nor brought forward.
void OpenTjArea(const AcDbObjectIdArray& buildings, double siteArea, double greenArea,
                int groundParks);
// The open window, or null.
CTjArea* indicatorTable();
// Closes the window: 1 when there was none or its window was destroyed.
int CloseTjArea();

}  // namespace building
