// Framework menus shown as Qt menus, with their pictures.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <string>

#include "host/win/menu.h"

class QAction;
class QMenu;

QString pxaText(const CString& text);
// A picture of the framework as an icon; a null icon for none.
QIcon pxaIconOf(const PxaIconImage* image);

// Whether text sent to the command line runs there now: no text counts as live, a command that
// no loaded module provides does not.
bool pxaSendsLiveCommand(const std::wstring& text);
// Enables the action while live() answers true, asked now and each time the menu opens (a
// module loaded meanwhile may have brought its commands).
void pxaEnableWhile(QMenu& menu, QAction* action, std::function<bool()> live);

// Fills a Qt menu with a framework menu's items, one action an item (separators too, so that
// positions agree); an item greyed in the menu, or whose command does not run now, is disabled;
// chosen and hovered are told the item (they may be empty).
void pxaFillMenu(QMenu& to, const CMenu& menu,
                 const std::function<void(const CMenu::Item&)>& chosen,
                 const std::function<void(const CMenu::Item&)>& hovered = {});
