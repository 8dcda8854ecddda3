// What the drafting entities' tests share: registration, entities in a drawing, records item by
// item, drawing-file and DXF round trips, and display lists.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/proxy.h"
#include "host/gi/capture.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/text_styles.h"

namespace drafting_test {

using T = AcDbDwgItemType;

inline void registerDrafting() { plandb::registerClassesOnce(); }

// A drawing that is the working database while the test runs.
class Drawing {
 public:
  Drawing() {
    registerDrafting();
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The table's standard styles, so that texts measure.
    M_MakePxaStyle(1);
    M_MakePxaStyle(0);
  }
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // Appends the entity to model space and closes it; its id.
  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }
  std::vector<AcDbObjectId> entityIds(AcDbDatabase& from) {
    Opened<AcDbBlockTableRecord> space(from.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }

  AcDbDatabase db;

 private:
  AcDbDatabase* previous_ = nullptr;
};

// The item types of an entity's record after the host entity's own.
inline std::vector<T> recordItems(const AcDbEntity& entity) {
  RecordingDwgFiler base;
  entity.AcDbEntity::dwgOutFields(&base);
  RecordingDwgFiler all;
  EXPECT_EQ(entity.dwgOutFields(&all), Acad::eOk);
  std::vector<T> items = all.itemTypes();
  return {items.begin() + static_cast<long>(base.itemTypes().size()), items.end()};
}

inline void repeat(std::vector<T>& items, std::initializer_list<T> more, int times) {
  for (int i = 0; i < times; ++i) items.insert(items.end(), more);
}

// An open polyline through the points, with the bulges given for its first vertices.
inline std::unique_ptr<AcDbPolyline> path(std::initializer_list<AcGePoint2d> points,
                                          std::initializer_list<double> bulges = {}) {
  auto p = std::make_unique<AcDbPolyline>();
  auto bulge = bulges.begin();
  for (const AcGePoint2d& v : points)
    p->addVertexAt(p->numVerts(), v, bulge != bulges.end() ? *bulge++ : 0.0);
  return p;
}

// The polyline's vertices and bulges, for comparing outlines.
inline std::vector<std::pair<AcGePoint2d, double>> verticesOf(const AcDbPolyline& p) {
  std::vector<std::pair<AcGePoint2d, double>> out;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d v;
    double b = 0;
    p.getPointAt(i, v);
    p.getBulgeAt(i, b);
    out.emplace_back(v, b);
  }
  return out;
}

// A record of the host entity's fields and a version, for records built item by item.
template <class E>
RecordingDwgFiler* startRecord(RecordingDwgFiler& filer, Adesk::UInt16 version) {
  E blank;
  blank.AcDbEntity::dwgOutFields(&filer);
  filer.writeUInt16(version);
  return &filer;
}

// Reads a record into a new entity of the class.
template <class E>
std::unique_ptr<E> readRecord(const RecordingDwgFiler& written, Acad::ErrorStatus& status) {
  auto entity = std::make_unique<E>();
  AcDbBufferFiler reader = written.reader();
  status = entity->dwgInFields(&reader);
  return entity;
}

// The same entity filed with the version one above its own and an item after it, as a newer
// release of the enabler would file it.
template <class E>
class NewerRecord : public E {
 public:
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    AcDbEntity::dwgOutFields(filer);
    filer->writeUInt16(static_cast<Adesk::UInt16>(this->currentVersion() + 1));
    filer->writeString(L"a field of the newer record");
    return filer->filerStatus();
  }
};

// A folder of its own for the test's files, removed at the end.
class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("pxa_drafting_" + std::to_string(::getpid()) + "_" + std::to_string(next()++))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::wstring file(const char* name) const { return (path_ / name).wstring(); }

 private:
  static int& next() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

// What the entity draws (through the host's drawing of a drawable).
inline AcGiDisplayList displayList(AcDbEntity* entity, bool dragging = false,
                                   AcGiRegenType regen = kAcGiStandardDisplay) {
  AcGiDisplayList list;
  AcGiCapture capture(list, regen);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.setDragging(dragging);
  capture.draw(entity);
  return list;
}

// The polylines of a display list as their point lists.
inline std::vector<std::vector<AcGePoint3d>> polylines(const AcGiDisplayList& list) {
  std::vector<std::vector<AcGePoint3d>> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) out.push_back(line->points);
  return out;
}

inline std::vector<const AcGiTextPrimitive*> texts(const AcGiDisplayList& list) {
  std::vector<const AcGiTextPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* text = list.textOf(p)) out.push_back(text);
  return out;
}

// The entities explode gives, owned.
struct Exploded {
  std::vector<std::unique_ptr<AcDbEntity>> items;
  explicit Exploded(const AcDbEntity& entity) {
    AcDbVoidPtrArray made;
    EXPECT_EQ(entity.explode(made), Acad::eOk);
    for (void* p : made) items.emplace_back(static_cast<AcDbEntity*>(p));
  }
};

// The entity's listing ends with these rows.
inline void expectListingEndsWith(const AcDbEntity& entity, const std::wstring& rows) {
  CapturedOutput out;
  entity.list();
  const std::wstring& all = out.text();
  ASSERT_GE(all.size(), rows.size());
  EXPECT_EQ(all.substr(all.size() - rows.size()), rows);
}

// DXF of the drawing, and a drawing read back from DXF.
inline std::string dxfOf(AcDbDatabase& db) {
  std::string text;
  DxfWriteReport report;
  EXPECT_EQ(acdbWriteDxf(&db, text, report), Acad::eOk);
  return text;
}

// DXF text without the whole records of the enabler's classes (from each record marker to the
// end of its object's groups): what their first groups alone carry.
inline std::string withoutWholeRecords(std::string dxf) {
  for (const plandb::ClassRow& row : plandb::classTable()) {
    if (!row.recordMarker) continue;
    std::string marker = "100\n";
    for (const wchar_t* c = row.recordMarker; *c; ++c) marker += static_cast<char>(*c);
    marker += "\n";
    for (std::size_t at; (at = dxf.find(marker)) != std::string::npos;)
      dxf.erase(at, dxf.find("\n  0\n", at) + 1 - at);
  }
  return dxf;
}

// Reads DXF text into the drawing; the ids of its model space.
inline std::vector<AcDbObjectId> readDxfInto(Drawing& drawing, const std::string& text) {
  DxfReadReport report;
  EXPECT_EQ(acdbReadDxf(&drawing.db, text, report), Acad::eOk);
  return drawing.entityIds(drawing.db);
}

// The group codes of a DXF text from the line after `at` up to and including the first group
// `last`; the y and z groups of points are left out.
inline std::vector<int> groupCodesAfter(const std::string& dxf, std::size_t at, int last) {
  std::vector<int> codes;
  std::size_t line = dxf.find('\n', at) + 1;
  while (line != 0 && line < dxf.size()) {
    const std::size_t end = dxf.find('\n', line);
    const int code = std::stoi(dxf.substr(line, end - line));
    if (code != 20 && code != 30 && code != 21 && code != 31) codes.push_back(code);
    if (code == last) break;
    line = dxf.find('\n', end + 1) + 1;
  }
  return codes;
}

// A record of a newer release, or of an old version no reader knows that still holds items,
// stays a proxy and is saved back byte for byte.
template <class E>
void expectProxyKeptByteForByte(E* entity) {
  TempFolder folder;
  {
    Drawing drawing;
    drawing.add(entity);
    ASSERT_EQ(drawing.db.saveAs(folder.file("newer.dwg").c_str()), Acad::eOk);
  }
  std::vector<unsigned char> first;
  for (const char* name : {"newer.dwg", "again.dwg"}) {
    Drawing drawing;
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(folder.file(name).c_str()), Acad::eOk) << name;
    const auto ids = drawing.entityIds(loaded);
    ASSERT_EQ(ids.size(), 1u);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, ids[0], AcDb::kForRead), Acad::eOk);
    const AcDbFiledClass* cls = nullptr;
    const std::vector<unsigned char>* record = nullptr;
    EXPECT_TRUE(acdbProxyOriginal(object, cls, record)) << name;
    if (record && first.empty()) first = *record;
    if (record) { EXPECT_EQ(*record, first) << name; }
    if (cls) { EXPECT_EQ(cls->name, std::wstring(E::desc()->name())); }
    object->close();
    if (std::string(name) == "newer.dwg") {
      ASSERT_EQ(loaded.saveAs(folder.file("again.dwg").c_str()), Acad::eOk);
    }
  }
}

}  // namespace drafting_test
