// A drawing for the data check on the standard layer table of the installation: entities put on
// the layers of standard keys, blocks defined and referenced, the report of a category.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/data_check.h"
#include "pxa/module_state.h"

// Builds a small drawing for each test and returns the checker's report as text. The constructor
// prepares the classes, the module state and the layer table; tests then add entities by standard
// key, and the helpers hand back ids with the entities closed, so that the checks can open them.
// The lines, presence and report helpers run a new checker with numbering from 1, so a test can
// change the drawing and ask again.
class DataCheckTest : public ::testing::Test {
 protected:
  using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

  // The path is set before the table is reset, so that keys are looked up in the installation's
  // table and not in one left by an earlier test.
  DataCheckTest() {
    plandb::registerClassesOnce();
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetLayerTable();
  }
  // Runs before the members are destroyed, and keeps a table that a test loaded from another path
  // out of the next test.
  ~DataCheckTest() override { plandb::resetLayerTable(); }

  // The layer of a standard key, made with the table's colour.
  static CString layer(const wchar_t* key) { return M_GetLayerText(key, 1); }

  // A null key leaves the layer the entity already has; a null space means model space. The entity
  // must come from new, as the drawing owns it once appended: it is closed here, not deleted.
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* key, AcDbObjectId space = {}) {
    if (key) entity->setLayer(layer(key));
    Opened<AcDbBlockTableRecord> owner(space.isNull() ? drawing.db.modelSpaceId() : space,
                                       AcDb::kForWrite);
    AcDbObjectId id;
    owner->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbObjectId addText(const wchar_t* key, const wchar_t* text) {
    return add(new AcDbText({0, 0, 0}, text), key);
  }
  // The caller owns the result until add() takes it. Closing sets a flag and adds no vertex, so a
  // closed rectangle still has four.
  static AcDbPolyline* polyline(std::initializer_list<AcGePoint2d> points, bool closed = false) {
    auto* line = new AcDbPolyline;
    unsigned i = 0;
    for (const AcGePoint2d& p : points) line->addVertexAt(i++, p);
    line->setClosed(closed);
    return line;
  }
  AcDbObjectId block(const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    // Finds before it creates, so repeated inserts of one name share a single definition.
    if (blocks->getAt(name, id) == Acad::eOk) return id;
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    blocks->add(id, record);
    record->close();
    return id;
  }
  AcDbObjectId insert(const wchar_t* name, const wchar_t* key, Attributes attributes = {}) {
    auto* reference = new AcDbBlockReference({0, 0, 0}, block(name));
    reference->setLayer(layer(key));
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    // The reference joins model space first and stays open while its attributes are appended. This
    // is why add(), which closes the entity at once, is not used.
    space->appendAcDbEntity(id, reference);
    for (auto [tag, text] : attributes) {
      auto* attribute = new AcDbAttribute({0, 0, 0}, text, tag);
      reference->appendAttribute(attribute);
      attribute->close();
    }
    reference->close();
    return id;
  }
  void setXdata(AcDbObjectId id, const wchar_t* application, const wchar_t* value) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    M_AddXdata(entity.get(), application, value);
  }

  // The lines one check appends, from line number 1.
  template <class Check>
  std::wstring lines(Check check) {
    pxa::CAllDataChk checker;
    CString report;
    unsigned line = 1;
    (checker.*check)(report, line);
    return report.GetString();
  }
  // An empty result means either that the item was found or that it has no table row or report
  // name.
  std::wstring presence(int item) {
    pxa::CAllDataChk checker;
    CString report;
    unsigned line = 1;
    checker.checkPresence(item, report, line);
    return report.GetString();
  }
  std::wstring report(int category) {
    pxa::CAllDataChk checker;
    CString text = L"\n检查结果如下：";
    unsigned line = 1;
    checker.runChecks(category, text, line);
    return text.GetString();
  }

  TestRegistry registry;
  TestDrawing drawing;
};
