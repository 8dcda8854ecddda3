// Grid elevations: texts on the layers of the two kinds read back into a node array, and the
// elevation texts made for a node.
#pragma once

#include <cstddef>
#include <memory>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"
#include "vexo/checks/earthwork/grid_record.h"

namespace vexo {

// The four corner slots of a node, each the value the node has for one of the squares meeting
// there (rows count downwards: above is towards the row before).
enum TfSlot { kAboveRight, kAboveLeft, kBelowLeft, kBelowRight, kSlotCount };

// Node (c, r) of a grid: index r * columns + c. Kind 0 is current, 1 design.
struct TfNode {
  double value[2][kSlotCount];
  int isSet[2][kSlotCount];
};

// columns * rows nodes, every value and flag 0; empty when they cannot be had.
class TfNodeArray {
 public:
  TfNodeArray() = default;
  explicit TfNodeArray(const TfGridInfo& grid);
  explicit operator bool() const { return nodes_ != nullptr; }
  TfNode& operator[](std::size_t i) { return nodes_.get()[i]; }
  const TfNode& operator[](std::size_t i) const { return nodes_.get()[i]; }
  std::size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(TfNode* nodes) const;
  };
  std::unique_ptr<TfNode, Free> nodes_;
  std::size_t size_ = 0;
};

// The grid and its zeroed node array; prints the grid error and answers false when there is no
// usable grid or its nodes cannot be had (nothing is kept allocated then).
bool TfLoadGridAndNodes(TfGridInfo& grid, TfNodeArray& nodes);

// Sets the node's values of the kind from an elevation text by its last character: a digit or
// "." a plain elevation (the unset slots take it too, staying unset), "L" the left-above value
// (and the unset left-below), "D" the left-below, "B" the right-below (and the unset left-below).
// 1 when the string was an elevation.
int TfParseElevation(const CString& text, TfNode* nodes, std::size_t index, int kind);
// The node a text at (x, y) goes to: its nearest node, a text halfway going to the lower-right
// one. False when that node lies outside columns x rows.
bool TfNodeOfPoint(const TfGridInfo& grid, double x, double y, int& column, int& row);
// Reads every single-line text of the layer into the nodes (stopping at a user break); 1 when
// any text set a node.
int TfCollectElevations(const CString& layer, const TfGridInfo& grid, TfNode* nodes, int kind);
// The first text on the layer within the square of side spacing centred on the node (UCS) whose
// string ends in a digit: 1 with its number and name.
int TfFindNodeText(const ads_point node, double spacing, const CString& layer, double& value,
                   ads_name text);

// The number at the start of a text (0 when there is none).
double TfLeadingNumber(const CString& text);
// An elevation text of the kind at its place beside the node (world x, y): the string as given.
int TfMakeElevationText(const CString& text, double x, double y, double spacing, int kind);

}  // namespace vexo
