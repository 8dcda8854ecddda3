// A library block placed by its flags: scaled, dragged, exploded onto its layer.
#include "vexo/furniture/library/library_insertion.h"

#include "host/db/symbolrecords.h"
#include "plandb/helpers/drawing_settings.h"
#include "vexo/furniture/library/tests/library_fixture.h"

namespace {

using librarytest::Library;

class Insertion : public Library {
 protected:
  // The base set-up runs first because it registers the database classes that define needs. The
  // second block holds no line, which gives the tests a reference that cannot be exploded.
  void SetUp() override {
    Library::SetUp();
    define(drawing.db, {{L"乔木", L"", 10}, {L"空块", L"", 0}});
  }
  // The model-space entities of a class, in drawing order.
  template <class T>
  std::vector<AcDbObjectId> entities() const {
    // Drawing order puts the oldest entity first, so callers take front() for the first one placed
    // and back() for the newest.
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<T> e(id, AcDb::kForRead); e && !e->isErased()) ids.push_back(id);
    return ids;
  }
};

// Flag 8 applies the drawing scale in metres: 1:500 gives 500 / 1000 = 0.5. Flag 4 converts from
// millimetres only when the drawing's unit is 毫米, so 12 (8 + 4) gives 0.5 * 1000 = 500. Flag 4
// alone ignores the scale, hence 1.0 at 1:2000.
TEST_F(Insertion, TheScaleFollowsTheFlagsTheUnitAndTheDrawingScale) {
  struct Case {
    const wchar_t* flag;
    const wchar_t* unit;  // the drawing's unit setting, or none
    const wchar_t* scale;
    double expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", nullptr, L"1:500", 1.0},
           {L"8", nullptr, L"1:500", 0.5},
           {L"12", L"毫米", L"1:500", 500.0},
           {L"4", L"米", L"1:500", 1.0},
           {L"4", nullptr, L"1:2000", 1.0},
       }) {
    SCOPED_TRACE(wideToUtf8(c.flag));
    M_SetXrecord(L"图纸比例", c.scale);
    // The cases share one drawing, so a case without a unit keeps the one set before it: the last
    // case still runs with 米.
    if (c.unit) M_SetXrecord(L"绘图单位", c.unit);
    ScriptedAnswers answers{L"30,40"};
    vexo::InsertBlockByFlags(L"乔木", c.flag, L"");
    const auto refs = entities<AcDbBlockReference>();
    // References of the earlier cases stay in model space; the last one belongs to this case.
    ASSERT_FALSE(refs.empty());
    Opened<AcDbBlockReference> ref(refs.back(), AcDb::kForRead);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, c.expected);
    EXPECT_EQ(ref->position(), AcGePoint3d(30, 40, 0));
  }
}

TEST_F(Insertion, AMissingBlockOrACancelledDragLeavesNothing) {
  {
    ScriptedAnswers answers{};
    vexo::InsertBlockByFlags(L"没有", L"1", L"L");
  }
  {
    ScriptedAnswers answers{L"*Cancel*"};
    vexo::InsertBlockByFlags(L"乔木", L"1", L"");
  }
  // Asking for AcDbEntity also catches exploded pieces, not just a leftover reference.
  EXPECT_TRUE(entities<AcDbEntity>().empty());
}

TEST_F(Insertion, ExplodedPiecesGoToTheBlocksLayerOrKeepTheirOwn) {
  {
    ScriptedAnswers answers{L"0,0"};
    vexo::InsertBlockByFlags(L"乔木", L"1", L"绿化符号");
  }
  {
    ScriptedAnswers answers{L"0,0"};
    vexo::InsertBlockByFlags(L"乔木", L"1", L"");
  }
  EXPECT_TRUE(entities<AcDbBlockReference>().empty());
  // Flag 1 replaces each reference by its single line, so two insertions leave two lines, the
  // first on the named layer and the second, given no layer, on its own layer "0".
  const auto lines = entities<AcDbLine>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Opened<AcDbLine>(lines[0], AcDb::kForRead)->layerName(), L"绿化符号");
  EXPECT_EQ(Opened<AcDbLine>(lines[1], AcDb::kForRead)->layerName(), L"0");
  Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForRead);
  EXPECT_TRUE(layers->has(L"绿化符号"));
}

TEST_F(Insertion, AReferenceThatDoesNotExplodeStays) {
  ScriptedAnswers answers{L"0,0"};
  vexo::InsertBlockByFlags(L"空块", L"0", L"");
  ads_name name;
  acdbGetAdsName(name, entities<AcDbBlockReference>().front());
  // An empty block yields no pieces: the reference is kept.
  EXPECT_FALSE(vexo::ExplodeLibraryBlock(name, L"L"));
  EXPECT_EQ(entities<AcDbBlockReference>().size(), 1u);
}

TEST_F(Insertion, FreeSizingMeasuresHalfTheLargerSpan) {
  ScriptedAnswers answers{L"0,0"};
  vexo::InsertBlockByFlags(L"乔木", L"0", L"");
  ads_name name;
  acdbGetAdsName(name, entities<AcDbBlockReference>().front());
  EXPECT_DOUBLE_EQ(vexo::FreeSizeReference(name), 5.0);
}

}  // namespace
