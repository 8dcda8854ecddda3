/*
 * Turns tile rows and columns into names, keys and file paths, finds the tiles under a window, and
 * draws the grid. Names and paths share the same three-digit row and column, so the name stored on
 * a grid square matches its picture file. Two scales are in use: TileKeysInWindow counts one
 * drawing unit per tile, while the drawn squares have sides of kTileSquare.
 */
#include "vexo/furniture/images/tile_grid.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/xdata.h"

namespace vexo {
namespace {

constexpr wchar_t kGridLayer[] = L"dx";
constexpr unsigned long kGridColour = 7;

// The square of the tile as the grid draws it, on its layer with its name.
std::unique_ptr<AcDbPolyline> tileSquare(int row, int column) {
  const double x = kTileSquare * column, y = kTileSquare * row;
  auto square = std::make_unique<AcDbPolyline>(4);
  const AcGePoint2d corners[] = {{x, y}, {x + kTileSquare, y}, {x + kTileSquare, y + kTileSquare},
                                 {x, y + kTileSquare}};
  for (unsigned int i = 0; i < 4; ++i) square->addVertexAt(i, corners[i]);
  // Only four vertices are added; the closed flag supplies the last side.
  square->setClosed(true);
  square->setElevation(0);
  square->setDatabaseDefaults();
  square->setConstantWidth(0);
  M_AddXdata(square.get(), L"id", TileName(row, column));
  // Set after setDatabaseDefaults, which would put the square back on the current layer.
  square->setLayer(kGridLayer);
  return square;
}

}  // namespace

CString TileName(int row, int column) {
  CString name;
  name.Format(L"a%03d%03d", row, column);
  return name;
}

CString TileKey(int row, int column) {
  CString key;
  key.Format(L"%03d%03d", row, column);
  return key;
}

CString WindowTilePath(const CString& folder, const CString& key) {
  CString path;
  path.Format(L"%ls\\jpg%ls\\a%ls.jpg", folder.GetString(), key.Left(3).GetString(),
              key.GetString());
  return path;
}

CString RangeTilePath(const CString& folder, int row, int column) {
  CString rowFolder, path;
  rowFolder.Format(L"%ls\\JPG%03d", folder.GetString(), row);
  path.Format(L"%ls\\a%03d%03d.jpg", rowFolder.GetString(), row, column);
  return path;
}

CString TileFolder() {
  CString folder;
  if (M_GetPxaReg(L"TilePath", folder) && !folder.IsEmpty()) {
    // The path builders add their own backslash, so ending separators are removed.
    folder.TrimRight(L"\\/");
    return folder;
  }
  if (!M_GetPxaImagesDir(folder)) return CString();
  // Joined without a separator, so the images directory has to end in one.
  return folder + L"tiles";
}

std::vector<CString> TileKeysInWindow(const AcGePoint2d& a, const AcGePoint2d& b) {
  const double xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
  const double ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
  const int firstColumn = int(std::trunc(xmin)), firstRow = int(std::trunc(ymin));
  // From 3.2 to 5.1 this gives 6 - 3 = 3 columns. The limit is on the count, not the index: a wide
  // window starting at column 100 runs to 295.
  const int columns = std::min(int(std::trunc(xmax + 1)) - firstColumn, kTileColumns);
  const int rows = std::min(int(std::trunc(ymax + 1)) - firstRow, kTileRows);
  std::vector<CString> keys;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) keys.push_back(TileKey(firstRow + i, firstColumn + j));
  return keys;
}

void DrawTileGrid() {
  // The layer must exist before a square can be put on it by name.
  M_MakeLayer(kGridLayer, kGridColour, false);
  for (int row = 0; row < kTileRows; ++row)
    for (int column = 0; column < kTileColumns; ++column) {
      std::unique_ptr<AcDbPolyline> square = tileSquare(row, column);
      // Once appended, the square belongs to the database, so it is released and closed, not
      // deleted; if the append fails, the unique_ptr still owns and deletes it.
      if (M_Append(square.get())) square.release()->close();
    }
}

}  // namespace vexo
