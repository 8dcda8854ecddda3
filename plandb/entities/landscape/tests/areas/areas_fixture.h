// Landscape areas for the tests: a working drawing, pictures written to a scratch folder and
// defined in it, what an entity draws, its record after the raster image's own, and listing rows.
#pragma once

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/db/dictionary.h"
#include "host/db/filer/resbuf_list_filer.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/db/rastervariables.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/picture_file.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/helpers/filing/dxf_record.h"

namespace areas_test {

namespace fs = std::filesystem;
using T = AcDbDwgItemType;

// What the entity explodes into, owned.
inline std::vector<std::unique_ptr<AcDbEntity>> exploded(const AcDbEntity& entity) {
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(entity.explode(pieces), Acad::eOk);
  return plandb::ownedEntities(pieces);
}

// The selection markers a drawing used.
inline std::set<std::intptr_t> markersOf(const AcGiDisplayList& list) {
  std::set<std::intptr_t> markers;
  for (const AcGiPrimitive& p : list.primitives)
    if (p.traits) markers.insert(p.traits->marker);
  return markers;
}

// The drawing's image frame setting.
inline int frameSetting(AcDbDatabase& db) {
  AcDbRasterVariables* vars = nullptr;
  EXPECT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForRead, &db), Acad::eOk);
  const int frame = vars->imageFrame();
  vars->close();
  return frame;
}

inline AcGePoint2dArray points2d(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}
inline AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}
inline AcGeIntArray ints(std::initializer_list<int> list) {
  AcGeIntArray out;
  for (int v : list) out.append(v);
  return out;
}
inline AcGeDoubleArray doubles(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}
inline AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

// The square from (x, y) with side `side`, counter-clockwise.
inline AcGePoint2dArray square(double x, double y, double side) {
  return points2d({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

// A row as the listing prints it.
inline std::wstring row(const std::wstring& left, const std::wstring& leftValue,
                        const std::wstring& right = L"", const std::wstring& rightValue = L"") {
  auto label = [](const std::wstring& l) {
    return std::wstring(l.size() < 10 ? 10 - l.size() : 0, L' ') + l + L":  ";
  };
  std::wstring column = label(left) + leftValue;
  column += std::wstring(std::clamp<int>(40 - static_cast<int>(column.size()), 0, 19), L' ');
  return L"\n" + column + L" " + (right.empty() ? L"" : label(right) + rightValue);
}

// The item types of a raster-image entity's record after the raster image's own.
inline std::vector<T> imageRecordItems(const AcDbRasterImage& entity) {
  RecordingDwgFiler base;
  entity.AcDbRasterImage::dwgOutFields(&base);
  RecordingDwgFiler all;
  EXPECT_EQ(entity.dwgOutFields(&all), Acad::eOk);
  std::vector<T> items = all.itemTypes();
  return {items.begin() + static_cast<long>(base.itemTypes().size()), items.end()};
}

// The bytes of a raster-image entity's record after the raster image's own.
inline std::vector<unsigned char> imageRecordBytes(const AcDbRasterImage& entity,
                                                   AcDbDatabase* db = nullptr) {
  RecordingDwgFiler base(db);
  entity.AcDbRasterImage::dwgOutFields(&base);
  RecordingDwgFiler all(db);
  entity.dwgOutFields(&all);
  return {all.bytes().begin() + static_cast<long>(base.bytes().size()), all.bytes().end()};
}

// The DXF groups an entity writes before its whole record, as a chain.
struct DxfChain {
  explicit DxfChain(const AcDbObject& entity, AcDbDatabase* db) {
    ResbufListWriter writer(db);
    EXPECT_EQ(entity.dxfOutFields(&writer), Acad::eOk);
    head = writer.take();
    const wchar_t* marker = plandb::filing::recordMarkerOf(entity.isA());
    for (resbuf** at = &head; *at; at = &(*at)->rbnext) {
      if ((*at)->restype != AcDb::kDxfSubclass || !marker ||
          std::wcscmp((*at)->resval.rstring, marker))
        continue;
      acutRelRb(*at);
      *at = nullptr;
      break;
    }
  }
  ~DxfChain() { acutRelRb(head); }
  DxfChain(const DxfChain&) = delete;
  DxfChain& operator=(const DxfChain&) = delete;
  resbuf* last() const {
    resbuf* r = head;
    while (r && r->rbnext) r = r->rbnext;
    return r;
  }
  resbuf* head = nullptr;
};

template <class Shape>
std::vector<const AcGiPrimitive*> all(const AcGiDisplayList& list) {
  std::vector<const AcGiPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (acgiHolds<Shape>(p.shape)) out.push_back(&p);
  return out;
}

// A working drawing with the classes registered, and a scratch folder for pictures.
class AreasTest : public ::testing::Test {
 protected:
  AreasTest() {
    folder = fs::temp_directory_path() /
             ("pxa_areas_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  ~AreasTest() override { fs::remove_all(folder); }

  // A green picture of that many pixels, defined in the drawing under the name; its id.
  AcDbObjectId definePicture(const wchar_t* name, std::uint32_t width, std::uint32_t height) {
    AcGiPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF2E8B57u);
    const fs::path file = folder / (std::wstring(name) + L".png");
    EXPECT_TRUE(acgiWritePicture(file.wstring().c_str(), picture, AcGiPictureEncoding{}));
    AcDbObjectId dictId, id;
    EXPECT_EQ(AcDbRasterImageDef::createImageDictionary(&drawing.db, dictId), Acad::eOk);
    Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
    auto* def = new AcDbRasterImageDef;
    EXPECT_EQ(dict->setAt(name, def, id), Acad::eOk);
    // A backslash before the name, as the drawings of the system keep picture paths.
    std::wstring path = file.parent_path().wstring() + L"\\" + file.filename().wstring();
    def->setSourceFileName(path.c_str());
    def->load();
    def->close();
    return id;
  }

  AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    capture.draw(&entity);
    return list;
  }
  AcGiDisplayList drawnById(AcDbObjectId id, AcGiRegenType type = kAcGiStandardDisplay) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    return drawn(*entity.get(), type);
  }

  drafting_test::Drawing drawing;
  fs::path folder;
};

}  // namespace areas_test
