/*
 * Turns framework menus into Qt menus. pxaFillMenu walks a CMenu, going down into its popups by
 * recursion, and whether a row is enabled is not settled there but asked again each time its menu
 * opens. The actions keep pointers into the CMenu, so its items must stay where they are for as
 * long as the Qt menu is used.
 */
#include "host/gui/menu_items.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>

#include "host/ed/cmdline.h"

QString pxaText(const CString& text) { return QString::fromWCharArray(text.GetString()); }

QIcon pxaIconOf(const PxaIconImage* image) {
  // The loops below index pixels by row, so the count has to match the size exactly: a 16 by 16
  // picture needs 256 entries.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->pixels.size() != size_t(image->width) * size_t(image->height))
    return {};
  QImage picture(image->width, image->height, QImage::Format_ARGB32);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      picture.setPixel(x, y, image->pixels[size_t(y) * size_t(image->width) + size_t(x)]);
  return QIcon(QPixmap::fromImage(picture));
}

bool pxaMenuRuns(const CMenu& menu) {
  for (const CMenu::Item& item : menu.items()) {
    // A popup counts by its rows alone, its own flags are not looked at; an empty menu is not
    // live.
    if (item.popup ? pxaMenuRuns(*item.popup)
                   : !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) &&
                         pxaSendsLiveCommand(item.command.str()))
      return true;
  }
  return false;
}

void pxaEnableWhile(QMenu& menu, QAction* action, std::function<bool()> live) {
  action->setEnabled(live());
  // With the action as context, the connection ends when the action is destroyed.
  QObject::connect(&menu, &QMenu::aboutToShow, action,
                   [action, live = std::move(live)] { action->setEnabled(live()); });
}

void pxaFillMenu(QMenu& to, const CMenu& menu,
                 const std::function<void(const CMenu::Item&)>& chosen,
                 const std::function<void(const CMenu::Item&)>& hovered) {
  for (const CMenu::Item& item : menu.items()) {
    if (item.popup) {
      QMenu* popup = to.addMenu(pxaIconOf(item.icon.get()), pxaText(item.text));
      pxaFillMenu(*popup, *item.popup, chosen, hovered);
      const CMenu* rows = item.popup.get();
      // Bound to the menu that holds the title, not to the popup: a disabled popup cannot open, so
      // its own aboutToShow could never enable it again.
      pxaEnableWhile(to, popup->menuAction(), [rows] { return pxaMenuRuns(*rows); });
      continue;
    }
    if (item.flags & MF_SEPARATOR) {
      to.addSeparator();
      continue;
    }
    QAction* action = to.addAction(pxaIconOf(item.icon.get()), pxaText(item.text));
    const CMenu::Item* shown = &item;  // the menu outlives the Qt menu made of it
    pxaEnableWhile(to, action, [shown] {
      return !(shown->flags & (MF_GRAYED | MF_DISABLED)) &&
             pxaSendsLiveCommand(shown->command.str());
    });
    action->setCheckable(item.flags & MF_CHECKED);
    action->setChecked(item.flags & MF_CHECKED);
    if (chosen) QObject::connect(action, &QAction::triggered, [chosen, shown] { chosen(*shown); });
    if (hovered) QObject::connect(action, &QAction::hovered, [hovered, shown] { hovered(*shown); });
  }
}
