// A fresh drawing with the module's commands added, for the earthwork tests: commands run as a
// script runs them, with their answers, and what they printed.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/grread.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/commands.h"
#include "vexo/module_state.h"

namespace earthworktest {

class Earthwork : public RunnerTest {
 protected:
  TestDrawing drawing;
  CapturedOutput out;

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    pxaCurrentView() = PxaView();
    vexo::resetModuleState();
    pxaClearTemporaryVectors();
    resbuf off{};
    off.restype = RTSHORT;
    off.resval.rint = 0;
    acedSetVar(L"FILEDIA", &off);
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
    vexo::TfLoadLayers();
  }
  void TearDown() override {
    pxaRemoveCommandGroup(vexo::kCommandGroup);
    pxaResetSysVars();
    pxaClearTemporaryVectors();
  }

  // Runs the command with its answers; true when it ran without failing. Every answer must be
  // taken.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    const bool ran = pxaRunCommandLine(command);
    EXPECT_EQ(scripted.remaining(), 0u) << "answers left over by " << wideToUtf8(command);
    return ran;
  }
  bool printed(const std::wstring& text) const { return out.text().find(text) != std::wstring::npos; }

  // The entities of model space in drawing order, those of a class only when given.
  template <class T = AcDbEntity>
  std::vector<AcDbObjectId> entities(const CString& layer = CString()) const {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      Opened<T> entity(id, AcDb::kForRead);
      if (entity && (layer.IsEmpty() || entity->layerName() == layer.GetString())) ids.push_back(id);
    }
    return ids;
  }

  // The single-line texts of a layer as (string, x, y) in drawing order.
  struct Text {
    std::wstring string;
    double x, y, height;
  };
  std::vector<Text> texts(const CString& layer) const {
    std::vector<Text> found;
    for (AcDbObjectId id : entities<AcDbText>(layer)) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      found.push_back({text->textStringCopy().GetString(), text->position().x,
                       text->position().y, text->height()});
    }
    return found;
  }
};

}  // namespace earthworktest
