// The fields few entities set (linetype scale, plane normal, thickness) are kept apart from the
// entity: each keeps its value when the others go back to their defaults, and all of them go
// through the drawing file, DXF and transformed copies.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/text.h"

namespace {

// Runs the same checks on lines, circles, arcs, texts and polylines: normal, thickness and
// linetype scale must not disturb each other, and normal and thickness must survive filing and
// copying. The specializations of make build one sample of each class, and the typed suite runs
// both tests on it. The filing test reads the entity back through firstEntity and carries that
// loaded entity on into DXF and a transformed copy.
template <class T>
T* make();
template <>
AcDbLine* make() {
  return new AcDbLine({1, 2, 0}, {10, 4, 0});
}
template <>
AcDbCircle* make() {
  return new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 3);
}
template <>
AcDbArc* make() {
  return new AcDbArc({1, 2, 0}, 3, 0.5, 2.5);
}
template <>
AcDbText* make() {
  return new AcDbText({1, 2, 0}, L"R2-07", AcDbObjectId::kNull, 0.3);
}
// The bulge of 0.4 on the second vertex makes the segment to (10, 8) an arc, so the sample has a
// straight and a curved part.
template <>
AcDbPolyline* make() {
  auto* pline = new AcDbPolyline;
  pline->addVertexAt(0, {1, 2});
  pline->addVertexAt(1, {10, 2}, 0.4);
  pline->addVertexAt(2, {10, 8});
  return pline;
}

// A normal off the z axis by less than any tolerance: it must come back bit for bit.
const AcGeVector3d kTilted = AcGeVector3d(0, 1e-12, 1).normal();
// Already of unit length, as 0.36 + 0.64 = 1.
const AcGeVector3d kSteep = AcGeVector3d(0.6, 0, 0.8);

template <class T>
class EntityRareFields : public ::testing::Test {};
using Kinds = ::testing::Types<AcDbLine, AcDbCircle, AcDbArc, AcDbText, AcDbPolyline>;
// A class added to Kinds needs its own make, because the general template is declared without a
// body.
TYPED_TEST_SUITE(EntityRareFields, Kinds);

TYPED_TEST(EntityRareFields, EachKeepsItsValueWhileTheOthersReturnToDefaults) {
  std::unique_ptr<TypeParam> entity(make<TypeParam>());
  ASSERT_EQ(entity->setNormal(kSteep), Acad::eOk);
  ASSERT_EQ(entity->setThickness(2.5), Acad::eOk);
  ASSERT_EQ(entity->setLinetypeScale(3), Acad::eOk);

  ASSERT_EQ(entity->setLinetypeScale(1), Acad::eOk);
  EXPECT_EQ(entity->normal(), kSteep);
  EXPECT_EQ(entity->thickness(), 2.5);

  ASSERT_EQ(entity->setNormal(AcGeVector3d::kZAxis), Acad::eOk);
  EXPECT_EQ(entity->thickness(), 2.5);
  EXPECT_EQ(entity->linetypeScale(), 1);

  // Now all three are back at their defaults; the linetype scale set next must take hold from that
  // state and leave the others alone.
  ASSERT_EQ(entity->setThickness(0), Acad::eOk);
  ASSERT_EQ(entity->setLinetypeScale(2), Acad::eOk);
  EXPECT_EQ(entity->normal(), AcGeVector3d::kZAxis);
  EXPECT_EQ(entity->thickness(), 0);
  EXPECT_EQ(entity->linetypeScale(), 2);
}

// The model space's first entity as a T, open for read.
template <class T>
Opened<T> firstEntity(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(it);
  AcDbObjectId id;
  // In an empty space the id stays null and the result tests false, which the caller checks before
  // using it.
  if (!it->done()) it->getEntityId(id);
  return Opened<T>(id, AcDb::kForRead);
}

TYPED_TEST(EntityRareFields, KeptThroughDrawingFileDxfAndCopies) {
  for (const AcGeVector3d& normal : {kTilted, kSteep}) {
    AcDbDatabase db;
    TypeParam* entity = make<TypeParam>();
    ASSERT_EQ(entity->setNormal(normal), Acad::eOk);
    // A negative thickness also shows that the sign is kept.
    ASSERT_EQ(entity->setThickness(-0.75), Acad::eOk);
    ASSERT_FALSE(appendToModelSpace(db, entity).isNull());
    const AcGeVector3d stored = firstEntity<TypeParam>(db)->normal();

    AcDbDatabase loaded(false);
    ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
    // Declared after loaded, so it closes before that database is destroyed.
    Opened<TypeParam> read = firstEntity<TypeParam>(loaded);
    ASSERT_TRUE(read);
    // Compared by exact components, since a comparison with a tolerance could take the plain z
    // axis for kTilted.
    EXPECT_TRUE(read->normal().x == stored.x && read->normal().y == stored.y &&
                read->normal().z == stored.z);
    EXPECT_EQ(read->thickness(), -0.75);

    std::unique_ptr<TypeParam> fromDxf(new TypeParam);
    std::string text;
    ASSERT_EQ(dxfRoundTrip(read.get(), fromDxf.get(), &loaded, text), Acad::eOk);
    EXPECT_TRUE(fromDxf->normal().isEqualTo(stored)) << text;
    EXPECT_EQ(fromDxf->thickness(), -0.75) << text;

    AcDbEntity* copy = nullptr;
    // A translation must leave normal and thickness as they were; the copy belongs to the caller.
    ASSERT_EQ(read->getTransformedCopy(AcGeMatrix3d::translation({5, 0, 0}), copy), Acad::eOk);
    std::unique_ptr<TypeParam> moved(TypeParam::cast(copy));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->normal().isEqualTo(stored));
    EXPECT_EQ(moved->thickness(), -0.75);
  }
}

}  // namespace
