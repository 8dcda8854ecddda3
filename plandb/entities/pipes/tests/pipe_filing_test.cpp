// The records of the four classes item by item in every version, round trips, the records that
// stay proxies, damaged counts, and DXF.
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/pipes/tests/pipe_fixture.h"

namespace {

using namespace pipetest;
using drafting_test::readRecord;
using drafting_test::recordItems;
using drafting_test::repeat;
using drafting_test::startRecord;
using PipeFiling = PipeTest;
using Wells = std::vector<plandb::pipes::Well>;

// The items of one well of each layout.
std::vector<T> wellItems(int kind) {
  // The kinds are this test's own numbers. A well takes 2 + 9 = 11 items in the first layout, 2 +
  // 12 = 14 in the second and 3 + 10 + 1 = 14 in the last, so the latter two differ only in the
  // item types and not in their count.
  switch (kind) {
    case 0: {  // combined and sewage
      std::vector<T> items = {T::kPoint3d, T::kUInt16};
      repeat(items, {T::kDouble}, 9);
      return items;
    }
    case 1: {  // rainwater
      std::vector<T> items = {T::kPoint3d, T::kUInt16};
      repeat(items, {T::kDouble}, 12);
      return items;
    }
    default: {  // supply
      std::vector<T> items = {T::kPoint3d, T::kUInt16, T::kUInt16};
      repeat(items, {T::kDouble}, 10);
      items.push_back(T::kBoolean);
      return items;
    }
  }
}

// The gravity record's plain items of a version.
std::vector<T> gravityItems(int version) {
  std::vector<T> items;
  // Version 2 adds a fourth pointer and a fifth flag, version 3 two 16-bit numbers and a sixth
  // flag. That makes 21, 23 and 26 items for versions 1, 2 and 3.
  repeat(items, {T::kHardPointerId}, version >= 2 ? 4 : 3);
  items.push_back(T::kUInt16);
  if (version >= 3) repeat(items, {T::kUInt16}, 2);
  items.push_back(T::kUInt16);
  repeat(items, {T::kDouble}, 6);
  items.push_back(T::kPoint3d);
  repeat(items, {T::kBoolean}, 4 + (version >= 3 ? 1 : 0) + (version >= 2 ? 1 : 0));
  repeat(items, {T::kString}, 5);
  return items;
}

// The supply record's 24 plain items. The strings lead and the pointers close it, while the
// gravity record has them the other way round.
std::vector<T> supplyItems() {
  std::vector<T> items;
  repeat(items, {T::kString}, 5);
  repeat(items, {T::kDouble}, 6);
  repeat(items, {T::kUInt16}, 3);
  repeat(items, {T::kBoolean}, 5);
  items.push_back(T::kPoint3d);
  repeat(items, {T::kHardPointerId}, 4);
  return items;
}

TEST_F(PipeFiling, EachClassFilesItsTableItemByItem) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    int wellKind;
    Adesk::UInt16 version;
  };
  Case cases[] = {{std::unique_ptr<plandb::PipeRun>(pipe_sample::drainRun()), 0, 3},
                  {std::unique_ptr<plandb::PipeRun>(pipe_sample::sewageRun()), 0, 3},
                  {std::unique_ptr<plandb::PipeRun>(pipe_sample::rainRun()), 1, 3},
                  {std::unique_ptr<plandb::PipeRun>(pipe_sample::supwtRun()), 2, 2}};
  for (const Case& c : cases) {
    const int wells = static_cast<int>(c.run->record().wells.size());
    const int diameters = c.run->record().dialist.length();
    // The version and the well count lead, the wells follow, then the diameter count with its
    // points, then the plain items. Three combined wells and three diameters make 2 + 33 + 1 + 3 +
    // 26 = 65 items.
    std::vector<T> want = {T::kUInt16, T::kUInt32};
    for (int i = 0; i < wells; ++i) {
      const std::vector<T> one = wellItems(c.wellKind);
      want.insert(want.end(), one.begin(), one.end());
    }
    want.push_back(T::kUInt32);
    repeat(want, {T::kPoint3d}, diameters);
    const std::vector<T> plain = c.wellKind == 2 ? supplyItems() : gravityItems(3);
    want.insert(want.end(), plain.begin(), plain.end());
    EXPECT_EQ(recordItems(*c.run), want) << c.wellKind;
    EXPECT_EQ(c.run->currentVersion(), c.version);
  }
}

// Reads the record into a fresh run of the class and writes it again.
template <class Run>
std::unique_ptr<Run> roundTrip(const AcDbEntity& run, Acad::ErrorStatus& es) {
  // A failed write is reported here with EXPECT, as ASSERT cannot be used in a function that
  // returns a value. The status of the read goes to the caller in es and has to be checked there.
  RecordingDwgFiler out;
  EXPECT_EQ(run.dwgOutFields(&out), Acad::eOk);
  return readRecord<Run>(out, es);
}

TEST_F(PipeFiling, RunsComeBackWithEveryValue) {
  std::unique_ptr<plandb::PipeRun> runs[] = {
      std::unique_ptr<plandb::PipeRun>(pipe_sample::drainRun()),
      std::unique_ptr<plandb::PipeRun>(pipe_sample::rainRun()),
      std::unique_ptr<plandb::PipeRun>(pipe_sample::supwtRun())};
  runs[0]->setWellData(9, 2, 4.5);
  runs[1]->setWellData(11, 1, 700);
  runs[2]->setWellData(12, 1, 5);  // a flag of 5 comes back as 1
  runs[0]->setIsoldflg(2);
  for (auto& run : runs) {
    Acad::ErrorStatus es;
    std::unique_ptr<AcDbEntity> back;
    // The last branch takes whatever is neither a drain nor a rain run, so a sewage run added to
    // the list would be read as a supply run.
    if (AcdbPxaxgDrain::cast(run.get()))
      back = roundTrip<AcdbPxaxgDrain>(*run, es);
    else if (AcdbPxaxgRain::cast(run.get()))
      back = roundTrip<AcdbPxaxgRain>(*run, es);
    else
      back = roundTrip<AcdbPxaxgSupwt>(*run, es);
    ASSERT_EQ(es, Acad::eOk);
    // The flags set to 5 and 2 are filed as booleans, so equal bytes cannot tell what number came
    // back. The fields themselves are therefore looked at after the loop.
    EXPECT_EQ(recordBytes(*back), recordBytes(*run));
  }
  Acad::ErrorStatus es;
  auto supply = roundTrip<AcdbPxaxgSupwt>(*runs[2], es);
  EXPECT_EQ(supply->record().wells[1].accident, 1);
  auto drain = roundTrip<AcdbPxaxgDrain>(*runs[0], es);
  EXPECT_EQ(drain->record().fields.isoldflg, 1);
  EXPECT_EQ(drain->record().wells[2].transFlow, 4.5);
}

TEST_F(PipeFiling, ARunWithoutWellsWritesTwoZeroCounts) {
  AcdbPxaxgDrain run;
  RecordingDwgFiler out;
  run.dwgOutFields(&out);
  RecordingDwgFiler base;
  run.AcDbEntity::dwgOutFields(&base);
  AcDbBufferFiler in = out.reader();
  AcdbPxaxgDrain skip;
  // Reads past the host entity's part into a spare run, which leaves the filer at the version.
  skip.AcDbEntity::dwgInFields(&in);
  Adesk::UInt16 version = 0;
  // Both start at 9 so that a zero can only come from the record.
  Adesk::UInt32 wells = 9, diameters = 9;
  in.readUInt16(&version);
  in.readUInt32(&wells);
  in.readUInt32(&diameters);
  EXPECT_EQ(version, 3);
  EXPECT_EQ(wells, 0u);
  EXPECT_EQ(diameters, 0u);
}

TEST_F(PipeFiling, AnErasedLinkedRunIsFiledAsNull) {
  AcDbObjectId linked = drawing.add(pipe_sample::drainRun());
  auto run = std::unique_ptr<AcdbPxaxgSewage>(pipe_sample::sewageRun());
  run->setLinkId(linked);
  // Shows that the link was held while its target was live, so the null read back comes from the
  // erasure.
  ASSERT_FALSE(run->linkId().isNull());
  ASSERT_EQ(Opened<AcDbObject>(linked, AcDb::kForWrite)->erase(), Acad::eOk);
  Acad::ErrorStatus es;
  auto back = roundTrip<AcdbPxaxgSewage>(*run, es);
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_TRUE(back->linkId().isNull());
}

TEST_F(PipeFiling, DrainAndSewageFileAlikeButAreNeverTakenForEachOther) {
  auto drain = std::unique_ptr<AcdbPxaxgDrain>(pipe_sample::drainRun());
  AcdbPxaxgSewage sewage;
  {
    RecordingDwgFiler out;
    drain->dwgOutFields(&out);
    AcDbBufferFiler in = out.reader();
    // The items carry no mark of the class, so a sewage run can read a drain's record and write
    // the same bytes again. Only the runtime class tells the two apart, hence the casts and isA
    // below.
    ASSERT_EQ(sewage.dwgInFields(&in), Acad::eOk);
  }
  EXPECT_EQ(recordBytes(sewage), recordBytes(*drain));
  EXPECT_EQ(AcdbPxaxgDrain::cast(&sewage), nullptr);
  EXPECT_EQ(AcdbPxaxgSewage::cast(drain.get()), nullptr);
  EXPECT_NE(sewage.isA(), drain->isA());
}

// A gravity record of an older version built item by item: two wells, no diameter list.
void writeOldGravity(RecordingDwgFiler& f, int version) {
  f.writeUInt32(1);
  f.writePoint3d(AcGePoint3d(1, 2, 3));
  f.writeUInt16(7);
  // The nine reals run from 0.5 to 8.5, each a different value, so a shifted read shows. The last
  // one is the transFlow of 8.5 that the test expects.
  for (int i = 0; i < 9; ++i) f.writeDouble(i + 0.5);
  f.writeUInt32(0);
  for (int i = 0; i < (version >= 2 ? 4 : 3); ++i) f.writeHardPointerId(AcDbHardPointerId());
  f.writeUInt16(4);  // linknum
  f.writeUInt16(1);  // type
  for (double v : {2.0, 0.4, 5.0, 100.0, 0.013, 50.0}) f.writeDouble(v);
  f.writePoint3d(AcGePoint3d(9, 8, 0));
  // Each flag filed is true, so a flag that reads 0 afterwards was not in the record.
  for (int i = 0; i < (version >= 2 ? 5 : 4); ++i) f.writeBoolean(true);
  for (const wchar_t* s : {L"d", L"老管", L"混凝土", L"备", L"L-1"}) f.writeString(s);
}

TEST_F(PipeFiling, OlderGravityVersionsKeepWhatTheyLackAsItWas) {
  for (int version : {1, 2}) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaxgDrain>(f, static_cast<Adesk::UInt16>(version));
    writeOldGravity(f, version);
    Acad::ErrorStatus es;
    auto run = readRecord<AcdbPxaxgDrain>(f, es);
    ASSERT_EQ(es, Acad::eOk) << version;
    const auto& r = run->record();
    ASSERT_EQ(r.wells.size(), 1u);
    EXPECT_EQ(r.wells[0].number, 7);
    EXPECT_EQ(r.wells[0].transFlow, 8.5);
    EXPECT_EQ(r.fields.linknum, 4);
    EXPECT_EQ(r.fields.type, 1);
    EXPECT_EQ(r.fields.stakenum, 50.0);
    EXPECT_EQ(r.fields.code, CString(L"L-1"));
    // The two facility numbers are not in records before version 3, so a fresh run's zeros stay.
    EXPECT_EQ(r.fields.leftblock, 0);
    EXPECT_EQ(r.fields.righblock, 0);
    EXPECT_EQ(r.fields.viewcirflg, 1);
    EXPECT_EQ(r.fields.viewsectflg, 1);
    // Version 1 files four flags and lacks this one, so it stays at 0; version 2 files it as the
    // fifth.
    EXPECT_EQ(r.fields.txtlntypeflg, version >= 2 ? 1 : 0) << version;
    // Saved again, it files the current version with what it kept.
    EXPECT_EQ(recordItems(*run).size(), 2 + 11 + 1 + gravityItems(3).size());
  }
}

TEST_F(PipeFiling, NewerVersionsAndUnknownOlderRecordsStayProxies) {
  struct Case {
    bool supply;
    Adesk::UInt16 version;
    bool items;
    Acad::ErrorStatus want;
  };
  // The supply run files version 2 and the gravity runs version 3, so 3 and 4 are the first
  // versions too new for them. Version 0 is accepted only when nothing follows it, which is the
  // last case.
  const Case cases[] = {{true, 3, true, Acad::eMakeMeProxy},
                        {false, 4, true, Acad::eMakeMeProxy},
                        {false, 0, true, Acad::eMakeMeProxy},
                        {true, 0, true, Acad::eMakeMeProxy},
                        {false, 0, false, Acad::eOk}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    if (c.supply)
      startRecord<AcdbPxaxgSupwt>(f, c.version);
    else
      startRecord<AcdbPxaxgRain>(f, c.version);
    // A zero count and a string are enough to make the record more than a bare version.
    if (c.items) f.writeUInt32(0), f.writeString(L"more");
    Acad::ErrorStatus es;
    std::unique_ptr<plandb::PipeRun> run;
    if (c.supply)
      run = readRecord<AcdbPxaxgSupwt>(f, es);
    else
      run = readRecord<AcdbPxaxgRain>(f, es);
    EXPECT_EQ(es, c.want) << c.supply << " " << c.version;
    EXPECT_TRUE(run->record().wells.empty());
  }
}

TEST_F(PipeFiling, ACountBeyondTheRecordIsRefusedAndTheRunKeepsItsFields) {
  struct Case {
    const char* what;
    Adesk::UInt32 wells, diameters;
  };
  // A point is three 8-byte reals, so 0x40000000 of them take 24 * 2^30 bytes, which wraps to 0 in
  // 32 bits. A size compared with the rest of the record in 32-bit arithmetic would let that count
  // through.
  const Case cases[] = {
      {"wells", 0xFFFFFFF0u, 0}, {"diameters", 0, 0x40000000u}, {"one well too many", 2, 0}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaxgDrain>(f, 3);
    f.writeUInt32(c.wells);
    // The count promises two wells but the record ends after the first, so the read fails part of
    // the way through and not at the count alone.
    if (c.wells == 2) {  // one well filed
      f.writePoint3d(AcGePoint3d(1, 1, 1));
      f.writeUInt16(1);
      for (int i = 0; i < 9; ++i) f.writeDouble(0);
    }
    if (c.wells != 2) f.writeUInt32(c.diameters);
    // Starts from a filled run, as a fresh one could not show that old values were lost. A failed
    // read must leave the wells, the diameters and the fields as they were, with nothing of the
    // new record mixed in.
    auto run = std::unique_ptr<AcdbPxaxgDrain>(pipe_sample::drainRun());
    const std::vector<unsigned char> before = recordBytes(*run);
    AcDbBufferFiler in = f.reader();
    EXPECT_NE(run->dwgInFields(&in), Acad::eOk) << c.what;
    EXPECT_EQ(recordBytes(*run), before) << c.what;
  }
}

// Through DXF the marker and the version alone keep a run of its class with the defaults; the
// whole record after them gives the run back.
TEST_F(PipeFiling, ThroughDxfARunWithoutItsWholeRecordKeepsOnlyItsClassAndTheDefaults) {
  drawing.add(pipe_sample::rainRun());
  drawing.add(pipe_sample::supwtRun());
  const std::string whole = drafting_test::dxfOf(drawing.db);
  for (const char* marker : {"100\nAcdbPxaxgRain\n 70\n3\n100\nPxaxgRainData\n",
                             "100\nAcdbPxaxgSupwt\n 70\n2\n100\nPxaxgSupwtData\n"})
    EXPECT_NE(whole.find(marker), std::string::npos) << marker;
  {
    // With the whole record present the wells come back; the stripped text further down is the
    // counterpart.
    Drawing other;
    for (AcDbObjectId id : drafting_test::readDxfInto(other, whole)) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      auto* run = dynamic_cast<plandb::PipeRun*>(e.get());
      ASSERT_NE(run, nullptr);
      EXPECT_FALSE(run->record().wells.empty());
    }
  }
  // The marker and the version, then the next entity.
  const std::string dxf = drafting_test::withoutWholeRecords(whole);
  for (const char* marker :
       {"100\nAcdbPxaxgRain\n 70\n3\n  0\n", "100\nAcdbPxaxgSupwt\n 70\n2\n  0\n"})
    EXPECT_NE(dxf.find(marker), std::string::npos) << marker;

  // A supply run of version 3 is newer than this build knows.
  std::string newer = dxf;
  const std::string was = "100\nAcdbPxaxgSupwt\n 70\n2\n";
  // The loop above has already looked for this text. Were it absent, find would return npos and
  // replace would throw std::out_of_range.
  newer.replace(newer.find(was), was.size(), "100\nAcdbPxaxgSupwt\n 70\n3\n");
  Drawing refused;
  DxfReadReport report;
  // A refused entity does not fail the reading of the drawing; it is counted in the report under
  // its DXF name.
  ASSERT_EQ(acdbReadDxf(&refused.db, newer, report), Acad::eOk);
  EXPECT_EQ(report.refused[L"PXAXGSUPWT"], 1);

  Drawing other;
  const std::vector<AcDbObjectId> ids = drafting_test::readDxfInto(other, dxf);
  ASSERT_EQ(ids.size(), 2u);
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    auto* run = dynamic_cast<plandb::PipeRun*>(e.get());
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->record().wells.empty());
    EXPECT_EQ(run->record().fields.name, CString());
    // The two classes start this flag differently, 1 for rainwater and 0 for supply, so it shows
    // that each run got the defaults of its own class.
    EXPECT_EQ(run->record().fields.viewcirflg, AcdbPxaxgRain::cast(run) ? 1 : 0);
  }
}

// The records of the runs in model space, in order.
std::vector<std::vector<unsigned char>> recordsOf(Drawing& drawing, AcDbDatabase& db) {
  // The database is passed apart from the drawing because the reopened files are plain databases;
  // the drawing only helps to list the entities.
  std::vector<std::vector<unsigned char>> records;
  for (AcDbObjectId id : drawing.entityIds(db)) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    records.push_back(recordBytes(*e.get()));
  }
  return records;
}

TEST_F(PipeFiling, ASavedDrawingReopensAndSavesTheSameRecords) {
  drafting_test::TempFolder folder;
  pipe_sample::addAll(drawing.db);
  const auto made = recordsOf(drawing, drawing.db);
  ASSERT_EQ(made.size(), 4u);
  const std::wstring first = folder.file("first.dwg"), second = folder.file("second.dwg");
  ASSERT_EQ(drawing.db.saveAs(first.c_str()), Acad::eOk);
  {
    // False leaves out the default drawing, as a database that readDwgFile is to fill needs.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(first.c_str()), Acad::eOk);
    EXPECT_EQ(recordsOf(drawing, reopened), made);
    // Saves what was read and not what was made, so a value that is lost only on the second
    // writing shows in the last comparison.
    ASSERT_EQ(reopened.saveAs(second.c_str()), Acad::eOk);
  }
  AcDbDatabase again(false);
  ASSERT_EQ(again.readDwgFile(second.c_str()), Acad::eOk);
  EXPECT_EQ(recordsOf(drawing, again), made);
}

}  // namespace
