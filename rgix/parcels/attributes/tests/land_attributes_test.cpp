// The parcel attribute commands: values typed, corrected and written into every selected parcel,
// the facility dialog of one parcel, and indexes reset from the code table.
#include "rgix/parcels/attributes/land_attributes.h"

#include <functional>
#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/attributes/attributes_commands.h"

namespace {

using L = AcdbPxaLand;
using parceltest::addLand;

// Reads one field of a parcel as a double.
using Reader = std::function<double(const L&)>;
// The -99 survives a getter that writes nothing, so a failed read shows up as a value that no case
// expects.
Reader real(Acad::ErrorStatus (L::*get)(double&) const) {
  return [get](const L& l) {
    double v = -99;
    (l.*get)(v);
    return v;
  };
}
// Widened to double so that integer and real attributes fit the same table of cases.
Reader whole(Acad::ErrorStatus (L::*get)(Adesk::UInt16&) const) {
  return [get](const L& l) {
    Adesk::UInt16 v = 99;
    (l.*get)(v);
    return double(v);
  };
}

class LandAttributes : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  // Declared after drawing, so the drawing exists before the parcels are added. They lie in a row
  // with gaps of 10 between them, which lets a window catch the first two without the third.
  AcDbObjectId lands[3] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10), addLand(40, 0, 50, 10)};

  std::vector<double> each(const Reader& read) {
    std::vector<double> values;
    for (AcDbObjectId id : lands) {
      Opened<L> land(id, AcDb::kForRead);
      values.push_back(read(*land.get()));
    }
    return values;
  }
  void set(int i, const std::function<void(L&)>& change) {
    Opened<L> land(lands[i], AcDb::kForWrite);
    change(*land.get());
  }
  std::wstring handle(int i) { return lands[i].handle().text(); }
};

TEST_F(LandAttributes, TypedValuesAreCorrectedAndWrittenIntoEverySelectedParcel) {
  struct Case {
    const char* name;
    void (*command)();
    std::wstring answer;
    Reader read;
    std::wstring prompt;
    double written;  // into the first two parcels; the third is not selected
  };
  // The cases share the parcels, so their order counts: region -3 leaves 0, and region 4 after it
  // still finds <0> in its prompt. Text height 0 becoming 0.01, region 4 becoming 1, price -5
  // becoming 0 and mix ratio 1.5 becoming 1 go beyond the corrections in ChgLandAttr, so these
  // cases also pin limits applied outside it.
  for (const Case& c : std::initializer_list<Case>{
           {"block scale -2", rgix::ChgLandBlkSc, L"-2", real(&L::blockScale),
            L"\n输入指标块比例<0.00>:", 1},
           {"line width -2", rgix::ChgLandLineWid, L"-2", real(&L::lineWidth),
            L"\n输入地块界线的线条宽度<0.00>:", 0},
           {"z scale -2", rgix::ChgLandzScale, L"-2", real(&L::zaxesScale),
            L"\n输入纵向比例<0.00>:", 0},
           {"text height 0", rgix::ChgLandDim, L"0", real(&L::textHeight), L"\n输入文字高度<",
            0.01},
           {"min height -3", rgix::ChgLandMinHgt, L"-3", whole(&L::minHeight),
            L"\n输入建筑限低<0>:", 0},
           {"region -3", rgix::ChgLandRegType, L"-3", whole(&L::regionType),
            L"\n选择地区类型[一般地区(0)/重点地区(1)/发展预留区(2)]<0>:", 0},
           {"region 4", rgix::ChgLandRegType, L"4", whole(&L::regionType), L"<0>:", 1},
           {"class -3", rgix::ChgLandClass, L"-3", whole(&L::classValue), L"\n输入等级参数<0>:", 0},
           {"price -5", rgix::ChgLandPrice, L"-5", real(&L::price), L"\n输入地价参数<0.00>:", 0},
           {"mix ratio 1.5", rgix::ChgLandScale, L"1.5", real(&L::landScale),
            L"\n输入混合用地比例<0.00>:", 1},
           {"elevation -4.5", rgix::ChgLandElev, L"-4.5", real(&L::landElev),
            L"\n输入地块标高<0.00>:", -4.5},
           {"gas 12.5", rgix::ChgLandGasfire, L"12.5", real(&L::gasfireParm),
            L"\n输入燃气负荷指标<0.00>:", 12.5},
       }) {
    SCOPED_TRACE(c.name);
    // Read before the command because the starting value differs by attribute; the unselected
    // third parcel must still have it afterwards.
    const double untouched = each(c.read)[2];
    // Two handles pick the parcels, the empty answer ends the selection and the last one answers
    // the value prompt.
    ScriptedAnswers answers{handle(0), handle(1), L"", c.answer};
    CapturedOutput out;
    c.command();
    EXPECT_EQ(each(c.read), (std::vector<double>{c.written, c.written, untouched}));
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << out.text();
  }
}

TEST_F(LandAttributes, TheFirstParcelsValueIsTheDefaultAndCancelChangesNothing) {
  set(0, [](L& l) { l.setServerRad(2.5); });
  set(1, [](L& l) { l.setServerRad(7); });
  {
    // The inner scope ends this script before the next one is set up.
    ScriptedAnswers answers{handle(0), handle(1), L"", L"*cancel*"};
    CapturedOutput out;
    rgix::ChgLandSerRad();
    EXPECT_NE(out.text().find(L"\n输入范围参数<2.50>:"), std::wstring::npos);
  }
  EXPECT_EQ(each(real(&L::serverRad)), (std::vector<double>{2.5, 7, 0}));
  // The last empty answer is Enter at the value prompt. It accepts the default 2.50, which then
  // replaces the 7 of the second parcel too.
  ScriptedAnswers answers{handle(0), handle(1), L"", L""};
  rgix::ChgLandSerRad();
  EXPECT_EQ(each(real(&L::serverRad)), (std::vector<double>{2.5, 2.5, 0}));
}

TEST_F(LandAttributes, TextsComeFromTheParcelTextDialogStartingWithTheFirstParcelsText) {
  set(0, [](L& l) { l.setUnitName(CString(L"一中")); });
  // The first and third parcels are picked, so the empty name expected in the middle shows that
  // only picked parcels are written.
  ScriptedAnswers answers{handle(0), handle(2), L""};
  // The dialog script has to be queued before the command, which does not return until the modal
  // dialog closes.
  play({L"show", L"set 261 二中", L"click ok"});
  rgix::ChgLandUnName();
  const std::string shownText = transcript();
  EXPECT_NE(shownText.find("输入单位名称:"), std::string::npos) << shownText;
  EXPECT_NE(shownText.find("一中"), std::string::npos) << shownText;
  std::vector<CString> names;
  for (AcDbObjectId id : lands) {
    Opened<L> land(id, AcDb::kForRead);
    CString name;
    land->unitName(name);
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<CString>{L"二中", L"", L"二中"}));

  ScriptedAnswers again{handle(1), L""};
  play({L"set 261 三中", L"click cancel"});
  rgix::ChgLandUnName();
  Opened<L> second(lands[1], AcDb::kForRead);
  CString name;
  second->unitName(name);
  EXPECT_EQ(name, CString());
}

// R2 written in small letters in the table, with a power index of 40 in column 17.
const std::vector<plandb::LandCodeNode> kCodes = {
    {{L"R", L"居住用地"},
     true,
     {{{L"r2", L"二类居住用地", L"", L"", L"", L"", L"1.2", L"26", L"40", L"24", L"2", L"0.3",
        L"120", L"3.5", L"R", L"0", L"1.5", L"40", L"80"}, false, {}}}}};

TEST_F(LandAttributes, LoadIndexesTakeAValueEnterOrAResetFromTheCodeTable) {
  // Each row has 19 columns, enough to reach the highest index column used, 18.
  dist.write(L"data/Code2011/LandCode.dat", plandb::landCodeBytes(kCodes, 19));
  set(0, [](L& l) {
    l.setWaterParm(3.5);
    l.setLandCode(CString(L"R2"));
  });
  set(1, [](L& l) {
    l.setPowerParm(9);
    l.setLandCode(CString(L"M1"));
  });
  {
    ScriptedAnswers answers{handle(0), handle(1), handle(2), L"", L""};
    CapturedOutput out;
    rgix::ChgLandWater();
    EXPECT_NE(out.text().find(L"\n输入用水指标值或[重置(R)]<3.50>:"), std::wstring::npos);
    // All three parcels are picked here, so Enter spreads the first one's 3.5 over the whole row.
    EXPECT_EQ(each(real(&L::waterParm)), (std::vector<double>(3, 3.5)));
  }
  for (const wchar_t* keyword : {L"r", L"R"}) {
    set(0, [](L& l) { l.setPowerParm(1); });
    // The first parcel's power index was just put back to 1, so the 40 left by the keyword r
    // cannot make the pass for R succeed.
    ScriptedAnswers answers{handle(0), handle(1), L"", keyword};
    rgix::ChgLandPower();
    // The parcel's R2 matches the table's r2 because case is ignored, giving 40; the third parcel
    // was not picked and stays 0.
    EXPECT_EQ(each(real(&L::powerParm)), (std::vector<double>{40, 9, 0}));  // M1 has no row
  }
  ScriptedAnswers answers{handle(0), handle(1), L"", L"6"};
  rgix::ChgLandPerpeo();
  EXPECT_EQ(each(real(&L::perPeop)), (std::vector<double>{6, 6, 0}));
}

TEST_F(LandAttributes, AFacilityCommandOpensNoDialogWhenThePickCatchesTwoParcels) {
  // The window spans x from -5 to 25 and so touches the first two parcels, while the third starts
  // at 40.
  ScriptedAnswers answers{L"c -5,-5 25,15"};
  rgix::ChgLandSchool();
  EXPECT_EQ(transcript(), "");
}

}  // namespace
