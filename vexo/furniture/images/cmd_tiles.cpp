// gggg: the image tile grid drawn, the tiles of a window attached, the images of selected tiles
// detached, or whole ranges of rows and columns attached.
#include <cwchar>
#include <vector>

#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/rasterimage.h"
#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/images/image_tools.h"
#include "vexo/furniture/images/images_commands.h"
#include "vexo/furniture/images/tile_grid.h"

namespace vexo {
namespace {

// Scale 1 and rotation 0 go with each attachment, so the tile's place depends on x and y alone:
// the column is passed as x and the row as y, in units of one per tile.
void attachTile(const CString& path, double x, double y) {
  const ads_point at = {x, y, 0};
  acedCommand(RTSTR, L"_.image", RTSTR, L"attach", RTSTR, path.GetString(), RTPOINT, at, RTREAL,
              1.0, RTREAL, 0.0, RTNONE);
}

void LoadTilesInWindow() {
  // Stands before the prompts so that its destructor also runs when either point is cancelled.
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.IMAGEFRAME", RTSTR, L"off", RTNONE);
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\n矩形的第一点:", a) != RTNORM) return;
  if (acedGetCorner(a, L"\n矩形的第二点:", b) != RTNORM) return;
  const CString folder = TileFolder();
  for (const CString& key : TileKeysInWindow({a[0], a[1]}, {b[0], b[1]})) {
    if (acedUsrBrk()) break;
    // The format's three digits are a least width: row 1000 would give a key of seven characters,
    // which the halves taken below would split in the wrong place.
    if (key.GetLength() != 6) continue;
    const CString path = WindowTilePath(folder, key);
    // Key 005003 is row 5, column 3, so its right half gives x = 3 and its left half y = 5. Base
    // 10 is stated because base 0 would read the leading zeros as octal.
    if (M_HasFile(path)) attachTile(path, std::wcstol(key.Right(3).GetString(), nullptr, 10), std::wcstol(key.Left(3).GetString(), nullptr, 10));
  }
}

// The name under which the drawing's image dictionary holds the image's definition.
bool definitionName(AcDbObjectId image, std::wstring& name) {
  AcDbObjectId definition;
  if (Opened<AcDbRasterImage> opened(image, AcDb::kForRead); opened)
    definition = opened->imageDefId();
  else
    return false;
  Opened<AcDbDictionary> dictionary(
      AcDbRasterImageDef::imageDictionary(acdbHostApplicationServices()->workingDatabase()),
      AcDb::kForRead);
  return dictionary && dictionary->nameAt(definition, name) == Acad::eOk;
}

// Gathers all the names before the first detach, since detaching a definition also removes its
// images, whose ids the loop would still be visiting. Two images of one file put its name in the
// list twice; the host answers the second request that it is gone.
void DetachSelectedImages() {
  // The window mode turns frames off, and with them off the host does not let images be picked.
  acedCommand(RTSTR, L"_.IMAGEFRAME", RTSTR, L"on", RTNONE);
  const wchar_t* prompts[2] = {L"\n选择需卸载的图像:", L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"IMAGE", 0));
  std::vector<std::wstring> names;
  {
    SelectionSetGuard selection;
    if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
    for (AcDbObjectId id : pxaSelectionSetIds(selection.name()))
      if (std::wstring name; definitionName(id, name)) names.push_back(name);
  }
  if (names.empty()) return;
  plandb::SavedModes modes;
  for (const std::wstring& name : names)
    acedCommand(RTSTR, L"_.image", RTSTR, L"d", RTSTR, name.c_str(), RTNONE);
}

// The attach command hands back no id, so this must run straight after attachTile, before another
// entity is added. In an empty drawing the id stays null.
AcDbObjectId lastTileImage() {
  ads_name last;
  AcDbObjectId id;
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

void AttachTileRange() {
  TileMemory& range = tileMemory();
  // Each answer goes straight into the remembered range, so those given before a cancelled prompt
  // are offered again next time.
  if (!M_GetInt(L"输入起始行号", range.firstRow, range.firstRow, 0) ||
      !M_GetInt(L"输入总行数", range.rows, range.rows, 0) ||
      !M_GetInt(L"输入起始列号", range.firstColumn, range.firstColumn, 0) ||
      !M_GetInt(L"输入总列数", range.columns, range.columns, 0))
    return;
  plandb::SavedModes modes;
  const CString folder = TileFolder();
  acedSetStatusBarProgressMeter(L"正在处理", 0, range.rows * range.columns);
  for (int i = 0; i < range.rows; ++i)
    for (int j = 0; j < range.columns; ++j) {
      // With 2 rows of 196 columns, row 1, column 0 stands at 196 of 392.
      acedSetStatusBarProgressMeterPos(i * range.columns + j);
      if (acedUsrBrk()) {
        // The break leaves only the inner loop; setting i ends the outer one too, and the status
        // bar is still restored below.
        i = range.rows;
        break;
      }
      const int row = range.firstRow + i, column = range.firstColumn + j;
      const CString path = RangeTilePath(folder, row, column);
      if (!M_HasFile(path)) continue;
      attachTile(path, column, row);
      SetImageDisplay(lastTileImage(), kImageShow, false);
    }
  acedRestoreStatusBar();
}

}  // namespace

void gggg() {
  TileMemory& memory = tileMemory();
  // A local copy takes the answer, so a cancelled prompt leaves the remembered mode alone. An
  // accepted number is remembered before the switch, even one that no case handles.
  int mode = memory.mode;
  if (!M_GetInt(kTileMode, memory.mode, mode, 0)) return;
  memory.mode = mode;
  switch (mode) {
    case 0: return DrawTileGrid();
    case 1: return LoadTilesInWindow();
    case 2: return DetachSelectedImages();
    case kTileRangeMode: return AttachTileRange();
    default: return;
  }
}

}  // namespace vexo
