// The module's shared helpers: the road parameter parser, side lines to both sides, the
// crossings of two entities, the held selection set and anonymous blocks.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/ed/ssget.h"
#include "object/tests/support/road_fixture.h"
#include "object/tools/shared_helpers/anon_blocks.h"
#include "object/tools/shared_helpers/held_selection.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "object/tools/shared_helpers/road_parm_parser.h"
#include "object/tools/shared_helpers/side_offsets.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using namespace roadtest;

// Each row gives the text, the expected result, the kind and the leading widths. A text with no
// separator still sets the kind, so "25.0" returns 0 with kind 25, the integer read stopping at
// the point.
TEST(RoadParmParser, KindAndWidthsFromEitherSeparator) {
  struct Case {
    const wchar_t* text;
    int result, kind;
    std::vector<double> widths;  // the rest 0
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"2;2+4+3.5+1.5+16+1.5+3.5+4+2", 1, 2, {2, 4, 3.5, 1.5, 16, 1.5, 3.5, 4, 2}},
           {L"2;2;4;3.5;1.5;16;1.5;3.5;4;2", 1, 2, {2, 4, 3.5, 1.5, 16, 1.5, 3.5, 4, 2}},
           {L"1;3+4", 1, 1, {3, 4}},
           {L"25.0", 0, 25, {}},
           {L"", 0, 0, {}},
           {L"3;;7", 1, 3, {0, 7}},         // an empty field counts
           {L" 1;x+2.5m", 1, 1, {0, 2.5}},  // blanks skipped, numeric prefixes
           {L"0;1;2;3;4;5;6;7;8;9;10;11;12", 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
           {L"1;0.1", 1, 1, {0.100000001490116}},  // through single precision
           {L"2;3.5+7", 1, 2, {3.5, 7}},
           {L"15", 0, 15, {}},
           {L";;", 1, 0, {}},
           {L"1;3.3", 1, 1, {3.299999952316284}},
       }) {
    double widths[object::kRoadParmWidths];
    // A start value found in no row, so a kind left unset would be noticed.
    int kind = -7;
    EXPECT_EQ(object::M_ParseRoadParm(c.text, widths, kind), c.result) << wideToUtf8(c.text);
    EXPECT_EQ(kind, c.kind) << wideToUtf8(c.text);
    for (int i = 0; i < object::kRoadParmWidths; ++i) {
      // Fields the text lacks must be written as 0, so all eleven widths are checked even when the
      // row lists none.
      const double want = i < static_cast<int>(c.widths.size()) ? c.widths[i] : 0;
      // The tolerance is tight enough to tell single from double precision: 0.1f differs from 0.1
      // by about 1.5e-9.
      EXPECT_NEAR(widths[i], want, 1e-15) << wideToUtf8(c.text) << " width " << i;
    }
  }
  double widths[object::kRoadParmWidths];
  int kind = 0;
  object::M_ParseRoadParm(L"1;0.1", widths, kind);
  // Compared exactly: the width must be the float nearest 0.1 widened to double, with no rounding
  // in between.
  EXPECT_EQ(widths[0], static_cast<double>(0.1f));
}

TEST(RoadParmParser, NothingPastTheTwentiethFieldIsRead) {
  CString text = L"1";
  // Makes 41 fields, the kind and forty nines, far more than the twelve that are used.
  for (int i = 0; i < 40; ++i) text += L";9";
  double widths[object::kRoadParmWidths + 1];
  widths[object::kRoadParmWidths] = -1;  // the guard after the eleven
  int kind = 0;
  EXPECT_EQ(object::M_ParseRoadParm(text, widths, kind), 1);
  EXPECT_EQ(kind, 1);
  // Field 11 fills the last width; the check after it shows that field 12 did not run on into the
  // next place.
  EXPECT_EQ(widths[object::kRoadParmWidths - 1], 9);
  EXPECT_EQ(widths[object::kRoadParmWidths], -1);
}

// Reduces each side line to its tag and signed offset, so that a case can be compared as plain
// values.
class SideOffsets : public RoadTest {
 protected:
  // The side lines of the layer: (tag, signed offset of the first vertex).
  static std::vector<std::pair<std::wstring, double>> lines(const CString& layer) {
    std::vector<std::pair<std::wstring, double>> out;
    for (const auto& [tag, id] : sideLines(layer)) out.emplace_back(tag, offsetOf(id));
    return out;
  }
};

// The curve runs along +x and offsets are measured positive to the left, so a right distance of 7
// is expected as -7 and a left one of 5 as 5. With both distances 0 a single line at offset 0 is
// expected, tagged in every mode because the copy does not look at the mode.
TEST_F(SideOffsets, EachSideGetsItsDistanceLayerAndTag) {
  using Lines = std::vector<std::pair<std::wstring, double>>;
  struct Case {
    const char* name;
    double right, left;
    const wchar_t* application;
    int mode;
    Lines made;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"tagged", 7, 5, L"RD-ID1", object::kLayerAndTag, {{L"R-1", -7}, {L"L-2", 5}}},
           {"3 and 3", 3, 3, L"RD-ID1", object::kLayerAndTag, {{L"R-1", -3}, {L"L-2", 3}}},
           {"no application", 7, 5, L"", object::kLayerAndTag, {{L"(none)", -7}, {L"(none)", 5}}},
           {"layer only", 7, 5, L"RD-ID1", object::kLayerOnly, {{L"(none)", -7}, {L"(none)", 5}}},
           {"both 0: a copy", 0, 0, L"RD-ID1", object::kLayerAndTag, {{L"R-1", 0}}},
           {"both 0, layer only: a tagged copy all the same",
            0,
            0,
            L"RD-ID1",
            object::kLayerOnly,
            {{L"R-1", 0}}},
           {"both 0, neither: a tagged copy all the same", 0, 0, L"RD-ID1", 0, {{L"R-1", 0}}},
           {"one 0: taken as a ten-thousandth",
            0,
            5,
            L"RD-ID1",
            object::kLayerAndTag,
            {{L"R-1", -1e-4}, {L"L-2", 5}}},
       }) {
    SCOPED_TRACE(c.name);
    // A fresh drawing for each case, or the side lines of earlier cases would be counted on the
    // same layer.
    TestDrawing fresh;
    M_MakeLayer(L"边线", 4, false);
    ads_name curve;
    // The curve lies on a layer of its own, so what is found on the side layer was made by the
    // call.
    acdbGetAdsName(curve, addLine(L"中线", {0, 0, 0}, {100, 0, 0}));
    object::M_OffsetBothSidesTags(curve, c.right, c.left, L"边线", c.application, L"R", L"L",
                                  c.mode);
    const Lines made = lines(L"边线");
    // Must stop on a mismatch, as the loop indexes the expected lines by the count of those made.
    ASSERT_EQ(made.size(), c.made.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i].first, c.made[i].first);
      // The tolerance is far below 1e-4, so a side of 0 that was not offset at all would fail.
      EXPECT_NEAR(made[i].second, c.made[i].second, 1e-9);
    }
  }
}

TEST_F(SideOffsets, AnyOtherModeLeavesTheOffsetsOnTheCurrentLayerUntagged) {
  M_MakeLayer(L"边线", 4, false);
  ads_name curve;
  acdbGetAdsName(curve, addLine(L"中线", {0, 0, 0}, {100, 0, 0}));
  // Mode 0 drops the layer and the application although both are given, and the single tag stands
  // for both sides.
  object::M_OffsetBothSides(curve, 2, 2, L"边线", L"RD-ID1", L"R", 0);
  EXPECT_TRUE(sideLines(L"边线").empty());
  // Without a layer of their own the offsets keep what setDatabaseDefaults gave them, here layer
  // 0.
  const auto made = sideLines(L"0");
  ASSERT_EQ(made.size(), 2u);
  for (const auto& [tag, id] : made) EXPECT_EQ(tag, L"(none)");
}

TEST_F(SideOffsets, ASideThatCannotBeOffsetIsLeftOutAndTheOtherIsMade) {
  M_MakeLayer(L"红线", 1, false);
  // A counter-clockwise arc of radius 10: outward (right) works, 12 inward cannot.
  ads_name arc;
  acdbGetAdsName(arc, append(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, M_PI), L"中线"));
  // The right side grows the arc to 10 + 3 = 13. The left would need 10 - 12, a negative radius,
  // so M_GetOffsetCurves fails and that side returns with nothing appended.
  object::M_OffsetBothSides(arc, 3, 12, L"红线", L"RD-ID1", L"A", object::kLayerAndTag);
  const auto made = sideLines(L"红线");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].first, L"A-1");
  Opened<AcDbArc> outer(made[0].second, AcDb::kForRead);
  ASSERT_TRUE(outer);
  EXPECT_DOUBLE_EQ(outer->radius(), 13);
  // Colour index 256 is ByLayer.
  EXPECT_EQ(outer->colorIndex(), 256) << "the drawing's default colour, not the curve's";
}

TEST_F(SideOffsets, NothingIsMadeForACurveThatDoesNotOpen) {
  M_MakeLayer(L"边线", 4, false);
  const AcDbObjectId line = addLine(L"中线", {0, 0, 0}, {100, 0, 0});
  ads_name name;
  // The name is taken while the entity is still there. After the erase it is the opening for read
  // that fails, and the function returns before any offset or copy.
  acdbGetAdsName(name, line);
  Opened<AcDbEntity>(line, AcDb::kForWrite)->erase();
  object::M_OffsetBothSides(name, 7, 5, L"边线", L"RD-ID1", L"R", object::kLayerAndTag);
  EXPECT_TRUE(sideLines(L"边线").empty());
}

TEST_F(SideOffsets, CrossingsOfTwoEntitiesNeitherExtended) {
  const AcDbObjectId across = addLine(L"0", {0, 0, 0}, {10, 10, 0});
  const AcDbObjectId down = addLine(L"0", {0, 10, 0}, {10, 0, 0});
  const AcDbObjectId apart = addLine(L"0", {20, 0, 0}, {30, 10, 0});
  AcGePoint3dArray points;
  // A point already in the array must survive, so the first crossing is expected at index 1.
  points.append(AcGePoint3d(-1, -1, -1));  // appended to
  EXPECT_EQ(object::M_InterPtsOfIds(across, down, points), 1);
  ASSERT_EQ(points.length(), 2);
  // The lines y = x and y = 10 - x meet at x = 5.
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(5, 5, 0)));
  EXPECT_EQ(object::M_InterPtsOfIds(across, apart, points), 0) << "they meet only if extended";
  ads_name a, b;
  acdbGetAdsName(a, down);
  acdbGetAdsName(b, across);
  // The order of the entities is swapped and the same crossing is found again. Points are appended
  // without a test for duplicates, so the length goes from 2 to 3.
  EXPECT_EQ(object::M_InterPtsOfNames(a, b, points), 1);
  EXPECT_EQ(points.length(), 3);
  // A null id does not open, so the call returns 0 before any intersection is tried.
  EXPECT_EQ(object::M_InterPtsOfIds(across, AcDbObjectId::kNull, points), 0);
}

// Builds small block definitions and selection sets, and lists the anonymous blocks so that tests
// can see what a call left behind.
class AnonBlocks : public RoadTest {
 protected:
  // A block of that name holding one line, with an attribute definition when asked.
  static AcDbObjectId defineBlock(const wchar_t* name, bool attribute) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    Opened<AcDbBlockTableRecord> block(record);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    block->appendAcDbEntity(line);
    // Once appended the line belongs to the drawing, so it is closed here and not deleted.
    line->close();
    // The definition makes hasAttributeDefinitions() true, and with it copyFor refuses each
    // reference of this block.
    if (attribute) {
      auto* tag = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"编号", L"编号:");
      block->appendAcDbEntity(tag);
      tag->close();
    }
    return id;
  }
  static AcDbObjectId insert(AcDbObjectId block) {
    return append(new AcDbBlockReference(AcGePoint3d(5, 5, 0), block), L"0");
  }
  // Hands the set back through the argument because the ASSERT macros need a function returning
  // void.
  static void select(const std::vector<AcDbObjectId>& ids, ads_name set) {
    std::vector<PxaSelectedEntity> entities;
    for (AcDbObjectId id : ids) entities.push_back({id});
    ASSERT_EQ(pxaMakeSelectionSet(entities, set), RTNORM);
  }
  // The anonymous blocks of the drawing: (name, number of entities).
  static std::vector<std::pair<std::wstring, size_t>> anonymousBlocks() {
    std::vector<std::pair<std::wstring, size_t>> found;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
      // Model space and the paper layouts are block records too; they are left out so that the
      // "*U" blocks alone are counted.
      if (block && block->isAnonymous() && !block->isLayout())
        found.emplace_back(block->nameRef(), block->entityIds().size());
    }
    return found;
  }
};

TEST_F(AnonBlocks, TheEntitiesBecomeOneReferenceWhereTheyWere) {
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  // A reference of a block without attribute definitions can be copied, so both entities go into
  // the new block.
  const AcDbObjectId b = insert(defineBlock(L"树", false));
  SelectionSetGuard set;
  select({a, b}, set.name());
  ads_name made;
  // The base point serves as the block's origin and as the insertion point. The two cancel out at
  // scale 1 and rotation 0, so the geometry stays in place whatever point is chosen, here (3,4,0).
  ASSERT_EQ(object::M_EntsToAnonBlock(set.name(), AcGePoint3d(3, 4, 0), made), 1);
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, made), Acad::eOk);
  Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(3, 4, 0)));
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  // rfind from position 0 tests for a prefix; the host adds a number to "*U" to make the name
  // unique.
  EXPECT_EQ(block->nameRef().rfind(L"*U", 0), 0u);
  EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(3, 4, 0)));
  EXPECT_EQ(block->entityIds().size(), 2u);
}

TEST_F(AnonBlocks, AReferenceOfABlockWithAttributeDefinitionsChangesNothingInTheDrawing) {
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = insert(defineBlock(L"门牌", true));
  const size_t before = onLayer(L"0").size();
  SelectionSetGuard set;
  select({a, b}, set.name());
  ads_name made;
  // The line is copied and the reference is refused, so fillNewBlock returns false. That ends the
  // call before the insertion, and the erasing loop is not reached.
  EXPECT_EQ(object::M_EntsToAnonBlock(set.name(), AcGePoint3d(0, 0, 0), made), 0);
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(b.isErased());
  EXPECT_EQ(onLayer(L"0").size(), before) << "no reference inserted";
  // The anonymous block is left with what was copied, as it always was.
  const auto blocks = anonymousBlocks();
  ASSERT_EQ(blocks.size(), 1u);
  // The one entity is the copy of the line.
  EXPECT_EQ(blocks[0].second, 1u);
  AcDbObjectIdArray none;
  // An empty list is turned away before any block is created.
  EXPECT_EQ(object::M_MakeAnonBlock(none, {}, {}, AcGeScale3d(), 0, L"", made), 0);
}

TEST_F(AnonBlocks, ALibraryBlockInTheDrawingIsTakenAndOneMissingEverywhereIsNot) {
  TestDist dist;  // an installation with no library drawing yet
  const AcDbObjectId tree = defineBlock(L"树", false);
  AcDbObjectId found;
  // No library exists at this point, so success can come from the block in the drawing and nowhere
  // else.
  ASSERT_EQ(M_GetLibBlock(L"system", L"树", found), 1) << "the drawing's own, no file read";
  EXPECT_EQ(found, tree);
  const std::filesystem::path library =
      std::filesystem::path(wideToUtf8(dist.path().GetString())) / "data" / "Code2011";
  std::filesystem::create_directories(library);
  // From here a real library is in place, so the next lookup fails for want of the block and not
  // for want of the file.
  std::filesystem::copy_file(
      std::filesystem::path(PXA_SOURCE_DIR) / "dist/data/Code2011/system.dwg",
      library / "system.dwg");
  // Counted before the failing lookup, to show that it leaves no stray anonymous block behind.
  const size_t before = anonymousBlocks().size();
  AcDbObjectId untouched;
  EXPECT_EQ(M_GetLibBlock(L"system", L"无此块", untouched), 0);
  EXPECT_TRUE(untouched.isNull());
  EXPECT_EQ(anonymousBlocks().size(), before);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  EXPECT_FALSE(table->has(L"无此块"));
}

TEST_F(AnonBlocks, AHeldSetIsFreedOnceHoweverOftenItIsFreed) {
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  object::HeldSelection holder;
  select({a}, holder.name);
  // Filling the name is not enough: M_FreeHeldSS acts on the flag, which whoever fills the set has
  // to raise.
  holder.held = 1;
  object::M_FreeHeldSS(holder);
  EXPECT_EQ(holder.held, 0);
  Adesk::Int32 length = 0;
  // The host no longer accepts the name, which shows that the set itself was freed and not just
  // the flag cleared.
  EXPECT_NE(acedSSLength(holder.name, &length), RTNORM) << "freed";
  // A new set may take the freed name; freeing the holder again must leave it alone.
  SelectionSetGuard other;
  select({a}, other.name());
  // held is already 0, so the name is not passed to the host again, even if the new set was given
  // the same one. The destructor at the end of the test is held back in the same way.
  object::M_FreeHeldSS(holder);
  EXPECT_EQ(acedSSLength(other.name(), &length), RTNORM);
}

}  // namespace
