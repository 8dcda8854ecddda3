// Ids, handles, the open protocol, erasing, reactors, clones, entity names, the window query.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/testbox.h"

namespace {

// The hook is a plain function with no object to write to, so its messages collect in a global
// that SetUp empties before each test.
std::vector<std::wstring> gReports;
void recordReport(Acad::ErrorStatus, const wchar_t* message) { gReports.push_back(message); }

// The database member is built before SetUp and destroyed after TearDown, so each test gets a
// fresh one, and the error hook covers just the test's body and not the database's construction or
// destruction.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestClasses();
    gReports.clear();
    // The hook belongs to the whole process, so the one found here is remembered and put back in
    // TearDown.
    previousHook_ = acdbSetErrorReportHook(&recordReport);
  }
  void TearDown() override { acdbSetErrorReportHook(previousHook_); }

  // Appends a new box to model space and closes it.
  AcDbObjectId addBox(const AcGePoint3d& lo, const AcGePoint3d& hi) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* box = new TestBox;
    box->setCorners(lo, hi);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, box), Acad::eOk);
    // Appending leaves the box open for writing. Without this close, a test that opens it by id
    // would be refused.
    box->close();
    space->close();
    return id;
  }

  std::vector<AcDbObjectId> query(double x0, double y0, double x1, double y1) {
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    space->entitiesInWindow({x0, y0}, {x1, y1}, ids);
    space->close();
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < ids.length(); ++i) out.push_back(ids[i]);
    // Ids are sorted because a window query's order is not under test. Duplicates are not removed,
    // so an entity returned twice still fails the comparison.
    std::sort(out.begin(), out.end());
    return out;
  }

  AcDbDatabase db;
  AcDbErrorReportHook previousHook_ = nullptr;
};

std::vector<AcDbObjectId> sorted(std::vector<AcDbObjectId> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(Handle, TextIsUpperCaseHexadecimalAndReadsBack) {
  struct Case {
    std::uint64_t value;
    const wchar_t* text;
  };
  // The cases include both ends of the range: zero, which must still give one digit, and the
  // largest 64-bit value with sixteen.
  for (const Case& c : std::initializer_list<Case>{
           {0x2A, L"2A"}, {1, L"1"}, {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"}, {0, L"0"}}) {
    EXPECT_EQ(AcDbHandle(c.value).text(), c.text);
    AcDbHandle back;
    EXPECT_TRUE(AcDbHandle::fromText(c.text, back));
    EXPECT_EQ(back.value(), c.value);
  }
  AcDbHandle h(7);
  // Refused in turn for being empty, for a letter past F, for seventeen digits where 64 bits hold
  // sixteen, and for a sign. Each must leave the output handle at 7.
  for (const wchar_t* bad : {L"", L"12G", L"11111111111111111", L"-1"}) {
    EXPECT_FALSE(AcDbHandle::fromText(bad, h)) << bad;
    EXPECT_EQ(h.value(), 7u);
  }
  EXPECT_EQ(AcDbHandle(L"2a").value(), 0x2Au);
}

TEST_F(Drawing, OpenModesExcludeEachOtherAsTheHostDoes) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  AcDbEntity *a = nullptr, *b = nullptr, *w = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenAcDbEntity(b, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForWrite), Acad::eWasOpenForRead);
  // An upgrade needs the caller to be the sole reader. Once b is closed, the same call succeeds.
  EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForRead);  // two readers
  b->close();
  EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  // Going back to reading keeps the object open, so a single close still ends it.
  EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isReadEnabled());
  EXPECT_FALSE(a->isWriteEnabled());
  a->close();
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForWrite), Acad::eOk);
  w->close();
  EXPECT_EQ(acdbOpenAcDbEntity(w, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
}

TEST_F(Drawing, WritingAnEntityOpenedForReadFailsAndIsReported) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  TestBox* box = nullptr;
  ASSERT_EQ(acdbOpenObject(box, id, AcDb::kForRead), Acad::eOk);
  // The setters refuse by status and leave the value alone, as the colour and corner checks below
  // confirm. Each refusal also sends one message to the hook, hence the two reports.
  EXPECT_EQ(box->setColorIndex(1), Acad::eNotOpenForWrite);
  EXPECT_EQ(box->setCorners({5, 5, 0}, {6, 6, 0}), Acad::eNotOpenForWrite);
  EXPECT_EQ(box->colorIndex(), 256);
  EXPECT_EQ(box->lo, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(gReports.size(), 2u);
  EXPECT_NE(gReports[0].find(L"the object is not open for writing"), std::wstring::npos);
  EXPECT_NE(gReports[0].find(L"TestBox"), std::wstring::npos);
  box->close();
  // A closed object can no more be read than written.
  EXPECT_EQ(box->assertReadEnabled(), Acad::eNotOpenForRead);
}

TEST_F(Drawing, OpeningAsAnotherClassLeavesNothingOpen) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  AcDbLayerTableRecord* layer = nullptr;
  // The class is checked against the object's own. After the mismatch the box must not stay open
  // for writing, which the second open proves by succeeding.
  EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForWrite), Acad::eNotThatKindOfClass);
  EXPECT_EQ(layer, nullptr);
  AcDbEntity* ent = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->close();
}

TEST_F(Drawing, ErasedObjectsOpenOnlyWhenAskedAndComeBack) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(ent->erase(), Acad::eOk);
  ent->close();
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eWasErased);
  // The fourth argument lets an erased object open. The same call without it has just failed with
  // eWasErased.
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
  // Erasing with false brings the object back under the same id.
  EXPECT_EQ(ent->erase(false), Acad::eOk);
  ent->close();
  EXPECT_FALSE(id.isErased());
}

TEST_F(Drawing, IdsKnowTheirHandleAndDatabase) {
  AcDbObjectId a = addBox({0, 0, 0}, {1, 1, 0});
  AcDbObjectId b = addBox({0, 0, 0}, {1, 1, 0});
  EXPECT_EQ(a.database(), &db);
  // Handles grow in the order objects are added, so the box appended first has the smaller one.
  EXPECT_LT(a.handle(), b.handle());
  AcDbObjectId found;
  ASSERT_EQ(db.getAcDbObjectId(found, false, b.handle()), Acad::eOk);
  EXPECT_EQ(found, b);
  EXPECT_EQ(db.getAcDbObjectId(found, false, AcDbHandle(0xFFFFFF)), Acad::eUnknownHandle);
}

TEST_F(Drawing, EntityNamesTurnBackIntoIdsAndStaleNamesAreRefused) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  AcDbObjectId back;
  ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
  EXPECT_EQ(back, id);
  // This name is taken from a database that ends with the inner scope, so afterwards it refers to
  // an object that no longer exists. Turning it back must fail with a status.
  ads_name stale;
  {
    AcDbDatabase other;
    acdbGetAdsName(stale, other.modelSpaceId());
  }
  EXPECT_EQ(acdbGetObjectId(back, stale), Acad::eInvalidAdsName);
  // Half real and half made up: the first number comes from a valid name, so the second has to be
  // checked too.
  ads_name forged = {name[0], 0x7FFFFFFF};
  EXPECT_EQ(acdbGetObjectId(back, forged), Acad::eInvalidAdsName);
}

TEST_F(Drawing, PersistentReactorHearsOfChangesOnClose) {
  AcDbObjectId boxId = addBox({0, 0, 0}, {1, 1, 0});
  auto* reactor = new TestReactor;
  AcDbObjectId reactorId;
  ASSERT_EQ(db.addAcDbObject(reactorId, reactor), Acad::eOk);
  reactor->close();
  // The count is static and outlives a test, so it starts from zero here.
  TestReactor::modifiedCount = 0;

  TestBox* box = nullptr;
  ASSERT_EQ(acdbOpenObject(box, boxId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(box->addPersistentReactor(reactorId), Acad::eOk);
  box->close();
  // Attaching the reactor is itself a change to the box, and the notice comes at close, so the
  // count is already 1 before any corner moves.
  EXPECT_EQ(TestReactor::modifiedCount, 1);
  ASSERT_EQ(acdbOpenObject(box, boxId, AcDb::kForRead), Acad::eOk);
  box->close();
  EXPECT_EQ(TestReactor::modifiedCount, 1);  // reading changes nothing
  ASSERT_EQ(acdbOpenObject(box, boxId, AcDb::kForWrite), Acad::eOk);
  box->setCorners({2, 2, 0}, {3, 3, 0});
  // Cleared just before the close, so a true value afterwards must come from this notice and not
  // from the earlier one.
  TestReactor::sawReadable = false;
  box->close();
  EXPECT_EQ(TestReactor::modifiedCount, 2);
  EXPECT_TRUE(TestReactor::sawReadable);
  // The notice must not leave the box open: a new open for writing has to succeed once the close
  // is done.
  ASSERT_EQ(acdbOpenObject(box, boxId, AcDb::kForWrite), Acad::eOk);  // closed again after
  box->close();
}

TEST_F(Drawing, CloneCopiesContentsButNotIdentity) {
  AcDbObjectId id = addBox({1, 2, 0}, {3, 4, 0});
  TestBox* box = nullptr;
  ASSERT_EQ(acdbOpenObject(box, id, AcDb::kForWrite), Acad::eOk);
  box->label = L"地块";
  box->setColorIndex(3);
  box->close();
  ASSERT_EQ(acdbOpenObject(box, id, AcDb::kForRead), Acad::eOk);
  // Cloning needs no more than read access to the source.
  auto* copy = TestBox::cast(box->clone());
  box->close();
  ASSERT_NE(copy, nullptr);
  // The copy is not in any database, so it has no owner but this test, which deletes it at the
  // end.
  EXPECT_FALSE(copy->isDBRO());
  EXPECT_EQ(copy->lo, AcGePoint3d(1, 2, 0));
  EXPECT_EQ(copy->label, L"地块");
  EXPECT_EQ(copy->colorIndex(), 3);
  EXPECT_EQ(copy->layerId(), db.layerZero());
  delete copy;
}

TEST_F(Drawing, AppendKeepsTheEntityOpenAndRefusesWhatIsAlreadyIn) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* box = new TestBox;
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, box), Acad::eOk);
  // The box already belongs to the space, and a second append would list it twice.
  EXPECT_EQ(space->appendAcDbEntity(box), Acad::eAlreadyInDb);
  EXPECT_EQ(box->ownerId(), db.modelSpaceId());
  EXPECT_EQ(box->layerId(), db.clayer());
  AcDbEntity* again = nullptr;
  // Even reading is refused, since append hands the box back still open for writing. The pointer
  // stays usable until it is closed.
  EXPECT_EQ(acdbOpenAcDbEntity(again, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  box->close();
  space->close();
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  auto* refused = new TestBox;
  // A failed append does not take ownership, so the caller still has to delete the entity.
  EXPECT_EQ(space->appendAcDbEntity(refused), Acad::eNotOpenForWrite);
  delete refused;
  space->close();
}

TEST_F(Drawing, WindowQueryFollowsAppendModifyAndErase) {
  AcDbObjectId near = addBox({0, 0, 0}, {1, 1, 0});
  AcDbObjectId far = addBox({1000, 1000, 0}, {1001, 1001, 0});
  // Large enough to cover both small boxes, so it belongs in the answers near each of them but not
  // in the window starting at 6000, past its edge at 5000.
  AcDbObjectId big = addBox({-5000, -5000, 0}, {5000, 5000, 0});
  EXPECT_EQ(query(-1, -1, 2, 2), sorted({near, big}));
  EXPECT_EQ(query(999.5, 999.5, 1000.5, 1000.5), sorted({far, big}));
  EXPECT_EQ(query(6000, 6000, 7000, 7000), std::vector<AcDbObjectId>{});

  TestBox* box = nullptr;
  acdbOpenObject(box, near, AcDb::kForWrite);
  // Lands near exactly on far's place. The old window must lose it and the new one gain it, so the
  // index has to drop the former extents as well as add the new ones.
  box->transformBy(AcGeMatrix3d::translation({1000, 1000, 0}));
  box->close();
  EXPECT_EQ(query(-1, -1, 2, 2), sorted({big}));
  EXPECT_EQ(query(999.5, 999.5, 1000.5, 1000.5), sorted({near, far, big}));

  acdbOpenObject(box, far, AcDb::kForWrite);
  box->erase();
  box->close();
  EXPECT_EQ(query(999.5, 999.5, 1000.5, 1000.5), sorted({near, big}));
}

TEST_F(Drawing, WindowQueryMatchesAScanOverManyEntities) {
  std::vector<std::pair<AcDbObjectId, AcDbExtents>> all;
  for (int i = 0; i < 400; ++i) {
    // Multiplying by primes and taking remainders scatters the boxes without a random source.
    // Sizes double through twelve steps, from 1 to 2048, giving widths from 0.01 to 20.48 and
    // heights twice that.
    double x = (i * 7919 % 1000) * 1.5, y = (i * 104729 % 997) * 1.5, size = 1 << (i % 12);
    AcGePoint3d lo(x, y, 0), hi(x + size * 0.01, y + size * 0.02, 0);
    all.push_back({addBox(lo, hi), AcDbExtents(lo, hi)});
  }
  for (int w = 0; w < 20; ++w) {
    // Windows widen with w. The first has no width at all (x from 0 to 0) and the last spans x
    // 1349 to 1539, so a degenerate window is covered too.
    double x0 = w * 71.0, y0 = w * 53.0, x1 = x0 + 10.0 * w, y1 = y0 + 300.0;
    std::vector<AcDbObjectId> expected;
    for (auto& [id, ext] : all)
      if (ext.minPoint().x <= x1 && ext.maxPoint().x >= x0 && ext.minPoint().y <= y1 &&
          ext.maxPoint().y >= y0)
        expected.push_back(id);
    EXPECT_EQ(query(x0, y0, x1, y1), sorted(expected)) << w;
  }
}

// The index kept up through many appends, moves, erasures and unerasures of boxes of every
// size (points to kilometres, and entities without extents) answers as a scan does.
TEST_F(Drawing, WindowQueryMatchesAScanThroughMovesAndErasures) {
  // The test's own record of what each entity should be, changed in step with the database. The
  // expected answers come from scanning these, never from the index.
  struct Tracked {
    AcDbObjectId id;
    bool bounded;
    AcGePoint3d lo, hi;
    bool erased;
  };
  std::vector<Tracked> all;
  std::uint64_t seed = 12345;
  // A small generator with a fixed seed, so a failing step comes up again on the next run. The
  // shift keeps the upper 31 bits, and the remainder gives a value from 0 to n - 1.
  auto next = [&](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  const double kSizes[] = {0, 1e-3, 0.5, 3, 40, 700, 5000};
  // Opens erased entities as well, because moves and unerasures pick from the whole list.
  auto open = [](AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true), Acad::eOk);
    return entity;
  };
  auto check = [&](int step) {
    // The windows run from the single point (3,3) to one 40000 wide that takes in a large part of
    // the field.
    const double kWindows[][4] = {{-1, -1, 1, 1},         {0, 0, 1e-3, 1e-3},
                                  {-300, 50, 10, 400},    {-2e4, -2e4, 2e4, 2e4},
                                  {500, -800, 900, -700}, {3, 3, 3, 3}};
    for (const auto& w : kWindows) {
      std::vector<AcDbObjectId> expected;
      // An entity without extents can't be ruled out by place, so it is expected in each window
      // until it is erased. Touching edges count as a hit.
      for (const Tracked& t : all)
        if (!t.erased &&
            (!t.bounded || (t.lo.x <= w[2] && t.hi.x >= w[0] && t.lo.y <= w[3] && t.hi.y >= w[1])))
          expected.push_back(t.id);
      EXPECT_EQ(query(w[0], w[1], w[2], w[3]), sorted(expected))
          << "step " << step << " window " << w[0];
    }
  };
  for (int step = 0; step < 3000; ++step) {
    // The first fifty entities are appended without a draw. After that about a quarter of the
    // steps append, half move something and a quarter switch the erased state.
    int op = all.size() < 50 ? 0 : next(4);
    if (op == 0) {
      if (next(20) == 0) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // A polyline with no vertices has no extents; about one append in twenty makes one.
        auto* empty = new AcDbPolyline;
        AcDbObjectId id;
        ASSERT_EQ(space->appendAcDbEntity(id, empty), Acad::eOk);
        empty->close();
        space->close();
        all.push_back({id, false, {}, {}, false});
        continue;
      }
      double size = kSizes[next(7)];
      AcGePoint3d lo(next(2000) - 1000.0, next(2000) - 1000.0, 0);
      AcGePoint3d hi = lo + AcGeVector3d(size, size * 0.5, 0);
      all.push_back({addBox(lo, hi), true, lo, hi, false});
    } else if (op == 1 || op == 2) {
      Tracked& t = all[next(static_cast<int>(all.size()))];
      // The y shift is either a tiny 0.25 or a jump of up to 10000 either way, so both small
      // drifts and long moves pass through the index.
      AcGeVector3d by(next(200) - 100.0, next(2) ? next(20000) - 10000.0 : 0.25, 0);
      AcDbEntity* entity = open(t.id);
      // Erased entities are moved too. When one is brought back later, the query must find it at
      // its new place and not where it was erased.
      Acad::ErrorStatus es = entity->transformBy(AcGeMatrix3d::translation(by));
      entity->close();
      // The status is demanded just for boxes; a polyline with no vertices is free to answer
      // otherwise.
      if (t.bounded) { ASSERT_EQ(es, Acad::eOk); }
      if (t.bounded) t.lo += by, t.hi += by;
    } else {
      Tracked& t = all[next(static_cast<int>(all.size()))];
      AcDbEntity* entity = open(t.id);
      // Erases what is there and brings back what is not, with the record flipped to match.
      ASSERT_EQ(entity->erase(!t.erased), Acad::eOk);
      entity->close();
      t.erased = !t.erased;
    }
    // A check runs six queries, each against a full scan, so it comes at every 250th step rather
    // than at each one. The last call after the loop covers the final state.
    if (step % 250 == 0) check(step);
  }
  check(3000);
}

TEST_F(Drawing, WorkingDatabaseIsClearedWhenItGoes) {
  auto* other = new AcDbDatabase;
  acdbHostApplicationServices()->setWorkingDatabase(other);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), other);
  // The services hold a plain pointer to the database, so deleting it has to reset that pointer to
  // null or later callers would follow a dangling one.
  delete other;
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

}  // namespace

namespace {
TEST_F(Drawing, OpenedGuardClosesOnLeavingItsScope) {
  AcDbObjectId id = addBox({0, 0, 0}, {1, 1, 0});
  {
    Opened<TestBox> box(id, AcDb::kForWrite);
    ASSERT_TRUE(box);
    box->setColorIndex(5);
    // A guard whose open fails tests as false and keeps the reason in status(), so it must be
    // tested before use.
    Opened<TestBox> again(id, AcDb::kForRead);
    EXPECT_FALSE(again);
    EXPECT_EQ(again.status(), Acad::eWasOpenForWrite);
  }
  // Opening for writing works here just because the guard in the inner scope has closed the box,
  // and the colour set through it has stayed.
  Opened<AcDbEntity> box(id, AcDb::kForWrite);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->colorIndex(), 5);
}
}  // namespace
