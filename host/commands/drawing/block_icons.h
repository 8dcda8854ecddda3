// Preview icons of block definitions: a 32 x 32 picture of what the block draws, kept on its
// record as an 8-bit device-independent bitmap.
#pragma once

#include <string>

#include "host/db/block_icons.h"
#include "host/db/objectid.h"

class AcDbDatabase;

constexpr int kBlockIconSize = 32;

// The icon of what the block draws, fitted whole and centred on white; a block that draws
// nothing gives a white icon.
AcDbPreviewIcon pxaDrawBlockIcon(AcDbDatabase* database, AcDbObjectId block);
// Draws and keeps the icon of every record of the block table ("*") or of the block of that name
// (letter case aside); the number of blocks given an icon.
int pxaMakeBlockIcons(AcDbDatabase* database, const std::wstring& names);
