/*
 * Checks how layers are made, looked up and changed in a drawing, and how an entity's layer and
 * colour are set and read. The fixture writes a small layer table to a test folder and opens a new
 * drawing. A key then leads through a row of that table to a layer with the row's colour and
 * linetype. The small functions before the fixture read the drawing directly, so results do not
 * depend on the helpers under test.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_entity.h"

namespace {

// The id of a named record of one of the drawing's tables; null when there is none.
template <class Table>
AcDbObjectId recordId(AcDbObjectId tableId, const wchar_t* name) {
  Opened<Table> table(tableId, AcDb::kForRead);
  AcDbObjectId id;
  if (table) table->getAt(name, id);
  return id;
}

AcDbObjectId layerId(AcDbDatabase& db, const wchar_t* name) {
  return recordId<AcDbLayerTable>(db.layerTableId(), name);
}

AcDbObjectId layerLinetype(AcDbDatabase& db, const wchar_t* name) {
  // A missing layer and a layer without a linetype both give a null id here, so compare with a
  // known id when the layer itself matters.
  Opened<AcDbLayerTableRecord> record(layerId(db, name), AcDb::kForRead);
  return record ? record->linetypeObjectId() : AcDbObjectId::kNull;
}

AcDbObjectId linetypeId(AcDbDatabase& db, const wchar_t* name) {
  return recordId<AcDbLinetypeTable>(db.linetypeTableId(), name);
}

AcCmColor layerColour(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTableRecord> record(layerId(db, name), AcDb::kForRead);
  return record ? record->color() : AcCmColor();
}

class LayerHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The entity test appends a PlandbTestMark, so its class has to be registered before that.
    registerTestEntities();
    // The leading 3 is the row count and must match the rows that follow. The second row names a
    // linetype that cannot be had, and the third one that becomes available only when a test
    // writes a linetype file.
    dist.write(L"data/Code2011/layerParm.dat",
               ArchiveBytes()
                   .int32(3)
                   .row(L"KZ-KZB", L"控制指标", L"CONTINUOUS", 3)
                   .row(L"HX-BACK", L"后退线", L"DASHDOT-NONE", 0xC2FF0000)
                   .row(L"HX-JZ", L"建筑线", L"DASHED", 1)
                   .bytes());
  }
  TestDist dist;
  TestDrawing drawing;
};

// The second argument decides whether a layer is made: 1 makes it when missing, while 0 and 2 only
// return the name. The first lookup uses a lower-case key, so case does not count.
TEST_F(LayerHelpers, LayersMadeByKey) {
  EXPECT_EQ(M_GetLayerText(L"kz-kzb", 1), L"控制指标");
  EXPECT_EQ(layerColour(drawing.db, L"控制指标").colorIndex(), 3);
  {
    Opened<AcDbLayerTableRecord> record(layerId(drawing.db, L"控制指标"), AcDb::kForRead);
    EXPECT_EQ(record->linetypeObjectId(), drawing.db.continuousLinetype());
  }
  // A linetype that cannot be had leaves the new layer as it was made, continuous.
  EXPECT_EQ(M_GetLayerText(L"HX-BACK", 1), L"后退线");
  EXPECT_TRUE(layerColour(drawing.db, L"后退线").isByColor());
  // The top byte C2 marks a true colour in the low three bytes, here red; a small number such as 3
  // is a colour index.
  EXPECT_EQ(layerColour(drawing.db, L"后退线").color(), 0xC2FF0000u);
  EXPECT_EQ(layerLinetype(drawing.db, L"后退线"), drawing.db.continuousLinetype());

  // A missing key gives a layer of its own name in colour 7.
  EXPECT_EQ(M_GetLayerText(L"DL-FZX", 1), L"DL-FZX");
  EXPECT_EQ(layerColour(drawing.db, L"DL-FZX").colorIndex(), 7);

  // Looking up only makes nothing.
  EXPECT_EQ(M_GetLayerText(L"YD-R", 0), L"YD-R");
  EXPECT_EQ(M_GetLayerText(L"YD-R", 2), L"YD-R");
  EXPECT_TRUE(layerId(drawing.db, L"YD-R").isNull());
}

TEST_F(LayerHelpers, AnExistingLayerKeepsItsColour) {
  // The layer is made with colour 5 before the lookup. The row says 3, so a lookup that recoloured
  // existing layers would be caught.
  ASSERT_EQ(M_MakeLayer(L"控制指标", 5, false), 1);
  EXPECT_EQ(M_GetLayerText(L"KZ-KZB", 1), L"控制指标");
  EXPECT_EQ(layerColour(drawing.db, L"控制指标").colorIndex(), 5);
}

TEST_F(LayerHelpers, MakeLayer) {
  struct Case {
    const wchar_t* name;
    unsigned long colour;
    bool locked;
    int result;
  };
  // The cases run in order on one drawing: the second RED is refused only because the first one
  // made it.
  for (const Case& c : std::initializer_list<Case>{
           {L"RED", 0xC2FF0000, false, 1},
           {L"ONE", 1, true, 1},
           {L"", 1, false, 0},
           {L"RED", 2, false, 0},  // exists
           {L"0", 2, false, 0},
           {L"A<B", 2, false, 0},  // the host refuses the name
       }) {
    EXPECT_EQ(M_MakeLayer(c.name, c.colour, c.locked), c.result) << c.name;
  }
  // Still the first colour, so the refused call with colour 2 changed nothing.
  EXPECT_EQ(layerColour(drawing.db, L"RED").color(), 0xC2FF0000u);
  EXPECT_EQ(layerColour(drawing.db, L"ONE").colorIndex(), 1);
  EXPECT_TRUE(layerColour(drawing.db, L"ONE").isByACI());
  Opened<AcDbLayerTableRecord> one(layerId(drawing.db, L"ONE"), AcDb::kForRead);
  EXPECT_TRUE(one->isLocked());
  EXPECT_EQ(one->linetypeObjectId(), drawing.db.continuousLinetype());  // the drawing's default
  EXPECT_EQ(drawing.db.clayer(), drawing.db.layerZero());               // never made current
}

TEST_F(LayerHelpers, LinetypeOnALayer) {
  M_MakeLayer(L"L1", 7, false);
  EXPECT_EQ(M_SetLayLineTyle(L"L1", L"NO-SUCH-LINETYPE"), 0);
  // The result does not report a missing layer: 1 comes back although no layer was changed or
  // made. An empty layer name gives 0.
  EXPECT_EQ(M_SetLayLineTyle(L"MISSING", L"Continuous"), 1);  // and nothing changes
  EXPECT_TRUE(layerId(drawing.db, L"MISSING").isNull());
  EXPECT_EQ(M_SetLayLineTyle(L"", L"Continuous"), 0);
  EXPECT_EQ(M_SetLayLineTyle(L"L1", L"CONTINUOUS"), 1);
  Opened<AcDbLayerTableRecord> record(layerId(drawing.db, L"L1"), AcDb::kForRead);
  EXPECT_EQ(record->linetypeObjectId(), drawing.db.continuousLinetype());
}

TEST_F(LayerHelpers, LinetypesMissingFromTheDrawingComeFromTheSupportFolder) {
  // Without the linetype file: not to be had.
  EXPECT_EQ(M_SetLayLineTyle(L"0", L"DASHED"), 0);
  // A definition takes two lines, a name with its description after a star and then the dash
  // pattern. HIDDEN is there to show that the rest of the file is not loaded.
  const std::string file = "*DASHED,Dashed __ __ __\nA,9,-3\n*HIDDEN,Hidden _ _ _\nA,3,-1.5\n";
  dist.write(L"sys64/cad2012/acadiso.lin", std::vector<std::uint8_t>(file.begin(), file.end()));
  // The same call failed before the file existed, so a failed search is not remembered.
  EXPECT_EQ(M_SetLayLineTyle(L"0", L"DASHED"), 1);
  const AcDbObjectId dashed = linetypeId(drawing.db, L"DASHED");
  ASSERT_FALSE(dashed.isNull());
  EXPECT_EQ(layerLinetype(drawing.db, L"0"), dashed);
  EXPECT_TRUE(linetypeId(drawing.db, L"HIDDEN").isNull());  // only the one asked for

  // A new layer whose row names a linetype of the file gets it.
  EXPECT_EQ(M_GetLayerText(L"HX-JZ", 1), L"建筑线");
  EXPECT_EQ(layerLinetype(drawing.db, L"建筑线"), dashed);
}

TEST_F(LayerHelpers, CurrentLayerAndEntityLayersAndColours) {
  CString name;
  EXPECT_EQ(M_GetCurLayer(name), 1);
  EXPECT_EQ(name, L"0");
  M_MakeLayer(L"L2", 7, false);
  EXPECT_EQ(M_SetCurLayer(layerId(drawing.db, L"L2")), 1);
  EXPECT_EQ(M_GetCurLayer(name), 1);
  EXPECT_EQ(name, L"L2");
  EXPECT_EQ(M_SetCurLayer(AcDbObjectId::kNull), 0);

  auto* mark = new PlandbTestMark;
  // The defaults put the mark on the current layer, which is L2 by now; the first layer check
  // below relies on it.
  mark->setDatabaseDefaults();
  ads_name ename = {0, 0};
  ASSERT_EQ(M_Append(mark, ename), 1);
  // The mark has to be closed here, because the calls that follow open it by its name, some of
  // them for writing.
  mark->close();

  // A marker text, so that a call which fails to fill the string would show.
  CString layer = L"untouched";
  EXPECT_EQ(M_GetObjLayer(ename, layer), 1);
  EXPECT_EQ(layer, L"L2");
  EXPECT_EQ(M_SetObjLayer(ename, L"NO-SUCH-LAYER"), 0);
  EXPECT_EQ(M_SetObjLayer(ename, L"0"), 1);
  M_GetObjLayer(ename, layer);
  EXPECT_EQ(layer, L"0");

  // Gives 0xC2123456, a true colour; the check masks off the top byte and compares the three
  // colour bytes.
  EXPECT_EQ(M_SetObjColor(ename, 0x00123456ul | 0xC2000000ul), 1);
  {
    AcDbObjectId id;
    acdbGetObjectId(id, ename);
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    EXPECT_TRUE(e->color().isByColor());
    EXPECT_EQ(e->color().color() & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(M_GetEntLayer(e.get()), L"0");
    EXPECT_FALSE(M_GetEntLineType(e.get()).IsEmpty());
  }
  EXPECT_EQ(M_SetObjColor(ename, 0x01000005ul), 1);  // any top byte: the three low bytes
  // A value without a top byte is a colour index, so this replaces the true colour set before.
  EXPECT_EQ(M_SetObjColor(ename, 5), 1);
  AcDbObjectId id;
  acdbGetObjectId(id, ename);
  // Opened only after the last colour change: the earlier block ends before M_SetObjColor runs, so
  // the entity is not held open for reading while the helper writes to it.
  Opened<AcDbEntity> e(id, AcDb::kForRead);
  EXPECT_EQ(e->colorIndex(), 5);

  EXPECT_EQ(M_GetEntLayer(nullptr), L"");
  EXPECT_EQ(M_GetEntLineType(nullptr), L"");
  EXPECT_EQ(M_GetTableName(nullptr), L"");

  // A name of two zeros stands for no object; the lookup returns 0 and leaves the caller's string
  // alone.
  ads_name nothing = {0, 0};
  layer = L"untouched";
  EXPECT_EQ(M_GetObjLayer(nothing, layer), 0);
  EXPECT_EQ(layer, L"untouched");
}

}  // namespace
