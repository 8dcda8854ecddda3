// Street blocks over parcels in a drawing, for the street block's tests.
#pragma once

#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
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

// An index block definition: a frame of polylines and attribute definitions tagged with value
// names (one invisible, one constant); its id.
inline AcDbObjectId addIndexBlock(Drawing& drawing, const wchar_t* name = L"JQZB") {
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    EXPECT_EQ(table->add(id, record), Acad::eOk);
  }
  auto frame = drafting_test::path({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  frame->setClosed(true);
  frame->setColorIndex(3);
  AcDbPolyline* framePline = frame.release();
  record->appendAcDbEntity(framePline);
  framePline->close();
  struct Tag {
    const wchar_t* tag;
    double y;
    bool invisible, constant;
  };
  for (const Tag& t : {Tag{L"地块编号", 15, false, false}, Tag{L"容积率", 10, false, false},
                       Tag{L"建筑限高", 5, false, false}, Tag{L"备注", 1, true, false},
                       Tag{L"标题", 18, false, true}}) {
    auto* field = new AcDbAttributeDefinition(AcGePoint3d(2, t.y, 0), L"0.0", t.tag, t.tag);
    field->setHeight(2);
    field->setColorIndex(5);
    field->setInvisible(t.invisible);
    field->setConstant(t.constant);
    record->appendAcDbEntity(field);
    field->close();
  }
  record->close();
  return id;
}

}  // namespace street_block_test
