// The map desk's commands on the map, by id in the menu's order: the one place where the view's
// command ids meet their handlers (the tools, chosen and then clicked, stand in the view's own
// table of pointers).
#include <array>

#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/view/mapdesk_view.h"

std::span<const CMapdeskView::CommandRow> CMapdeskView::commandTable() {
  static constexpr std::array<CommandRow, 13> kCommands{{
      {ID_OPEN_MAP_DOCUMENT, &CMapdeskView::openMapDocument},
      {ID_ADD_DATA, &CMapdeskView::addData},
      {ID_DATA_CONNECTION, &CMapdeskView::dataConnection},
      {ID_SAVE_MAP_DOCUMENT, &CMapdeskView::saveMapDocument},
      {ID_EXPORT_PICTURE, &CMapdeskView::exportPicture},
      {ID_ZOOM_FIXED_IN, &CMapdeskView::zoomFixedIn},
      {ID_ZOOM_FIXED_OUT, &CMapdeskView::zoomFixedOut},
      {ID_FULL_EXTENT, &CMapdeskView::fullExtent},
      {ID_VIEW_PREVIOUS, &CMapdeskView::stepBack},
      {ID_VIEW_NEXT, &CMapdeskView::stepForward},
      {ID_BACKGROUND_COLOR, &CMapdeskView::setBackgroundColor},
      {ID_MAP_SCALE, &CMapdeskView::setMapScale},
      {ID_APP_ABOUT, &CMapdeskView::showAbout},
  }};
  return kCommands;
}
