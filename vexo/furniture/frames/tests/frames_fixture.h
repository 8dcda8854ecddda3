// A fresh drawing with the module's commands added and the source tree's installation folder
// (its data folders hold the library drawings the build made), for the frames tests.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/commands.h"
#include "vexo/module_state.h"

namespace framestest {

// An attribute as a reference carries it.
struct Attribute {
  // Copies of the strings, so they stay valid after the attribute is closed.
  std::wstring tag, text;
  AcGePoint3d position;
  double height, rotation;
};

class Frames : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;

  // System variables, view and module state outlive a single test, so each test starts by
  // resetting them. The folder path ends in a slash, with the data folders below it.
  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", (CString(PXA_SOURCE_DIR) + L"/dist/").GetString());
    pxaResetSysVars();
    pxaCurrentView() = PxaView();
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
  }
  void TearDown() override {
    // Takes back what SetUp added, so that the next test can add the command group again.
    pxaRemoveCommandGroup(vexo::kCommandGroup);
    pxaResetSysVars();
  }

  // Runs a command with its prompts answered from the list, in order. The result tells whether the
  // command ran; answers left unread fail the test as well, so a list must match exactly what the
  // command asks for.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    const bool ran = pxaRunCommandLine(command);
    EXPECT_EQ(scripted.remaining(), 0u) << "answers left over by " << wideToUtf8(command);
    return ran;
  }
  // Searches everything captured since the test began or out was last cleared, not just the last
  // command's output.
  bool printed(const std::wstring& text) const { return out.text().find(text) != std::wstring::npos; }

  // The entities of model space of a class in drawing order.
  template <class T = AcDbEntity>
  std::vector<AcDbObjectId> entities() const {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    // The caller owns the iterator that newIterator hands out, so it is wrapped at once.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      // Opening as T fails for an entity of another class, and this does the filtering; the
      // default AcDbEntity lets every entity through.
      if (Opened<T>(id, AcDb::kForRead)) ids.push_back(id);
    }
    return ids;
  }
  // The reference must exist and be closed for writing, since the result of opening it is not
  // checked.
  static std::vector<Attribute> attributes(AcDbObjectId reference) {
    std::vector<Attribute> found;
    Opened<AcDbBlockReference> block(reference, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(block->attributeIterator());
    for (; !it->done(); it->step()) {
      Opened<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
      found.push_back({a->tagConst(), a->textStringConst(), a->position(), a->height(),
                       a->rotation()});
    }
    return found;
  }
  // The first attribute with exactly this tag, case included, or null. The pointer leads into the
  // caller's vector and is valid only as long as that is.
  static const Attribute* withTag(const std::vector<Attribute>& all, const std::wstring& tag) {
    for (const Attribute& a : all)
      if (a.tag == tag) return &a;
    return nullptr;
  }
};

}  // namespace framestest
