// The parcel's index blocks with its values, the link line and the facility symbols.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/entities/land/tests/land_draw_fixture.h"

namespace {

using namespace landtest;

// The texts a layer draws, in order.
std::vector<std::wstring> textsOf(const AcGiDisplayList& list) {
  std::vector<std::wstring> texts;
  for (const AcGiTextPrimitive& t : list.texts) texts.push_back(t.text);
  return texts;
}

// Tag, text, height and position of each attribute of an exploded block, once the block is
// added to the drawing's model space (which then owns it).
struct Attribute {
  std::wstring tag, text;
  double height;
  AcGePoint3d position;
};
std::vector<Attribute> attributesOf(AcDbDatabase& db, AcDbBlockReference* reference) {
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(space->appendAcDbEntity(id, reference), Acad::eOk);
    reference->close();
  }
  Opened<AcDbBlockReference> added(id, AcDb::kForRead);
  std::vector<Attribute> out;
  std::unique_ptr<AcDbObjectIterator> it(added->attributeIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    out.push_back({a->tagConst(), a->textStringConst(), a->height(), a->position()});
  }
  return out;
}

class LandBlocks : public LandDrawing {
 protected:
  AcGiDisplayList blockDrawn(int theme) {
    AcDbVoidPtrArray none;
    return drawnBy([&](AcGiWorldDraw* draw) { land.M_DrawRgixBlock(theme, draw, none); });
  }
  // The link line exploded in theme 3, or null.
  std::unique_ptr<AcDbPolyline> link() {
    AcDbVoidPtrArray pieces;
    land.M_DrawRgixLinkLine(3, nullptr, pieces);
    if (pieces.isEmpty()) return nullptr;
    return std::unique_ptr<AcDbPolyline>(static_cast<AcDbPolyline*>(pieces[0]));
  }
};

TEST_F(LandBlocks, EachSheetShowsItsBlockAtItsPoint) {
  struct Case {
    int theme;
    AcGePoint3d at;
  };
  for (const Case& c : {Case{3, {120, 20, 0}}, Case{11, {130, 20, 0}}}) {
    const AcGiDisplayList list = blockDrawn(c.theme);
    ASSERT_FALSE(list.primitives.empty());
    const auto& frame = acgiShapeAs<AcGiPlinePrimitive>(list.primitives[0].shape);
    EXPECT_TRUE(frame.points[0].isEqualTo(c.at)) << c.theme;
  }
  EXPECT_TRUE(blockDrawn(0).primitives.empty());
  land.setWaterBlkId(AcDbObjectId::kNull);
  AcDbVoidPtrArray none;
  EXPECT_EQ(land.M_DrawRgixBlock(11, nullptr, none), 0);
  EXPECT_TRUE(none.isEmpty());
}

// On the parcel's fill, the block's parts by layer draw in the colour that reads on it (black on
// a light fill, white on a dark one); without a fill they stay by layer.
TEST_F(LandBlocks, FieldsByLayerReadOnTheParcelsFill) {
  {
    Opened<AcDbBlockTableRecord> block(land.rgixBlockId(), AcDb::kForRead);
    for (AcDbObjectId id : block->entityIds())
      if (Opened<AcDbAttributeDefinition> field(id, AcDb::kForWrite); field)
        field->setColorIndex(AcCmEntityColor::kACIbyLayer);
  }
  land.setViewrgixflg(0, 1);
  struct Case {
    int fill;            // the parcel's colour index, its fill's colour in the model theme
    std::uint32_t text;  // RGB of its fields
  };
  for (const Case& c : {Case{3, 0x000000}, Case{2, 0x000000}, Case{5, 0xFFFFFF}}) {
    land.setColorIndex(static_cast<std::uint16_t>(c.fill));
    const AcGiDisplayList list = blockDrawn(0);
    int texts = 0;
    for (const AcGiPrimitive& primitive : list.primitives) {
      if (!list.textOf(primitive)) continue;
      ++texts;
      const AcCmEntityColor& shown = primitive.traits->color;
      const std::uint32_t rgb = (std::uint32_t(shown.red()) << 16) |
                                (std::uint32_t(shown.green()) << 8) | shown.blue();
      EXPECT_TRUE(shown.isByColor()) << c.fill;
      EXPECT_EQ(rgb, c.text) << c.fill;
      EXPECT_NE(rgb, AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(c.fill)));
    }
    EXPECT_GT(texts, 0);
  }
  land.setViewsolidflg(0, 0);
  const AcGiDisplayList unfilled = blockDrawn(0);
  for (const AcGiPrimitive& primitive : unfilled.primitives)
    if (unfilled.textOf(primitive)) EXPECT_TRUE(primitive.traits->color.isByLayer());
}

// In the model theme the code label and the index block shown with it never cover each other:
// a block over the code's place moves the code (its text and circle) below the block's frame; a
// block elsewhere, or hidden, leaves the code on the base point (50, 30).
TEST_F(LandBlocks, TheCodeStandsClearOfTheIndexBlock) {
  struct Case {
    AcGePoint3d blockAt;  // the frame is 20 by 10 from there
    int blockShown;
    bool moved;
  };
  for (const Case& c : {Case{{40, 25, 0}, 1, true}, Case{{45, 20, 0}, 1, true},
                        Case{{120, 20, 0}, 1, false}, Case{{40, 25, 0}, 0, false}}) {
    inTheme(0);
    land.setViewcodflg(0, 1);
    land.setViewrgixflg(0, c.blockShown);
    land.setRgixpt(c.blockAt);
    Pieces pieces;
    land.M_DrawPxaEnt(nullptr, pieces.items);
    AcDbExtents text, circle;
    for (int i = 0; i < pieces.length(); ++i) {
      if (auto* code = AcDbText::cast(pieces.at(i)); code && code->textStringCopy() == L"R2B1")
        code->getGeomExtents(text);
      if (auto* ring = AcDbPolyline::cast(pieces.at(i)); ring && ring->numVerts() == 2)
        ring->getGeomExtents(circle);
    }
    ASSERT_FALSE(text.isEmpty()) << c.blockAt.x;
    ASSERT_FALSE(circle.isEmpty()) << c.blockAt.x;
    const AcGePoint3d lo = c.blockAt, hi = c.blockAt + AcGeVector3d(20, 10, 0);
    for (const AcDbExtents* box : {&text, &circle}) {
      const bool apart = box->maxPoint().x < lo.x || hi.x < box->minPoint().x ||
                         box->maxPoint().y < lo.y || hi.y < box->minPoint().y;
      if (c.blockShown) EXPECT_TRUE(apart) << c.blockAt.x << "," << c.blockAt.y;
    }
    // The text's box is measured from its glyphs, the circle is exact.
    const AcGePoint3d centre((circle.minPoint().x + circle.maxPoint().x) / 2,
                             (circle.minPoint().y + circle.maxPoint().y) / 2, 0);
    EXPECT_NEAR((text.minPoint().x + text.maxPoint().x) / 2, centre.x, 0.5);
    EXPECT_NEAR((text.minPoint().y + text.maxPoint().y) / 2, centre.y, 0.5);
    EXPECT_NEAR(centre.x, 50, 1e-9);
    if (c.moved)
      EXPECT_LT(circle.maxPoint().y, lo.y) << c.blockAt.x;
    else
      EXPECT_NEAR(centre.y, 30, 1e-9) << c.blockAt.x;
  }
}

TEST_F(LandBlocks, FieldsShowTheValuesWithTheirDefaultsDecimals) {
  // 地块编号, 用地代码, 容积率 (0.0), 建筑密度 (0.000), the constant 标题 and NOSUCH; the
  // invisible 用地面积 is not drawn.
  EXPECT_EQ(textsOf(blockDrawn(3)),
            (std::vector<std::wstring>{L"A-01", L"R2B1", L"1.6", L"30.000", L"", L""}));
  CStringArray names, values, units;
  CUIntArray totals, types;
  land.M_GetValuTxts(6, names, values, units, totals, types);
  struct Case {
    const wchar_t* tag;
    const wchar_t* defaultText;
    const wchar_t* shown;
  };
  for (const Case& c : {Case{L"容积率", L"0.0", L"1.6"}, Case{L"容积率", L"0.000", L"1.600"},
                        Case{L"容积率", L"2", L"2"}, Case{L"容积率", L"1.23456789", L"1.600000"},
                        Case{L"用地代码", L"0.0", L"R2B1"}, Case{L"NOSUCH", L"0.0", L""}}) {
    CString value = L"old";
    land.M_GetValubyStr(names, values, types, c.tag, c.defaultText, value);
    EXPECT_EQ(value, c.shown) << acgiToUtf8(c.defaultText);
  }
  CString kept = L"old";
  types.RemoveAt(0);
  land.M_GetValubyStr(names, values, types, L"容积率", L"0.0", kept);
  EXPECT_EQ(kept, L"old");
}

// A block with a field for every value name: each shows what the value texts give for its tag
// (the first value of a name, reals at the default's decimals).
TEST_F(LandBlocks, EveryValueShowsAsTheValueTextsGiveIt) {
  CStringArray names, values, units;
  CUIntArray totals, types;
  land.M_GetValuTxts(6, names, values, units, totals, types);
  ASSERT_GT(names.GetSize(), 60);
  std::vector<Field> fields;
  std::vector<std::wstring> shown;
  for (int i = 0; i < names.GetSize(); ++i) {
    fields.push_back({names[i].GetString(), L"0.00", {0, static_cast<double>(i), 0}});
    CString value;
    land.M_GetValubyStr(names, values, types, names[i], CString(L"0.00"), value);
    shown.push_back(value.GetString());
  }
  land.setRgixBlockId(makeBlock(db, L"ALL", fields));
  EXPECT_EQ(textsOf(blockDrawn(3)), shown);
}

TEST_F(LandBlocks, ExplodedBlockScalesItsAttributes) {
  struct Case {
    double blockScale, scale;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 2}}) {
    land.setBlockScale(c.blockScale);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(land.M_DrawRgixBlock(3, nullptr, pieces), 1);
    auto* reference = AcDbBlockReference::cast(static_cast<AcDbEntity*>(pieces[0]));
    EXPECT_EQ(reference->layerName(), L"KZ-KZB");
    EXPECT_EQ(reference->scaleFactors(), AcGeScale3d(c.scale, c.scale, c.scale));
    const std::vector<Attribute> attributes = attributesOf(db, reference);
    ASSERT_EQ(attributes.size(), 6u);  // not the constant one
    EXPECT_EQ(attributes[2].tag, L"容积率");
    EXPECT_EQ(attributes[2].text, L"1.6");
    EXPECT_EQ(attributes[2].height, c.scale);
    EXPECT_TRUE(
        attributes[2].position.isEqualTo(AcGePoint3d(120 + 1 * c.scale, 20 + 3 * c.scale, 0)));
    // The frame drawn doubled too.
    const AcGiDisplayList list = blockDrawn(3);
    const auto& frame = acgiShapeAs<AcGiPlinePrimitive>(list.primitives[0].shape);
    EXPECT_NEAR(frame.points[1].x - frame.points[0].x, 20 * c.scale, 1e-9);
  }
}

TEST_F(LandBlocks, LinkLineRunsFromTheNearestCornerToADot) {
  const std::unique_ptr<AcDbPolyline> line = link();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->layerName(), L"KZ-KZB");
  ASSERT_EQ(line->numVerts(), 5u);
  const double h = 2;
  struct Vertex {
    AcGePoint2d at;
    double bulge, width;
  };
  // The frame's upper left corner is the nearest to the code at (50, 30).
  const Vertex expected[] = {{{120, 30}, 0, 0},
                             {{50, 30}, 0, 0},
                             {{50 - h / 8, 30}, 1, h / 4},
                             {{50 + h / 8, 30}, 1, h / 4},
                             {{50 - h / 8, 30}, 1, h / 4}};
  for (unsigned i = 0; i < 5; ++i) {
    AcGePoint2d at;
    double bulge = 0, start = 0, end = 0;
    line->getPointAt(i, at);
    line->getBulgeAt(i, bulge);
    line->getWidthsAt(i, start, end);
    EXPECT_TRUE(at.isEqualTo(expected[i].at)) << i;
    EXPECT_EQ(bulge, expected[i].bulge) << i;
    EXPECT_EQ(start, expected[i].width) << i;
    EXPECT_EQ(end, expected[i].width) << i;
  }
}

TEST_F(LandBlocks, NoLinkLineWhereItWouldNotLeadAnywhere) {
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(land.M_DrawRgixLinkLine(11, nullptr, pieces), 0);
  land.setRgixpt(AcGePoint3d(40, 10, 0));  // inside the parcel
  EXPECT_FALSE(link());
  land.setRgixpt(AcGePoint3d(45, 25, 0));  // the frame covers the code
  land.setOutpts(rectangle(0, 0, 30, 20), zeros(4));
  EXPECT_FALSE(link());
  land.setOutpts(rectangle(0, 0, 100, 60), zeros(4));
  land.setRgixpt(AcGePoint3d(120, 20, 0));
  land.setRgixminpt(AcGePoint3d(0, 0, -1));  // not measured yet
  EXPECT_EQ(land.M_DrawRgixLinkLine(3, nullptr, pieces), 0);
  EXPECT_TRUE(pieces.isEmpty());
}

TEST_F(LandBlocks, FacilitySymbolsFillAGridFromTheirPoint) {
  AcDbObjectIdArray symbols;
  for (const wchar_t* name : {L"S1", L"S2", L"S3", L"S4", L"S5"})
    symbols.append(makeSymbolBlock(db, name));
  struct Case {
    int count;
    std::vector<AcGePoint3d> at;  // h = 2, sharept (70, 50)
  };
  const Case cases[] = {
      {1, {{70, 50, 0}}},
      {2, {{66, 50, 0}, {74, 50, 0}}},
      {4, {{66, 50, 0}, {74, 50, 0}, {66, 42, 0}, {74, 42, 0}}},
      {5, {{62, 50, 0}, {70, 50, 0}, {78, 50, 0}, {62, 42, 0}, {70, 42, 0}}},
  };
  for (const Case& c : cases) {
    AcDbObjectIdArray ids;
    for (int i = 0; i < c.count; ++i) ids.append(symbols[i]);
    land.setShareIds(ids);
    Pieces pieces;
    EXPECT_EQ(land.M_DrawShareBlock(4, nullptr, pieces.items), 1);
    ASSERT_EQ(pieces.length(), c.count);
    for (int i = 0; i < c.count; ++i) {
      const auto* reference = AcDbBlockReference::cast(pieces.at(i));
      EXPECT_TRUE(reference->position().isEqualTo(c.at[i])) << c.count << " " << i;
      EXPECT_EQ(reference->layerName(), L"KZ-ZBF");
      EXPECT_NEAR(reference->scaleFactors().sx, 0.471332 * 2, 1e-12);
    }
  }
  AcDbVoidPtrArray none;
  EXPECT_EQ(land.M_DrawShareBlock(0, nullptr, none), 0);
}

}  // namespace
