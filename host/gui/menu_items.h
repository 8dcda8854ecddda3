// Framework menus shown as Qt menus, with their pictures.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <string>

#include "host/ed/live_command.h"
#include "host/win/menu.h"

class QAction;
class QMenu;

QString pxaText(const CString& text);
// A picture of the framework as an icon; a null icon for none.
QIcon pxaIconOf(const PxaIconImage* image);

// Whether a row of the menu, or of a popup in it, is live: not greyed, its command running now
// (pxaSendsLiveCommand).
bool pxaMenuRuns(const CMenu& menu);
// Enables the action while live() answers true, asked now and each time the menu opens (a
// module loaded meanwhile may have brought its commands).
void pxaEnableWhile(QMenu& menu, QAction* action, std::function<bool()> live);

// Fills a Qt menu with a framework menu's items, one action an item (separators too, so that
// positions agree); an item greyed in the menu, or whose command does not run now, is disabled,
// and so is a popup without a live row; chosen and hovered are told the item (they may be empty).
void pxaFillMenu(QMenu& to, const CMenu& menu,
                 const std::function<void(const CMenu::Item&)>& chosen,
                 const std::function<void(const CMenu::Item&)>& hovered = {});
