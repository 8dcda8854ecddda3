// The wind rose and the scale bar: factors and texts by scale and unit, and their placing.
#include "host/base/cstring.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "vexo/furniture/frames/library_blocks.h"
#include "vexo/furniture/frames/symbols.h"
#include "vexo/furniture/frames/tests/frames_fixture.h"

namespace {

using framestest::Attribute;
using framestest::Frames;

// The bar's factor is scale x units / 1000, where units is the number of drawing units in a metre,
// and the rose's is 8 times that: 500 x 1000 / 1000 = 500 for the bar and 4000 for the rose. The
// marks are 25, 50 and 100 times scale / 1000 and stay in metres whatever the drawing unit is.
TEST(Symbols, FactorsAndTextsByScaleAndUnit) {
  struct Case {
    int scale, units;
    double rose;
    const wchar_t* ratio;
    double bar;
    const wchar_t *mark1, *mark2, *mark3;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1000, 1, 8, L"1:1000", 1, L"25", L"50", L"100m"},
           {2000, 1, 16, L"1:2000", 2, L"50", L"100", L"200m"},
           {1000, 1000, 8000, L"1:1000", 1000, L"25", L"50", L"100m"},
           {500, 1000, 4000, L"1:500", 500, L"12", L"25", L"50m"},  // 12.5 rounds to even
       }) {
    const vexo::LibrarySymbol rose = vexo::WindRose(c.scale, c.units);
    EXPECT_STREQ(rose.block, L"风玫瑰");
    EXPECT_DOUBLE_EQ(rose.factor, c.rose) << c.scale << " " << c.units;
    ASSERT_EQ(rose.attributes.size(), 1u);
    EXPECT_EQ(rose.attributes[0].first, L"比例");
    EXPECT_EQ(rose.attributes[0].second, c.ratio);
    const vexo::LibrarySymbol bar = vexo::ScaleBar(c.scale, c.units);
    EXPECT_STREQ(bar.block, L"比例尺");
    EXPECT_DOUBLE_EQ(bar.factor, c.bar) << c.scale << " " << c.units;
    ASSERT_EQ(bar.attributes.size(), 3u);
    // The marks are compared by position, so the symbol has to list them from the shortest
    // distance to the longest.
    EXPECT_EQ(bar.attributes[0].second, c.mark1) << c.scale;
    EXPECT_EQ(bar.attributes[1].second, c.mark2) << c.scale;
    EXPECT_EQ(bar.attributes[2].second, c.mark3) << c.scale;
  }
}

class Placing : public Frames {
 protected:
  struct Placed {
    AcGePoint3d position;
    double scale;
    std::wstring layer, block;
    std::vector<Attribute> attributes;
  };
  // Gathers each block reference with its layer, block name and attributes, so that the tests can
  // compare plain values after everything is closed.
  std::vector<Placed> references() const {
    std::vector<Placed> found;
    for (AcDbObjectId id : entities<AcDbBlockReference>()) {
      Opened<AcDbBlockReference> r(id, AcDb::kForRead);
      Opened<AcDbBlockTableRecord> block(r->blockTableRecord(), AcDb::kForRead);
      const wchar_t* name = L"";
      block->getName(name);
      // The block name is copied here, while its record is still open and the pointer from getName
      // is valid.
      found.push_back({r->position(), r->scaleFactors().sx, M_GetEntLayer(r.get()).GetString(), name,
                       attributes(id)});
    }
    return found;
  }
};

// No unit is set, so the drawing counts as metres and the factor is 2000 / 1000 x 8 = 16. The
// picked point becomes the insertion point unchanged.
TEST_F(Placing, TheWindRoseAtTheDrawingScaleDraggedToItsPlace) {
  M_SetXrecord(L"图纸比例", L"1:2000");
  ASSERT_TRUE(run(L"insfmg", {L"100,200"}));
  EXPECT_TRUE(printed(L"\n指定位置点:"));
  const auto placed = references();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].block, L"风玫瑰");
  EXPECT_EQ(placed[0].position, AcGePoint3d(100, 200, 0));
  EXPECT_DOUBLE_EQ(placed[0].scale, 16);
  EXPECT_EQ(placed[0].layer, M_GetLayerText(L"TX-TUK", 0).GetString());
  ASSERT_EQ(placed[0].attributes.size(), 1u);
  EXPECT_EQ(placed[0].attributes[0].text, L"1:2000");
}

// No scale is set, so 1:1000 applies: the factor is 1000 x 1000 / 1000 = 1000. Only the size
// follows the millimetres; the texts are those of a metre drawing.
TEST_F(Placing, TheScaleBarInAMillimetreDrawing) {
  M_SetXrecord(L"绘图单位", L"毫米");
  ASSERT_TRUE(run(L"InsScale", {L"5,5"}));
  const auto placed = references();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_DOUBLE_EQ(placed[0].scale, 1000);
  std::vector<std::wstring> texts;
  for (const Attribute& a : placed[0].attributes) texts.push_back(a.text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"25", L"50", L"100m"}));
}

TEST_F(Placing, ADefinitionInTheDrawingServesAndACancelLeavesOnlyIt) {
  // The drawing's own "风玫瑰": one attribute definition, no library read.
  AcDbObjectId own;
  {
    // The inner scope closes the block table before the command runs, since the command could not
    // open it while it is held for writing.
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"风玫瑰");
    blocks->add(own, record);
    auto* definition = new AcDbAttributeDefinition({7, 7, 0}, L"x", L"比例", L"");
    record->appendAcDbEntity(definition);
    // Once appended, the definition belongs to the database, so it is closed and not deleted.
    definition->close();
    record->close();
  }
  ASSERT_TRUE(run(L"insfmg", {L"*cancel*"}));
  EXPECT_TRUE(references().empty());
  AcDbObjectId found;
  ASSERT_EQ(vexo::FindOrLoadLibraryBlock(L"风玫瑰", found), 1);
  // Getting the same id back shows that the drawing's own definition is used before the library is
  // looked at.
  EXPECT_EQ(found, own);
  ASSERT_TRUE(run(L"insfmg", {L"0,0"}));
  const auto placed = references();
  ASSERT_EQ(placed.size(), 1u);
  ASSERT_EQ(placed[0].attributes.size(), 1u);
  // The definition's attribute at (7, 7) is scaled with the reference, whose factor at 1:1000 in
  // metres is 8. Its default text x is replaced by the ratio.
  EXPECT_EQ(placed[0].attributes[0].position, AcGePoint3d(56, 56, 0));  // 7 x 8
  EXPECT_EQ(placed[0].attributes[0].text, L"1:1000");
  // A cancelled scale bar leaves its definition, loaded from the library.
  ASSERT_TRUE(run(L"InsScale", {L"*cancel*"}));
  // The one reference counted is the wind rose placed above; the cancelled scale bar has added
  // none.
  EXPECT_EQ(references().size(), 1u);
  EXPECT_EQ(vexo::FindOrLoadLibraryBlock(L"比例尺", found), 1);
}

}  // namespace
