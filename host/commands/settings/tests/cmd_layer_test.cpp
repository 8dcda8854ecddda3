/*
 * Runs the LAYER command on a script of typed answers, then reads the layer table and the captured
 * output to check what it did.
 */
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class LayerCommand : public SelectionDrawing {};

TEST_F(LayerCommand, MakesSetsAndChangesLayers) {
  CapturedOutput out;
  // A comma list applies one option to several layers. M makes 红线 and sets it current, colour 1
  // reaches WALL although NOSUCH beside it is missing, and the empty answer ends the command.
  ScriptedAnswers answers{L"N", L"道路,WALL", L"M",           L"红线", L"OFF",     L"WALL",
                          L"C", L"1",         L"WALL,NOSUCH", L"S",    L"missing", L""};
  ASSERT_TRUE(pxaRunCommandLine(L"LAYER"));
  // Nothing left over shows that the command asked for every answer.
  EXPECT_EQ(answers.remaining(), 0u);
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  EXPECT_TRUE(layers->has(L"道路"));
  AcDbObjectId wallId, redId;
  ASSERT_EQ(layers->getAt(L"WALL", wallId), Acad::eOk);
  ASSERT_EQ(layers->getAt(L"红线", redId), Acad::eOk);
  EXPECT_EQ(db->clayer(), redId);  // Set of a missing layer keeps the current one
  Opened<AcDbLayerTableRecord> wall(wallId, AcDb::kForRead);
  EXPECT_TRUE(wall->isOff());
  EXPECT_EQ(wall->color().colorIndex(), 1);
  EXPECT_NE(out.text().find(L"Cannot find layer \"NOSUCH\"."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Cannot find layer \"missing\"."), std::wstring::npos);
}

}  // namespace
