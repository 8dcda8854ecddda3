/*
 * Passes the person's docking and floating of a bar on to the frame, and converts between the
 * frame's side flags and Qt's area numbers through one table. The factory picks the view by what
 * the bar holds: a menu with items comes before buttons, and a bar with neither gets none.
 */
#include "host/gui/bar_view.h"

#include <QWidget>

#include "host/gui/button_bar_view.h"
#include "host/gui/menu_bar_view.h"

namespace {

// Qt's areas: left 1, right 2, top 4, bottom 8, for tool bars and docks alike.
struct SideRow {
  DWORD side;
  int area;
};
constexpr SideRow kSides[] = {
    {CBRS_ALIGN_LEFT, 1},
    {CBRS_ALIGN_RIGHT, 2},
    {CBRS_ALIGN_TOP, 4},
    {CBRS_ALIGN_BOTTOM, 8},
};

}  // namespace

PxaBarView::~PxaBarView() = default;

void PxaBarView::movedByPerson(int area, const QWidget& widget) {
  // Moves that the view makes itself also raise Qt's signals; passing those on would feed the
  // frame its own docking back.
  if (isApplying()) return;
  const DWORD side = pxaSideOfArea(area);
  if (side == 0) {
    if (!bar_.IsFloating()) host_.frame.FloatControlBar(&bar_, {widget.x(), widget.y()});
    return;
  }
  if (side == bar_.GetBarStyle()) return;
  const CRect rect{0, 0, widget.width(), widget.height()};
  host_.frame.DockControlBar(&bar_, side, &rect);
}

int pxaAreaOfSide(DWORD side) {
  for (const SideRow& row : kSides)
    if (row.side == side) return row.area;
  return 0;
}

DWORD pxaSideOfArea(int area) {
  for (const SideRow& row : kSides)
    if (row.area == area) return row.side;
  return 0;
}

// Left and right, say, give 1 | 2 = 3.
int pxaAreasOfSides(DWORD sides) {
  int areas = 0;
  for (const SideRow& row : kSides)
    if (sides & row.side) areas |= row.area;
  return areas;
}

std::unique_ptr<PxaBarView> pxaMakeBarView(PxaBarHost& host, CControlBar& bar) {
  if (const CMenu* menu = bar.barMenu(); menu && !menu->items().empty())
    return std::make_unique<PxaMenuBarView>(host, bar);
  if (!bar.barButtons().empty()) return std::make_unique<PxaButtonBarView>(host, bar);
  return nullptr;
}
