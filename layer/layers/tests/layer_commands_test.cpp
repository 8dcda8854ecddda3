// The quick layer commands on a small drawing: layers switched, isolated and restored, emptied
// by name, regrouped by colour; the confirmations.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/layers/layers_commands.h"
#include "layer/module_state.h"
#include "layer/layers/layers_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/working_database.h"

namespace {

AcDbDatabase* db() { return plandb::workingDatabase(); }

class LayerCommands : public ::testing::Test {
 protected:
  TestDrawing drawing;

  void TearDown() override { layer::resetModuleState(); }

  // A layer of the colour with one line on it; the line's handle.
  std::wstring lineOn(const wchar_t* name, int colour = 7) {
    M_MakeLayer(name, colour, false);
    M_MakeLine(name, AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    return handleOfLast();
  }
  std::wstring handleOfLast() {
    Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
    return space->entityIds().back().handle().text();
  }
  AcDbObjectId layerId(const wchar_t* name) {
    Opened<AcDbLayerTable> table(db()->layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
  }
  bool isOff(const wchar_t* name) {
    Opened<AcDbLayerTableRecord> layer(layerId(name), AcDb::kForRead);
    return layer->isOff();
  }
  bool isFrozen(const wchar_t* name) {
    Opened<AcDbLayerTableRecord> layer(layerId(name), AcDb::kForRead);
    return layer->isFrozen();
  }
  void setOff(const wchar_t* name) {
    Opened<AcDbLayerTableRecord> layer(layerId(name), AcDb::kForWrite);
    layer->setIsOff(true);
  }
  std::vector<CString> layersOf(const std::vector<std::wstring>& handles) {
    std::vector<CString> names;
    for (const std::wstring& h : handles) {
      AcDbObjectId id;
      db()->getAcDbObjectId(id, false, AcDbHandle(h.c_str()));
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      names.push_back(entity ? M_GetEntLayer(entity.get()) : CString(L"(erased)"));
    }
    return names;
  }
  void run(void (*command)(), std::initializer_list<std::wstring> answers) {
    ScriptedAnswers queue(answers);
    command();
    EXPECT_EQ(queue.remaining(), 0u);
  }
};

// Enter at the question switches on just what the isolation switched off; N starts afresh and
// leaves the first isolation's layers off.
TEST_F(LayerCommands, OneLayIsolatesAndRestoresOnlyWhatItSwitchedOff) {
  const std::wstring a = lineOn(L"A");
  lineOn(L"B");
  lineOn(L"C");
  setOff(L"C");
  run(&layer::OneLayCmd, {a, L""});
  EXPECT_FALSE(isOff(L"A"));
  EXPECT_TRUE(isOff(L"B"));
  EXPECT_TRUE(isOff(L"0"));  // the current layer is treated like any other
  run(&layer::OneLayCmd, {L""});
  EXPECT_FALSE(isOff(L"B"));
  EXPECT_FALSE(isOff(L"0"));
  EXPECT_TRUE(isOff(L"C"));
  EXPECT_TRUE(layer::layersMemory().isolatedLayers.empty());

  run(&layer::OneLayCmd, {a, L""});
  run(&layer::OneLayCmd, {L"N", a, L""});  // a new isolation on the same layer
  EXPECT_TRUE(layer::layersMemory().isolatedLayers.empty());
  EXPECT_TRUE(isOff(L"B"));
  run(&layer::OneLayCmd, {a, L""});
  run(&layer::OneLayCmd, {L"*cancel*"});
  EXPECT_TRUE(layer::layersMemory().isolatedLayers.empty());
}

// The layer's name is no pattern: "[AB]" and "#1" erase only their own entities, and the modes
// come back as they were.
TEST_F(LayerCommands, DelLayErasesTheLayerOfThatNameOnly) {
  const std::vector<std::wstring> lines = {lineOn(L"[AB]"), lineOn(L"A"), lineOn(L"#1"),
                                           lineOn(L"11")};
  EXPECT_EQ(layersOf(lines), (std::vector<CString>{L"[AB]", L"A", L"#1", L"11"}));
  M_SetSysVar(L"OSMODE", 37);
  run(&layer::DelLayCmd, {lines[0]});
  EXPECT_EQ(layersOf(lines), (std::vector<CString>{L"(erased)", L"A", L"#1", L"11"}));
  run(&layer::DelLayCmd, {lines[2]});
  EXPECT_EQ(layersOf(lines), (std::vector<CString>{L"(erased)", L"A", L"(erased)", L"11"}));
  int osmode = 0;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 37);
}

// Colour numbers: by layer the layer's index, by block 0; chbyclr makes "Color_%d" in that
// colour; getobjclr prints the number.
TEST_F(LayerCommands, ColourNumbersGroupEntitiesAndAreReported) {
  const std::wstring byLayer = lineOn(L"BLUE", 5);
  const std::wstring byBlock = lineOn(L"ANY", 3);
  const std::wstring red = lineOn(L"ANY", 3);
  auto setColour = [&](const std::wstring& handle, int colour) {
    AcDbObjectId id;
    db()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    entity->setColorIndex(colour);
  };
  setColour(byBlock, 0);
  setColour(red, 1);
  {
    CapturedOutput out;
    run(&layer::GetObjClrCmd, {byLayer});
    EXPECT_NE(out.text().find(L"\n颜色号码是：5"), std::wstring::npos) << wideToUtf8(out.text());
  }
  run(&layer::ChByClrCmd, {L""});  // Enter declines
  EXPECT_EQ(layersOf({byLayer}), std::vector<CString>{L"BLUE"});
  run(&layer::ChByClrCmd, {L"Y"});
  EXPECT_EQ(layersOf({byLayer, byBlock, red}),
            (std::vector<CString>{L"Color_5", L"Color_0", L"Color_1"}));
  Opened<AcDbLayerTableRecord> made(layerId(L"Color_5"), AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->color().colorIndex(), 5);
}

// The all-layer commands act on Yes only; freezing spares the current layer.
TEST_F(LayerCommands, AllLayerCommandsConfirmOnYesAndSpareTheCurrentLayer) {
  lineOn(L"A");
  run(&layer::AllLayFzCmd, {L""});
  EXPECT_FALSE(isFrozen(L"A"));
  run(&layer::AllLayFzCmd, {L"N"});
  EXPECT_FALSE(isFrozen(L"A"));
  run(&layer::AllLayFzCmd, {L"Yes"});
  EXPECT_TRUE(isFrozen(L"A"));
  EXPECT_FALSE(isFrozen(L"0"));
  run(&layer::AllLayThCmd, {L"Y"});
  EXPECT_FALSE(isFrozen(L"A"));
  run(&layer::AllLayOffCmd, {L"Y"});
  EXPECT_TRUE(isOff(L"A") && isOff(L"0"));
  run(&layer::AllLayOnCmd, {L"Y"});
  EXPECT_FALSE(isOff(L"A") || isOff(L"0"));
}

// A picked entity's layer: made current, switched off, frozen; chglay and ctc move a selection.
TEST_F(LayerCommands, PickedLayersAreSwitchedAndGivenToOtherEntities) {
  const std::wstring a = lineOn(L"A");
  const std::wstring b = lineOn(L"B");
  const std::wstring c = lineOn(L"C");
  run(&layer::ChgLayCmd, {c, b, L""});
  EXPECT_EQ(layersOf({b}), std::vector<CString>{L"C"});
  run(&layer::SetLayCmd, {a});
  EXPECT_EQ(db()->clayer(), layerId(L"A"));
  run(&layer::CtcCmd, {c, L""});
  EXPECT_EQ(layersOf({c}), std::vector<CString>{L"A"});
  run(&layer::FrzLayCmd, {a});  // the current layer: refused
  EXPECT_FALSE(isFrozen(L"A"));
  run(&layer::FrzLayCmd, {b});
  EXPECT_TRUE(isFrozen(L"C"));
  run(&layer::OffLayCmd, {a});
  EXPECT_TRUE(isOff(L"A"));
}
}  // namespace
