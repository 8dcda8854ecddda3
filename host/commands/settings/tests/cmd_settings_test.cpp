// LINETYPE, LWEIGHT, the LAYER options of states, colours and lineweights, PURGE, SETVAR, UNITS.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace {

class Settings : public SelectionDrawing {
 protected:
  // A name the table lacks leaves the id null, which the tests use to check that something is
  // absent.
  AcDbObjectId idIn(AcDbObjectId table, const wchar_t* name) {
    Opened<AcDbSymbolTable> t(table, AcDb::kForRead);
    AcDbObjectId id;
    t->getAt(name, id);
    return id;
  }
  static std::wstring lin() {
    return utf8ToWideLenient(PXA_SOURCE_DIR "/dist/sys64/cad2012/acadiso.lin");
  }
};

// CENTER* is a wildcard and brings in CENTER2 too. The second load of DASHED finds it in the
// drawing already, and setting NOSUCH is refused, so DASHED stays current.
TEST_F(Settings, LinetypeLoadsFromTheFileListsItAndSetsTheCurrentOne) {
  std::wstring text = runWithAnswers(L"LINETYPE", {L"L", L"DASHED,CENTER*", lin(), L"L", L"DASHED",
                                                   lin(), L"S", L"DASHED", L"S", L"NOSUCH", L""});
  EXPECT_SAYS(text, L"Linetype DASHED loaded.");
  EXPECT_SAYS(text, L"Linetype CENTER2 loaded.");
  EXPECT_SAYS(text, L"Linetype DASHED is already loaded.");
  EXPECT_SAYS(text, L"Linetype NOSUCH not found.  Use the Load option to load it.");
  const AcDbObjectId dashed = idIn(db->linetypeTableId(), L"DASHED");
  ASSERT_FALSE(dashed.isNull());
  EXPECT_EQ(db->celtype(), dashed);
  EXPECT_EQ(pxaFormatSysVar(L"CELTYPE"), L"\"DASHED\"");
  {
    Opened<AcDbLinetypeTableRecord> record(dashed, AcDb::kForRead);
    ASSERT_EQ(record->numDashes(), 2);
    // A positive length is drawn and a negative one is a gap. The pattern length adds them without
    // sign: 9 + 3 = 12.
    EXPECT_DOUBLE_EQ(record->dashLengthAt(0), 9);
    EXPECT_DOUBLE_EQ(record->dashLengthAt(1), -3);
    EXPECT_DOUBLE_EQ(record->patternLength(), 12);
  }
  // A line drawn now takes the linetype.
  runWithAnswers(L"LINE", {L"0,0", L"10,0", L""});
  Opened<AcDbEntity> line(all(L"LINE")[0], AcDb::kForRead);
  EXPECT_EQ(line->linetypeId(), dashed);
  line.close();
  // The question mark lists what the file holds, here just the names matching DASHED*. As text is
  // replaced by this run's output, the search for CENTER below does not see the earlier load.
  text = runWithAnswers(L"LINETYPE", {L"?", L"DASHED*", lin(), L"L", L"*", L"no/such.lin", L""});
  EXPECT_SAYS(text, L"DASHEDX2");
  EXPECT_SAYS(text, L"Cannot find file \"no/such.lin\".");
  EXPECT_EQ(text.find(L"CENTER"), std::wstring::npos);
}

// The empty answer accepts the default file, and ACADISO.LIN is found although its case differs
// from the file's. The heading shows the full path under the install folder.
TEST_F(Settings, LinetypeFindsItsFileInTheInstallationsSupportFolder) {
  const std::wstring text =
      runWithAnswers(L"LINETYPE", {L"L", L"HIDDEN", L"", L"?", L"HIDDEN", L"ACADISO.LIN", L""});
  EXPECT_SAYS(text, L"Linetype HIDDEN loaded.");
  EXPECT_FALSE(idIn(db->linetypeTableId(), L"HIDDEN").isNull());
  EXPECT_SAYS(text,
              L"Linetypes defined in file " + pxaInstallFolder() + L"sys64/cad2012/acadiso.lin:");
}

// The command rounds to a standard weight: 0.33 lies 0.03 above 0.30 and 0.02 below 0.35, so it
// becomes 0.35. CELWEIGHT holds hundredths of a millimetre, hence 35.
TEST_F(Settings, LweightSetsTheLineweightOfNewObjects) {
  std::wstring text = runWithAnswers(L"LWEIGHT", {L"0.33"});
  EXPECT_SAYS(text, L"Current lineweight: ByLayer");
  EXPECT_EQ(db->celweight(), AcDb::kLnWt035);  // the nearest standard weight
  EXPECT_EQ(pxaShortVar(L"CELWEIGHT", 0), 35);
  runWithAnswers(L"LINE", {L"0,0", L"10,0", L""});
  Opened<AcDbEntity> line(all(L"LINE")[0], AcDb::kForRead);
  EXPECT_EQ(line->lineWeight(), AcDb::kLnWt035);
  line.close();
  // The list goes up to 2.11mm, so 3 is refused and the command asks again; bylayer then ends it.
  text = runWithAnswers(L"LWEIGHT", {L"?", L"3", L"bylayer"});
  EXPECT_SAYS(text, L"2.11mm");
  EXPECT_SAYS(text, L"Invalid lineweight.");
  EXPECT_EQ(db->celweight(), AcDb::kLnWtByLayer);
  resbuf rb{};
  rb.restype = RTSHORT;
  // Set as a variable, 33 is not rounded as the command does it but refused.
  rb.resval.rint = 33;
  EXPECT_EQ(acedSetVar(L"CELWEIGHT", &rb), RTERROR);
}

// Set as variables (CLAYER from a script, SETVAR), the current layer, linetype and colour are
// the drawing's own: new entities take them, and a name the drawing lacks is refused.
TEST_F(Settings, CurrentLayerLinetypeAndColourVariablesAreTheDrawings) {
  runWithAnswers(L"LAYER", {L"N", L"道路", L""});
  runWithAnswers(L"LINETYPE", {L"L", L"DASHED", lin(), L""});
  std::wstring error;
  EXPECT_EQ(pxaSetSysVarFromText(L"CLAYER", L"道路", error), RTNORM);
  EXPECT_EQ(pxaSetSysVarFromText(L"CELTYPE", L"DASHED", error), RTNORM);
  EXPECT_EQ(pxaSetSysVarFromText(L"CECOLOR", L"1", error), RTNORM);
  EXPECT_EQ(db->clayer(), idIn(db->layerTableId(), L"道路"));
  EXPECT_EQ(pxaFormatSysVar(L"CECOLOR"), L"\"1\"");
  // The line is drawn after all three variables are set, so one entity shows that layer, linetype
  // and colour are each taken over.
  runWithAnswers(L"LINE", {L"0,0", L"10,0", L""});
  {
    Opened<AcDbEntity> line(all(L"LINE")[0], AcDb::kForRead);
    EXPECT_EQ(line->layerId(), idIn(db->layerTableId(), L"道路"));
    EXPECT_EQ(line->linetypeId(), idIn(db->linetypeTableId(), L"DASHED"));
    EXPECT_EQ(line->colorIndex(), 1);
  }
  for (const wchar_t* var : {L"CLAYER", L"CELTYPE"})
    EXPECT_EQ(pxaSetSysVarFromText(var, L"NOSUCH", error), RTERROR) << var;
  EXPECT_EQ(pxaSetSysVarFromText(L"CECOLOR", L"purple", error), RTERROR);
  // The refused name has not displaced the layer set before.
  EXPECT_EQ(pxaFormatSysVar(L"CLAYER"), L"\"道路\"");
  EXPECT_EQ(pxaSetSysVarFromText(L"CECOLOR", L"BYLAYER", error), RTNORM);
  EXPECT_EQ(pxaFormatSysVar(L"CECOLOR"), L"\"BYLAYER\"");
}

TEST_F(Settings, LayerStatesColoursLineweightsAndTheList) {
  // The script freezes 道路, locks WALL, makes 绿地 not plot, colours 道路 by name and WALL by an RGB
  // triple, gives 绿地 a lineweight, and last tries to freeze layer 0.
  runWithAnswers(L"LAYER", {L"N",         L"道路,WALL,绿地", L"F",  L"道路", L"LO",   L"WALL", L"P",
                            L"N",         L"绿地",           L"C",  L"red",  L"道路", L"C",    L"T",
                            L"255,128,0", L"WALL",           L"LW", L"0.5",  L"绿地", L"F",    L"0",
                            L""});
  // The record is handed back open. The blocks below end its life before the next LAYER command
  // has to change the same layers.
  auto layer = [&](const wchar_t* name) {
    return Opened<AcDbLayerTableRecord>(idIn(db->layerTableId(), name), AcDb::kForRead);
  };
  {
    auto road = layer(L"道路");
    EXPECT_TRUE(road->isFrozen());
    EXPECT_EQ(road->color().colorIndex(), 1);
  }
  {
    auto wall = layer(L"WALL");
    EXPECT_TRUE(wall->isLocked());
    EXPECT_TRUE(wall->color().isByColor());
    EXPECT_EQ(wall->color().red(), 255);
    EXPECT_EQ(wall->color().green(), 128);
  }
  {
    auto green = layer(L"绿地");
    EXPECT_FALSE(green->isPlottable());
    EXPECT_EQ(green->lineWeight(), AcDb::kLnWt050);
  }
  EXPECT_FALSE(layer(L"0")->isFrozen());  // the current layer
  // T with * thaws every layer, U unlocks WALL, and the empty answer after the question mark lists
  // all layers. The text checked below comes from that list.
  const std::wstring text = runWithAnswers(L"LAYER", {L"T", L"*", L"U", L"WALL", L"?", L"", L""});
  EXPECT_FALSE(layer(L"道路")->isFrozen());
  EXPECT_FALSE(layer(L"WALL")->isLocked());
  EXPECT_SAYS(text, L"255,128,0");
  EXPECT_SAYS(text, L"1 (red)");
  EXPECT_SAYS(text, L"0.50mm");
  EXPECT_SAYS(text, L"Current layer: 0");
}

TEST_F(Settings, CannotFreezeTheCurrentLayer) {
  const std::wstring text = runWithAnswers(L"LAYER", {L"F", L"0", L""});
  EXPECT_SAYS(text, L"Cannot freeze layer \"0\".  It is the CURRENT layer.");
}

// USED gets a line and the linetype HIDDEN, so both must survive. UNUSED, KEEP and DASHED have no
// user and are offered for purging.
TEST_F(Settings, PurgeRemovesWhatNothingUses) {
  runWithAnswers(L"LAYER", {L"N", L"USED,UNUSED,KEEP", L""});
  runWithAnswers(L"LINETYPE", {L"L", L"DASHED,HIDDEN", lin(), L""});
  runWithAnswers(L"LAYER", {L"L", L"HIDDEN", L"USED", L""});
  runWithAnswers(L"LAYER", {L"S", L"USED", L""});
  runWithAnswers(L"LINE", {L"0,0", L"1,1", L""});
  // Layer 0 is made current again, so that USED is kept for the line on it and not for being the
  // current layer.
  runWithAnswers(L"LAYER", {L"S", L"0", L""});
  // After All and the default name pattern, the first Y asks to verify each name. The other three
  // answer for UNUSED, KEEP and DASHED in turn; HIDDEN is not asked about.
  const std::wstring text = runWithAnswers(L"PURGE", {L"All", L"", L"Y", L"Y", L"N", L"Y"});
  EXPECT_SAYS(text, L"Purge layer \"UNUSED\"? [Yes/No] <N>: ");
  EXPECT_TRUE(idIn(db->layerTableId(), L"UNUSED").isNull());
  EXPECT_FALSE(idIn(db->layerTableId(), L"KEEP").isNull());       // answered No
  EXPECT_FALSE(idIn(db->layerTableId(), L"USED").isNull());       // a line is on it
  EXPECT_FALSE(idIn(db->linetypeTableId(), L"HIDDEN").isNull());  // its layer uses it
  EXPECT_TRUE(idIn(db->linetypeTableId(), L"DASHED").isNull());
  // DASHED is gone and HIDDEN is in use, so a second run for linetypes has nothing to offer.
  EXPECT_SAYS(runWithAnswers(L"PURGE", {L"LT", L"", L"N"}), L"No unreferenced LTypes found.");
}

// The order of the runs matters: the empty answer in the second one relies on PDMODE having been
// named in the first.
TEST_F(Settings, SetvarSetsShowsAndLists) {
  runWithAnswers(L"SETVAR", {L"pdmode", L"3"});
  EXPECT_EQ(pxaShortVar(L"PDMODE", 0), 3);
  std::wstring text = runWithAnswers(L"SETVAR", {L"", L"0"});  // the last name again
  EXPECT_SAYS(text, L"Enter variable name or [?] <PDMODE>: ");
  // The fallback is 3, the old value, so the check fails if the variable cannot be read or was not
  // changed.
  EXPECT_EQ(pxaShortVar(L"PDMODE", 3), 0);
  text = runWithAnswers(L"SETVAR", {L"?", L"LU*"});
  EXPECT_SAYS(text, L"LUNITS");
  EXPECT_SAYS(text, L"LUPREC");
  EXPECT_EQ(text.find(L"OSMODE"), std::wstring::npos);
  EXPECT_SAYS(runWithAnswers(L"SETVAR", {L"AREA"}), L"AREA = 0.0000 (read only)");
  EXPECT_SAYS(runWithAnswers(L"SETVAR", {L"NOSUCHVAR"}), L"Unknown variable name.");
  CapturedOutput out;
  // The value is refused, so setvarCommand reports failure and the command line returns false.
  ScriptedAnswers answers{L"OSMODE", L"99999"};
  EXPECT_FALSE(pxaRunCommandLine(L"SETVAR"));
}

TEST_F(Settings, UnitsChangeHowLengthsAndAnglesAreShown) {
  // North becomes angle 0 and angles run clockwise. West is 180 counted from east, so it lies 90 -
  // 180 = -90 from north, which is shown as 270.
  runWithAnswers(L"UNITS", {L"2", L"2", L"2", L"2", L"90", L"Y"});
  EXPECT_EQ(pxaLengthText(3.14159), L"3.14");
  EXPECT_EQ(pxaAngleText(M_PI), L"270d0'");  // west, clockwise from north
  EXPECT_EQ(db->luprec(), 2);                // the drawing keeps its units
  // Menu choice 2 is stored as 1.
  EXPECT_EQ(db->aunits(), 1);
  // Precision 3 means eighths for fractional lengths, and 15 4/8 is reduced to 15 1/2. The angle
  // base and direction go back to east and counterclockwise.
  runWithAnswers(L"UNITS", {L"5", L"3", L"4", L"3", L"0", L"N"});
  EXPECT_EQ(pxaLengthText(15.5), L"15 1/2");
  EXPECT_EQ(pxaAngleText(M_PI / 4), L"0.785r");
  // The two empty answers keep the base and direction of the run before, so a quarter turn reads
  // 90 again.
  runWithAnswers(L"UNITS", {L"2", L"4", L"1", L"0", L"", L""});
  EXPECT_EQ(pxaLengthText(2), L"2.0000");
  EXPECT_EQ(pxaAngleText(M_PI / 2), L"90");
}

}  // namespace

namespace {

// Surveyor's bearings name the four axis directions by their compass points.
TEST(Bearings, AxisDirectionsAreTheirCompassPoints) {
  // Mode 4 is the surveyor's format, the fifth choice in UNITS. On an axis the text must be the
  // bare letter, with no degrees and no second letter.
  const struct {
    double degrees;
    const wchar_t* text;
  } cases[] = {{0, L"E"}, {90, L"N"}, {180, L"W"}, {270, L"S"}};
  for (const auto& c : cases) {
    wchar_t text[64];
    ASSERT_EQ(acdbAngToS(c.degrees * M_PI / 180, 4, 0, text), RTNORM);
    EXPECT_STREQ(text, c.text) << c.degrees;
  }
}

}  // namespace
