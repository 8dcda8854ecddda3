// The tennis court: 14 straight markings and its model.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgTnBall)

namespace plandb::courts::tennis {

// kAngle takes index 0 because angleParameter() stands first in kTennis; the rest must follow the
// table's order.
enum : int { kAngle, kWidth, kLength, kSingles, kService, kPosts, kEnd, kSide };
// The plan, the extents and the model all take their rectangle from these four parameters: 10.97 /
// 2 + 1.83 = 7.315 across and 23.77 / 2 + 3.2 = 15.085 along.
const auto sizes = sizesOf<kWidth, kLength, kEnd, kSide>;

Markings markings(const Court& c) {
  const double x = c.parm(kWidth) / 2, y = c.parm(kLength) / 2, g = c.parm(kSingles),
               v = c.parm(kService), n = c.parm(kPosts) / 2;
  Markings out;
  // The boundary supplies the first eight markings, so the net gets marker 8, the number the
  // object snap test asks for. New lines belong at the end, or the later markers shift.
  appendBoundary(sizes(c), out);
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.push_back({Marking::kLine, {x1, y1}, {}, {x2, y2}});
  };
  line(-n, 0, n, 0);          // net, post to post
  line(0, v, 0, -v);          // centre service line
  // g is measured inward from the side line and v from the net: by default the service lines end
  // at x = 5.485 - 1.37 = 4.115 and lie at y = 6.4 and -6.4.
  line(-x + g, v, x - g, v);  // service lines between the singles side lines
  line(-x + g, -v, x - g, -v);
  line(-x + g, y, -x + g, -y);  // singles side lines
  line(x - g, y, x - g, -y);
  return out;
}

const Kind kTennis = {
    [](const Court&) { return L"网球场"; },
    true,
    {angleParameter(),
     {L"宽度", 10.97},
     {L"长度", 23.77},
     {L"单打边线距离", 1.37},
     {L"发球线距离", 6.4},
     {L"网柱间距", 12.8},
     {L"端线半距", 3.2},
     {L"边线半距", 1.83}},
    {kAngleItem, kWidth, kLength, kSingles, kService, kPosts, kEnd, kSide},
    {{nameItem(), basePointItem()},
     {surroundItem(L"界外材质"), surfaceItem()},
     {parmItem(kWidth), parmItem(kLength)},
     {parmItem(kSingles), parmItem(kService)},
     {parmItem(kPosts), parmItem(kEnd)},
     {parmItem(kSide), angleItem()},
     {costItem(), nothing()}},
    0.2,
    false,
    [](const Court& c) { return courtOuter(sizes(c)); },
    markings,
    [](const Court& c, AcGiViewportDraw* draw) { courtModel(c, draw, sizes(c), markings(c)); },
};

}  // namespace plandb::courts::tennis

AcdbPxaxgTnBall::AcdbPxaxgTnBall() : Court(plandb::courts::tennis::kTennis) {}
