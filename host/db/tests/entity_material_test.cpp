// An entity's render material and mapper, kept through the drawing file and DXF.
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/line.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/undo_history.h"

namespace {

// Checks that a line's material and texture mapper survive filing, cloning and undo, and that a
// line without them reports none. Tests file a material in the drawing's dictionary, set its id on
// a line and append the line to model space. The round trips then read the drawing into a second
// database, where lineRender finds the line again and looks the material up by name, since ids
// belong to one database. The undo test stays in one database and swaps saved field bytes instead.
AcDbObjectId addMaterial(AcDbDatabase& db, const wchar_t* name) {
  AcDbDictionary* dict = nullptr;
  EXPECT_EQ(db.getMaterialDictionary(dict, AcDb::kForWrite), Acad::eOk);
  auto* material = new AcDbMaterial;
  material->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(name, material, id), Acad::eOk);
  material->close();
  dict->close();
  return id;
}

// Builds an equal mapper on every call, so tests set one and compare what comes back with another.
AcGiMapper boxMapper() {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mapper.setUTiling(AcGiMapper::kMirror);
  mapper.setVTiling(AcGiMapper::kMirror);
  mapper.setTransform(AcGeMatrix3d::scaling(2));
  return mapper;
}

// The material's name and the mapper of the drawing's only line.
std::pair<std::wstring, AcGiMapper> lineRender(AcDbDatabase& db, Acad::ErrorStatus& mapperStatus) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  // The caller owns the iterator that newIterator hands out.
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(it);
  AcDbObjectId lineId;
  for (; !it->done(); it->step())
    if (it->getEntityId(lineId) == Acad::eOk) break;
  Opened<AcDbEntity> line(lineId, AcDb::kForRead);
  AcGiMapper mapper;
  mapperStatus = line->materialMapper(mapper);
  // A line without a material has a null id; nothing opens then, and the name returned is empty.
  // The mapper's absence shows in mapperStatus instead.
  Opened<AcDbMaterial> material(line->materialId(), AcDb::kForRead);
  return {material ? material->name() : L"", mapper};
}

TEST(EntityMaterial, NoneUntilSetAndKeptInDrawingFilesAndDxf) {
  AcDbDatabase db;
  const AcDbObjectId brick = addMaterial(db, L"Brick");
  auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
  EXPECT_TRUE(line->materialId().isNull());
  AcGiMapper mapper;
  EXPECT_EQ(line->materialMapper(mapper), Acad::eNotApplicable);
  // Both are set before the line joins the database, so appending has to keep them too.
  ASSERT_EQ(line->setMaterial(brick), Acad::eOk);
  ASSERT_EQ(line->setMaterialMapper(boxMapper()), Acad::eOk);
  ASSERT_FALSE(appendToModelSpace(db, line).isNull());

  // The flag newDrawing goes to the target's constructor: the drawing file is read into a database
  // built without default contents, the DXF into one that has them.
  struct Case {
    const char* what;
    bool newDrawing;
    std::function<Acad::ErrorStatus(AcDbDatabase&)> read;
    bool keepsMapper;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"drawing file", false, [&](AcDbDatabase& back) { return drawingRoundTrip(db, back); },
            true},
           {"DXF", true, [&](AcDbDatabase& back) { return dxfDrawingRoundTrip(db, back); }, false},
       }) {
    AcDbDatabase back(c.newDrawing);
    ASSERT_EQ(c.read(back), Acad::eOk) << c.what;
    Acad::ErrorStatus mapperStatus;
    auto [name, mapper] = lineRender(back, mapperStatus);
    EXPECT_EQ(name, L"Brick") << c.what;
    // For DXF the material's name is the whole check; the mapper is compared for the drawing file.
    if (!c.keepsMapper) continue;
    ASSERT_EQ(mapperStatus, Acad::eOk);
    EXPECT_EQ(mapper, boxMapper());
  }
}

TEST(EntityMaterial, EntitiesWithoutOneReadAsBefore) {
  // A line without material files as it always did: the drawing reads back unchanged.
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, new AcDbLine({0, 0, 0}, {1, 0, 0})).isNull());
  AcDbDatabase back(false);
  ASSERT_EQ(drawingRoundTrip(db, back), Acad::eOk);
  Acad::ErrorStatus mapperStatus;
  auto [name, mapper] = lineRender(back, mapperStatus);
  // The empty name is how lineRender reports a null material id.
  EXPECT_EQ(name, L"");
  EXPECT_EQ(mapperStatus, Acad::eNotApplicable);
}

}  // namespace

TEST(EntityMaterial, CopiesAndUndoCarryIt) {
  AcDbDatabase db;
  const AcDbObjectId brick = addMaterial(db, L"Brick");
  auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId lineId = appendToModelSpace(db, line);
  ASSERT_FALSE(lineId.isNull());
  Opened<AcDbLine> open(lineId, AcDb::kForWrite);
  // Taken before the material is set, these bytes stand for the state to undo to; dressed, taken
  // after both calls, is the state to redo to.
  const std::vector<unsigned char> bare = acdbUndoFields(open.get());
  ASSERT_EQ(open->setMaterial(brick), Acad::eOk);
  ASSERT_EQ(open->setMaterialMapper(boxMapper()), Acad::eOk);
  const std::vector<unsigned char> dressed = acdbUndoFields(open.get());

  // The clone is in no database, so the pointer here owns it. It is made while the material is
  // set, before the fields are put back below.
  std::unique_ptr<AcDbLine> copy(AcDbLine::cast(open->clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->materialId(), brick);
  AcGiMapper mapper;
  ASSERT_EQ(copy->materialMapper(mapper), Acad::eOk);
  EXPECT_EQ(mapper, boxMapper());

  // Undo takes the material and mapper away; redo brings them back.
  acdbPutBackUndoFields(open.get(), bare);
  EXPECT_TRUE(open->materialId().isNull());
  EXPECT_EQ(open->materialMapper(mapper), Acad::eNotApplicable);
  acdbPutBackUndoFields(open.get(), dressed);
  EXPECT_EQ(open->materialId(), brick);
  ASSERT_EQ(open->materialMapper(mapper), Acad::eOk);
  EXPECT_EQ(mapper, boxMapper());
}
