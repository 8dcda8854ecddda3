// The volleyball court: 11 straight markings and its model.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgVlBall)

namespace plandb::courts::volleyball {

// Positions in the parameter list of kVolleyball below, which must keep the same order.
enum : int { kAngle, kWidth, kLength, kFrontZone, kEnd, kSide };
const auto sizes = sizesOf<kWidth, kLength, kEnd, kSide>;

// The boundary comes first, then the three cross lines. The front zone is not limited: 0 puts all
// three on the centre line, and 10 on an 18 long court draws the outer two beyond its ends.
Markings markings(const Court& c) {
  const double x = c.parm(kWidth) / 2, p = c.parm(kFrontZone);
  Markings out;
  appendBoundary(sizes(c), out);
  for (double y : {0.0, p, -p})
    out.push_back({Marking::kLine, {-x, y}, {}, {x, y}});  // centre, attack
  return out;
}

// The plan and the model both take their lines from markings() and their dimensions from sizes(),
// so a change there reaches both.
const Kind kVolleyball = {
    [](const Court&) { return L"排球场"; },
    true,
    {angleParameter(),
     {L"宽度", 9.0},
     {L"长度", 18.0},
     {L"前场区宽度", 2.25},
     {L"端线半距", 1.8},
     {L"边线半距", 1.8}},
    {kAngleItem, kWidth, kLength, kFrontZone, kEnd, kSide},
    {{nameItem(), basePointItem()},
     {surroundItem(L"界外材质"), surfaceItem()},
     {parmItem(kWidth), parmItem(kLength)},
     {parmItem(kFrontZone), parmItem(kEnd)},
     {parmItem(kSide), angleItem()},
     {costItem(), nothing()}},
    0.2,
    false,
    [](const Court& c) { return courtOuter(sizes(c)); },
    markings,
    [](const Court& c, AcGiViewportDraw* draw) { courtModel(c, draw, sizes(c), markings(c)); },
};

}  // namespace plandb::courts::volleyball

AcdbPxaxgVlBall::AcdbPxaxgVlBall() : Court(plandb::courts::volleyball::kVolleyball) {}
