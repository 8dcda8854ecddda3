/*
 * Turns strip widths in metres into a road cross-section made of drawing entities. The kind (0 to
 * 3) picks a row in two tables, one for the surface line and one for the trees and lamps; both
 * name places by strip edge, and stripEdges turns those into x positions. M_DrawCrossSection draws
 * the outline, blocks, dimensions and heading in turn and gathers in one selection set what was
 * made, so that the whole section can be dragged as one. M_DrawCrossSectionFromText gets kind and
 * widths from a parameter text first.
 */
#include "object/road/sections/cross_section_drawing.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "object/tools/annotations/block_refs.h"
#include "object/tools/annotations/dist_dim.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"

namespace object {
namespace {

constexpr double kKerb = -0.5;  // the level of a lane's edge, in units
constexpr double kThick = 0.3;  // the line width of kerbs, sidewalks and lanes, in units

// A vertex of the surface line by strip edge: `crown` takes the middle of the strip from that
// edge instead; the level in units; whether the segment from it is drawn thick.
struct EdgeVertex {
  // Index into the result of stripEdges. With `crown` set it also indexes the widths, so it must
  // then be below the strip count.
  int edge;
  bool crown;
  double level;
  bool thick;
};

constexpr EdgeVertex E(int edge, double level, bool thick) { return {edge, false, level, thick}; }
// A crown lies at level 0 between two lane edges at kKerb, which gives the carriageway its camber.
constexpr EdgeVertex C(int edge) { return {edge, true, 0, true}; }

// Row k describes 5 + 2k strips, so its edges run from 0 to 5 + 2k. An edge listed twice in a row
// with levels 0 and kKerb makes the vertical face of a kerb. A new kind needs a row here and in
// kStanding, and wider range checks.
const std::vector<EdgeVertex> kOutlines[4] = {
    {E(0, 0, 0), E(1, 0, 1), E(2, 0, 1), E(2, kKerb, 1), C(2), E(3, kKerb, 1), E(3, 0, 1),
     E(4, 0, 0), E(5, 0, 0)},
    {E(0, 0, 0), E(1, 0, 1), E(2, 0, 1), E(2, kKerb, 1), C(2), E(3, kKerb, 1), E(3, 0, 0),
     E(4, 0, 1), E(4, kKerb, 1), C(4), E(5, kKerb, 1), E(5, 0, 1), E(6, 0, 0), E(7, 0, 0)},
    {E(0, 0, 0), E(1, 0, 1), E(2, 0, 1), E(2, kKerb, 1), E(3, kKerb, 1), E(3, 0, 0), E(4, 0, 1),
     E(4, kKerb, 1), C(4), E(5, kKerb, 1), E(5, 0, 0), E(6, 0, 1), E(6, kKerb, 1), E(7, kKerb, 1),
     E(7, 0, 1), E(8, 0, 0), E(9, 0, 0)},
    {E(0, 0, 0),     E(1, 0, 1),     E(2, 0, 1),     E(2, kKerb, 1), E(3, kKerb, 1), E(3, 0, 0),
     E(4, 0, 1),     E(4, kKerb, 1), C(4),           E(5, kKerb, 1), E(5, 0, 0),     E(6, 0, 1),
     E(6, kKerb, 1), C(6),           E(7, kKerb, 1), E(7, 0, 0),     E(8, 0, 1),     E(8, kKerb, 1),
     E(9, kKerb, 1), E(9, 0, 1),     E(10, 0, 0),    E(11, 0, 0)},
};

// A block standing on the surface line: at a strip edge or a strip's middle, mirrored or not.
struct Standing {
  const wchar_t* block;
  int edge;
  bool middle, mirrored;
};

// Rows go by kind as in kOutlines. In a row the right-hand blocks are mirrored, so that the pairs
// face each other about the middle of the road.
const std::vector<Standing> kStanding[4] = {
    {{L"道路树", 0, true, false},
     {L"道路树", 4, true, true},
     {L"路灯1", 2, false, false},
     {L"路灯1", 3, false, true}},
    {{L"道路树", 0, true, false},
     {L"道路树", 3, true, false},
     {L"道路树", 6, true, true},
     {L"路灯1", 2, false, false},
     {L"路灯1", 5, false, true}},
    {{L"道路树", 0, true, false},
     {L"道路树", 2, false, false},
     {L"道路树", 7, false, true},
     {L"道路树", 8, true, true},
     {L"路灯", 3, true, false},
     {L"路灯", 5, true, true}},
    {{L"道路树", 0, true, false},
     {L"道路树", 2, false, false},
     {L"道路树", 5, true, false},
     {L"道路树", 9, false, true},
     {L"道路树", 10, true, true},
     {L"路灯", 3, true, false},
     {L"路灯", 7, true, true}},
};

// The strip edges from the left end: X0 = 0, X(i+1) = X(i) + u w(i).
std::vector<double> stripEdges(int n, const double widths[kRoadParmWidths], double u) {
  // Gives n + 1 edges for n strips, so strip i lies between x[i] and x[i + 1]. Widths 3, 5, 14, 5,
  // 3 with u = 4 give 0, 12, 32, 88, 108, 120.
  std::vector<double> x(1, 0.0);
  for (int i = 0; i < n; ++i) x.push_back(x.back() + u * widths[i]);
  return x;
}

// Gathers what a drawing made, for the drag.
class Made {
 public:
  // The set belongs to this object, so pass it by reference: the destructor of a copy would free
  // the same set.
  ~Made() {
    if (set_[1] != 0) acedSSFree(set_);
  }
  void add(const ads_name entity) {
    // A null set makes acedSSAdd create one holding the entity; later calls add to that same set.
    // A nonzero set_[1] is the mark that a set exists.
    if (entity[1] != 0) acedSSAdd(entity, set_[1] != 0 ? set_ : nullptr, set_);
  }
  bool any() const { return set_[1] != 0; }
  const ads_name& set() const { return set_; }

 private:
  ads_name set_ = {0, 0};
};

void drawOutline(const std::vector<OutlineVertex>& outline, const AcGePoint3d& base,
                 const CString& layer, Made& made) {
  // Holds the polyline until the database takes it over: a failed append deletes it on return,
  // while a successful one needs release and close instead.
  auto line = std::make_unique<AcDbPolyline>();
  for (const OutlineVertex& v : outline)
    line->addVertexAt(line->numVerts(), AcGePoint2d(base.x + v.x, base.y + v.y), 0, v.width,
                      v.width);
  line->setElevation(0);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  ads_name name;
  if (!M_Append(line.get(), name)) return;
  line.release()->close();
  made.add(name);
}

}  // namespace

// Multiplies before the whole-number division: scale 500 gives 2000 / 1000 = 2, where 500 / 1000
// first would give 0.
double sectionUnit(int scale) { return static_cast<double>(4 * scale / 1000); }

std::vector<OutlineVertex> sectionOutline(int kind, const double widths[kRoadParmWidths],
                                          double u) {
  if (kind < 0 || kind > 3) return {};
  const std::vector<double> x = stripEdges(5 + 2 * kind, widths, u);
  std::vector<OutlineVertex> outline;
  for (const EdgeVertex& v : kOutlines[kind]) {
    // Half the strip's width is added to its left edge: edge 32, width 14 and u = 4 give 32 + 28 =
    // 60.
    const double at = v.crown ? x[v.edge] + u * widths[v.edge] / 2 : x[v.edge];
    outline.push_back({at, v.level * u, v.thick ? kThick * u : 0});
  }
  return outline;
}

void M_DrawCrossSection(const CString& layer, const CString& heading, int scale,
                        const double widths[kRoadParmWidths], int kind, const AcGePoint3d& base,
                        int drag) {
  if (kind < 0 || kind > 3) return;
  const double u = sectionUnit(scale);
  const int n = 5 + 2 * kind;
  const std::vector<double> x = stripEdges(n, widths, u);
  // Declared before the first entity is made, and outlives the drag that uses its set.
  Made made;
  drawOutline(sectionOutline(kind, widths, u), base, layer, made);
  for (const Standing& s : kStanding[kind]) {
    AcDbObjectId block;
    // A block that cannot be had is left out and the rest of the section is still drawn.
    if (!M_GetLibBlock(L"system", s.block, block)) continue;
    const double at = s.middle ? x[s.edge] + u * widths[s.edge] / 2 : x[s.edge];
    ads_name name;
    // The -1 mirrors the block: with u = 4 its x scale becomes -4.
    if (M_InsertBlockRef(layer, block, AcGeVector3d(at, 0, 0), base, u, name, s.mirrored ? -1 : 1))
      made.add(name);
  }
  // The x comes in drawing units already, straight from the edges, but y is in units of u and is
  // scaled here. Swapping that convention would misplace the dimensions and the heading.
  auto along = [&](double xAt, double y) { return base + AcGeVector3d(xAt, y * u, 0); };
  for (int i = 0; i < n; ++i) {
    ads_name name;
    if (M_MakeDistDim(layer, L"尺寸线1", along(x[i], -4), along(x[i + 1], -4), 1, u, u, name))
      made.add(name);
  }
  ads_name name;
  // The red-line width leaves out the outermost strip on either side, hence edges 1 to n - 1. It
  // lies 2.5 units below the row of strip widths.
  if (M_MakeDistDim(layer, L"尺寸线1", along(x[1], -6.5), along(x[n - 1], -6.5), 1, u, u, name))
    made.add(name);
  const AcGePoint3d middle = along((x[1] + x[n - 1]) / 2, -8);
  const ads_point at = {middle.x, middle.y, middle.z};
  if (M_MakText(at, heading, AcDbObjectId::kNull, layer, 1.2 * u, name)) made.add(name);
  // With no selection set there is nothing to hand to the drag.
  if (drag != 1 || !made.any()) return;
  const ads_point from = {base.x, base.y, base.z};
  ads_point to;
  M_Drag(from, made.set(), to, 1);
}

int M_DrawCrossSectionFromText(const CString& layer, const AcGePoint3d& base, const CString& symbol,
                               const CString& parm, int scale) {
  double widths[kRoadParmWidths];
  int kind = 0;
  const int parsed = M_ParseRoadParm(parm, widths, kind);
  CString heading;
  heading.Format(L"%ls-%ls 道路横断面", symbol.GetString(), symbol.GetString());
  M_DrawCrossSection(layer, heading, scale, widths, kind, base, 0);
  return parsed;
}

}  // namespace object
