/*
 * Moves elevations between drawing texts and grid nodes. For reading, TfLoadGridAndNodes supplies
 * the grid and a zeroed array, then TfCollectElevations selects a layer's texts, finds the node
 * for each and lets TfParseElevation fill that node's corner slots. The flags tell values given by
 * a text from values merely filled in, and later texts rely on that difference. TfFindNodeText
 * instead looks up a single node's text directly in the drawing, and TfMakeElevationText places a
 * new one.
 */
#include "vexo/checks/earthwork/elevations.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include "host/base/memory_status.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/common/module_resources.h"

namespace vexo {
namespace {

constexpr double kTextHeight = 0.09;
constexpr double kTextRight = 0.21;
// Below the node for current elevations, above it for design ones.
constexpr double kTextDrop[2] = {-0.15, 0.05};

// Whether the machine's memory holds the nodes of the grid.
bool nodesFit(const TfGridInfo& grid) {
  // The product is formed in double because columns times rows could overflow an int before the
  // comparison.
  const double bytes = double(grid.columns) * grid.rows * sizeof(TfNode);
  MEMORYSTATUS status;
  GlobalMemoryStatus(&status);
  // When the total is reported as 0 the limit becomes the largest size_t, which leaves the
  // decision to calloc.
  const double limit = status.dwTotalPhys ? double(status.dwTotalPhys)
                                          : double(std::numeric_limits<std::size_t>::max());
  return bytes <= limit;
}

void setSlot(TfNode& node, int kind, int slot, double v) {
  node.value[kind][slot] = v;
  node.isSet[kind][slot] = 1;
}

}  // namespace

// The nodes come from calloc, so they must go back through free and not delete.
void TfNodeArray::Free::operator()(TfNode* nodes) const { std::free(nodes); }

TfNodeArray::TfNodeArray(const TfGridInfo& grid) {
  if (grid.columns < 0 || grid.rows < 0 || !nodesFit(grid)) return;
  // A grid of 0 nodes still gets one element allocated, so a null pointer means failure and not an
  // empty grid.
  size_ = std::size_t(grid.columns) * std::size_t(grid.rows);
  // calloc zeroes what it gives, and answers null rather than overcommitting on a huge grid.
  nodes_.reset(static_cast<TfNode*>(std::calloc(size_ ? size_ : 1, sizeof(TfNode))));
  if (!nodes_) size_ = 0;
}

bool TfLoadGridAndNodes(TfGridInfo& grid, TfNodeArray& nodes) {
  if (!TfLoadGrid(grid)) return false;
  nodes = TfNodeArray(grid);
  if (nodes) return true;
  acutPrintf(kGridError);
  return false;
}

// wcstod stops at the first character that does not continue the number, so "12.5abc" gives 12.5.
double TfLeadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

int TfParseElevation(const CString& text, TfNode* nodes, std::size_t index, int kind) {
  const int length = text.GetLength();
  if (length == 0) return 0;
  const wchar_t last = text[length - 1];
  TfNode& node = nodes[index];
  if (last == L'.' || (last >= L'0' && last <= L'9')) {
    const double v = TfLeadingNumber(text);
    // A plain text marks only its own slot as set; the other corners borrow the value with their
    // flags left at 0, so a suffixed text read later can still replace it. "5.0" and "6L"
    // therefore give the same node in either order: 5 on the right, 6 on the left.
    setSlot(node, kind, kAboveRight, v);
    for (int slot : {kAboveLeft, kBelowLeft, kBelowRight})
      if (!node.isSet[kind][slot]) node.value[kind][slot] = v;
    return 1;
  }
  const double v = TfLeadingNumber(text.Left(length - 1));
  switch (last) {
    case L'L':
    case L'l':
      setSlot(node, kind, kAboveLeft, v);
      // The left-below value is taken over only while unset, so between an "L" and a "B" text the
      // one read first supplies it. A "D" text overwrites it in any case.
      if (!node.isSet[kind][kBelowLeft]) setSlot(node, kind, kBelowLeft, v);
      return 1;
    case L'D':
    case L'd': setSlot(node, kind, kBelowLeft, v); return 1;
    case L'B':
    case L'b':
      setSlot(node, kind, kBelowRight, v);
      if (!node.isSet[kind][kBelowLeft]) setSlot(node, kind, kBelowLeft, v);
      return 1;
    default: return 0;
  }
}

bool TfNodeOfPoint(const TfGridInfo& grid, double x, double y, int& column, int& row) {
  // Cut towards zero: a text just left of or above the grid still comes to its edge node.
  const double c = std::trunc((x - grid.origin.x) / grid.spacing + 0.5);
  // With the origin at y = 100 and a spacing of 20, y = 71 gives 1.95 and row 1, while y = 70
  // gives 2 and row 2. Above the grid, y = 115 gives -0.25, which is cut to row 0, but y = 130
  // gives -1 and is refused.
  const double r = std::trunc((grid.origin.y - y) / grid.spacing + 0.5);
  // The range is tested on the doubles, before the casts, since casting a value too large for int
  // is undefined. The negated form also refuses NaN.
  if (!(c >= 0 && r >= 0 && c < grid.columns && r < grid.rows)) return false;
  column = static_cast<int>(c);
  row = static_cast<int>(r);
  return true;
}

int TfCollectElevations(const CString& layer, const TfGridInfo& grid, TfNode* nodes, int kind) {
  const AcDbObjectIdArray texts = TfSelectOnLayer(L"text", layer);
  if (texts.isEmpty()) return 0;
  // The grid's corner is taken from the current UCS, as the walk gives it.
  TfGridInfo placed = grid;
  ads_point corner = {grid.origin.x, grid.origin.y, grid.origin.z};
  // Only the local copy is moved, so the caller's grid keeps its recorded origin.
  M_ads_pt(corner, placed.origin);
  int any = 0;
  for (AcDbObjectId id : texts) {
    // A break ends the walk but keeps what was read, and the answer still tells whether any text
    // had set a node.
    if (acedUsrBrk()) break;
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    const AcGePoint3d at = text->position();
    int c = 0, r = 0;
    if (!TfNodeOfPoint(placed, at.x, at.y, c, r)) continue;
    if (TfParseElevation(M_GetEntTextStr(text.get()), nodes,
                         std::size_t(r) * grid.columns + c, kind))
      any = 1;
  }
  return any;
}

int TfFindNodeText(const ads_point node, double spacing, const CString& layer, double& value,
                   ads_name text) {
  const double h = spacing / 2, x = node[0], y = node[1];
  const ads_point corners[4] = {{x + h, y + h, 0}, {x - h, y + h, 0}, {x - h, y - h, 0},
                                {x + h, y - h, 0}};
  // The first corner is repeated to close the polygon, and the trailing 0 ends the argument list.
  ResbufChain polygon(acutBuildList(RTPOINT, corners[0], RTPOINT, corners[1], RTPOINT, corners[2],
                                    RTPOINT, corners[3], RTPOINT, corners[0], 0));
  // The selection filter reads a layer name as a wildcard pattern, so special characters in the
  // name must be escaped to match literally.
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  ResbufChain filter(acutBuildList(RTDXF0, L"text", 8, escaped.c_str(), 0));
  SelectionSetGuard selection;
  // "CP" is a crossing polygon: a text that merely touches the square is selected too, even if its
  // insertion point lies outside.
  if (acedSSGet(L"CP", polygon.get(), nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name name;
    CString string, area;
    if (acedSSName(selection.name(), i, name) != RTNORM || !TfReadText(name, string, area))
      continue;
    const int length = string.GetLength();
    // Only a final digit is accepted here, so suffixed texts such as "12.5L" are passed over, and
    // so is "12.", which TfParseElevation would take.
    if (length == 0 || string[length - 1] < L'0' || string[length - 1] > L'9') continue;
    value = TfLeadingNumber(string);
    text[0] = name[0];
    text[1] = name[1];
    return 1;
  }
  return 0;
}

// kind indexes the offset table directly and must be 0 or 1.
int TfMakeElevationText(const CString& text, double x, double y, double spacing, int kind) {
  return TfMakeText(TfElevationLayer(kind), kStandardStyle, text, CString(),
                    x + kTextRight * spacing, y + kTextDrop[kind] * spacing,
                    kTextHeight * spacing, 0);
}

}  // namespace vexo
