// The system's own parcels and street blocks through the parcel kinds and the control-index
// kinds, read back by ogrinfo: one polygon per parcel with its hole and its record's values, by
// its current-state mark, and written once per kind where its explode's hatch or index block is
// in the drawing too.
#include "gisexport/planning/areas/parcel_areas.h"

#include "gisexport/planning/blocks/index_blocks.h"
#include "gisexport/planning/selection/kind_selection.h"
#include "gisexport/planning/tests/planning_target.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/entities/street_block/street_block.h"

namespace {

using namespace gisexport::planning;

class ParcelAreas : public PlanningTarget {
 protected:
  AcDbObjectId indexBlock;

  void SetUp() override {
    landtest::registerLand();
    indexBlock = landtest::makeBlock(drawing.db, L"控制指标",
                                     {{L"地块编号", L"", {1, 8, 0}},
                                      {L"用地代码", L"", {11, 8, 0}},
                                      {L"容积率", L"0.00", {1, 3, 0}},
                                      {L"备注", L"", {11, 3, 0}, true}});
  }

  // A parcel over the rectangle with its number, code and indexes; a hole of 20 by 20 at (40, 30)
  // when asked; its index block shown in model space.
  AcDbObjectId parcel(const wchar_t* number, const wchar_t* code, AcGePoint2d low, AcGePoint2d high,
                      bool current, bool hole) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(landtest::rectangle(low.x, low.y, high.x, high.y), landtest::zeros(4));
    if (hole) land->addInpts(landtest::rectangle(40, 30, 60, 50), landtest::zeros(4));
    land->setLandIndex(CString(number));
    land->setLandCode(CString(code));
    land->setLandName(CString(L"二类居住用地"));
    land->setCaseRate(1.8);
    land->setBuldRate(30);
    land->setGreenRate(35);
    land->setMaxHeight(24);
    land->setMainWayS(1);
    land->setUnitName(CString(L"第一小学"));
    land->setOldflg(current ? 1 : 0);
    land->setRgixBlockId(indexBlock);
    land->setRgixpt(AcGePoint3d(low.x + 5, low.y + 5, 0));
    land->setViewrgixflg(0, 1);
    return add(land, CString(L"YD-") + code);
  }
  AcDbObjectId streetBlock() {
    auto* block = new AcdbPxaMLand;
    block->setOutpts(landtest::rectangle(0, 0, 300, 200), landtest::zeros(4));
    block->setLandIndex(CString(L"J-01"));
    block->setLandCode(CString(L"R"));
    block->setMinCaseRate(1.2);
    block->setMaxCaseRate(2.5);
    return add(block, L"YD-JQ");
  }
  // The pieces of the entity's explode appended to model space: the first of the class asked.
  template <class Piece>
  AcDbObjectId explodedPiece(AcDbObjectId entity) {
    AcDbVoidPtrArray pieces;
    {
      Opened<AcDbEntity> whole(entity, AcDb::kForRead);
      EXPECT_EQ(whole->explode(pieces), Acad::eOk);
    }
    AcDbObjectId found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    for (void* piece : pieces) {
      auto* each = static_cast<AcDbEntity*>(piece);
      AcDbObjectId id;
      EXPECT_EQ(space->appendAcDbEntity(id, each), Acad::eOk);
      if (found.isNull() && Piece::cast(each)) found = id;
      each->close();
    }
    return found;
  }
  // The entities written as the export writes a kind: through one cursor, each parcel once.
  std::string exportKind(int kind, const AcDbObjectIdArray& ids, int& written) {
    const gisexport::PlanningKind* planningKind = gisexport::FindPlanningKind(kind);
    openGeoPackage();
    auto featureClass =
        CreateKindFeatureClass(*workspace, planningKind->gisName, kind, planningKind->geometry);
    KindWriteCounts counts;
    EXPECT_EQ(OutKindEntities(kind, ids, *featureClass, L"KG001", &counts), written > 0 ? 1 : 0);
    written = counts.written;
    featureClass.reset();
    const std::string out = listing(wideToUtf8(planningKind->gisName).c_str());
    std::remove(nativePath(joinPath(folder.path(), L"plan.gpkg")).c_str());
    return out;
  }
};

TEST_F(ParcelAreas, EachParcelIsOnePolygonOfItsKindWithItsRecord) {
  const AcDbObjectId r2 = parcel(L"A-01", L"R2", {0, 0}, {100, 80}, false, true);
  const AcDbObjectId b1 = parcel(L"B-01", L"B1", {200, 0}, {260, 50}, true, false);
  const AcDbObjectId block = streetBlock();
  int written = 0;
  const std::string planned = write(18, {r2, b1, block}, &written);
  EXPECT_EQ(written, 2) << "the current-state parcel is no planned one\n" << planned;
  EXPECT_EQ(occurrences(planned, "OGRFeature(GHLAND)"), 2) << planned;
  for (const char* value :
       {"MULTIPOLYGON Z (((0 0 0,100 0 0,100 80 0,0 80 0,0 0 0),(40 30 0,60 30 0,60 50 0,40 50 "
        "0,40 30 0)))",
        "IDXCODE (String) = AcdbPxaLand", "LAYNAME (String) = YD-R2", "RPPLOTID (String) = A-01",
        "LANDCODE (String) = R2", "LANDNAME (String) = 二类居住用地", "CAPABLE (Real) = 1.8",
        "BUDDENST (Real) = 30", "GREENRAT (Real) = 35", "BUDLMTHHT (Real) = 24",
        "NULANDARA (Real) = 7600", "MAINPASS (String) = S", "RPNAME (String) = 第一小学",
        "GHCODE (String) = KG001", "IDXCODE (String) = AcdbPxaMLand", "RPPLOTID (String) = J-01",
        "LANDCODE (String) = R"})
    EXPECT_NE(planned.find(value), std::string::npos) << value << "\n" << planned;
  const std::string current = write(1, {r2, b1, block}, &written);
  EXPECT_EQ(written, 1) << current;
  for (const char* value : {"RPPLOTID (String) = B-01", "ISACTU (String) = 现状",
                            "MULTIPOLYGON Z (((200 0 0,260 0 0,260 50 0,200 50 0,200 0 0)))"})
    EXPECT_NE(current.find(value), std::string::npos) << value << "\n" << current;
}

// Each kind selects the system's parcels of its meaning: the current-state kind the current-state
// parcels, the planned kind the others and the street blocks, the control-index kinds all.
TEST_F(ParcelAreas, EachKindSelectsTheParcelsOfItsMeaning) {
  const AcDbObjectId r2 = parcel(L"A-01", L"R2", {0, 0}, {100, 80}, false, false);
  const AcDbObjectId b1 = parcel(L"B-01", L"B1", {200, 0}, {260, 50}, true, false);
  const AcDbObjectId block = streetBlock();
  const struct {
    int kind;
    std::vector<AcDbObjectId> selected;
  } cases[] = {
      {1, {b1}}, {18, {r2, block}}, {22, {r2, b1, block}}, {23, {r2, b1, block}}, {47, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    AcDbObjectIdArray ids;
    EXPECT_EQ(SelectKindParcels(c.kind, ids), c.selected.empty() ? 0 : 1);
    EXPECT_EQ(ids.length(), int(c.selected.size()));
    for (AcDbObjectId id : c.selected) EXPECT_TRUE(ids.contains(id));
  }
}

// A parcel whose explode's fill and index block stand beside it is written once per kind; the
// fill of a current-state parcel belongs to the current-state kind alone.
TEST_F(ParcelAreas, AParcelMetAgainAsItsHatchOrIndexBlockIsWrittenOnce) {
  const AcDbObjectId r2 = parcel(L"A-01", L"R2", {0, 0}, {100, 80}, false, true);
  const AcDbObjectId b1 = parcel(L"B-01", L"B1", {200, 0}, {260, 50}, true, false);
  const AcDbObjectId r2Fill = explodedPiece<AcDbHatch>(r2);
  const AcDbObjectId r2Index = explodedPiece<AcDbBlockReference>(r2);
  const AcDbObjectId b1Fill = explodedPiece<AcDbHatch>(b1);
  ASSERT_FALSE(r2Fill.isNull() || r2Index.isNull() || b1Fill.isNull());
  struct Case {
    int kind;
    AcDbObjectIdArray ids;
    int written;
  };
  AcDbObjectIdArray parcelKinds, indexKinds;
  for (AcDbObjectId id : {r2, b1, r2Fill, b1Fill}) parcelKinds.append(id);
  for (AcDbObjectId id : {r2, r2Index}) indexKinds.append(id);
  for (const Case& c : {Case{18, parcelKinds, 1}, Case{1, parcelKinds, 1}, Case{22, indexKinds, 1},
                        Case{23, indexKinds, 1}}) {
    SCOPED_TRACE(c.kind);
    int written = c.written;
    const std::string out = exportKind(c.kind, c.ids, written);
    EXPECT_EQ(written, c.written) << out;
  }
  // Alone, the fills are parcels of their own kind.
  AcDbObjectIdArray fills;
  fills.append(r2Fill);
  fills.append(b1Fill);
  int written = 1;
  const std::string planned = exportKind(18, fills, written);
  EXPECT_EQ(written, 1) << planned;
  EXPECT_NE(planned.find("RPPLOTID (String) = A-01"), std::string::npos) << planned;
}

// The index block a parcel shows carries the values of its record, under the captions of both
// vocabularies, its texts as the block shows them.
TEST_F(ParcelAreas, TheIndexBlockOfAParcelCarriesItsRecord) {
  const AcDbObjectId r2 = parcel(L"A-01", L"R2", {0, 0}, {100, 80}, false, false);
  int written = 0;
  const std::string lines = write(22, {r2}, &written);
  EXPECT_EQ(written, 1) << lines;
  for (const char* value :
       {"RPPLOTID (String) = A-01", "LANDCODE (String) = R2", "CAPABLE (Real) = 1.8",
        "LAYNAME (String) = KZ-KZB", "MULTILINESTRING Z ((5 5 0,25 5 0),(25 5 0,25 15 0)"})
    EXPECT_NE(lines.find(value), std::string::npos) << value << "\n" << lines;
  const std::string texts = write(23, {r2}, &written);
  EXPECT_EQ(occurrences(texts, "OGRFeature(RGIXTX)"), 3) << "the invisible field gives none\n"
                                                         << texts;
  for (const char* value : {"TEXTSTR (String) = A-01", "TEXTSTR (String) = R2",
                            "TEXTSTR (String) = 1.80", "POINT Z (6 13 0)"})
    EXPECT_NE(texts.find(value), std::string::npos) << value << "\n" << texts;
}

}  // namespace
