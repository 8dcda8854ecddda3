// The volleyball court: its dimensions, filing and listing. Its layout is not drawn yet.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgVlBall)

namespace plandb::courts::volleyball {

enum : int { kAngle, kWidth, kLength, kFrontZone, kEnd, kSide };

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
    [](const Court& c) { return courtOuter(sizesOf<kWidth, kLength, kEnd, kSide>(c)); },
    nullptr,
    nullptr,
};

}  // namespace plandb::courts::volleyball

AcdbPxaxgVlBall::AcdbPxaxgVlBall() : Court(plandb::courts::volleyball::kVolleyball) {}
