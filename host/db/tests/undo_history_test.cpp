// The undo history records what any writer changes (host commands and modules alike): objects
// opened for write, added and erased, step by step.
#include "host/db/undo_history.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "host/db/tests/mesh_entities.h"
#include "host/db/symbolrecords.h"

namespace {

class UndoHistory : public ::testing::Test {
 protected:
  AcDbObjectId addLine(AcGePoint3d from, AcGePoint3d to) {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(from, to);
    AcDbObjectId id;
    space->appendAcDbEntity(id, line);
    line->close();
    return id;
  }
  // The end point of a line, or (-1,-1,-1) when it is erased.
  AcGePoint3d endOf(AcDbObjectId id) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    return line ? line->endPoint() : AcGePoint3d(-1, -1, -1);
  }
  // Live entities that the model space's index finds in a window.
  std::size_t indexedIn(double x0, double y0, double x1, double y1) {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    space->entitiesInWindow({x0, y0}, {x1, y1}, ids);
    return ids.length();
  }
  void step(const wchar_t* name, const std::function<void()>& change) {
    history_->beginStep(name);
    change();
    history_->endStep();
  }

  AcDbDatabase db_;
  AcDbUndoHistory* history_ = acdbUndoHistory(&db_);
};

}  // namespace

TEST_F(UndoHistory, UndoesAndRedoesAddsChangesAndErasesStepByStep) {
  AcDbObjectId id;
  step(L"LINE", [&] { id = addLine({0, 0, 0}, {10, 0, 0}); });
  step(L"STRETCH", [&] {
    Opened<AcDbLine> line(id, AcDb::kForWrite);
    line->setEndPoint({20, 5, 0});
  });
  step(L"ERASE", [&] {
    Opened<AcDbLine> line(id, AcDb::kForWrite);
    line->erase();
  });
  step(L"ZOOM", [] {});  // changed nothing: no step
  ASSERT_EQ(history_->size(), 3u);

  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"ERASE"});
  EXPECT_EQ(endOf(id), AcGePoint3d(20, 5, 0));
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"STRETCH"});
  EXPECT_EQ(endOf(id), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(indexedIn(-1, -1, 11, 1), 1u);
  EXPECT_EQ(history_->undo(5), std::vector<std::wstring>{L"LINE"});
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(indexedIn(-1, -1, 11, 1), 0u);
  EXPECT_TRUE(history_->undo(1).empty());

  EXPECT_EQ(history_->redo(), std::vector<std::wstring>{L"LINE"});
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(endOf(id), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(indexedIn(-1, -1, 11, 1), 1u);
  EXPECT_TRUE(history_->redo().empty());  // REDO brings back the last undo once
}

TEST_F(UndoHistory, NestedStepsAreOneAndANewChangeEndsRedo) {
  history_->beginStep(L"GROUP");
  step(L"LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  step(L"LINE", [&] { addLine({0, 0, 0}, {0, 1, 0}); });
  history_->endStep();
  EXPECT_EQ(history_->size(), 1u);
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"GROUP"});
  EXPECT_EQ(indexedIn(-1, -1, 2, 2), 0u);
  step(L"LINE", [&] { addLine({5, 5, 0}, {6, 6, 0}); });
  EXPECT_FALSE(history_->canRedo());
}

TEST_F(UndoHistory, BackStopsAtTheMarkAndDbmodFollowsChanges) {
  EXPECT_EQ(acdbDbmod(&db_), 0);
  step(L"LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  EXPECT_EQ(acdbDbmod(&db_), 1);
  history_->mark();
  step(L"LINE", [&] { addLine({5, 5, 0}, {6, 6, 0}); });
  bool reachedMark = false;
  EXPECT_EQ(history_->undoToMark(reachedMark), std::vector<std::wstring>{L"LINE"});
  EXPECT_TRUE(reachedMark);
  EXPECT_EQ(indexedIn(-1, -1, 10, 10), 1u);
  history_->undoToMark(reachedMark);
  EXPECT_FALSE(reachedMark);
  EXPECT_EQ(history_->size(), 0u);
}

TEST_F(UndoHistory, HeaderVariablesAreUndoneAndRedoneWithTheirStep) {
  step(L"TEXTSIZE", [&] { db_.setTextsize(7); });
  ASSERT_EQ(history_->size(), 1u);  // a step that changed only the header is kept
  EXPECT_EQ(acdbDbmod(&db_), 1);
  step(L"LINE", [&] {
    addLine({0, 0, 0}, {1, 0, 0});
    db_.setInsunits(6);
  });
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"LINE"});
  EXPECT_EQ(db_.insunits(), 0);
  EXPECT_EQ(db_.textsize(), 7);
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"TEXTSIZE"});
  EXPECT_EQ(db_.textsize(), 2.5);
  EXPECT_EQ(history_->redo(), std::vector<std::wstring>{L"TEXTSIZE"});  // the last undo only
  EXPECT_EQ(db_.textsize(), 7);
  EXPECT_EQ(db_.insunits(), 0);
}

// Thousands of lines (their ids in several blocks of stubs), each opened for write twice in one
// step: moved twice, erased, or opened and left as it was. Undo brings back each line's state
// before the step's first write, redo its state at the end, again and again.
TEST_F(UndoHistory, ObjectsWrittenTwiceInAStepComeBackToTheirFirstState) {
  constexpr int kLines = 9000;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < kLines; ++i) ids.push_back(addLine({0, double(i), 0}, {1, double(i), 0}));
  const auto writeTwice = [&](int i) {
    for (int time = 1; time <= 2; ++time) {
      Opened<AcDbLine> line(ids[i], AcDb::kForWrite);
      if (i % 3 == 0) line->setEndPoint({1.0 + time, double(i), 0});
      if (i % 3 == 1 && time == 2) line->erase();
    }
  };
  step(L"EDIT", [&] {
    for (int i = 0; i < kLines; ++i) writeTwice(i);
  });
  const auto expectLines = [&](bool edited) {
    for (int i = 0; i < kLines; ++i) {
      SCOPED_TRACE(i);
      const bool erased = edited && i % 3 == 1;
      ASSERT_EQ(ids[i].isErased(), erased);
      if (!erased)
        ASSERT_EQ(endOf(ids[i]), AcGePoint3d(edited && i % 3 == 0 ? 3 : 1, double(i), 0));
    }
    EXPECT_EQ(indexedIn(-1, -1, 4, kLines), std::size_t(edited ? kLines - kLines / 3 : kLines));
  };
  expectLines(true);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(history_->undo(1), std::vector<std::wstring>{L"EDIT"});
    expectLines(false);
    ASSERT_EQ(history_->redo(), std::vector<std::wstring>{L"EDIT"});
    expectLines(true);
  }
}

namespace {

// A marker whose place may be changed while it is open for read only.
class ReadMovedMarker : public AcDbEntity {
 public:
  void moveWhileRead(const AcGePoint3d& to) {
    if (assertReadEnabledForChange() == Acad::eOk) at_ = to;
  }
  AcGePoint3d at() const { return at_; }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(at_);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&at_);
    return filer->filerStatus();
  }

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents = AcDbExtents(at_, at_);
    return Acad::eOk;
  }

 private:
  AcGePoint3d at_;
};

AcGePoint3d placeOf(AcDbObjectId id) {
  Opened<AcDbEntity> marker(id, AcDb::kForRead);
  return static_cast<ReadMovedMarker*>(marker.get())->at();
}

struct ModifiedCount : AcDbDatabaseReactor {
  void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++count; }
  int count = 0;
};

}  // namespace

// A change made under read access counts as one made under write: undone, DBMOD set, the index
// and the database's reactors told when the last reader closes.
TEST_F(UndoHistory, AChangeUnderReadAccessIsRecordedAsUnderWrite) {
  AcDbObjectId id;
  step(L"ADD", [&] {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* marker = new ReadMovedMarker;
    space->appendAcDbEntity(id, marker);
    marker->close();
  });
  acdbSetDbmod(&db_, 0);
  ModifiedCount heard;
  db_.addReactor(&heard);
  step(L"NUDGE", [&] {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    AcDbObject* second = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(second, id, AcDb::kForRead), Acad::eOk);
    static_cast<ReadMovedMarker*>(object)->moveWhileRead({50, 50, 0});
    second->close();
    EXPECT_EQ(heard.count, 0);  // a reader still has it open
    object->close();
  });
  db_.removeReactor(&heard);
  EXPECT_EQ(heard.count, 1);
  EXPECT_EQ(acdbDbmod(&db_), 1);
  EXPECT_EQ(indexedIn(49, 49, 51, 51), 1u);
  EXPECT_EQ(indexedIn(-1, -1, 1, 1), 0u);

  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"NUDGE"});
  EXPECT_EQ(placeOf(id), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(indexedIn(-1, -1, 1, 1), 1u);
  EXPECT_EQ(history_->redo(), std::vector<std::wstring>{L"NUDGE"});
  EXPECT_EQ(placeOf(id), AcGePoint3d(50, 50, 0));
}

// A closed object is not changed that way, and nothing is recorded.
TEST_F(UndoHistory, AChangeUnderReadAccessNeedsTheObjectOpen) {
  AcDbObjectId id;
  ReadMovedMarker* marker = new ReadMovedMarker;
  {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(id, marker);
    marker->close();
  }
  step(L"NUDGE", [&] { marker->moveWhileRead({1, 2, 3}); });
  EXPECT_EQ(history_->size(), 0u);
  EXPECT_EQ(placeOf(id), AcGePoint3d(0, 0, 0));
}

// The history and DBMOD go with their drawing: one made where a gone one was starts afresh.
TEST(UndoHistoryOfADrawing, ADrawingMadeWhereAnotherWasStartsWithNothingOfIts) {
  alignas(AcDbDatabase) unsigned char room[sizeof(AcDbDatabase)];
  auto* first = new (room) AcDbDatabase;
  AcDbUndoHistory* history = acdbUndoHistory(first);
  history->beginStep(L"LINE");
  {
    Opened<AcDbBlockTableRecord> space(first->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    line->close();
  }
  history->endStep();
  ASSERT_EQ(history->size(), 1u);
  ASSERT_EQ(acdbDbmod(first), 1);
  first->~AcDbDatabase();
  auto* second = new (room) AcDbDatabase;
  EXPECT_EQ(acdbUndoHistory(second)->size(), 0u);
  EXPECT_EQ(acdbDbmod(second), 0);
  second->~AcDbDatabase();
}

// A polyline's vertices are objects of their own: UNDO and REDO put each back as it was, the
// polyline keeping the very vertices it had, not copies made with its own layer and colour.
TEST_F(UndoHistory, AMeshOfVertexObjectsComesBackByRedoEntityByEntity) {
  {
    Opened<AcDbLayerTable> layers(db_.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"DX-3DM");
    layers->add(layer);
    layer->close();
  }
  AcDbObjectId meshId;
  step(L"MESH", [&] {
    AcGePoint3dArray points;
    for (int i = 0; i < 6; ++i) points.append({double(i % 3), double(i / 3), double(i)});
    auto* mesh = new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 3, points, false, false);
    mesh->setDatabaseDefaults(&db_);
    mesh->setLayer(L"DX-3DM");
    mesh->setColorIndex(1);
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(meshId, mesh), Acad::eOk);
    mesh->close();
  });
  const std::vector<meshtest::Seen> made = meshtest::meshEntities(meshId);
  ASSERT_EQ(made.size(), 7u);
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"MESH"});
  EXPECT_TRUE(meshId.isErased());
  EXPECT_EQ(history_->redo(), std::vector<std::wstring>{L"MESH"});
  EXPECT_EQ(meshtest::meshEntities(meshId), made);
  EXPECT_EQ(history_->undo(1), std::vector<std::wstring>{L"MESH"});
  EXPECT_EQ(history_->redo(), std::vector<std::wstring>{L"MESH"});
  EXPECT_EQ(meshtest::meshEntities(meshId), made) << "and again";
}
