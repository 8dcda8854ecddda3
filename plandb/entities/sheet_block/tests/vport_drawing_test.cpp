// What a plan-sheet block draws: model space through its transform and clip, hidden objects and
// layers left out, coloured layers, the place fill, the frame-only cases, and no drawing of one
// plan-sheet block inside another.
#include <algorithm>
#include <functional>

#include "host/db/blockreference.h"
#include "host/db/dictionary.h"
#include "host/db/sortentstable.h"
#include "host/db/undo_history.h"
#include "host/gi/capture.h"
#include "plandb/entities/sheet_block/pxa_vport_content.h"
#include "plandb/entities/sheet_block/tests/vport_fixture.h"
#include "plandb/helpers/working_database.h"

namespace {

using namespace vport_test;
using drafting_test::displayList;
using drafting_test::polylines;
using drafting_test::TempFolder;

// The selection markers of the primitives, in drawing order.
std::vector<std::intptr_t> markers(const AcGiDisplayList& list) {
  std::vector<std::intptr_t> out;
  for (const AcGiPrimitive& p : list.primitives) out.push_back(p.traits->marker);
  return out;
}

// The primitives drawn with the marker.
std::vector<const AcGiPrimitive*> withMarker(const AcGiDisplayList& list, std::intptr_t marker) {
  std::vector<const AcGiPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (p.traits->marker == marker) out.push_back(&p);
  return out;
}

// The points of a polyline primitive (lines and clip outlines), or none.
std::vector<AcGePoint3d> pointsOf(const AcGiPrimitive& p) {
  if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) return line->points;
  if (auto* pline = acgiShapeIf<AcGiPlinePrimitive>(p.shape)) return pline->points;
  return {};
}

// Frames: the four-cornered plines of the definitions (lines draw as two-point polylines).
int frameCount(const AcGiDisplayList& list) {
  return static_cast<int>(
      std::count_if(list.primitives.begin(), list.primitives.end(),
                    [](const AcGiPrimitive& p) { return acgiHolds<AcGiPlinePrimitive>(p.shape); }));
}

AcGiDisplayList drawn(AcDbObjectId id, bool dragging = false,
                      AcGiRegenType regen = kAcGiStandardDisplay) {
  Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
  return displayList(vport.get(), dragging, regen);
}

template <class Change>
void change(AcDbObjectId id, Change how) {
  Opened<AcdbPxaVport> vport(id, AcDb::kForWrite);
  how(*vport.get());
}

// Three lines in the window 0..100 x 0..50 (one on layer A, one on B) and one outside it, with a
// plan-sheet block of the window at (500, 0), twice as large.
struct Plan {
  Drawing drawing;
  AcDbObjectId onZero, onA, onB, outside, sheet;
  Plan() {
    onZero = drawing.line({10, 10, 0}, {90, 10, 0});
    onA = drawing.line({10, 20, 0}, {90, 20, 0}, L"A");
    onB = drawing.line({10, 30, 0}, {90, 30, 0}, L"B");
    outside = drawing.line({200, 10, 0}, {300, 10, 0});
    sheet = drawing.sheet(0, 0, 100, 50, {500, 0, 0}, 2);
  }
};

TEST(VportDrawing, ModelSpaceThroughTheTransformUnderTheWindowsClip) {
  Plan plan;
  const AcGiDisplayList list = drawn(plan.sheet);
  // The clip outline first (shown by default), then each line of model space by its index; the
  // line wholly outside the window is passed over (the clip would cut all of it).
  EXPECT_EQ(markers(list), (std::vector<std::intptr_t>{0, 1000, 1001, 1002}));
  ASSERT_EQ(list.clips.size(), 1u);
  const std::vector<AcGePoint3d> window{{500, 0, 0}, {700, 0, 0}, {700, 100, 0}, {500, 100, 0}};
  EXPECT_EQ(list.clips[0].polygon, window);
  // The outline itself is not cut; everything after it is.
  EXPECT_EQ(list.primitives[0].clip, -1);
  for (std::size_t i = 1; i < list.primitives.size(); ++i) EXPECT_EQ(list.primitives[i].clip, 0);
  EXPECT_EQ(pointsOf(*withMarker(list, 1000)[0]),
            (std::vector<AcGePoint3d>{{520, 20, 0}, {680, 20, 0}}));
  // A shifted window shows other model coordinates at the same sheet position.
  change(plan.sheet, [](AcdbPxaVport& v) { v.setShowBoundary(0); });
  EXPECT_EQ(markers(drawn(plan.sheet)), (std::vector<std::intptr_t>{1000, 1001, 1002}));
}

// Model space shows through the block as through a viewport: a line on layer 0 keeps layer 0
// whatever layer the block stands on, and the block's own outline keeps the block's.
TEST(VportDrawing, ModelSpaceOnLayerZeroKeepsItsLayerOnABlockOfAnotherLayer) {
  Plan plan;
  const AcDbObjectId a = plan.drawing.layer(L"A");
  change(plan.sheet, [&](AcdbPxaVport& v) { v.setLayer(a); });
  const AcGiDisplayList list = drawn(plan.sheet);
  ASSERT_EQ(withMarker(list, 1000).size(), 1u);
  EXPECT_EQ(withMarker(list, 1000)[0]->traits->layerId, AcGiObjectId(plan.drawing.db.layerZero()));
  ASSERT_EQ(withMarker(list, 0).size(), 1u);
  EXPECT_EQ(withMarker(list, 0)[0]->traits->layerId, AcGiObjectId(a));
}

TEST(VportDrawing, HiddenObjectsAndLayersByTheShowType) {
  struct Case {
    const char* what;
    int layShowType;
    bool hideA;
    bool hideObject;
    std::vector<std::intptr_t> drawn;
  };
  const Case cases[] = {
      {"nothing hidden", 0, false, false, {1000, 1001, 1002}},
      {"layer A hidden", 0, true, false, {1000, 1002}},
      {"only layer A shown", 1, true, false, {1001}},
      {"only listed layers, none listed", 1, false, false, {}},
      {"the line on B hidden by object", 0, false, true, {1000, 1001}},
  };
  for (const Case& c : cases) {
    Plan plan;
    const AcDbObjectId a = plan.drawing.layer(L"A");
    change(plan.sheet, [&](AcdbPxaVport& v) {
      v.setShowBoundary(0);
      v.setLayShowType(c.layShowType);
      if (c.hideA) v.setHideLayIds({a});
      if (c.hideObject) v.addHideObjId(plan.onB);
    });
    EXPECT_EQ(markers(drawn(plan.sheet)), c.drawn) << c.what;
  }
}

TEST(VportDrawing, AColouredLayerIsDrawnInItsColourInTheBlockOnly) {
  Plan plan;
  const AcDbObjectId a = plan.drawing.layer(L"A");
  change(plan.sheet, [&](AcdbPxaVport& v) { v.setLayerColors({a}, AcArray<int>{3}); });
  const AcGiDisplayList list = drawn(plan.sheet);
  ASSERT_EQ(withMarker(list, 1001).size(), 1u);
  EXPECT_EQ(withMarker(list, 1001)[0]->traits->color.colorIndex(), 3);
  EXPECT_TRUE(withMarker(list, 1000)[0]->traits->color.isByLayer());
  Opened<AcDbEntity> line(plan.onA, AcDb::kForRead);
  EXPECT_TRUE(line->color().isByLayer());
  const AcGiDisplayList model = displayList(line.get());
  EXPECT_TRUE(model.primitives.at(0).traits->color.isByLayer());
}

// What a grey place block shows, primitive by primitive: points, marker and colour.
struct Shown {
  std::vector<std::vector<AcGePoint3d>> lines;
  std::vector<std::intptr_t> markers;
  std::vector<int> colours;
  bool operator==(const Shown&) const = default;
};

Shown shown(const AcGiDisplayList& list) {
  Shown out{polylines(list), markers(list), {}};
  for (const AcGiPrimitive& p : list.primitives)
    out.colours.push_back(p.traits->color.colorIndex());
  return out;
}

// Makes the block a place block as the block maker does: only the listed layers, all grey.
void makeGrey(AcDbObjectId sheet, const AcDbObjectIdArray& layers) {
  change(sheet, [&](AcdbPxaVport& v) {
    v.setShowBoundary(0);
    v.setLayShowType(1);
    v.setHideLayIds(layers);
    v.setLayerColors(layers, static_cast<unsigned short>(8));
  });
}

TEST(VportDrawing, GreyBlocksShowEveryChangeOfTheModelAtTheirNextDrawing) {
  struct Case {
    const char* what;
    std::function<void(Plan&)> edit;
    std::vector<std::vector<AcGePoint3d>> lines;  // in the first block, after the edit
  };
  const auto line = [](AcDbObjectId id, auto how) {
    Opened<AcDbLine> l(id, AcDb::kForWrite);
    how(*l.get());
  };
  const Case cases[] = {
      {"a line moved",
       [&](Plan& p) { line(p.onZero, [](AcDbLine& l) {
                        l.setEndPoint({50, 40, 0});
                      }); },
       {{{520, 20, 0}, {600, 80, 0}}, {{520, 40, 0}, {680, 40, 0}}, {{520, 60, 0}, {680, 60, 0}}}},
      {"a line added",
       [](Plan& p) {
         p.drawing.line({0, 0, 0}, {10, 0, 0}, L"B");
       },
       {{{520, 20, 0}, {680, 20, 0}},
        {{520, 40, 0}, {680, 40, 0}},
        {{520, 60, 0}, {680, 60, 0}},
        {{500, 0, 0}, {520, 0, 0}}}},
      {"a line erased",
       [&](Plan& p) { line(p.onA, [](AcDbLine& l) { l.erase(); }); },
       {{{520, 20, 0}, {680, 20, 0}}, {{520, 60, 0}, {680, 60, 0}}}},
      {"a line put on a layer not shown",
       [&](Plan& p) { line(p.onB, [&](AcDbLine& l) { l.setLayer(p.drawing.layer(L"C")); }); },
       {{{520, 20, 0}, {680, 20, 0}}, {{520, 40, 0}, {680, 40, 0}}}},
      {"a move undone",
       [&](Plan& p) {
         AcDbUndoHistory* history = acdbUndoHistory(&p.drawing.db);
         history->beginStep(L"MOVE");
         line(p.onA, [](AcDbLine& l) { l.setStartPoint({0, 0, 0}); });
         history->endStep();
         drawn(p.sheet);  // keeps the moved line
         history->undo(1);
       },
       {{{520, 20, 0}, {680, 20, 0}}, {{520, 40, 0}, {680, 40, 0}}, {{520, 60, 0}, {680, 60, 0}}}},
  };
  for (const Case& c : cases) {
    Plan plan;
    const AcDbObjectIdArray layers{plan.drawing.layer(L"0"), plan.drawing.layer(L"A"),
                                   plan.drawing.layer(L"B")};
    makeGrey(plan.sheet, layers);
    // A second block of the same content draws from what the first one kept.
    const AcDbObjectId other = plan.drawing.sheet(0, 0, 100, 50, {0, 500, 0}, 1);
    makeGrey(other, layers);
    plan.drawing.layer(L"C");
    drawn(plan.sheet);
    drawn(other);
    c.edit(plan);
    const AcGiDisplayList list = drawn(plan.sheet);
    EXPECT_EQ(polylines(list), c.lines) << c.what;
    for (const AcGiPrimitive& p : list.primitives)
      EXPECT_EQ(p.traits->color.colorIndex(), 8) << c.what;
    // Both draw as a first drawing of the changed model does.
    const Shown again = shown(drawn(other));
    pxavport::ModelContent::forgetAll();
    EXPECT_EQ(again, shown(drawn(other))) << c.what;
  }
}

// The blocks drawn one after another into one list, as a regeneration draws them.
AcGiDisplayList regenerated(const std::vector<AcDbObjectId>& ids, bool sharing) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.setSharing(sharing);
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
    capture.draw(vport.get());
  }
  return list;
}

// The contents of the instances of a list, in order.
std::vector<const AcGiDisplayList*> instanced(const AcGiDisplayList& list) {
  std::vector<const AcGiDisplayList*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* instance = acgiShapeIf<AcGiInstancePrimitive>(p.shape))
      out.push_back(instance->content.get());
  return out;
}

TEST(VportDrawing, BlocksShowingModelSpaceAlikeDrawOneRecordingOfItAsInstances) {
  Plan plan;
  const AcDbObjectIdArray layers{plan.drawing.layer(L"0"), plan.drawing.layer(L"A"),
                                 plan.drawing.layer(L"B")};
  makeGrey(plan.sheet, layers);
  const AcDbObjectId other = plan.drawing.sheet(0, 0, 100, 50, {0, 500, 0}, 1);
  makeGrey(other, layers);
  const AcDbObjectId coloured = plan.drawing.sheet(0, 0, 100, 50, {0, 800, 0}, 1);
  change(coloured, [](AcdbPxaVport& v) { v.setShowPlace(1); });
  const std::vector<AcDbObjectId> blocks{plan.sheet, other, coloured};

  const AcGiDisplayList shared = regenerated(blocks, true);
  const std::vector<const AcGiDisplayList*> contents = instanced(shared);
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents[0], contents[1]);
  EXPECT_NE(contents[0], contents[2]);
  AcGiDisplayList storage;
  const AcGiDisplayList inPlace = regenerated(blocks, false);
  EXPECT_EQ(shown(acgiExpanded(shared, storage)), shown(inPlace));
  EXPECT_EQ(storage.clips.size(), inPlace.clips.size());

  // The next regeneration draws the same recordings; a change of the model records anew.
  EXPECT_EQ(instanced(regenerated(blocks, true))[0], contents[0]);
  {
    Opened<AcDbLine> moved(plan.onZero, AcDb::kForWrite);
    moved->setStartPoint({40, 10, 0});
  }
  const AcGiDisplayList changed = regenerated(blocks, true);
  ASSERT_EQ(instanced(changed).size(), 3u);
  EXPECT_NE(instanced(changed)[0], contents[0]);
  EXPECT_EQ(shown(acgiExpanded(changed, storage)), shown(regenerated(blocks, false)));
}

TEST(VportDrawing, EachDrawingsBlocksShowTheirOwnModel) {
  Plan first;
  Plan second;  // the working drawing now
  {
    Opened<AcDbLine> moved(second.onZero, AcDb::kForWrite);
    moved->setStartPoint({40, 10, 0});
  }
  const AcGiDisplayList inSecond = drawn(second.sheet);
  plandb::WorkingDatabase working(&first.drawing.db);
  const AcGiDisplayList inFirst = drawn(first.sheet);
  ASSERT_EQ(withMarker(inFirst, 1000).size(), 1u);
  ASSERT_EQ(withMarker(inSecond, 1000).size(), 1u);
  EXPECT_EQ(pointsOf(*withMarker(inFirst, 1000)[0]),
            (std::vector<AcGePoint3d>{{520, 20, 0}, {680, 20, 0}}));
  EXPECT_EQ(pointsOf(*withMarker(inSecond, 1000)[0]),
            (std::vector<AcGePoint3d>{{580, 20, 0}, {680, 20, 0}}));
}

TEST(VportDrawing, ThePlaceOutlineIsFilledInThePlaceColourInsideTheClip) {
  Plan plan;
  change(plan.sheet, [](AcdbPxaVport& v) {
    v.setShowBoundary(0);
    v.setBorderPts({{10, 5}, {60, 5}, {60, 45}, {10, 45}});
    v.setShowPlace(1);
    v.setPlaceColor(1);
  });
  const AcGiDisplayList list = drawn(plan.sheet);
  const auto fill = withMarker(list, 4);
  ASSERT_FALSE(fill.empty());
  for (const AcGiPrimitive* p : fill) {
    EXPECT_EQ(p->traits->color.colorIndex(), 1);
    EXPECT_EQ(p->traits->fillType, kAcGiFillAlways);
    EXPECT_EQ(p->clip, 0);
  }
  // The fill follows the content, after it.
  EXPECT_EQ(markers(list).back(), 4);
  change(plan.sheet, [](AcdbPxaVport& v) { v.setShowPlace(0); });
  EXPECT_TRUE(withMarker(drawn(plan.sheet), 4).empty());
}

TEST(VportDrawing, FrameOnlyWhileDraggingOrWithTheContentOff) {
  struct Case {
    const char* what;
    bool dragging;
    int viewflg;
  };
  for (const Case& c : {Case{"dragging", true, 1}, Case{"content off", false, 0}}) {
    Plan plan;
    change(plan.sheet, [&](AcdbPxaVport& v) { v.setViewflg(c.viewflg); });
    const AcGiDisplayList list = drawn(plan.sheet, c.dragging);
    ASSERT_EQ(list.primitives.size(), 1u) << c.what;
    EXPECT_TRUE(list.clips.empty()) << c.what;
    // The frame as the sheet shows it.
    EXPECT_EQ(pointsOf(list.primitives[0]),
              (std::vector<AcGePoint3d>{{500, 0, 0}, {700, 0, 0}, {700, 100, 0}, {500, 100, 0}}))
        << c.what;
  }
}

TEST(VportDrawing, ShowLineAddsTheFrameAtTheModelWindowUntilReopened) {
  TempFolder folder;
  {
    Plan plan;
    change(plan.sheet, [](AcdbPxaVport& v) { v.setShowLine(1); });
    const AcGiDisplayList list = drawn(plan.sheet);
    ASSERT_EQ(frameCount(list), 1);
    const AcGiPrimitive& frame = list.primitives.back();
    EXPECT_EQ(frame.clip, -1);
    EXPECT_EQ(pointsOf(frame),
              (std::vector<AcGePoint3d>{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}));
    ASSERT_EQ(plan.drawing.db.saveAs(folder.file("line.dwg").c_str()), Acad::eOk);
  }
  Drawing reopened;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("line.dwg").c_str()), Acad::eOk);
  plandb::WorkingDatabase working(&loaded);
  for (AcDbObjectId id : reopened.entityIds(loaded))
    if (Opened<AcdbPxaVport>(id, AcDb::kForRead)) {
      EXPECT_EQ(frameCount(drawn(id)), 0);
    }
}

TEST(VportDrawing, APlanSheetBlockInsideAnotherIsNeverDrawnAgainFromItsContent) {
  Plan plan;
  // A second block in the first one's window, and a block reference in model space whose
  // block holds a third plan-sheet block showing the whole plan.
  plan.drawing.sheet(0, 0, 300, 100, {40, 35, 0}, 0.05);
  AcdbPxaVport* held = plan.drawing.newSheet(0, 0, 300, 100, {0, 0, 0}, 0.1);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"HOLDER");
  AcDbObjectId holder, inside;
  {
    Opened<AcDbBlockTable> table(plan.drawing.db.blockTableId(), AcDb::kForWrite);
    table->add(holder, block);
  }
  block->appendAcDbEntity(inside, held);
  held->close();
  block->close();
  plan.drawing.add(new AcDbBlockReference(AcGePoint3d(20, 40, 0), holder));
  change(plan.sheet, [](AcdbPxaVport& v) { v.setShowBoundary(0); });
  const AcGiDisplayList list = drawn(plan.sheet);
  // The lines once each; the block in the window not at all; the held block as its frame only.
  EXPECT_EQ(markers(list), (std::vector<std::intptr_t>{1000, 1001, 1002, 1006}));
  EXPECT_EQ(frameCount(list), 1);
}

TEST(VportDrawing, DrawOrderComesFromTheTableAndNoTableIsMade) {
  Plan plan;
  change(plan.sheet, [](AcdbPxaVport& v) { v.setShowBoundary(0); });
  drawn(plan.sheet);
  {
    Opened<AcDbBlockTableRecord> space(plan.drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbSortentsTable* table = nullptr;
    EXPECT_EQ(acdbGetSortentsTable(space.get(), table, AcDb::kForRead), Acad::eKeyNotFound);
    ASSERT_EQ(acdbGetSortentsTable(space.get(), table, AcDb::kForWrite, true), Acad::eOk);
    space.close();
    EXPECT_EQ(table->moveToBottom({plan.onB}), Acad::eOk);
    table->close();
  }
  // The line on B draws first now, with the marker of its place in the order.
  const AcGiDisplayList list = drawn(plan.sheet);
  EXPECT_EQ(pointsOf(*withMarker(list, 1000)[0]),
            (std::vector<AcGePoint3d>{{520, 60, 0}, {680, 60, 0}}));
}

TEST(VportDrawing, HideAndRenderDrawPerViewportAndProxiesKeepTheFrame) {
  Plan plan;
  // Hidden and shaded views ask for the viewport drawing, which draws the same content.
  EXPECT_EQ(markers(drawn(plan.sheet, false, kAcGiHideOrShadeCommand)), markers(drawn(plan.sheet)));
  Opened<AcdbPxaVport> vport(plan.sheet, AcDb::kForRead);
  AcGiDisplayList proxy;
  AcGiCapture capture(proxy, kAcGiSaveWorldDrawForProxy);
  vport->saveAs(&capture.worldDraw(), AcDb::k2018Save);
  EXPECT_EQ(proxy.primitives.size(), 1u);
  EXPECT_EQ(frameCount(proxy), 1);
}

}  // namespace
