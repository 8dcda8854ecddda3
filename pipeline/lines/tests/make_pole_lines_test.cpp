// The power, street-lamp and telecom drawing commands end to end: the dialog, the input mode and
// the lines they leave in the drawing.
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "pipeline/lines/dialogs/pole_line_dlgs.h"
#include "pipeline/lines/line_draw_parms.h"
#include "pipeline/lines/lines_commands.h"
#include "pipeline/networks/tests/network_fixture.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace {

using MakePoleLines = networktest::NetworkTest;

// Four corners and the closed flag, with no repeated start vertex; the fifth pole expected later
// comes from closing the outline.
AcDbObjectId addRectangle() {
  auto* pline = new AcDbPolyline;
  const AcGePoint2d corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
  for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
  pline->setClosed(true);
  pline->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pline, id), 1);
  pline->close();
  return id;
}

struct LineMade {
  std::wstring name, label, layer;
  int volrat, count, cable, poles;
  double height, texthgt, lnscale, linewith;
  bool operator==(const LineMade&) const = default;
};

// Reads the properties back through the shared base class, then the count through whichever
// concrete class the line has.
LineMade made(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  auto* line = dynamic_cast<plandb::PoleLine*>(entity.get());
  LineMade m{};
  CString name, label;
  line->name(name);
  line->dimtxt(label);
  m.name = name.str();
  m.label = label.str();
  m.layer = M_GetEntLayer(line).str();
  Adesk::UInt16 volts = 0, count = 0;
  line->volrat(volts);
  m.volrat = volts;
  if (auto* power = AcdbPxaxgPower::cast(line)) power->loopnum(count);
  if (auto* telec = AcdbPxaxgTelec::cast(line)) telec->holenum(count);
  m.count = count;
  line->underflg(m.cable);
  m.poles = line->poleCount();
  AcGeDoubleArray flat;
  line->getWells(flat);
  // The height is taken from the fifth number of the flat array; -1 marks an array too short to
  // hold it and matches no expected height.
  m.height = flat.length() > 4 ? flat[4] : -1;
  line->texthgt(m.texthgt);
  line->lnscale(m.lnscale);
  line->linewith(m.linewith);
  return m;
}

// A closed outline of five vertices traced: five poles, the span back to the start left off.
TEST_F(MakePoleLines, EachCommandDrawsWithItsRememberedSetAtFirstUse) {
  struct Case {
    void (*command)();
    LineMade want;
  };
  // The numbers in a row are voltage, count, cable flag, poles, height, text height, linetype
  // scale and line width. The last three are the same in each row because they come from the
  // drawing scale, not from the remembered set.
  const Case cases[] = {
      {&pipeline::MakePowerLine,
       {L"电力线路", L"", M_GetLayerText(L"GX-DLX", 0).str(), 3, 1, 0, 5, 10, 3.5, 6, 0.8}},
      {&pipeline::MakeLampLine,
       {L"路灯线路", L"路灯线", M_GetLayerText(L"GX-DLLD", 0).str(), 0, 1, 1, 5, 0.8, 3.5, 6, 0.8}},
      {&pipeline::MakeTelecLine,
       {L"电讯线", L"", M_GetLayerText(L"GX-DXX", 0).str(), 36, 24, 1, 5, 0.8, 3.5, 6, 0.8}},
  };
  for (const Case& c : cases) {
    TestDrawing own;
    actions = InspectingActions();
    play({L"click ok"});
    // The empty answer keeps the remembered input mode, 1, which traces a path; five points follow
    // and C closes it.
    ScriptedAnswers answers{L"", L"0,0", L"50,0", L"60,30", L"30,50", L"0,30", L"C"};
    c.command();
    // Both classes are gathered into one list, so the size check also catches a command that
    // leaves an extra line of the other class.
    std::vector<AcDbObjectId> lines = pipes<AcdbPxaxgPower>();
    for (AcDbObjectId id : pipes<AcdbPxaxgTelec>()) lines.push_back(id);
    ASSERT_EQ(lines.size(), 1u) << transcript();
    EXPECT_EQ(made(lines[0]), c.want) << wideToUtf8(c.want.name);
  }
}

TEST_F(MakePoleLines, AClosedPolylinePickedGivesFivePolesAndModeTwoDrawsNothing) {
  addRectangle();
  // One OK for each of the two runs of the command below.
  play({L"click ok", L"click ok"});
  {
    // Mode 0 picks curves: ALL takes the rectangle and the empty answer ends the selection.
    ScriptedAnswers answers{L"0", L"ALL", L""};
    pipeline::MakePowerLine();
  }
  ASSERT_EQ(pipes<AcdbPxaxgPower>().size(), 1u);
  EXPECT_EQ(made(pipes<AcdbPxaxgPower>()[0]).poles, 5);
  // Mode 2 is neither picking nor tracing. The count stays at the one line of the first run, yet
  // the mode is remembered.
  ScriptedAnswers answers{L"2", L"ALL"};
  pipeline::MakePowerLine();
  EXPECT_EQ(pipes<AcdbPxaxgPower>().size(), 1u);
  EXPECT_EQ(pipeline::linesMemory().inputMode[int(pipeline::LineCommand::kPower)], 2);
}

TEST_F(MakePoleLines, TheVoltageListSetsTheCorridorOnCloseUpOnly) {
  pipeline::CPowerDlg dialog;
  dialog.m_parms = pipeline::linesMemory().parms[0];
  // Control 115 is the voltage list and 116 the corridor width. The script mixes choices and typed
  // widths to see which of them comes last.
  play({L"choose 115 110kV", L"set 116 7", L"choose 115 10kV", L"choose 115 220kV", L"set 116 9",
        L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  // 220kV is position 8 of kVoltageLevels. Its corridor is 35, but the 9 typed after the choice is
  // what OK takes over.
  EXPECT_EQ(dialog.m_parms.volrat, 8);
  EXPECT_EQ(dialog.m_parms.wayWidth, 9);
  pipeline::CPowerDlg again;
  again.m_parms = pipeline::linesMemory().parms[0];
  actions = InspectingActions();
  // With nothing typed after the choice, the 25 that the table gives for 110kV remains.
  play({L"choose 115 110kV", L"click ok"});
  ASSERT_EQ(again.DoModal(), IDOK) << transcript();
  EXPECT_EQ(again.m_parms.wayWidth, 25);
}

}  // namespace
