// The entities a layer mapping takes: its filter items and what the whole-drawing selection gives.
#include <gtest/gtest.h>

#include <set>

#include "gisexport/mapped/layer_selection.h"
#include "gisexport/common/tests/test_entities.h"
#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using gisexport::SelectLayerEntities;

// Each case starts with a drawing of its own. SelectLayerEntities is handed no drawing, so it is
// the fixture's member that supplies the entities a selection finds.
class LayerSelection : public ::testing::Test {
 protected:
  TestDrawing drawing;

  // The layer is made before the entity is put on it. A default space is a null id passed straight
  // on to appendOnLayer; a caller that wants paper space names it.
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* layer, AcDbObjectId space = {}) {
    colouredLayer(drawing.db, layer);
    return appendOnLayer(drawing.db, entity, layer, space);
  }
  AcDbObjectId line(const wchar_t* layer, AcDbObjectId space = {}) {
    return add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), layer, space);
  }
  AcDbObjectId text(const wchar_t* layer) {
    return add(new AcDbText(AcGePoint3d(0, 0, 0), L"R2", AcDbObjectId::kNull, 3, 0), layer);
  }
  AcDbObjectId hatch(const wchar_t* layer) { return add(solidSquareHatch(), layer); }

  // Starts from an empty array and returns a set, so the order of the selection does not matter in
  // comparisons. A repeated id would be folded into one here; array lengths are checked in the
  // last case below.
  static std::set<AcDbObjectId> selected(const wchar_t* layer, const wchar_t* key, bool& any) {
    AcDbObjectIdArray ids;
    any = SelectLayerEntities(layer, key, ids);
    return {ids.begin(), ids.end()};
  }
};

// The two arrays are parallel: the text at index i belongs to the code at index i. Code -4 carries
// a group operator such as "<AND" and code 8 a layer name, so a slip in step would attach a name
// to the wrong code.
TEST(LayerFilterItems, AddFilterItemAppendsToBothArraysInStep) {
  AcGeIntArray codes;
  CStringArray texts;
  gisexport::AddFilterItem(-4, L"<AND", codes, texts);
  gisexport::AddFilterItem(8, L"DL-ZX", codes, texts);
  ASSERT_EQ(codes.length(), 2);
  ASSERT_EQ(texts.GetSize(), 2);
  EXPECT_EQ(codes[1], 8);
  EXPECT_STREQ(texts[1], L"DL-ZX");
}

// One row per key, each on a drawing that holds what the key must take and what it must leave.
TEST_F(LayerSelection, EachKeyTakesItsEntitiesOnTheLayerAndNothingElse) {
  const AcDbObjectId lineOnRoad = line(L"DL-ZX");
  const AcDbObjectId circleOnRoad =
      add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5), L"DL-ZX");
  const AcDbObjectId textOnRoad = text(L"DL-ZX");
  // Same type as lineOnRoad but on another layer, so the exact name DL-ZX must leave it while the
  // pattern DL-* must take it.
  const AcDbObjectId lineElsewhere = line(L"DL-HX");
  const AcDbObjectId mtext = [&] {
    auto* m = new AcDbMText;
    m->setContents(L"说明");
    return add(m, L"TX-TXT");
  }();
  const AcDbObjectId attdef =
      add(new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"NO", L"编号"), L"TX-TXT");
  const AcDbObjectId textOnText = text(L"TX-TXT");
  const AcDbObjectId hatchOnly = hatch(L"YD-R");
  struct Case {
    const wchar_t* layer;
    const wchar_t* key;
    std::set<AcDbObjectId> taken;
  };
  // DL-ZX holds a line, a circle and a text: ALLLINE takes the first two, TEXT the third and
  // INSERT none. A hatch does not count as a line, so YD-R gives nothing for ALLLINE. The
  // lower-case "alltext" shows that the key's case is ignored, and LINE on DL-* leaves out the
  // circle.
  for (const Case& c : std::initializer_list<Case>{
           {L"DL-ZX", L"ALLLINE", {lineOnRoad, circleOnRoad}},
           {L"TX-TXT", L"alltext", {mtext, attdef, textOnText}},
           {L"DL-ZX", L"TEXT", {textOnRoad}},
           {L"YD-R", L"ALLLINE", {}},
           {L"YD-R", L"HATCH", {hatchOnly}},
           {L"DL-*", L"LINE", {lineOnRoad, lineElsewhere}},
           {L"DL-ZX", L"INSERT", {}},
       }) {
    bool any = false;
    EXPECT_EQ(selected(c.layer, c.key, any), c.taken)
        << wideToUtf8(c.layer) << " " << wideToUtf8(c.key);
    // The returned flag must agree with the ids: true exactly when something was taken.
    EXPECT_EQ(any, !c.taken.empty());
  }
}

TEST_F(LayerSelection, BlockAttributesAreNotTextsButPaperSpaceEntitiesAreTaken) {
  AcDbObjectId block;
  {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"MARK");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    // The record is closed inside the scope that holds the block table open for writing, so both
    // are released before a reference to the block is built.
    record->close();
  }
  colouredLayer(drawing.db, L"TX-TXT");
  auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
  auto* value = new AcDbAttribute(AcGePoint3d(0, 0, 0), L"A-1", L"NO");
  // The attribute sits on the very layer being selected, so its layer cannot be what keeps it out
  // of ALLTEXT; only its being part of a reference can.
  value->setLayer(L"TX-TXT");
  reference->appendAttribute(value);
  value->close();
  const AcDbObjectId inserted = add(reference, L"TX-TXT");
  const AcDbObjectId onPaper = line(L"TX-TXT", drawing.db.paperSpaceId());
  bool any = false;
  EXPECT_EQ(selected(L"TX-TXT", L"ALLTEXT", any), std::set<AcDbObjectId>{});
  EXPECT_FALSE(any);
  EXPECT_EQ(selected(L"TX-TXT", L"ALLLINE", any), std::set<AcDbObjectId>{onPaper});
  EXPECT_EQ(selected(L"TX-TXT", L"INSERT", any), std::set<AcDbObjectId>{inserted});
}

TEST_F(LayerSelection, NothingFoundLeavesTheArrayAsItWas) {
  const AcDbObjectId kept = line(L"DL-ZX");
  AcDbObjectIdArray ids;
  ids.append(kept);
  EXPECT_FALSE(SelectLayerEntities(L"NO-SUCH", L"ALLLINE", ids));
  ASSERT_EQ(ids.length(), 1);
  // The line found is the same one the array already holds, so the length of 2 also shows that the
  // selection appends without dropping duplicates.
  EXPECT_TRUE(SelectLayerEntities(L"DL-ZX", L"ALLLINE", ids));
  EXPECT_EQ(ids.length(), 2) << "appended after what the caller holds";
}

}  // namespace
