// Layouts and the layout manager, viewports, and clipped block references.
#include "host/db/layout.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/spatialfilter.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/viewport.h"
#include "host/gi/capture.h"

namespace {

// An id that cannot be opened gives an empty name, so a comparison fails instead of the test
// crashing.
std::wstring blockName(AcDbObjectId id) {
  Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
  return block ? block->nameRef() : L"";
}

class Layouts : public ::testing::Test {
 protected:
  // The manager's calls name no database and act on the working one. It is reset in TearDown(),
  // before the db member is destroyed, so that no dangling pointer stays behind.
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  AcDbLayoutManager& manager = *acdbLayoutManager();
  AcDbDatabase db;
};

TEST_F(Layouts, ANewDrawingHasTheModelLayoutAndOnePaperLayout) {
  EXPECT_EQ(manager.layoutNames(), (std::vector<std::wstring>{L"Model", L"Layout1"}));
  // The lower case name finds "Model", so layout names are compared without regard to case.
  Opened<AcDbLayout> model(manager.findLayoutNamed(L"model"), AcDb::kForRead);
  Opened<AcDbLayout> paper(manager.findLayoutNamed(L"Layout1"), AcDb::kForRead);
  ASSERT_TRUE(model && paper);
  EXPECT_TRUE(model->modelType());
  EXPECT_FALSE(paper->modelType());
  EXPECT_EQ(model->getBlockTableRecordId(), db.modelSpaceId());
  EXPECT_EQ(paper->getBlockTableRecordId(), db.paperSpaceId());
  // The flag tells whether the model layout may be the answer. With false the current paper layout
  // is named even while the model is active.
  EXPECT_EQ(manager.getActiveLayoutName(true), L"Model");
  EXPECT_EQ(manager.getActiveLayoutName(false), L"Layout1");
  Opened<AcDbBlockTableRecord> space(db.paperSpaceId(), AcDb::kForRead);
  // The link runs both ways: the layout knows its block, and the block knows its layout.
  EXPECT_EQ(space->getLayoutId(), manager.findLayoutNamed(L"Layout1"));
}

// The current paper layout's block is "*Paper_Space": switching renames, and entities stay in
// their layout.
TEST_F(Layouts, MakingALayoutCurrentSwapsThePaperSpaceBlocks) {
  AcDbObjectId layout2, block2;
  ASSERT_EQ(manager.createLayout(L"Sheet 2", layout2, block2), Acad::eOk);
  // The plain "*Paper_Space" belongs to the current paper layout, so a layout that is merely
  // created gets a numbered block name.
  EXPECT_EQ(blockName(block2), L"*Paper_Space0");
  const AcDbObjectId first = db.paperSpaceId();
  const AcDbObjectId line = appendToBlock(block2, new AcDbLine({0, 0, 0}, {1, 1, 0}));

  ASSERT_EQ(manager.setCurrentLayout(L"Sheet 2"), Acad::eOk);
  EXPECT_FALSE(db.tilemode());
  // Viewport number 1 is the paper itself, as opposed to a viewport lying on it.
  EXPECT_EQ(db.cvport(), 1);
  // The ids stay with their blocks while the names change hands, so the database's paper space id
  // now points to the other block.
  EXPECT_EQ(db.paperSpaceId(), block2);
  EXPECT_EQ(blockName(block2), L"*Paper_Space");
  EXPECT_EQ(blockName(first), L"*Paper_Space0");
  EXPECT_EQ(db.currentSpaceId(), block2);
  Opened<AcDbLine> opened(line, AcDb::kForRead);
  EXPECT_EQ(opened->ownerId(), block2);
  opened.close();

  ASSERT_EQ(manager.setCurrentLayout(L"Model"), Acad::eOk);
  EXPECT_TRUE(db.tilemode());
  EXPECT_EQ(manager.getActiveLayoutName(true), L"Model");
  // Going to the model swaps no blocks; the last paper layout stays the current one among the
  // paper layouts.
  EXPECT_EQ(manager.getActiveLayoutName(false), L"Sheet 2");
  EXPECT_EQ(manager.setCurrentLayout(L"nowhere"), Acad::eKeyNotFound);
}

TEST_F(Layouts, RenameCopyAndDeleteKeepTheDictionaryInStep) {
  // The rows run in order against one drawing and build on each other: the last row deletes the
  // layout under the name that the "rename" row gave it.
  struct Case {
    const char* what;
    Acad::ErrorStatus expected;
    std::function<Acad::ErrorStatus()> run;
  };
  AcDbObjectId layout, block;
  ASSERT_EQ(manager.createLayout(nullptr, layout, block), Acad::eOk);  // "Layout2"
  // Gives Layout1 some content, so that the copy can be checked for its entities as well as its
  // name.
  appendToBlock(db.paperSpaceId(), new AcDbCircle({5, 5, 0}, AcGeVector3d::kZAxis, 2));
  for (const Case& c : std::initializer_list<Case>{
           {"rename to a taken name", Acad::eDuplicateKey,
            [&] { return manager.renameLayout(L"Layout2", L"layout1"); }},
           {"rename the model", Acad::eInvalidInput,
            [&] { return manager.renameLayout(L"Model", L"M"); }},
           {"a name with a bad character", Acad::eInvalidInput,
            [&] { return manager.renameLayout(L"Layout2", L"a<b"); }},
           {"rename", Acad::eOk, [&] { return manager.renameLayout(L"Layout2", L"总图"); }},
           {"copy", Acad::eOk, [&] { return manager.copyLayout(L"Layout1", L"Layout1 (2)"); }},
           {"copy the model", Acad::eInvalidInput,
            [&] { return manager.copyLayout(L"Model", L"x"); }},
           {"delete the model", Acad::eInvalidInput,
            [&] { return manager.deleteLayout(L"Model"); }},
           {"delete", Acad::eOk, [&] { return manager.deleteLayout(L"总图"); }},
       }) {
    EXPECT_EQ(c.run(), c.expected) << c.what;
  }
  // The refused rows left no trace. Layout2 is gone because it was renamed and then deleted, and
  // the copy comes last.
  EXPECT_EQ(manager.layoutNames(),
            (std::vector<std::wstring>{L"Model", L"Layout1", L"Layout1 (2)"}));
  // Deleting a layout erases its block with it.
  EXPECT_TRUE(block.isErased());
  Opened<AcDbLayout> copy(manager.findLayoutNamed(L"Layout1 (2)"), AcDb::kForRead);
  Opened<AcDbBlockTableRecord> copied(copy->getBlockTableRecordId(), AcDb::kForRead);
  ASSERT_EQ(copied->entityIds().size(), 1u);
  EXPECT_TRUE(AcDbCircle::cast(acdbObjectOf(copied->entityIds()[0])));
}

// A drawing always keeps a paper layout: deleting the current last one makes a new one.
TEST_F(Layouts, DeletingTheLastPaperLayoutLeavesANewEmptyOne) {
  // Without this line the check for an empty block at the end would pass even if the old block had
  // been kept.
  appendToBlock(db.paperSpaceId(), new AcDbLine({0, 0, 0}, {1, 0, 0}));
  ASSERT_EQ(manager.setCurrentLayout(L"Layout1"), Acad::eOk);
  ASSERT_EQ(manager.deleteLayout(L"Layout1"), Acad::eOk);
  // The replacement gets the next number and does not take over the deleted name.
  EXPECT_EQ(manager.layoutNames(), (std::vector<std::wstring>{L"Model", L"Layout2"}));
  // The drawing stays on paper and does not fall back to the model.
  EXPECT_FALSE(db.tilemode());
  Opened<AcDbBlockTableRecord> paper(db.paperSpaceId(), AcDb::kForRead);
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->nameRef(), L"*Paper_Space");
  EXPECT_TRUE(paper->entityIds().empty());
}

TEST(Viewport, CustomScaleAndTheModelToPaperMapping) {
  AcDbViewport viewport;
  viewport.setCenterPoint({200, 150, 0});
  viewport.setWidth(100);
  viewport.setHeight(50);
  viewport.setViewCenter({1000, 2000});
  // The scale is paper height over view height, so it is reached by setting the view height to 50
  // / 0.5 = 100. The height has to be set before it.
  ASSERT_EQ(viewport.setCustomScale(0.5), Acad::eOk);
  EXPECT_DOUBLE_EQ(viewport.viewHeight(), 100);
  // A scale of zero would need an endless view height and is refused.
  EXPECT_EQ(viewport.setCustomScale(0), Acad::eInvalidInput);
  // A model point 10 units right of the view centre lands 5 paper units right of the centre.
  AcGePoint3d p(1010, 2000, 0);
  p.transformBy(viewport.modelToPaper());
  // x is 200 + (1010 - 1000) * 0.5 = 205, and y stays at the centre's 150 because the point is
  // level with the view centre.
  EXPECT_NEAR(p.x, 205, 1e-9);
  EXPECT_NEAR(p.y, 150, 1e-9);
  // Moved and scaled on the paper it shows the same model window.
  ASSERT_EQ(viewport.transformBy(AcGeMatrix3d::scaling(2, {200, 150, 0})), Acad::eOk);
  EXPECT_DOUBLE_EQ(viewport.width(), 200);
  // The height doubled to 100 while the view height stayed 100, so the scale rises from 0.5 to 1.
  EXPECT_DOUBLE_EQ(viewport.customScale(), 1.0);
}

// What a round trip must keep of a viewport.
void expectSameViewport(const AcDbViewport& a, const AcDbViewport& b) {
  // Layers and the clip entity are not compared here, because their ids differ between two
  // databases; the callers check those themselves.
  EXPECT_TRUE(a.centerPoint().isEqualTo(b.centerPoint()));
  EXPECT_DOUBLE_EQ(a.width(), b.width());
  EXPECT_DOUBLE_EQ(a.height(), b.height());
  // The scale is worked out by a division, so it is allowed a rounding error.
  EXPECT_NEAR(a.customScale(), b.customScale(), 1e-12);
  EXPECT_TRUE(a.viewCenter().isEqualTo(b.viewCenter()));
  EXPECT_EQ(a.isLocked(), b.isLocked());
  EXPECT_EQ(a.isOn(), b.isOn());
  EXPECT_EQ(a.isNonRectClipOn(), b.isNonRectClipOn());
  EXPECT_EQ(a.number(), b.number());
}

TEST_F(Layouts, ViewportsKeepTheirViewLayersAndClipThroughDxfAndTheDrawingFile) {
  // A name outside ASCII, so that text encoding is put to the test by both formats.
  const AcDbObjectId roads = addLayer(db, L"道路");
  auto* circle = new AcDbCircle({100, 100, 0}, AcGeVector3d::kZAxis, 40);
  // The outline goes into the drawing first, because the viewport refers to it by id.
  const AcDbObjectId clip = appendToBlock(db.paperSpaceId(), circle);
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint({100, 100, 0});
  viewport->setWidth(80);
  viewport->setHeight(80);
  viewport->setViewCenter({500, 600});
  viewport->setCustomScale(0.25);
  // Number 1 is taken by the paper itself, so viewports lying on it count from 2.
  viewport->setNumber(2);
  viewport->setLocked();
  AcDbObjectIdArray frozen;
  frozen.append(roads);
  viewport->freezeLayersInViewport(frozen);
  viewport->setNonRectClipEntityId(clip);
  viewport->setNonRectClipOn();
  const AcDbObjectId id = appendToBlock(db.paperSpaceId(), viewport);

  Opened<AcDbViewport> original(id, AcDb::kForRead);
  AcDbViewport fromDxf;
  std::string text;
  // The copy is not in a database, so the drawing is passed along to resolve the handles in the
  // text. That is why the same layer and clip ids can be expected below.
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  expectSameViewport(*original.get(), fromDxf);
  EXPECT_TRUE(fromDxf.isLayerFrozenInViewport(roads));
  EXPECT_EQ(fromDxf.nonRectClipEntityId(), clip);
  // The outline on the paper follows the circle.
  const AcGePoint2dArray outline = original->paperOutline();
  // A plain rectangle would have four corners; the circle is followed by many short sides.
  ASSERT_GT(outline.length(), 8);
  // The first point lies on the circle, 40 from its centre. A corner of the 80 by 80 frame would
  // be about 56.57 away.
  EXPECT_NEAR(outline[0].distanceTo({100, 100}), 40, 1e-9);
  original.close();

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  // Writing the loaded drawing again must give the same bytes, which also catches losses that the
  // single checks below do not look for.
  EXPECT_EQ(drawingBytes(loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> paper(loaded.paperSpaceId(), AcDb::kForRead);
  AcDbObjectId loadedId;
  for (AcDbObjectId e : paper->entityIds())
    if (AcDbViewport::cast(acdbObjectOf(e))) loadedId = e;
  Opened<AcDbViewport> back(loadedId, AcDb::kForRead), again(id, AcDb::kForRead);
  ASSERT_TRUE(back && again);
  expectSameViewport(*again.get(), *back.get());
  AcDbObjectIdArray layers;
  back->getFrozenLayerList(layers);
  // The loaded layer has an id of its own, so the number of frozen layers is compared and not the
  // id.
  EXPECT_EQ(layers.length(), 1);
}

TEST_F(Layouts, ALayersColourInOneViewportStaysThereThroughDxfAndTheDrawingFile) {
  const AcDbObjectId roads = addLayer(db, L"道路");
  // Gets no override and serves as the contrast to the other layer.
  const AcDbObjectId green = addLayer(db, L"绿地");
  auto* viewport = new AcDbViewport;
  viewport->setWidth(80);
  viewport->setHeight(80);
  viewport->setNumber(2);
  // The viewport must have its id before the layer is touched, since the override is filed under
  // that id.
  const AcDbObjectId id = appendToBlock(db.paperSpaceId(), viewport);
  AcCmColor grey, red;
  grey.setColorIndex(8);
  red.setColorIndex(1);
  {
    Opened<AcDbLayerTableRecord> layer(roads, AcDb::kForWrite);
    ASSERT_EQ(layer->setColor(grey, id), Acad::eOk);
    ASSERT_EQ(layer->setColor(red, id), Acad::eOk);  // replaces the first
    EXPECT_EQ(layer->color().colorIndex(), 7);       // its own colour is kept
  }
  // Gives -1 for a layer without an override, which cannot be mistaken for a colour index.
  auto colourIn = [&](const AcDbViewport& v, AcDbObjectId layer) {
    AcCmColor c;
    return v.layerColorOverride(layer, c) ? c.colorIndex() : -1;
  };
  Opened<AcDbViewport> original(id, AcDb::kForRead);
  // The colour was set through the layer but is read back from the viewport, so both see the same
  // override.
  EXPECT_EQ(colourIn(*original.get(), roads), 1);
  EXPECT_EQ(colourIn(*original.get(), green), -1);
  AcDbViewport fromDxf;
  std::string text;
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  EXPECT_EQ(colourIn(fromDxf, roads), 1);
  EXPECT_EQ(colourIn(fromDxf, green), -1);
  original.close();
  bool isOverride = false;
  // Without an override the answer falls back to the layer's own colour, 7.
  EXPECT_EQ(Opened<AcDbLayerTableRecord>(green, AcDb::kForRead)->color(id, isOverride).colorIndex(),
            7);
  EXPECT_FALSE(isOverride);

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  Opened<AcDbBlockTableRecord> paper(loaded.paperSpaceId(), AcDb::kForRead);
  for (AcDbObjectId e : paper->entityIds())
    if (Opened<AcDbViewport> back(e, AcDb::kForRead); back && back->number() == 2) {
      const auto overrides = back->layerColorOverrides();
      ASSERT_EQ(overrides.size(), 1u);
      // Ids do not carry over to the loaded drawing, so the layer is recognised by its name.
      std::wstring name;
      Opened<AcDbLayerTableRecord>(overrides[0].first, AcDb::kForRead)->getName(name);
      EXPECT_EQ(name, L"道路");
      EXPECT_EQ(overrides[0].second, red.color());
    }
}

// A clip boundary must enclose an area without crossing itself.
TEST(SpatialFilter, BoundariesThatCrossThemselvesAreRefused) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> points;
    Acad::ErrorStatus expected;
  };
  // The bow tie's sides from (0,0) to (10,10) and from (10,0) to (0,10) cross at (5,5). The last
  // row has three points on one line and so encloses nothing.
  for (const Case& c : std::initializer_list<Case>{
           {"rectangle of two corners", {{0, 0}, {10, 5}}, Acad::eOk},
           {"triangle", {{0, 0}, {10, 0}, {5, 5}}, Acad::eOk},
           {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, Acad::eInvalidInput},
           {"one point", {{0, 0}}, Acad::eInvalidInput},
           {"no area", {{0, 0}, {5, 0}, {10, 0}}, Acad::eInvalidInput},
       }) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : c.points) points.append(p);
    // A new filter for each row, so that an earlier boundary cannot affect the answer.
    AcDbSpatialFilter filter;
    EXPECT_EQ(filter.setDefinition(points, AcGeVector3d::kZAxis, 0, 1e300, -1e300, true),
              c.expected)
        << c.what;
  }
}

// A reference clipped where it stood keeps the clip on its content when it moves.
TEST_F(Layouts, AClippedReferenceDrawsUnderItsClipWhereverItMoves) {
  const AcDbObjectId blockId = addBlock(db, L"PLAN");
  appendToBlock(blockId, new AcDbLine({0, 0, 0}, {100, 0, 0}));
  const AcDbObjectId refId =
      appendToBlock(db.modelSpaceId(), new AcDbBlockReference({0, 0, 0}, blockId));
  {
    Opened<AcDbBlockReference> reference(refId, AcDb::kForWrite);
    auto* filter = new AcDbSpatialFilter;
    AcGePoint2dArray window;
    // Two points are taken as opposite corners, giving a window from x = 10 to 30 across the line.
    window.append({10, -5});
    window.append({30, 5});
    ASSERT_EQ(filter->setDefinition(window, AcGeVector3d::kZAxis, 0, 1e300, -1e300, true),
              Acad::eOk);
    // Has to be stored before the move, as it records where the block stood when it was clipped.
    // Taken afterwards it would cancel the move, leaving the window at x = 10 to 30 while the line
    // went to 1000.
    filter->setOriginalInverseBlockXform(reference->blockTransform().inverse());
    ASSERT_EQ(AcDbIndexFilterManager::addFilter(reference.get(), filter), Acad::eOk);
    filter->close();
    reference->transformBy(AcGeMatrix3d::translation({1000, 0, 0}));
  }
  AcGiDisplayList list;
  AcGiCapture capture(list);
  Opened<AcDbBlockReference> reference(refId, AcDb::kForRead);
  capture.draw(reference.get());
  ASSERT_EQ(list.clips.size(), 1u);
  ASSERT_EQ(list.primitives.size(), 1u);
  // The number is the position in the list of clips, so the line is tied to the one clip there.
  EXPECT_EQ(list.primitives[0].clip, 0);
  // The start values are far outside the data and the wrong way round, so the first point replaces
  // both.
  AcGePoint3d lo(1e9, 1e9, 0), hi(-1e9, -1e9, 0);
  for (const AcGePoint3d& p : list.clips[0].polygon) {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), 0);
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), 0);
  }
  // The window from 10 to 30 moved along by 1000 with the reference.
  EXPECT_TRUE(lo.isEqualTo({1010, -5, 0}));
  EXPECT_TRUE(hi.isEqualTo({1030, 5, 0}));
}

}  // namespace
