// Planning boundary lines: widths and linetype scales by the drawing scale, the repeated end of a
// traced path, OSMODE around DrawDKX and the input mode the closed lines share.
#include <gtest/gtest.h>

#include "object/tests/support/editing_fixture.h"
#include "object/tools/boundaries/boundaries_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

class Boundaries : public editingtest::Editing {
 protected:
  static AcDbObjectId only() {
    const std::vector<AcDbObjectId> all = allEntities();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? AcDbObjectId() : all.back();
  }
};

// A square traced and closed with Enter: four points, the last on the first.
const std::vector<std::wstring> kSquare = {L"0,0", L"10,0", L"10,10", L""};

TEST_F(Boundaries, EachLineTakesItsLayerWidthAndLinetypeScaleFromTheDrawingScale) {
  struct Case {
    void (*command)();
    const wchar_t* layer;
    double width1000;
    bool closed;
  };
  const Case cases[] = {{&object::DrawDKX, L"HX-DKX", 0.6, false},
                        {&object::DrawGHJX, L"HX-GHX", 2.4, true},
                        {&object::DrawYDHX, L"HX-YDJ", 1.2, true},
                        {&object::DrawXZJX, L"HX-DWJ", 0.9, true},
                        {&object::DrawGLDYX, L"HX-GLDY", 1.125, true}};
  for (const wchar_t* scale : {L"1:1000", L"1:500"}) {
    M_SetXrecord(L"图纸比例", scale);
    const double factor = CString(scale) == L"1:500" ? 0.5 : 1;
    for (const Case& c : cases) {
      std::vector<std::wstring> answers;
      if (c.closed) answers.push_back(L"0");
      answers.insert(answers.end(), kSquare.begin(), kSquare.end());
      answers.push_back(L"*cancel*");
      const std::wstring said = run(c.command, answers);
      const AcDbObjectId id = only();
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      EXPECT_EQ(M_GetEntLayer(line.get()), CString(c.layer));
      double width = 0;
      line->getConstantWidth(width);
      EXPECT_DOUBLE_EQ(width, c.width1000 * factor) << c.layer;
      EXPECT_DOUBLE_EQ(line->linetypeScale(), 0.5 * factor) << c.layer;
      EXPECT_EQ(line->isClosed(), c.closed) << c.layer;
      EXPECT_EQ(line->colorIndex(), 256);
      EXPECT_TRUE(line->hasPlinegen());
      // The open line drops the traced closing point; a closed one keeps it.
      EXPECT_EQ(line->numVerts(), c.closed ? 4u : 3u) << c.layer;
      EXPECT_EQ(said.find(L"已生成!") != std::wstring::npos, c.closed) << c.layer;
      line->upgradeOpen();
      line->erase();
    }
  }
}

TEST_F(Boundaries, DrawDKXTracesUntilAPathIsNotGivenAndGivesOsmodeBack) {
  M_SetSysVar(L"OSMODE", 37);
  run(&object::DrawDKX, {L"0,0", L"10,0", L"", L"0,0", L"10,0", L"10,10", L"c", L"*cancel*"});
  const std::vector<AcDbObjectId> lines = allEntities();
  ASSERT_EQ(lines.size(), 2u) << "paths until one is not given";
  EXPECT_EQ(Opened<AcDbPolyline>(lines[0], AcDb::kForRead)->numVerts(), 2u)
      << "0,0 10,0 0,0 without its closing point";
  int osmode = 0;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 37);
}

TEST_F(Boundaries, TheClosedLinesShareTheirInputMode) {
  const std::wstring first = run(&object::DrawYDHX, {L"1", L"*cancel*"});
  EXPECT_NE(first.find(L"选择[描边界(0)/按次选线(1)]<0>"), std::wstring::npos) << first;
  const std::wstring next = run(&object::DrawGHJX, {L"", L"*cancel*"});
  EXPECT_NE(next.find(L"选择[描边界(0)/按次选线(1)]<1>"), std::wstring::npos) << next;
  EXPECT_TRUE(allEntities().empty());
  // A mode of neither kind ends the command at once.
  run(&object::DrawXZJX, {L"5"});
  EXPECT_TRUE(allEntities().empty());
}

}  // namespace
