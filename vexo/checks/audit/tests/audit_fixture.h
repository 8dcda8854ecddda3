// A fresh drawing over a temporary installation whose standard layer table maps each key the
// checks use to a layer of its own ("std-" and the key), for the drawing-check tests; and small
// makers of the entities the checks read.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace audittest {

// The keys of the test's layer table, each naming the layer "std-" + key in colour 1.
inline const std::vector<std::wstring>& tableKeys() {
  static const std::vector<std::wstring> keys = {
      L"DL-ZX",  L"KZ-ZBF", L"TX-TUL", L"HX-DKX", L"HX-GHX", L"DM-BG",
      L"DM-ARC", L"DM-DIM", L"TX-DMF", L"DL-HDM", L"DL-FZX", L"DM-ZB",
      L"DM-POD", L"TX-TXT", L"YD-R2",  L"YD-C2",  L"KZ-KZB"};
  return keys;
}
inline std::wstring layerOf(const std::wstring& key) { return L"std-" + key; }

inline std::vector<std::uint8_t> tableBytes() {
  ArchiveBytes bytes;
  bytes.int32(static_cast<std::uint32_t>(tableKeys().size()));
  for (const std::wstring& key : tableKeys()) bytes.row(key, layerOf(key), L"CONTINUOUS", 1);
  return bytes.bytes();
}

class Audit : public ::testing::Test {
 protected:
  TestDist dist;
  TestDrawing drawing;
  CapturedOutput out;

  void SetUp() override {
    plandb::registerClassesOnce();
    dist.write(L"data/Code2011/layerParm.dat", tableBytes());
    plandb::resetLayerTable();
  }
  void TearDown() override { plandb::resetLayerTable(); }

  // Makes the layer when the drawing lacks it (colour 7).
  static void ensureLayer(const std::wstring& name) { M_MakeLayer(name.c_str(), 7, false); }
  // Puts the entity on the layer and into model space.
  static AcDbObjectId add(AcDbEntity* entity, const std::wstring& layer) {
    ensureLayer(layer);
    entity->setLayer(layer.c_str());
    AcDbObjectId id;
    if (M_Append(entity, id)) entity->close();
    return id;
  }
  static AcDbObjectId text(const std::wstring& string, const std::wstring& layer,
                           AcGePoint3d at = AcGePoint3d(0, 0, 0)) {
    auto* t = new AcDbText(at, string.c_str());
    return add(t, layer);
  }
  static AcDbObjectId pline(std::initializer_list<AcGePoint2d> points, const std::wstring& layer,
                            bool closed = false) {
    auto* p = new AcDbPolyline;
    unsigned int i = 0;
    for (const AcGePoint2d& point : points) p->addVertexAt(i++, point);
    p->setClosed(closed);
    return add(p, layer);
  }
  // A block definition of the name holding the entities (made when missing).
  AcDbObjectId blockDefinition(const std::wstring& name, std::vector<AcDbEntity*> entities = {}) {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (table->getAt(name.c_str(), id) == Acad::eOk) return id;
    auto* record = new AcDbBlockTableRecord;
    record->setName(name.c_str());
    table->add(id, record);
    for (AcDbEntity* e : entities) {
      record->appendAcDbEntity(e);
      e->close();
    }
    record->close();
    return id;
  }
  AcDbObjectId insert(const std::wstring& block, const std::wstring& layer,
                      AcGePoint3d at = AcGePoint3d(0, 0, 0)) {
    return add(new AcDbBlockReference(at, blockDefinition(block)), layer);
  }

  static std::vector<std::wstring> lines(const CStringArray& results) {
    std::vector<std::wstring> all;
    for (int i = 0; i < results.GetSize(); ++i) all.push_back(results[i].GetString());
    return all;
  }
  template <class Check>
  static std::vector<std::wstring> run(Check check) {
    CStringArray results;
    check(results);
    return lines(results);
  }
};

}  // namespace audittest
