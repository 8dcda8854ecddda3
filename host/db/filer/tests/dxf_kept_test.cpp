// Entities and objects of a module's classes in DXF read while no module has their class: kept as
// read, drawn by their proxy graphics, written back group for group with their CLASSES records,
// kept by the drawing file, and objects of their classes again once the class is loaded.
#include <gtest/gtest.h>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/unmodeled_entity.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

// An entity of a module's class: a square of its own size, which it files in DXF (with a point
// without z, of a y that needs all its digits) and draws.
class KeptSquare : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(KeptSquare);
  double side = 1;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    return filer->writeDouble(side);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    return filer->readDouble(&side);
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, L"KeptSquare");
    filer->writeDouble(40, side);
    return filer->writePoint2d(11, AcGePoint2d(side, 0.1 + 0.2), kDxfExactPrecision);
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
    if (!filer->atSubclassData(L"KeptSquare")) return Acad::eBadDxfSequence;
    resbuf group{};
    if (filer->readResBuf(&group) != Acad::eOk || group.restype != 40) return Acad::eBadDxfSequence;
    side = group.resval.rreal;
    return filer->readResBuf(&group) == Acad::eOk && group.restype == 11 ? Acad::eOk
                                                                         : Acad::eBadDxfSequence;
  }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    const AcGePoint3d corners[] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
    mode->geometry().polygon(4, corners);
    return true;
  }
};
PXA_RX_DEFINE_MEMBERS(KeptSquare, AcDbEntity, 0, 0, 3071, L"PXA_KEPTSQUARE", L"PXATEST")

namespace {

// The groups of the first entity of the DXF name after its handle and owner: from its first
// subclass marker to the next record.
std::string entityOf(const std::string& dxf, const std::string& name) {
  const std::size_t start =
      dxf.find("100\nAcDbEntity", dxf.find("\n" + name + "\n", dxf.find("ENTITIES")));
  return dxf.substr(start, dxf.find("\n  0\n", start) - start);
}

std::vector<AcDbObjectId> modelSpace(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  return space->entityIds();
}

TEST(DxfKept, AnEntityOfAClassNoModuleHasIsKeptDrawnWrittenBackAndModelledOnceLoaded) {
  KeptSquare::rxInit();
  std::string written;
  {
    AcDbDatabase db;
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* square = new KeptSquare;
    square->side = 12.5;
    ASSERT_EQ(space->appendAcDbEntity(square), Acad::eOk);
    square->close();
    space.close();
    DxfWriteReport report;
    ASSERT_EQ(acdbWriteDxf(&db, written, report), Acad::eOk);
  }
  ASSERT_NE(written.find(" 92\n"), std::string::npos);  // its proxy graphics
  ASSERT_NE(written.find(" 11\n12.5\n 21\n0.30000000000000004\n"), std::string::npos);
  deleteAcRxClass(KeptSquare::desc());

  AcDbDatabase kept;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&kept, written, read), Acad::eOk);
  EXPECT_EQ(read.kept[L"PXA_KEPTSQUARE"], 1);
  const std::vector<AcDbObjectId> ids = modelSpace(kept);
  ASSERT_EQ(ids.size(), 1u);
  {
    Opened<AcDbUnmodeledEntity> entity(ids[0], AcDb::kForRead);
    ASSERT_TRUE(entity);
    ASSERT_TRUE(entity->classRecord().has_value());
    EXPECT_EQ(entity->classRecord()->name, L"KeptSquare");
    EXPECT_EQ(entity->classRecord()->proxyFlags, 3071);
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(entity.get());
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto& square = acgiShapeAs<AcGiPolygonPrimitive>(list.primitives[0].shape);
    EXPECT_EQ(square.points[2], AcGePoint3d(12.5, 12.5, 0));
  }

  std::string again;
  DxfWriteReport report;
  ASSERT_EQ(acdbWriteDxf(&kept, again, report), Acad::eOk);
  EXPECT_EQ(entityOf(again, "PXA_KEPTSQUARE"), entityOf(written, "PXA_KEPTSQUARE"));
  EXPECT_NE(again.find("KeptSquare\n  3\nPXATEST\n 90\n3071"), std::string::npos);

  // Saved, then opened with the class loaded.
  std::vector<unsigned char> bytes;
  std::wstring error;
  ASSERT_EQ(AcDbDrawingFileWriter(&kept).encode(bytes, error), Acad::eOk);
  KeptSquare::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase loaded(false);
  ASSERT_EQ(AcDbDrawingFileReader(&loaded).decode(bytes.data(), bytes.size(), error), Acad::eOk);
  const std::vector<AcDbObjectId> loadedIds = modelSpace(loaded);
  ASSERT_EQ(loadedIds.size(), 1u);
  Opened<KeptSquare> square(loadedIds[0], AcDb::kForRead);
  ASSERT_TRUE(square);
  EXPECT_EQ(square->side, 12.5);
}

}  // namespace
