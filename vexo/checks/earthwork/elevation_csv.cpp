/*
 * Turns the elevations of one kind into comma-separated text and writes it to a file the caller
 * has opened. TfWriteCsv loads the grid with zeroed nodes, fills them from the drawing's texts,
 * formats the array and writes it in one call.
 */
#include "vexo/checks/earthwork/elevation_csv.h"

#include <cstdio>

#include "host/base/file.h"
#include "vexo/checks/earthwork/earthwork_layers.h"

namespace vexo {

std::string TfCsvText(const TfNode* nodes, const TfGridInfo& grid, int kind) {
  std::string text;
  char number[64];
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const TfNode& node = nodes[std::size_t(r) * grid.columns + c];
      // The flag decides, not the value: a true elevation of 0 is written as "0.00,", while a node
      // that only had suffixed texts gives an empty field.
      if (node.isSet[kind][kAboveRight]) {
        std::snprintf(number, sizeof number, "%.2f,", node.value[kind][kAboveRight]);
        text += number;
      } else {
        text += ',';
      }
    }
    text += "\r\n";
  }
  return text;
}

int TfWriteCsv(CFile& file, int kind) {
  TfGridInfo grid;
  TfNodeArray nodes;
  if (!TfLoadGridAndNodes(grid, nodes)) return 0;
  TfCollectElevations(TfElevationLayer(kind), grid, &nodes[0], kind);
  const std::string text = TfCsvText(&nodes[0], grid, kind);
  return file.Write(text.data(), static_cast<UINT>(text.size())) ? 1 : 0;
}

}  // namespace vexo
