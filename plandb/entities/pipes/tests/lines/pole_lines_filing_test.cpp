// The drawing-file records of the two lines item by item, their old versions, the records that
// stay proxies, damaged records, and DXF.
#include <cstring>

#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_reader.h"
#include "plandb/entities/pipes/tests/lines/pole_lines_fixture.h"

namespace {

using namespace pole_lines_test;
using drafting_test::recordItems;
using drafting_test::repeat;
using drafting_test::startRecord;
using drafting_test::T;
using PipeFiling = PoleLinesTest;

// Pins the order and types of the items both line classes write to a drawing, then feeds
// hand-built records back through dwgInFields and reads the result with the getters. writePower
// and writeTelec build a record item by item for a chosen version, so the version 1 layout can be
// read even though the classes themselves write version 2. A RecordingDwgFiler holds what was
// written, and its reader replays the items in the same order, so one item too many or too few
// shifts all that follow. The last tests cover versions the classes do not know, a count larger
// than the record, and the DXF form.
TEST_F(PipeFiling, PowerRecordFilesItsNineteenItems) {
  auto line = lineThrough({{0, 0, 0}, {10, 0, 0}});
  std::vector<T> items = {T::kUInt16, T::kUInt32};
  // The two items before this are the version and the pole count. The seven items of a pole then
  // repeat once per pole, twice here.
  repeat(items,
         {T::kUInt16, T::kPoint3d, T::kDouble, T::kUInt8, T::kDouble, T::kDouble, T::kDouble}, 2);
  repeat(items, {T::kDouble, T::kDouble, T::kBoolean, T::kUInt16}, 1);
  repeat(items, {T::kString}, 5);
  // Version 2 added two of these items: the last of the three flags before the point, and the last
  // of the three pointers. writePower leaves both out of a version 1 record.
  repeat(items,
         {T::kDouble, T::kBoolean, T::kBoolean, T::kBoolean, T::kDouble, T::kDouble, T::kUInt16,
          T::kBoolean, T::kBoolean, T::kBoolean, T::kPoint3d, T::kHardPointerId, T::kHardPointerId,
          T::kHardPointerId},
         1);
  EXPECT_EQ(recordItems(*line), items);
}

TEST_F(PipeFiling, TelecomRecordFilesItsTwelveItems) {
  auto line = lineThrough<AcdbPxaxgTelec>({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  std::vector<T> items = {T::kUInt16, T::kUInt32};
  // A telecom pole has five items, without the UInt8 and the double that a power pole carries
  // after its first double. Three poles give fifteen items.
  repeat(items, {T::kUInt16, T::kPoint3d, T::kDouble, T::kDouble, T::kDouble}, 3);
  // The pointers come straight after the poles here, while a power record ends with them. A
  // version 1 record is one pointer shorter at this point, so the reader must know the version
  // before it can find the numbers that follow.
  repeat(items, {T::kHardPointerId}, 3);
  repeat(items, {T::kUInt16}, 2);
  repeat(items, {T::kDouble}, 5);
  repeat(items, {T::kPoint3d}, 1);
  repeat(items, {T::kString}, 5);
  repeat(items, {T::kBoolean}, 7);
  EXPECT_EQ(recordItems(*line), items);
}

// A power record of the version written item by item: one pole, every flag set.
void writePower(RecordingDwgFiler& f, Adesk::UInt16 version) {
  startRecord<AcdbPxaxgPower>(f, version);
  f.writeUInt32(1);
  // getWells returns this pole in another order: the point 1, 2, 3, then the number 4, the height
  // 12, the label distance 5 and the label offset 1.5. The values differ from one another so that
  // a swap of two items shows up.
  f.writeUInt16(4), f.writePoint3d(AcGePoint3d(1, 2, 3)), f.writeDouble(5);
  f.writeUInt8(0), f.writeDouble(0), f.writeDouble(12), f.writeDouble(1.5);
  f.writeDouble(0.4), f.writeDouble(6), f.writeBoolean(true), f.writeUInt16(2);
  for (const wchar_t* s : {L"标注", L"一号线", L"P1", L"架空", L"备注"}) f.writeString(s);
  f.writeDouble(300), f.writeBoolean(true), f.writeBoolean(true), f.writeBoolean(true);
  f.writeDouble(3.5), f.writeDouble(8), f.writeUInt16(7);
  f.writeBoolean(true), f.writeBoolean(true);
  if (version >= 2) f.writeBoolean(true);
  f.writePoint3d(AcGePoint3d(100, 200, 0));
  f.writeHardPointerId(AcDbHardPointerId()), f.writeHardPointerId(AcDbHardPointerId());
  if (version >= 2) f.writeHardPointerId(AcDbHardPointerId());
}

TEST_F(PipeFiling, PowerVersionsOneAndTwoRead) {
  for (Adesk::UInt16 version : {1, 2}) {
    RecordingDwgFiler f;
    writePower(f, version);
    AcdbPxaxgPower line;
    // A version 1 record has no item for this flag, so the 0 set here is what must be found after
    // the read. Version 2 has to replace it with the true that writePower stores.
    line.setTxtlntypeflg(0);
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(line.dwgInFields(&reader), Acad::eOk) << version;
    EXPECT_EQ(wells(line), (std::vector<double>{1, 2, 3, 4, 12, 5, 1.5}));
    CString text;
    line.remark(text);
    EXPECT_EQ(text, CString(L"备注"));
    int flag = 0;
    line.viewsectflg(flag);
    EXPECT_EQ(flag, 1);
    line.txtlntypeflg(flag);
    EXPECT_EQ(flag, version >= 2 ? 1 : 0) << version;
    Adesk::UInt16 volrat = 0;
    line.volrat(volrat);
    // The voltage index is the UInt16 after the doubles 3.5 and 8, not the 2 written ahead of the
    // strings.
    EXPECT_EQ(volrat, 7);
    AcGePoint3d at;
    line.sectpt(at);
    EXPECT_EQ(at, AcGePoint3d(100, 200, 0));
  }
}

// A telecom record of the version written item by item: one pole, the flags alternating.
void writeTelec(RecordingDwgFiler& f, Adesk::UInt16 version) {
  startRecord<AcdbPxaxgTelec>(f, version);
  f.writeUInt32(1);
  f.writeUInt16(9), f.writePoint3d(AcGePoint3d(1, 2, 3));
  f.writeDouble(0.7), f.writeDouble(4), f.writeDouble(0.5);
  f.writeHardPointerId(AcDbHardPointerId()), f.writeHardPointerId(AcDbHardPointerId());
  // The third pointer is the text style. Version 2 stores it as null here, and version 1 has no
  // item for it.
  if (version >= 2) f.writeHardPointerId(AcDbHardPointerId());
  f.writeUInt16(6), f.writeUInt16(48);
  for (double v : {2.0, 0.3, 5.0, 120.0, 9.0}) f.writeDouble(v);
  f.writePoint3d(AcGePoint3d(7, 8, 0));
  for (const wchar_t* s : {L"", L"电讯一", L"T1", L"管道", L"无"}) f.writeString(s);
  for (int k = 0; k < 7; ++k) f.writeBoolean(k % 2 == 0);
}

TEST_F(PipeFiling, TelecomVersionOneKeepsItsTextStyle) {
  const AcDbObjectId style = drawing.db.textstyle();
  // With a null style the two versions would give the same result below, and the test would prove
  // nothing.
  ASSERT_FALSE(style.isNull());
  for (Adesk::UInt16 version : {1, 2}) {
    RecordingDwgFiler f;
    writeTelec(f, version);
    AcdbPxaxgTelec line;
    // Set before the read: version 1 must leave this id alone, while the null in the version 2
    // record must replace it.
    line.setTxtstyId(style);
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(line.dwgInFields(&reader), Acad::eOk) << version;
    EXPECT_EQ(line.txtstyId(), version == 1 ? style : AcDbObjectId::kNull) << version;
    EXPECT_EQ(wells(line), (std::vector<double>{1, 2, 3, 9, 0.7, 4, 0.5}));
    Adesk::UInt16 holes = 0;
    line.holenum(holes);
    EXPECT_EQ(holes, 6);
    double width = 0;
    line.waywidth(width);
    EXPECT_EQ(width, 9);
    int flags[7];
    // The getters are called in the order the flags are filed, so index k matches the k of
    // writeTelec. Neighbouring flags hold opposite values, so reading two of them in swapped order
    // fails.
    line.underflg(flags[0]), line.isoldflg(flags[1]), line.viewcodeflg(flags[2]);
    line.viewtextflg(flags[3]), line.viewWayflg(flags[4]), line.viewsectflg(flags[5]);
    line.txtlntypeflg(flags[6]);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(flags[k], k % 2 == 0 ? 1 : 0) << k;
  }
}

TEST_F(PipeFiling, RoundTripsKeepEveryValue) {
  auto power = lineThrough({{0, 0, 1}, {30, 40, 2}, {60, 40, 2}});
  power->setName(L"城东线"), power->setVolrat(8), power->setLoopnum(2), power->setWaywidth(15);
  power->setViewtextflg(1), power->setTxtlntypeflg(1), power->setSectpt(AcGePoint3d(5, 6, 0));
  auto telec = lineThrough<AcdbPxaxgTelec>({{0, 0, 1}, {30, 40, 2}});
  // A telecom line does not clamp its way width, so the negative value reaches the record and has
  // to survive the trip.
  telec->setHolenum(12), telec->setVolrat(48), telec->setWaywidth(-2), telec->setViewWayflg(1);
  for (plandb::PoleLine* line :
       {static_cast<plandb::PoleLine*>(power.get()), static_cast<plandb::PoleLine*>(telec.get())}) {
    RecordingDwgFiler f;
    ASSERT_EQ(line->dwgOutFields(&f), Acad::eOk);
    // The class descriptor of the line creates the empty copy, so one loop body serves both
    // classes. The unique_ptr owns the copy, and the PoleLine pointer below only borrows it.
    std::unique_ptr<AcDbObject> back(static_cast<AcDbObject*>(line->isA()->create()));
    auto* copy = static_cast<plandb::PoleLine*>(back.get());
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(copy->dwgInFields(&reader), Acad::eOk);
    RecordingDwgFiler again;
    copy->dwgOutFields(&again);
    // Comparing the second record with the first byte by byte covers every filed value, including
    // those that have no getter in this test.
    EXPECT_EQ(again.bytes(), f.bytes()) << line->isA()->name();
  }
}

// Newer versions answer 301; version 0 with items too (else they would be lost at the next save);
// version 0 that ends at its version reads nothing.
TEST_F(PipeFiling, UnknownVersionsStayProxies) {
  struct Case {
    Adesk::UInt16 version;
    bool items;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {{3, true, Acad::eMakeMeProxy},
                        {3, false, Acad::eMakeMeProxy},
                        {0, true, Acad::eMakeMeProxy},
                        {0, false, Acad::eOk}};
  for (const Case& c : cases) {
    for (bool telecom : {false, true}) {
      RecordingDwgFiler f;
      if (telecom)
        startRecord<AcdbPxaxgTelec>(f, c.version);
      else
        startRecord<AcdbPxaxgPower>(f, c.version);
      // A zero count and one double are enough to leave data behind the version. For version 0
      // this turns eOk into eMakeMeProxy, and for version 3 it makes no difference.
      if (c.items) f.writeUInt32(0), f.writeDouble(1);
      Acad::ErrorStatus es;
      if (telecom)
        drafting_test::readRecord<AcdbPxaxgTelec>(f, es);
      else
        drafting_test::readRecord<AcdbPxaxgPower>(f, es);
      EXPECT_EQ(es, c.status) << c.version << " " << c.items << " " << telecom;
    }
  }
}

// A pole count beyond the record allocates nothing and leaves the poles as they were.
TEST_F(PipeFiling, RecordCutShortKeepsThePoles) {
  // A count of 2 is plausible but more than the record holds, and 0xFFFFFFFF is the largest the
  // item can carry.
  for (Adesk::UInt32 count : {2u, 0xFFFFFFFFu}) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaxgPower>(f, 2);
    f.writeUInt32(count);
    // The record stops after the point of the first pole, so not even one pole can be read in
    // full.
    f.writeUInt16(1), f.writePoint3d(AcGePoint3d(9, 9, 9));
    auto line = lineThrough({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    AcDbBufferFiler reader = f.reader();
    EXPECT_NE(line->dwgInFields(&reader), Acad::eOk);
    // The line had three poles before the read. Neither the 2 of the record nor a half-read pole
    // at 9, 9, 9 may replace them.
    EXPECT_EQ(line->poleCount(), 3) << count;
  }
}

// DXF: the marker and the version, which alone give a line without poles, then the whole record,
// which gives the line back.
TEST_F(PipeFiling, DxfCarriesTheMarkerAndVersionThenTheWholeRecord) {
  auto line = lineThrough({{0, 0, 0}, {10, 0, 0}});
  line->setName(L"在DXF里");
  // Taken now because release() on the next line empties the unique_ptr, and line can no longer be
  // used after that.
  const int poles = line->poleCount();
  drawing.add(line.release());
  drawing.add(lineThrough<AcdbPxaxgTelec>({{0, 0, 0}, {5, 5, 0}}).release());
  const std::string whole = drafting_test::dxfOf(drawing.db);
  const std::string dxf = drafting_test::withoutWholeRecords(whole);
  for (const char* marker : {"100\nAcdbPxaxgPower\n 70\n2\n", "100\nAcdbPxaxgTelec\n 70\n2\n"}) {
    const std::size_t at = dxf.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    // Group code 0 starts the next object, so finding it right behind the version shows that the
    // stripped entity carries nothing more.
    EXPECT_EQ(dxf.substr(at + std::strlen(marker), 4), "  0\n") << marker;
  }
  EXPECT_EQ(dxf.find("在DXF里"), std::string::npos);
  // The stripped text must read back with 0 poles, and the whole text with the 2 of the line
  // above.
  for (const auto& [text, read] : {std::pair{dxf, 0}, std::pair{whole, poles}}) {
    drafting_test::Drawing back;
    const auto ids = drafting_test::readDxfInto(back, text);
    ASSERT_EQ(ids.size(), 2u);
    // The ids follow the order in which the lines were added, so the power line is the first.
    Opened<AcdbPxaxgPower> power(ids[0], AcDb::kForRead);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->poleCount(), read);
  }
  std::string newer = dxf;
  // The version digit stands 19 characters from the start of the match: 14 for the class name, 1
  // for the line end, 3 for the group code with its blank and 1 for the second line end. Only the
  // power line becomes version 3.
  newer.replace(newer.find("AcdbPxaxgPower\n 70\n2") + 19, 1, "3");
  drafting_test::Drawing refused;
  DxfReadReport report;
  // A refused entity does not fail the read as a whole. It shows up only in the report, counted
  // under its DXF name.
  ASSERT_EQ(acdbReadDxf(&refused.db, newer, report), Acad::eOk);
  EXPECT_EQ(report.refused[L"PXAXGPOWER"], 1);
}

}  // namespace
