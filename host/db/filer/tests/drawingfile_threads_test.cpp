// Records of the plain kinds are gathered and read on several threads: what comes back is what
// reading them one by one gives, and ids named ahead of their objects are made as in order.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"
#include "host/rx/resbuf.h"

namespace {

// Every so many entities a point, whose kind is read in order, ends a gathering: several
// gatherings of several threads each.
constexpr int kCount = 70000;
constexpr int kPointEvery = 10000;

AcDbEntity* newEntity(int i, AcDbObjectId block) {
  const double x = i % 300, y = i / 300;
  switch (i % 7) {
    case 0: return new AcDbLine({x, y, 0}, {x + 0.8, y + 0.6, 0});
    case 1: return new AcDbCircle({x, y, 0}, AcGeVector3d::kZAxis, 0.4);
    case 2: return new AcDbArc({x, y, 0}, 0.4, 0.3, 2.5);
    case 3: {
      auto* pl = new AcDbPolyline(3);
      pl->addVertexAt(0, {x, y}, 0.4);
      pl->addVertexAt(1, {x + 0.7, y}, -0.3, 0.1, 0.2);
      pl->addVertexAt(2, {x + 0.7, y + 0.7});
      pl->setClosed(i % 2 == 0);
      return pl;
    }
    case 4: return new AcDbText({x, y, 0}, L"R2居住用地", AcDbObjectId::kNull, 0.15, 0.1 * i);
    case 5: {
      AcDbHatch* hatch = newTriangleHatch(x, y);
      hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
      hatch->setPatternSpace(0.1);
      return hatch;
    }
    default: {
      auto* reference = new AcDbBlockReference({x, y, 0}, block);
      reference->setRotation(0.01 * i);
      return reference;
    }
  }
}

std::vector<unsigned char> encoded(AcDbDatabase& db) {
  std::vector<unsigned char> bytes;
  std::wstring error;
  EXPECT_EQ(AcDbDrawingFileWriter(&db).encode(bytes, error), Acad::eOk) << error.size();
  return bytes;
}

// A drawing of every plain kind on two layers, in colours, some with extended data, and points.
// The first lines get extension dictionaries only after every entity is made, so that their
// records name handles far ahead of their objects.
class GatheredRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    const AcDbObjectId layer = addLayer(db, L"YD-R2");
    addRecord<AcDbRegAppTable, AcDbRegAppTableRecord>(db.regAppTableId(), L"PXA");
    const AcDbObjectId block = addBlock(db, L"TREE");
    appendToBlock(block, new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 0.2));
    for (int i = 0; i < kCount; ++i) {
      AcDbEntity* entity = i % kPointEvery == kPointEvery - 1
                               ? static_cast<AcDbEntity*>(new AcDbPoint({i * 0.01, 0, 0}))
                               : newEntity(i, block);
      entity->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
      if (i % 3 == 0) entity->setLayer(layer);
      if (i % 101 == 0) {
        resbuf* xdata = acutBuildList(1001, L"PXA", 1000, L"主干路", 1040, 0.5 * i, 0);
        entity->setXData(xdata);
        acutRelRb(xdata);
      }
      ids.push_back(appendToBlock(db.modelSpaceId(), entity));
    }
    for (int i = 0; i < kDictionaries; ++i) {
      Opened<AcDbEntity> entity(ids[i * 7], AcDb::kForWrite);
      ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
    }
  }

  static constexpr int kDictionaries = 50;
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
};

TEST_F(GatheredRecords, ReadBackTheyFileToTheSameBytes) {
  const std::vector<unsigned char> first = encoded(db);
  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(AcDbDrawingFileReader(&back).decode(first.data(), first.size(), error), Acad::eOk)
      << std::string(error.begin(), error.end());
  EXPECT_EQ(encoded(back), first);

  // Each object is closed and unmodified, on its own stub, owned by model space.
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  const std::vector<AcDbObjectId>& read = space->entityIds();
  ASSERT_EQ(read.size(), ids.size());
  for (std::size_t i = 0; i < read.size(); i += 997) {
    Opened<AcDbEntity> entity(read[i], AcDb::kForRead);
    ASSERT_TRUE(entity) << i;
    EXPECT_EQ(entity->objectId(), read[i]);
    EXPECT_EQ(entity->ownerId(), back.modelSpaceId());
    EXPECT_FALSE(entity->isModified()) << i;
    EXPECT_EQ(entity->colorIndex(), 1 + i % 7) << i;
  }
}

TEST_F(GatheredRecords, IdsNamedAheadOfTheirObjectsLeadToThem) {
  const std::vector<unsigned char> bytes = encoded(db);
  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(AcDbDrawingFileReader(&back).decode(bytes.data(), bytes.size(), error), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  for (int i = 0; i < kDictionaries; ++i) {
    Opened<AcDbLine> line(space->entityIds()[i * 7], AcDb::kForRead);
    ASSERT_TRUE(line) << i;
    const AcDbObjectId dictionary = line->extensionDictionary();
    ASSERT_FALSE(dictionary.isNull()) << i;
    Opened<AcDbDictionary> read(dictionary, AcDb::kForRead);
    ASSERT_TRUE(read) << i;
    EXPECT_EQ(read->ownerId(), line->objectId()) << i;
  }
  Opened<AcDbLine> plain(space->entityIds()[kDictionaries * 7], AcDb::kForRead);
  EXPECT_TRUE(plain->extensionDictionary().isNull());
}

}  // namespace
