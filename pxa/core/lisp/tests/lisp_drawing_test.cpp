// The LISP functions that draw and those that run host commands with fixed answers: what each
// leaves in the drawing, and the drawing modes put back.
#include <gtest/gtest.h>

#include <tuple>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/entity_lists.h"
#include "host/ed/ssget.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "pxa/core/lisp/tests/lisp_fixture.h"

namespace {

// last() and kindOfLast() take the end of model space, so they suit a check made right after the
// call that appended something; back() needs at least one live entity.
class LispDrawing : public LispFunctions {
 protected:
  template <class T>
  Opened<T> last() {
    return Opened<T>(entities().back(), AcDb::kForRead);
  }
  std::wstring kindOfLast() {
    Opened<AcDbEntity> e(entities().back(), AcDb::kForRead);
    return e->isA()->dxfName();
  }
  AcDbObjectId layer(const wchar_t* name) {
    return acdbSymbolLookup(drawing.db.layerTableId(), name);
  }
  // The table owns the record once it is added, so the record is closed here and not deleted.
  void addLayer(const wchar_t* name, bool frozen, bool locked, bool off) {
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    record->setIsFrozen(frozen);
    record->setIsLocked(locked);
    record->setIsOff(off);
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForWrite);
    table->add(record);
    record->close();
  }
  // The four drawing modes, which every function leaves as it found them.
  std::vector<int> modes() {
    std::vector<int> values;
    // The order matters to AllSavesTheModesAndRestoresThem, which compares the whole vector with
    // four zeros.
    for (const wchar_t* name : {L"OSMODE", L"BLIPMODE", L"CMDECHO", L"REGENMODE"}) {
      int v = -1;
      M_GetSysVar(name, v);
      values.push_back(v);
    }
    return values;
  }
};

TEST_F(LispDrawing, LinesTextsAndPolylinesAreAppended) {
  // A successful &&LI answers nil, just as a refused one does, so the line itself has to be
  // inspected.
  EXPECT_EQ(call(L"&&LI", args({pt(0, 0), pt(10, 5)})), L"nil");
  {
    Opened<AcDbLine> line = last<AcDbLine>();
    EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 5, 0));
    EXPECT_EQ(line->layerName(), L"0");
  }
  EXPECT_EQ(call(L"&&DT", args({pt3(1, 2, 7), real(3), str(L"地块")})), L"T");
  {
    Opened<AcDbText> text = last<AcDbText>();
    EXPECT_EQ(text->position(), AcGePoint3d(1, 2, 0));  // Z is 0
    EXPECT_EQ(text->height(), 3);
  }
  EXPECT_EQ(call(L"&&lip", args({pt(0, 0), pt(5, 0), real(0.7)})), L"T");
  {
    Opened<AcDbPolyline> polyline = last<AcDbPolyline>();
    double width = 0;
    EXPECT_EQ(polyline->getConstantWidth(width), Acad::eOk);
    EXPECT_EQ(width, 0.7);
    EXPECT_TRUE(polyline->hasPlinegen());
    EXPECT_EQ(polyline->numVerts(), 2u);
  }
  // mkline leaves its text in the extended data of PXA, which code 10 of &&XX reads back from the
  // new line.
  EXPECT_EQ(call(L"mkline", args({pt(0, 0), pt(1, 1), str(L"标记")})), L"nil");
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  EXPECT_EQ(call(L"&&XX", args({ename(made), integer(10)})), L"\"标记\"");
  // Arguments of the wrong kind do nothing.
  const std::size_t count = entities().size();
  // The first call has a string where the second point belongs, the second an integer height where
  // a real is wanted. Since nil does not tell a refused &&LI from a drawn one, the unchanged
  // entity count is the real check.
  EXPECT_EQ(call(L"&&LI", args({pt(0, 0), str(L"x")})), L"nil");
  EXPECT_EQ(call(L"&&DT", args({pt(0, 0), integer(3), str(L"x")})), L"nil");
  EXPECT_EQ(entities().size(), count);
}

TEST_F(LispDrawing, HostCommandsRunWithTheirAnswersAndTheModesComeBack) {
  M_SetSysVar(L"OSMODE", 33);
  M_SetSysVar(L"CMDECHO", 1);
  // OSMODE and CMDECHO were just set to nonzero values, so a function that switched them to 0 and
  // forgot them would fail the comparison at the end of the test.
  const std::vector<int> before = modes();
  CapturedOutput out;

  // &&ST names no style: the width goes to the drawing's current text style, read back below.
  call(L"&&ST", real(0.8));
  {
    Opened<AcDbTextStyleTableRecord> style(drawing.db.textstyle(), AcDb::kForRead);
    EXPECT_DOUBLE_EQ(style->xScale(), 0.8);
  }
  // A shape font asks one more question, which f 1 answers.
  call(L"&&ST1", args({str(L"txt.shx"), str(L"窄体"), real(0.7), integer(1)}));
  // The TrueType font goes with f 0, so both sequences of answers are run.
  call(L"&&ST1", args({str(L"simsun.ttf"), str(L"宽体"), real(1.2), integer(0)}));
  for (const auto& [name, font, width] : {std::tuple{L"窄体", L"txt.shx", 0.7},
                                           std::tuple{L"宽体", L"simsun.ttf", 1.2}}) {
    Opened<AcDbTextStyleTableRecord> style(
        acdbSymbolLookup(drawing.db.textStyleTableId(), name), AcDb::kForRead);
    // A style that was not created stops the test here, before the record is dereferenced.
    ASSERT_TRUE(style) << wideToUtf8(name);
    EXPECT_DOUBLE_EQ(style->xScale(), width);
    EXPECT_EQ(style->fileName(), font);
  }

  // The layer exists beforehand in the three states that hinder drawing on it, so &&LA has to
  // clear each of them rather than create a layer.
  addLayer(L"道路", true, true, true);
  call(L"&&LA", args({str(L"道路"), integer(5)}));
  {
    Opened<AcDbLayerTableRecord> road(layer(L"道路"), AcDb::kForRead);
    EXPECT_FALSE(road->isFrozen());
    EXPECT_FALSE(road->isLocked());
    EXPECT_FALSE(road->isOff());
  }
  // Taken after the first &&LA and before the second: making a new layer must not make it current.
  const AcDbObjectId current = drawing.db.clayer();
  call(L"&&LA", args({str(L"绿地"), integer(3)}));
  {
    Opened<AcDbLayerTableRecord> green(layer(L"绿地"), AcDb::kForRead);
    ASSERT_TRUE(green) << wideToUtf8(out.text());
    EXPECT_EQ(green->color().colorIndex(), 3);
    EXPECT_EQ(drawing.db.clayer(), current);
  }

  ads_name line;
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), line);
  // Depends on the layer made and unlocked above.
  call(L"&&CH", args({str(L"道路"), ename(line)}));
  {
    AcDbObjectId id;
    acdbGetObjectId(id, line);
    Opened<AcDbLine> changed(id, AcDb::kForRead);
    EXPECT_EQ(changed->layerId(), layer(L"道路")) << wideToUtf8(out.text());
  }
  const std::size_t lines = entities().size();
  // Breaking the line from x 0 to 10 between x 2 and 5 leaves the pieces 0 to 2 and 5 to 10, hence
  // one entity more.
  call(L"&&B", args({pt(2, 0), pt(5, 0), ename(line)}));
  EXPECT_EQ(entities().size(), lines + 1) << wideToUtf8(out.text());

  call(L"&&DT1", args({pt(5, 5), real(2.5), str(L"中"), str(L"unused")}));
  {
    Opened<AcDbText> text = last<AcDbText>();
    ASSERT_TRUE(text) << wideToUtf8(out.text());
    EXPECT_EQ(text->textStyle(), acdbSymbolLookup(drawing.db.textStyleTableId(), L"DIMST"));
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
    // For justified text the alignment point is the anchor; position() is derived from it and the
    // text's extents.
    EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(5, 5, 0));
    EXPECT_EQ(text->height(), 2.5);
  }
  call(L"m_text", args({pt(8, 8), integer(30), str(L"字")}));
  {
    Opened<AcDbText> text = last<AcDbText>();
    EXPECT_EQ(text->textStringCopy().str(), L"字") << wideToUtf8(out.text());
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextMid);
    // The angle is passed in whole degrees and stored in radians: 30 degrees is pi / 6.
    EXPECT_NEAR(text->rotation(), M_PI / 6, 1e-9);
  }

  ads_name a, b;
  append(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0)), a);
  append(new AcDbLine(AcGePoint3d(12, 22, 0), AcGePoint3d(12, 30, 0)), b);
  // The first line lies on y 20 and ends at x 10, the second stands on x 12 from y 22 up. They do
  // not touch; their extensions meet at (12, 20), so the first line's end moves from x 10 to 12.
  call(L"&&F", args({ename(a), ename(b)}));
  {
    AcDbObjectId id;
    acdbGetObjectId(id, a);
    Opened<AcDbLine> filleted(id, AcDb::kForRead);
    EXPECT_NEAR(filleted->endPoint().x, 12, 1e-9) << wideToUtf8(out.text());
  }

  ads_name outline;
  auto* square = new AcDbPolyline;
  // The conditions give (40, 40), (50, 40), (50, 50) and (40, 50), a square of side 10 once the
  // polyline is closed.
  for (int i = 0; i < 4; ++i)
    square->addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 50 : 40, i >= 2 ? 50 : 40));
  square->setClosed(true);
  append(square, outline);
  call(L"&&HA", args({ename(outline), str(L"NET"), real(1), real(0)}));
  // The outline was the last entity before the call, so a hatch that failed would show LWPOLYLINE
  // here.
  EXPECT_EQ(kindOfLast(), L"HATCH") << wideToUtf8(out.text());

  // Checked once, after all the commands above have run, so a failure does not tell which of them
  // left a mode changed.
  EXPECT_EQ(modes(), before);
}

TEST_F(LispDrawing, AllSavesTheModesAndRestoresThem) {
  M_SetSysVar(L"OSMODE", 33);
  M_SetSysVar(L"CMDECHO", 1);
  const std::vector<int> before = modes();
  // 0 saves the four modes and sets them to 0; 1 puts the saved values back. The calls belong in
  // pairs, in this order.
  call(L"&&all", integer(0));
  EXPECT_EQ(modes(), (std::vector<int>{0, 0, 0, 0}));
  call(L"&&all", integer(1));
  EXPECT_EQ(modes(), before);
}

TEST_F(LispDrawing, LibraryBlocksComeFromTheSystemDrawing) {
  EXPECT_EQ(call(L"insblk", str(L"指北针")), L"T");
  // The answer T does not prove that the definition arrived, so the block table is searched as
  // well.
  EXPECT_FALSE(acdbSymbolLookup(drawing.db.blockTableId(), L"指北针").isNull());
  EXPECT_EQ(call(L"insblk", str(L"没有")), L"nil");
}

// The kinds of the entities of a block.
std::vector<std::wstring> blockKinds(AcDbObjectId block) {
  // Kinds come in the block's own order, so comparing the vectors checks the order of the copies
  // too.
  std::vector<std::wstring> kinds;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    kinds.push_back(e->isA()->dxfName());
  }
  return kinds;
}

TEST_F(LispDrawing, AnonymousBlocksAreMadeOfEntitiesAndInserted) {
  ads_name first, second, third;
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), first);
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2), second);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)), third);
  // Given the circle, the second of three entities, mk_block takes it and the line after it but
  // not the line before it. The three originals and the new insert make the 4 entities counted
  // below.
  call(L"mk_block", args({ename(second), pt3(10, 10, 0), real(2)}));
  const std::vector<AcDbObjectId> after = entities();
  ASSERT_EQ(after.size(), 4u);  // the copies' originals stay
  {
    Opened<AcDbBlockReference> insert(after.back(), AcDb::kForRead);
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->position(), AcGePoint3d(10, 10, 0));
    EXPECT_EQ(insert->scaleFactors().sx, 2);
    EXPECT_EQ(blockKinds(insert->blockTableRecord()),
              (std::vector<std::wstring>{L"CIRCLE", L"LINE"}));
  }
  SelectionSetGuard set;
  // Without a source set acedSSAdd creates one holding the entity; naming the same set as source
  // and result in the next call adds to it.
  acedSSAdd(third, nullptr, set.name());
  acedSSAdd(first, set.name(), set.name());
  // toblock gets a selection and no point, and its insert stands at the origin. Its answer is an
  // entity name, whose printed handle varies, so just the words of the printed form are looked
  // for.
  const std::wstring result = call(L"toblock", pickset(set.name()));
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  EXPECT_NE(result.find(L"Entity name"), std::wstring::npos);
  AcDbObjectId id;
  acdbGetObjectId(id, made);
  Opened<AcDbBlockReference> insert(id, AcDb::kForRead);
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->position(), AcGePoint3d(0, 0, 0));
  Opened<AcDbBlockTableRecord> block(insert->blockTableRecord(), AcDb::kForRead);
  EXPECT_TRUE(block->isAnonymous());
  EXPECT_EQ(blockKinds(block->objectId()), (std::vector<std::wstring>{L"LINE", L"LINE"}));
}

TEST_F(LispDrawing, ADragMovesTheSelectionOrErasesItWhenCancelled) {
  ads_name line;
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), line);
  {
    SelectionSetGuard set;
    acedSSAdd(line, nullptr, set.name());
    // From base (0, 0) the answer 5,5 shifts the line by (5, 5): the start goes from the origin to
    // (5, 5), and the picked point is returned.
    EXPECT_EQ(call(L"drag", args({pt(0, 0), pickset(set.name()), integer(1)}), {L"5,5"}),
              L"(5.0 5.0 0.0)");
    Opened<AcDbLine> moved(entities().front(), AcDb::kForRead);
    EXPECT_EQ(moved->startPoint(), AcGePoint3d(5, 5, 0));
  }
  // A new set is built for the second drag, as the first ended with its block. The cancelled drag
  // erases the line already moved, and entities() skips erased ids, so nothing is left.
  SelectionSetGuard set;
  acedSSAdd(line, nullptr, set.name());
  EXPECT_EQ(call(L"drag", args({pt(0, 0), pickset(set.name()), integer(1)}), {L"*cancel*"}),
            L"nil");
  EXPECT_TRUE(entities().empty());
}

}  // namespace
