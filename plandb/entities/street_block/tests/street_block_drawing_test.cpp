/*
 * Tests what a street block draws and what it explodes into, together with the value texts of its
 * index block. Most tests build a Fixture, a drawing with two parcels and a street block over
 * them, whose figures lie inside or outside the ranges as asked. They then set the display flags
 * and look at either the recorded display list or the exploded pieces. Complete pictures are
 * compared with reference files, while single rules such as layer, colour and order of the texts
 * are checked directly.
 */
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/hatch.h"
#include "host/db/text.h"
#include "plandb/entities/land/tests/drawing_reference.h"
#include "plandb/entities/street_block/tests/street_block_fixture.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace street_block_test;

const std::string kReferences = "plandb/entities/street_block/tests/reference";
using drafting_test::displayList;
using drafting_test::Exploded;

// What the explode gives, with the visible attributes of a block reference (through the
// reference's own explode) after it.
std::string describeExploded(const AcDbEntity& entity) {
  Exploded pieces(entity);
  AcDbVoidPtrArray all;
  // Owns the parts of the exploded references. The list to be described holds bare pointers, so
  // these parts must live until describe has run.
  std::vector<std::unique_ptr<AcDbEntity>> shown;
  for (const auto& piece : pieces.items) {
    all.append(piece.get());
    if (auto* reference = AcDbBlockReference::cast(piece.get())) {
      AcDbVoidPtrArray parts;
      reference->explode(parts);
      for (void* part : parts) {
        shown.emplace_back(static_cast<AcDbEntity*>(part));
        // Only the texts are described; the other parts are merely kept for deletion.
        if (AcDbText::cast(shown.back().get())) all.append(part);
      }
    }
  }
  return landtest::describe(all);
}

// A street block of two members with its index block, in the drawing.
struct Fixture {
  Drawing drawing;
  AcDbObjectId id;

  explicit Fixture(bool inRange) {
    // Areas of 1000 and 3000 with ratios of 2.0 and 1.0 give a floor area of 5000 and an overall
    // ratio of 1.25. The greatest height is 45.
    auto block =
        blockOver(drawing, {{.width = 50, .height = 20, .caseRate = 2.0, .maxHeight = 24},
                            {.width = 60, .height = 50, .caseRate = 1.0, .maxHeight = 45}});
    block->setLandIndex(CString(L"JQ-01"));
    block->setLandColor(0xC2FFFFFF);
    block->setHtchPatnm(CString(L"NET"));
    block->setRgixBlockId(addIndexBlock(drawing));
    block->setRgixpt(AcGePoint3d(20, 20, 0));
    block->setBlockScale(0);
    // Needs the members in place, and must come before the change below: it sets the ratio's range
    // to 1.125 to 1.375 and the height's to 40 to 50.
    block->resetAllData();
    if (!inRange) {  // the members change after the ranges were set
      AcDbObjectIdArray members;
      block->landIds(members);
      // The first parcel's floor area goes from 2000 to 3000, so the overall ratio becomes 6000 /
      // 4000 = 1.5 and passes the upper end of 1.375. The temporary closes the parcel again at the
      // end of the statement.
      Opened<AcdbPxaLand>(members[0], AcDb::kForWrite)->setCaseRate(3.0);
    }
    block->setViewsolidflg(1);
    block->setViewpatflg(1);
    block->setViewrgixflg(1);
    block->setViewoutlineflg(1);
    // The drawing takes the street block over, so from here on it is reached through its id.
    id = drawing.add(block.release());
  }
  Opened<AcdbPxaMLand> open(AcDb::OpenMode mode = AcDb::kForRead) { return {id, mode}; }
};

TEST(StreetBlockDrawing, TheTwentyOneValueTexts) {
  // No members and no drawing are needed, since the texts come from the stored fields alone. The
  // ranges not set here show up as zeros.
  AcdbPxaMLand block;
  block.setLandIndex(CString(L"JQ-01"));
  block.setLandCode(CString(L"R"));
  block.setMinCaseRate(1.2);
  block.setMaxCaseRate(2.5);
  block.setMinBudHeight(24);
  block.setMaxBudHeight(50);
  block.setMaxBudRate(35);
  block.setLandColor(0xC2FF0000);
  CStringArray names, values;
  block.M_GetValuTxts(names, values);
  ASSERT_EQ(names.GetSize(), 21);
  ASSERT_EQ(values.GetSize(), 21);
  const std::pair<const wchar_t*, const wchar_t*> want[] = {
      {L"地块编号", L"JQ-01"},        {L"主导性质", L"R"},        {L"容积率", L"1.2～2.5"},
      {L"建筑密度", L"0～35"},        {L"绿地率", L"0～0"},       {L"总建面", L"0.0～0.0"},
      {L"居住建面", L"0.0～0.0"},     {L"建筑限高", L"24～50"},   {L"地块颜色", L"-1023475712"},
      {L"最小容积率", L"1.20"},       {L"最大容积率", L"2.50"},   {L"最小建筑密度", L"0.00"},
      {L"最大建筑密度", L"35.00"},    {L"最小绿地率", L"0.00"},   {L"最大绿地率", L"0.00"},
      {L"最小建筑面积", L"0.00"},     {L"最大建筑面积", L"0.00"}, {L"最小居住建筑面积", L"0.00"},
      {L"最大居住建筑面积", L"0.00"}, {L"最小建筑限高", L"24"},   {L"最大建筑限高", L"50"},
  };
  // Compared by position, so a change in the order of the texts fails as well as a wrong value.
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(names[i], want[i].first) << i;
    EXPECT_EQ(values[i], want[i].second) << i;
  }
  // The starting text tells an emptied value from one that was never touched.
  CString value = L"kept";
  AcdbPxaMLand::M_GetValubyStr(names, values, CString(L"容积率"), value);
  EXPECT_EQ(value, L"1.2～2.5");
  AcdbPxaMLand::M_GetValubyStr(names, values, CString(L"备注"), value);
  EXPECT_EQ(value, L"");
  value = L"kept";
  AcdbPxaMLand::M_GetValubyStr(names, CStringArray(), CString(L"容积率"), value);
  EXPECT_EQ(value, L"kept");  // counts that disagree leave it
}

// Which layers are drawn for each set of flags.
TEST(StreetBlockDrawing, FlagsChooseTheLayersAndTheOutlineIsTheLastResort) {
  struct Case {
    int solid, pattern, rgix, outline;
    std::size_t hatches, references, outlines;
  };
  // The first row has every flag off and still expects one outline; the next three show that any
  // other layer alone makes it unnecessary. Fill and pattern count as one hatch each, so the last
  // row expects two.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 0},
      {0, 0, 1, 0, 0, 1, 0}, {1, 1, 1, 1, 2, 1, 1},
  };
  for (const Case& c : cases) {
    Fixture f(true);
    {
      // The inner block closes the street block after writing, before it is opened again for
      // reading.
      auto block = f.open(AcDb::kForWrite);
      block->setViewsolidflg(c.solid);
      block->setViewpatflg(c.pattern);
      block->setViewrgixflg(c.rgix);
      block->setViewoutlineflg(c.outline);
    }
    auto block = f.open();
    Exploded pieces(*block.get());
    std::size_t hatches = 0, references = 0, outlines = 0;
    for (const auto& piece : pieces.items) {
      hatches += dynamic_cast<AcDbHatch*>(piece.get()) != nullptr;
      references += dynamic_cast<AcDbBlockReference*>(piece.get()) != nullptr;
      outlines += dynamic_cast<AcDbPolyline*>(piece.get()) != nullptr;
    }
    // Names the failing case by its four flags, so 0100 means pattern only.
    const std::string flags = std::to_string(c.solid) + std::to_string(c.pattern) +
                              std::to_string(c.rgix) + std::to_string(c.outline);
    EXPECT_EQ(hatches, c.hatches) << flags;
    EXPECT_EQ(references, c.references) << flags;
    EXPECT_EQ(outlines, c.outlines) << flags;
  }
}

// Drawn and exploded, inside and outside the ranges: structural references beside the tests.
TEST(StreetBlockDrawing, InsideAndOutsideTheRanges) {
  for (bool inRange : {true, false}) {
    Fixture f(inRange);
    auto block = f.open();
    // Makes sure that the fixture is in the wanted state before its picture is compared.
    EXPECT_EQ(block->M_CheckValu(), inRange ? 1 : 0);
    const std::string name = inRange ? "in_range" : "out_of_range";
    landtest::expectReference(kReferences, name + "_drawn", landtest::describe(displayList(block.get())));
    landtest::expectReference(kReferences, name + "_exploded", describeExploded(*block.get()));
  }
}

// On layer JQ with the current layer 其他: the fill, the hatch, the index block and the outline
// all lie on JQ.
TEST(StreetBlockDrawing, WhatItDrawsLiesOnItsOwnLayer) {
  Fixture f(true);
  // The two layers differ, so a piece that fell back to the current layer would be noticed.
  const AcDbObjectId own = colouredLayer(f.drawing.db, L"JQ", 3);
  f.drawing.db.setClayer(colouredLayer(f.drawing.db, L"其他", 5));
  ASSERT_EQ(f.open(AcDb::kForWrite)->setLayer(own), Acad::eOk);
  auto block = f.open();
  const AcGiDisplayList list = displayList(block.get());
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(list.primitives.empty());
  for (const AcGiPrimitive& p : list.primitives)
    EXPECT_EQ(p.traits->layerId, AcGiObjectId(own)) << landtest::describe(list);
}

// Outside the ranges every piece of the index block is red; the explode is the same either way.
TEST(StreetBlockDrawing, OutOfRangeTurnsTheIndexBlockRed) {
  for (bool inRange : {true, false}) {
    Fixture f(inRange);
    {
      auto block = f.open(AcDb::kForWrite);
      // With the other layers off, whatever is drawn belongs to the index block, so red pieces can
      // be counted against the whole list.
      block->setViewsolidflg(0);
      block->setViewpatflg(0);
      block->setViewoutlineflg(0);
    }
    auto block = f.open();
    const AcGiDisplayList list = displayList(block.get());
    ASSERT_FALSE(list.primitives.empty());
    std::size_t red = 0, texts = 0;
    for (const AcGiPrimitive& p : list.primitives) {
      red += p.traits->color.isByACI() && p.traits->color.colorIndex() == 1;
      texts += list.textOf(p) != nullptr;
    }
    EXPECT_EQ(texts, 4u);  // the invisible field is not drawn
    // None or all: a block that is only partly red fails in both cases.
    EXPECT_EQ(red, inRange ? 0u : list.primitives.size());
  }
  // The temporary fixtures, and with them their drawings, last until both descriptions have been
  // made.
  EXPECT_EQ(describeExploded(*Fixture(true).open().get()),
            describeExploded(*Fixture(false).open().get()));
}

TEST(StreetBlockDrawing, HiddenViewShowsTheOutlineOnly) {
  Fixture f(true);
  auto block = f.open();
  // The fixture has all four flags on, so the single outline comes from the hide or shade view and
  // not from the flags.
  const AcGiDisplayList list = displayList(block.get(), false, kAcGiHideOrShadeCommand);
  ASSERT_EQ(list.primitives.size(), 1u);
  EXPECT_TRUE(acgiHolds<AcGiPlinePrimitive>(list.primitives[0].shape));
  EXPECT_EQ(list.primitives[0].traits->color.colorIndex(), 7);
}

TEST(StreetBlockDrawing, MissingDefinitionLeavesTheIndexBlockOut) {
  Fixture f(true);
  AcDbObjectId definition;
  {
    // Closed again before the definition is erased; the erase gets a block of its own too, so that
    // it is complete before the street block is asked to draw.
    auto block = f.open();
    definition = block->rgixBlockId();
  }
  {
    Opened<AcDbBlockTableRecord> gone(definition, AcDb::kForWrite);
    gone->erase();
  }
  auto block = f.open();
  AcDbVoidPtrArray made;
  // A null draw context asks for the exploded reference, so the empty list shows that none was
  // made.
  EXPECT_EQ(block->M_DrawRgixBlock(nullptr, made), 0);
  EXPECT_TRUE(made.isEmpty());
}

}  // namespace
