// Elevation points and polyline vertices exchanged with worksheets: the columns found in a
// sheet's first row, its rows turned into points or vertices, the row lists written, and the
// highest, lowest or repeated point of the elevation data. Worksheet columns follow the survey
// convention: X holds the drawing's y (north), Y the drawing's x (east).
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace text {

// A sheet as M_ReadFromExcel gives it: its cells row by row, the first row the column names.
struct SheetTexts {
  const CStringArray& cells;
  int columns;
  int rows() const { return columns > 0 ? static_cast<int>(cells.GetSize()) / columns : 0; }
  const CString& at(int row, int column) const { return cells[row * columns + column]; }
  // The last column of the first row named so, ignoring case; -1 when none is.
  int column(const wchar_t* name) const;
};

// The number at the start of a cell (0 for an empty cell or one that is no number).
double cellNumber(const CString& cell);

// ReadLsd's points: (Y, X, Z) of every row whose X and Y cells hold something, z 0 without a Z
// column. False when the X or the Y column is missing.
bool lsdPointsOfSheet(const SheetTexts& sheet, std::vector<AcGePoint3d>& points);
// DwgOutLsd's rows: "序号,X,Y,Z", the column definitions, then "%d,%.3f,%.3f,%.3f" of the number,
// y, x and z of each point.
CStringArray lsdRows(const AcGePoint3dArray& points);

// ExcelInPln's vertices: (Y, X) of every row after the first, with the bulge of the 角度 column
// (tan of a quarter of the angle; 0 without the column). False when X or Y is missing.
bool polylineOfSheet(const SheetTexts& sheet, AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// ExcelOutPln's rows: "序号,X,Y,Z,半径,角度", the column definitions, then
// "%d,%.3f,%.3f,%.3f,%.3f,%.6f" of each vertex with the radius and angle of the arc to the next
// vertex of the whole list (0 for a straight segment and for the last vertex).
CStringArray polylineRows(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);
// Appends the points and bulges of a polyline (a closed one repeats its first vertex); 1 when
// points were read.
int ReadPolylinePoints(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);

// FindLsd: the highest (mode 0) or lowest (mode 1) point, the earlier of equal ones; the earlier
// point of the first pair closer than 0.00001 (mode 2). False when there is none.
bool findLsdPoint(const AcGePoint3dArray& points, int mode, AcGePoint3d& found);

}  // namespace text
