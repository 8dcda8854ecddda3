// The tennis court: its dimensions, filing and listing. Its layout is not drawn yet.
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgTnBall)

namespace plandb::courts::tennis {

enum : int { kAngle, kWidth, kLength, kSingles, kService, kPosts, kEnd, kSide };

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
    [](const Court& c) { return courtOuter(sizesOf<kWidth, kLength, kEnd, kSide>(c)); },
    nullptr,
    nullptr,
};

}  // namespace plandb::courts::tennis

AcdbPxaxgTnBall::AcdbPxaxgTnBall() : Court(plandb::courts::tennis::kTennis) {}
