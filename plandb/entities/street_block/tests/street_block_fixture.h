// Street blocks over parcels in a drawing, for the street block's tests.
#pragma once

#include <gtest/gtest.h>

#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/entities/street_block/street_block.h"

namespace street_block_test {

using drafting_test::Drawing;

using landtest::points;
using landtest::rectangle;
using landtest::zeros;

// What a member parcel brings to the figures.
struct Member {
  double width, height;  // a rectangle of this size, so its area is width × height
  double caseRate = 0;
  const wchar_t* code = L"";
  const wchar_t* second = L"";
  double share = 0;
  Adesk::UInt16 maxHeight = 0;
  double buldRate = 0, greenRate = 0;
};

// A parcel in the drawing; its id.
inline AcDbObjectId addParcel(Drawing& drawing, const Member& m, double x = 0) {
  auto* land = new AcdbPxaLand;
  land->setOutpts(rectangle(x, 0, x + m.width, m.height), zeros(4));
  land->setCaseRate(m.caseRate);
  land->setLandCode(CString(m.code));
  land->setSecondCode(CString(m.second));
  land->setLandScale(m.share);
  land->setMaxHeight(m.maxHeight);
  land->setBuldRate(m.buldRate);
  land->setGreenRate(m.greenRate);
  return drawing.add(land);
}

// A street block over the members, not in the drawing.
inline std::unique_ptr<AcdbPxaMLand> blockOver(Drawing& drawing,
                                               std::initializer_list<Member> members) {
  auto block = std::make_unique<AcdbPxaMLand>();
  AcDbObjectIdArray ids;
  double x = 0;
  for (const Member& m : members) {
    ids.append(addParcel(drawing, m, x));
    x += m.width;
  }
  block->setLandIds(ids);
  block->setOutpts(rectangle(0, 0, x > 0 ? x : 100, 100), zeros(4));
  return block;
}

// An index block definition of the street block's value names: a frame of polylines and
// fields, one of them invisible and one constant; its id.
inline AcDbObjectId addIndexBlock(Drawing& drawing, const wchar_t* name = L"JQZB") {
  return landtest::makeBlock(drawing.db, name,
                             {{L"地块编号", L"0.0", {2, 15, 0}},
                              {L"容积率", L"0.0", {2, 10, 0}},
                              {L"建筑限高", L"0.000", {2, 5, 0}},
                              {L"备注", L"0.0", {2, 1, 0}, true},
                              {L"标题", L"指标", {20, 18, 0}, false, true}},
                             40, 20);
}

}  // namespace street_block_test
