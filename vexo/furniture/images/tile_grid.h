// The image tile grid: a large picture cut into square tiles, one JPEG file a tile, named by row
// and column, in one folder a row.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"

namespace vexo {

inline constexpr int kTileRows = 205;
inline constexpr int kTileColumns = 196;
inline constexpr double kTileSquare = 256;
// The mode number of the range of rows and columns, which the mode prompt does not offer.
inline constexpr int kTileRangeMode = 10;

// The tile's name, "a" and the three-digit row and column: a012034.
CString TileName(int row, int column);
// The six-digit key of row and column: 012034.
CString TileKey(int row, int column);
// The tile file as the window mode names it: the folder, "jpg" and the row, "a" and the key.
CString WindowTilePath(const CString& folder, const CString& key);
// The tile file as the range mode names it: the folder, "JPG" and the row, then the tile's name.
CString RangeTilePath(const CString& folder, int row, int column);
// The folder of the tiles: the product key's value "TilePath", else the installation's
// "image/tiles"; without a trailing separator.
CString TileFolder();

// The keys of the tiles a window of two corners covers, row by row: first column and row the
// smaller x and y truncated, at most 196 columns and 205 rows.
std::vector<CString> TileKeysInWindow(const AcGePoint2d& a, const AcGePoint2d& b);

// Draws the 40,180 squares of the grid on the layer "dx", each with its name as "id" data.
void DrawTileGrid();

}  // namespace vexo
