// The system's menu tree, read from the menu file at load: every module's commands by name. Both
// bars are built from it; a chosen row sends its command to the command line.
#pragma once
#include <memory>
#include <vector>

#include "host/win/menu.h"
#include "host/win/menu_table.h"

namespace layer {

using MenuRow = PxaMenuRow;
constexpr int MENU_ID_BASE = 59201;

// The menu file and the folder of the menus' pictures, below the installation folder.
CString menuFilePath();
CString menuPictureFolder();
// Reads the menu file; false, with a message naming it, when it is missing or damaged.
bool loadMenuTable();
void unloadMenuTable();

int GetMenuRowCount();
const MenuRow& MenuTable(int row);

// Whether a row is live: a command row not disabled whose command runs now (a loaded module
// provides it), a popup row with a live row below it. Separators are not.
bool MenuRowRuns(int row);

// Cancels what runs and sends the command to the command line; an empty command sends nothing.
void SendMenuCommand(const CString& command);

// A picture of the folder with its silver pixels painted in colour (0x00BBGGRR); null when there
// is no such picture.
std::shared_ptr<PxaIconImage> LoadMenuIcon(const CString& name, COLORREF colour);

// Fills menu with the children of row parent; consumed is the number of rows walked.
void BuildPopupMenu(CMenu& menu, COLORREF iconColour, int rowCount, int parent, int& consumed);

}  // namespace layer
