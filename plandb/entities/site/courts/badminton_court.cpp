// The badminton court: 17 straight markings and its model.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgBdBall)

namespace plandb::courts::badminton {

// Indexes into the parameter table of kBadminton, starting at 0 with the width. Both must keep the
// same order, or parm() would return another dimension.
enum : int { W, L, E, S, G, B, V };
const auto sizes = sizesOf<W, L, E, S>;

Markings markings(const Court& c) {
  const double x = c.parm(W) / 2, y = c.parm(L) / 2, g = c.parm(G), b = c.parm(B), v = c.parm(V);
  Markings out;
  appendBoundary(sizes(c), out);
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.push_back({Marking::kLine, {x1, y1}, {}, {x2, y2}});
  };
  line(-x, 0, x, 0);  // net
  line(-x, v, x, v);  // short service lines
  line(-x, -v, x, -v);
  line(-x, y - b, x, y - b);  // doubles long service lines
  line(-x, -y + b, x, -y + b);
  line(0, y, 0, v);  // centre line halves
  line(0, -y, 0, -v);
  line(-x + g, y, -x + g, -y);  // singles side lines
  line(x - g, y, x - g, -y);
  return out;
}

// The same markings function serves as the drawing entry and feeds courtModel, so a line changed
// there changes in both.
const Kind kBadminton = {
    [](const Court&) { return L"羽毛球场"; },
    false,
    {{L"宽度", 6.1},
     {L"长度", 13.4},
     {L"端线半距", 1.0},
     {L"边线半距", 1.0},
     {L"单打边线距离", 0.4572},
     {L"后发球线距离", 0.762},
     {L"前发球线距离", 1.9812}},
    {kAngleItem, W, L, G, B, V, E, S},
    {{nameItem(), basePointItem()},
     {surroundItem(L"界外材质"), surfaceItem()},
     {parmItem(W), parmItem(L)},
     {parmItem(G), parmItem(B)},
     {parmItem(V), parmItem(E)},
     {parmItem(S), angleItem()},
     {costItem(), nothing()}},
    0.1,
    true,
    [](const Court& c) { return courtOuter(sizes(c)); },
    markings,
    [](const Court& c, AcGiViewportDraw* draw) { courtModel(c, draw, sizes(c), markings(c)); },
};

}  // namespace plandb::courts::badminton

AcdbPxaxgBdBall::AcdbPxaxgBdBall() : Court(plandb::courts::badminton::kBadminton) {}
