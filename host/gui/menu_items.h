// Framework menus shown as Qt menus, with their pictures.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>

#include "host/win/menu.h"

class QMenu;

QString pxaText(const CString& text);
// A picture of the framework as an icon; a null icon for none.
QIcon pxaIconOf(const PxaIconImage* image);

// Fills a Qt menu with a framework menu's items, one action an item (separators too, so that
// positions agree); chosen and hovered are told the item (they may be empty).
void pxaFillMenu(QMenu& to, const CMenu& menu,
                 const std::function<void(const CMenu::Item&)>& chosen,
                 const std::function<void(const CMenu::Item&)>& hovered = {});
