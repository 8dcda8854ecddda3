// The block writers into a GeoPackage, read back by ogrinfo: control-index blocks by their
// captions as lines (kind 22) and texts (kind 23), facility blocks by their "GXELType" class,
// wells as the centres of circles, and axis lines by their straight pieces.
#include <numbers>

#include "gisexport/planning/blocks/axis_lines.h"
#include "gisexport/planning/blocks/facility_blocks.h"
#include "gisexport/planning/blocks/index_blocks.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/xdata.h"

namespace {

using namespace gisexport::planning;

// An attribute to hang on a block reference; it need not have a definition in the block.
struct Tagged {
  const wchar_t* tag;
  const wchar_t* text;
  // Matters where the index values are read, since their text height is derived from it.
  double height;
};

// A definition inside the block, which gives the place and the look of a text, while its value
// comes from the attribute with the same tag.
struct Definition {
  const wchar_t* tag;
  // An invisible definition must give no text, even when its attribute has a value.
  bool invisible;
};

// Builds the block references the tests need, each from a block definition of its own.
class BlockWriters : public PlanningTarget {
 protected:
  // Numbers the block names, so that a test can make several blocks without their names clashing.
  int blocks = 0;
  // A control-index block: a frame line, the definitions on the layer KZ-WZ, and the reference's
  // attributes.
  AcDbObjectId indexBlock(std::initializer_list<Definition> definitions,
                          std::initializer_list<Tagged> attributes) {
    CString name;
    name.Format(L"控制指标%d", ++blocks);
    const AcDbObjectId block = newBlock(name);
    // In block coordinates. With the reference at (100, 200) it comes out as the line from (100,
    // 200) to (140, 200).
    appendOnLayer(drawing.db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)), L"0",
                  block);
    colouredLayer(drawing.db, L"KZ-WZ", 3);
    double y = 0;
    for (const Definition& d : definitions) {
      // y is raised before it is used, so the first definition stands at (2, 5), the second at (2,
      // 10) and so on. The default text is empty, and the tag serves as the prompt too.
      auto* definition = new AcDbAttributeDefinition(AcGePoint3d(2, y += 5, 0), L"", d.tag, d.tag);
      definition->setHeight(2);
      definition->setInvisible(d.invisible);
      appendOnLayer(drawing.db, definition, L"KZ-WZ", block);
    }
    // KZ-KZB is the layer key of the two index kinds.
    const AcDbObjectId id = add(new AcDbBlockReference(AcGePoint3d(100, 200, 0), block), L"KZ-KZB");
    // Opened again for writing, because the attributes are appended to a reference that is already
    // in the drawing.
    Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
    for (const Tagged& a : attributes) {
      auto* attribute = new AcDbAttribute(AcGePoint3d(100, 200, 0), a.text, a.tag);
      attribute->setDatabaseDefaults(&drawing.db);
      attribute->setHeight(a.height);
      EXPECT_EQ(reference->appendAttribute(attribute), Acad::eOk);
      // Appending makes the attribute part of the drawing but leaves it open, so it has to be
      // closed here before others can open it.
      attribute->close();
    }
    return id;
  }
  // A facility block at (5, 6) of the scale and rotation, with a "GXELType" value when given.
  AcDbObjectId facility(double scale, double rotation, const wchar_t* type) {
    CString name;
    // The number follows the name, so a block may be called "变电站3"; tests look only for the part
    // in front.
    name.Format(L"变电站%d", ++blocks);
    const AcDbObjectId block = newBlock(name);
    appendOnLayer(drawing.db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), L"0",
                  block);
    auto* reference = new AcDbBlockReference(AcGePoint3d(5, 6, 0), block);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    reference->setRotation(rotation);
    const AcDbObjectId id = add(reference, L"KZ-ZBF");
    // Without a type no extended data is written at all, which is a different case from an unknown
    // value.
    if (type) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      EXPECT_EQ(M_AddXdata(entity.get(), L"GXELType", type), 1);
    }
    return id;
  }
};

TEST_F(BlockWriters, IndexValuesByCaption) {
  // Fixes the number of slots: they run from 0 to 32, and the writers and the tests below address
  // them by number.
  ASSERT_EQ(IndexCaptions().size(), 33u);
  // "名称" is no caption, so its height of 9 is passed over. The first match is the plot ratio with
  // 2.5, which gives 5.0; the 3.0 and 1 after it change nothing.
  const AcDbObjectId id = indexBlock({}, {{L"名称", L"-", 9},
                                          {L"容积率", L"1.8", 2.5},
                                          {L"建筑密度", L"35", 3.0},
                                          {L"自行车位参数", L"0.5", 1}});
  Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
  IndexValues values;
  // Neither expected height is -1, so the checks prove that the call sets it.
  double height = -1;
  ASSERT_EQ(GetIndexValues(reference.get(), values, height), 1);
  EXPECT_EQ(height, 5.0) << "twice the first matching attribute's height";
  EXPECT_EQ(values[3], L"1.8");
  EXPECT_EQ(values[4], L"35");
  EXPECT_EQ(values[24], L"0.5");
  // A slot whose caption the block lacks stays an empty string.
  EXPECT_EQ(values[0], L"");

  IndexValues none;
  const AcDbObjectId unmatched = indexBlock({}, {{L"名称", L"-", 9}});
  Opened<AcDbBlockReference> other(unmatched, AcDb::kForRead);
  EXPECT_EQ(GetIndexValues(other.get(), none, height), 0);
  // Without a match the height is reset, not left at the 5.0 of the block before.
  EXPECT_EQ(height, 0);
}

// The system's own index blocks name four slots in their own words: both are read, and kind 23
// writes texts at definitions of either.
TEST_F(BlockWriters, TheCaptionsOfBothVocabulariesAreRead) {
  // Each row holds two tags for one slot, and both must lead to it.
  const struct {
    const wchar_t* table;
    const wchar_t* own;
    std::size_t slot;
  } vocabularies[] = {{L"地块编码", L"地块编号", 0},
                      {L"用地性质", L"用地代码", 1},
                      {L"性质名称", L"用地名称", 2},
                      {L"出入口", L"主出入口", 12}};
  for (const auto& v : vocabularies) {
    for (const wchar_t* tag : {v.table, v.own}) {
      SCOPED_TRACE(wideToUtf8(tag));
      // The tag is used for a definition as well as an attribute, since kind 23 needs the first
      // for the place and the second for the text.
      const AcDbObjectId id = indexBlock({{tag, false}}, {{tag, L"值", 2}});
      Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
      IndexValues values;
      double height = 0;
      EXPECT_EQ(GetIndexValues(reference.get(), values, height), 1);
      EXPECT_EQ(values[v.slot], L"值");
      EXPECT_EQ(IndexSlotOfTag(tag), int(v.slot));
      // Closed before the writer opens the same reference.
      reference.close();
      EXPECT_EQ(occurrences(write(23, {id}), "TEXTSTR (String) = 值"), 1);
    }
  }
  // The four tags of the second vocabulary together in one block, to show that each reaches its
  // own field in the line class.
  const std::string out = write(22, {indexBlock({}, {{L"地块编号", L"A-01", 2},
                                                     {L"用地代码", L"R2", 2},
                                                     {L"用地名称", L"二类居住用地", 2},
                                                     {L"主出入口", L"S", 2}})});
  for (const char* value : {"RPPLOTID (String) = A-01", "LANDCODE (String) = R2",
                            "LANDNAME (String) = 二类居住用地", "MAINPASS (String) = S"})
    EXPECT_NE(out.find(value), std::string::npos) << value << "\n" << out;
}

TEST_F(BlockWriters, IndexLinesCarryTheIndexFields) {
  // Besides plain values this holds "三成", which is no number and so gives 0 in the numeric
  // GREENRAT field, and a value for slot 24, which has no field to go to.
  const AcDbObjectId id = indexBlock({}, {{L"地块编码", L"A-01", 2.5},
                                          {L"容积率", L"1.8", 2.5},
                                          {L"建筑密度", L"35", 3.0},
                                          {L"绿地率", L"三成", 2.5},
                                          {L"自行车位参数", L"0.5", 1},
                                          {L"其它", L"限高24米", 2.5}});
  int written = 0;
  const std::string out = write(22, {id}, &written);
  // One block counts once, however many values it carries.
  EXPECT_EQ(written, 1) << out;
  for (const char* value : {"MULTILINESTRING Z ((100 200 0,140 200 0))", "RPPLOTID (String) = A-01",
                            "CAPABLE (Real) = 1.8", "BUDDENST (Real) = 35", "GREENRAT (Real) = 0",
                            "CONTRLDEM (String) = 限高24米", "GHCODE (String) = KG001"})
    EXPECT_NE(out.find(value), std::string::npos) << value << "\n" << out;
  EXPECT_EQ(out.find("TEXTHGT"), std::string::npos) << "the parcel set has no text height";
  EXPECT_EQ(out.find("0.5"), std::string::npos) << "slot 24 is never written\n" << out;
}

TEST_F(BlockWriters, IndexTextsAtVisibleDefinitions) {
  // Three ways a definition can turn out: visible with a known caption, invisible with a known
  // one, and visible with a tag that is no caption. Only the first gives a text.
  const AcDbObjectId id = indexBlock({{L"其它", false}, {L"备注", true}, {L"无关", false}},
                                     {{L"其它", L"限高24米", 2.5}, {L"备注", L"注", 2.5}});
  int written = 0;
  const std::string out = write(23, {id}, &written);
  EXPECT_EQ(written, 1) << out;
  EXPECT_EQ(occurrences(out, "OGRFeature(RGIXTX)"), 1) << "the invisible one gives none\n" << out;
  // The point is the definition's (2, 5) moved by the insertion point (100, 200). The height of 2
  // and the layer come from the definition, not from the attribute with its 2.5.
  for (const char* value : {"TEXTSTR (String) = 限高24米", "POINT Z (102 205 0)",
                            "LAYNAME (String) = KZ-WZ", "TEXTHGT (Real) = 2"})
    EXPECT_NE(out.find(value), std::string::npos) << value << "\n" << out;

  // Without attributes the definitions still give texts, empty.
  const std::string empty = write(23, {indexBlock({{L"容积率", false}}, {})});
  EXPECT_EQ(occurrences(empty, "OGRFeature(RGIXTX)"), 1) << empty;
}

TEST_F(BlockWriters, FacilityClassFromTheExtendedData) {
  struct Case {
    const wchar_t* value;  // null: no extended data
    int facilityClass;
  };
  // Class 0 is the answer for "公共设施" and also the fallback for an unknown value or for none, so a
  // mistyped value ends up among the public facilities.
  for (const Case& c : {Case{L"电力设施", 2}, Case{L"给排水设施", 1}, Case{L"燃气热力设施", 4},
                        Case{L"公共设施", 0}, Case{L"路灯", 0}, Case{nullptr, 0}}) {
    Opened<AcDbEntity> block(facility(1, 0, c.value), AcDb::kForRead);
    EXPECT_EQ(GetFacilityClass(block.get()), c.facilityClass)
        << (c.value ? wideToUtf8(c.value) : "none");
  }
}

TEST_F(BlockWriters, FacilityBlocksOfClassZero) {
  int written = 0;
  // Both blocks are on the layer the kind selects, so it has to be the class, read by the writer,
  // that keeps the second one out.
  const std::string out = write(
      20, {facility(2, std::numbers::pi / 2, nullptr), facility(1, 0, L"电力设施")}, &written);
  EXPECT_EQ(written, 1) << "class 2 is not asked for\n" << out;
  // The rotation of pi/2 is written as 90 degrees. The scale of 2 comes out as 7, so BLKSCALE does
  // not hold the block's plain scale factor.
  for (const char* value :
       {"POINT Z (5 6 0)", "GXNAME (String) = 变电站", "BLKSCALE (Real) = 7", "BLKANG (Real) = 90"})
    EXPECT_NE(out.find(value), std::string::npos) << value << "\n" << out;
}

TEST_F(BlockWriters, WellsAreTheCentresOfCircles) {
  // The radius of 0.7 is what BLKSCALE must hold, and the negative height has to come out as 0.
  const AcDbObjectId well =
      add(new AcDbCircle(AcGePoint3d(3, 4, -1), AcGeVector3d::kZAxis, 0.7), L"GX-JCJ");
  // On the same layer as the well, to show that the type of the entity decides and not the layer.
  const AcDbObjectId line =
      add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), L"GX-JCJ");
  int written = 0;
  const std::string out = write(29, {well, line}, &written);
  EXPECT_EQ(written, 1) << out;
  EXPECT_NE(out.find("POINT Z (3 4 0)"), std::string::npos) << out;
  EXPECT_NE(out.find("BLKSCALE (Real) = 0.7"), std::string::npos) << out;
}

TEST_F(BlockWriters, AxisLinesByTheirStraightPieces) {
  // Three segments between four vertices, the middle one an arc. It is left out and splits the
  // axis, so the straight pieces before and after it become two parts of one multiline.
  auto* axis = new AcDbPolyline;
  axis->addVertexAt(0, AcGePoint2d(0, 0));
  axis->addVertexAt(1, AcGePoint2d(10, 0), 1);  // a half circle to the next vertex
  axis->addVertexAt(2, AcGePoint2d(20, 0));
  axis->addVertexAt(3, AcGePoint2d(30, 0));
  int written = 0;
  const std::string out = write(57, {add(axis, L"XG-JGZ")}, &written);
  EXPECT_EQ(written, 1) << out;
  EXPECT_NE(out.find("MULTILINESTRING Z ((0 0 0,10 0 0),(20 0 0,30 0 0))"), std::string::npos)
      << out;
}

// The styled line an axis is drawn as: the outlines of its dashes.
TEST_F(BlockWriters, AStyledAxisLineByItsDashes) {
  // The styled line is a class of the system's own and must be registered before one is made and
  // added to the drawing.
  plandb::registerClassesOnce();
  // Never added to the drawing: it only hands its vertices to the axis and goes away with the
  // test.
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(20, 60));
  path.addVertexAt(1, AcGePoint2d(120, 60));
  path.addVertexAt(2, AcGePoint2d(180, 60));
  auto* axis = new AcdbPxaLine;
  axis->setPline(&path);
  axis->setParm(0, 0, 0, 1, 0, 0, 5, 1, 1, 2, 0, 0, AcdbPxaLine::kPlainBand, 0);
  const AcDbObjectId id = add(axis, L"XG-JGZ");
  int written = 0;
  // The axis is of another type than in the test before, yet is written under the same kind.
  const std::string out = write(57, {id}, &written);
  EXPECT_EQ(written, 1) << out;
  // The start of the first dash: the path runs along y = 60, and the outline lies one unit to each
  // side, at 59 and 61, from x = 20 to x = 30. Each edge is a part of its own, and only these
  // first three are checked.
  EXPECT_NE(out.find("MULTILINESTRING Z ((20 59 0,20 61 0),(20 61 0,30 61 0),(30 61 0,30 59 0)"),
            std::string::npos)
      << out;
}

}  // namespace
