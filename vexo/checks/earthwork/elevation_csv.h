// The grid elevation file: one line a grid row from the top, one field a column, "%.2f," for a
// node with a plain elevation of the kind and "," for one without, each line ended by CR LF;
// 8-bit text in the system code page.
#pragma once

#include <string>

#include "vexo/checks/earthwork/elevations.h"

class CFile;

namespace vexo {

// The file's text for the nodes: only the plain values (slot 0) are written.
std::string TfCsvText(const TfNode* nodes, const TfGridInfo& grid, int kind);
// Writes the elevations of the kind that the drawing holds for its grid to the open file: 0
// when there is no grid (the file stays empty) or its nodes cannot be had.
int TfWriteCsv(CFile& file, int kind);

}  // namespace vexo
