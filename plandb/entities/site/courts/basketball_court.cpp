// The basketball court: 27 markings of lines and arcs and its model.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgBkBall)

namespace plandb::courts::basketball {

// Starts at 1 because angleParameter() takes index 0 of the table in kBasketball; the rest must
// follow the table's order.
enum : int { W = 1, L, D, R, B, F, T, C, E, S };
const auto sizes = sizesOf<W, L, E, S>;

// Coordinates start at the court's centre, and the -y half repeats the +y half with the signs
// turned. The lines and arcs are not clipped against each other, so they meet because they share
// end points computed from the same parameters.
Markings markings(const Court& c) {
  const double y = c.parm(L) / 2, d = c.parm(D), r = c.parm(R), b = c.parm(B), f = c.parm(F),
               t = c.parm(T), cc = c.parm(C);
  Markings out;
  appendBoundary(sizes(c), out);
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.push_back({Marking::kLine, {x1, y1}, {}, {x2, y2}});
  };
  auto arc = [&](Marking::Kind kind, double x1, double y1, double x2, double y2, double x3,
                 double y3) {
    out.push_back({kind, {x1, y1}, {x2, y2}, {x3, y3}});
  };
  const double x = c.parm(W) / 2;
  line(-x, 0, x, 0);  // centre line
  // An arc is given by its start, a point on it and its end. The centre circle is therefore two
  // halves, through (0, -cc) and (0, cc).
  arc(Marking::kArc, -cc, 0, 0, -cc, cc, 0);
  arc(Marking::kArc, -cc, 0, 0, cc, cc, 0);
  line(-r, y, -r, y - d);  // straight parts of the three-point lines
  line(r, y, r, y - d);
  line(-r, -y, -r, -y + d);
  line(r, -y, r, -y + d);
  // The sides taper from b at the end line to f at the free-throw line: by default from 3.0 to 1.8
  // over a depth of 5.8.
  line(-b, y, -f, y - t);  // restricted-area sides
  line(b, y, f, y - t);
  line(-b, -y, -f, -y + t);
  line(b, -y, f, -y + t);
  line(-f, y - t, f, y - t);  // free-throw lines
  line(-f, -y + t, f, -y + t);
  // Begins where the straight parts end. With the defaults y = 14.1, so the ends are at y 14.1 -
  // 1.57 = 12.53 and the top at 12.53 - 6.25 = 6.28.
  arc(Marking::kArc, -r, y - d, 0, y - d - r, r, y - d);  // three-point arcs
  arc(Marking::kArc, -r, -y + d, 0, -y + d + r, r, -y + d);
  arc(Marking::kArc, -f, y - t, 0, y - t - f, f, y - t);  // free-throw circles
  // The dashed half bulges towards the end line, to 8.3 + 1.8 = 10.1 by default, and the solid
  // half towards the centre, to 6.5.
  arc(Marking::kDashedArc, -f, y - t, 0, y - t + f, f, y - t);
  arc(Marking::kArc, -f, -y + t, 0, -y + t + f, f, -y + t);
  arc(Marking::kDashedArc, -f, -y + t, 0, -y + t - f, f, -y + t);
  return out;
}

const Kind kBasketball = {
    [](const Court&) { return L"篮球场"; },
    true,
    {angleParameter(),
     {L"宽度", 15.0},
     {L"长度", 28.2},
     {L"3分篮区距离", 1.57},
     {L"3分篮区半径", 6.25},
     {L"3秒底线半距", 3.0},
     {L"罚球圈半径", 1.8},
     {L"罚球线距离", 5.8},
     {L"中圈半径", 1.8},
     {L"端线半距", 1.0},
     {L"边线半距", 1.0}},
    {kAngleItem, W, L, D, R, B, F, T, C, E, S},
    {{nameItem(), basePointItem()},
     {surroundItem(L"场外材质"), surfaceItem()},
     {parmItem(W), parmItem(L)},
     {parmItem(D), parmItem(R)},
     {parmItem(B), parmItem(F)},
     {parmItem(T), parmItem(C)},
     {parmItem(E), parmItem(S)},
     {angleItem(), costItem()}},
    0.2,
    false,
    [](const Court& c) { return courtOuter(sizes(c)); },
    markings,
    [](const Court& c, AcGiViewportDraw* draw) { courtModel(c, draw, sizes(c), markings(c)); },
};

}  // namespace plandb::courts::basketball

AcdbPxaxgBkBall::AcdbPxaxgBkBall() : Court(plandb::courts::basketball::kBasketball) {}
