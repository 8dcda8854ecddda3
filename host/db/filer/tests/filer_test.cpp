// The typed DWG filer: item tags, readers out of step, strings, ids of erased objects.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/symbolrecords.h"

namespace {

using T = AcDbDwgItemType;

// Writes nine items of nine types, then checks the recorder's type list and the values of the
// first six as read back. The reader must ask for types in the order they were written.
TEST(DwgFiler, EveryItemCarriesItsTypeInOrder) {
  RecordingDwgFiler out;
  out.writeUInt16(2);
  out.writeUInt32(7);
  out.writePoint2d({1, 2});
  out.writeDouble(0.5);
  out.writeString(L"地块");
  out.writeBoolean(true);
  out.writeUInt8(9);
  out.writeHardPointerId(AcDbObjectId::kNull);
  out.writeBinaryChunk("ab", 2);
  EXPECT_EQ(out.itemTypes(),
            (std::vector<T>{T::kUInt16, T::kUInt32, T::kPoint2d, T::kDouble, T::kString,
                            T::kBoolean, T::kUInt8, T::kHardPointerId, T::kBinaryChunk}));
  AcDbBufferFiler in = out.reader();
  Adesk::UInt16 a = 0;
  Adesk::UInt32 b = 0;
  AcGePoint2d p;
  double d = 0;
  std::wstring s;
  bool flag = false;
  in.readUInt16(&a);
  in.readUInt32(&b);
  in.readPoint2d(&p);
  in.readDouble(&d);
  in.readString(&s);
  in.readBoolean(&flag);
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 7u);
  EXPECT_EQ(p, AcGePoint2d(1, 2));
  EXPECT_EQ(d, 0.5);
  EXPECT_EQ(s, L"地块");
  EXPECT_TRUE(flag);
}

// The stream holds a UInt16 and a double, and the first read asks for a UInt32. That mismatch must
// be reported, and it must outlive later calls.
TEST(DwgFiler, AReaderOutOfStepFailsLoudlyAndStaysFailed) {
  RecordingDwgFiler out;
  out.writeUInt16(2);
  out.writeDouble(1.5);
  AcDbBufferFiler in = out.reader();
  // The preset 42 shows that a refused read leaves the caller's variable alone.
  Adesk::UInt32 wrong = 42;
  EXPECT_EQ(in.readUInt32(&wrong), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(wrong, 42u);
  Adesk::UInt16 right = 0;
  EXPECT_EQ(in.readUInt16(&right), Acad::eDwgObjectImproperlyRead);  // sticky
  EXPECT_EQ(in.filerStatus(), Acad::eDwgObjectImproperlyRead);
}

TEST(DwgFiler, RemainingCountsTheBytesAReaderHasLeft) {
  // The two codings may need different numbers of bytes, so the expectations compare with
  // bytes.size() instead of fixed counts.
  for (auto coding : {AcDbBufferFiler::Coding::kTagged, AcDbBufferFiler::Coding::kCompact}) {
    std::vector<unsigned char> bytes;
    AcDbBufferFiler out(bytes, AcDb::kFileFiler, nullptr, coding);
    out.writeUInt32(3);
    out.writePoint3d(AcGePoint3d(0, 0, 0));
    out.writeDouble(0);
    // A filer that is writing has nothing ahead of it to read, whatever it has written so far.
    EXPECT_EQ(out.remaining(), 0u);
    AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr, coding);
    EXPECT_EQ(in.remaining(), bytes.size());
    Adesk::UInt32 n = 0;
    in.readUInt32(&n);
    // Four numbers are left, a byte each at least.
    EXPECT_GE(in.remaining(), 4u);
    EXPECT_EQ(in.remaining(), bytes.size() - in.position());
    AcGePoint3d p;
    double d = 1;
    in.readPoint3d(&p);
    in.readDouble(&d);
    EXPECT_EQ(in.remaining(), 0u);
    // A read at the end is refused, and remaining() stays at zero afterwards instead of wrapping
    // round.
    EXPECT_EQ(in.readDouble(&d), Acad::eEndOfObject);
    EXPECT_EQ(in.remaining(), 0u);
  }
}

TEST(DwgFiler, ReadingPastTheRecordEndFails) {
  RecordingDwgFiler out;
  out.writeUInt8(1);
  AcDbBufferFiler in = out.reader();
  Adesk::UInt8 v = 0;
  EXPECT_EQ(in.readUInt8(&v), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.readUInt8(&v), Acad::eEndOfObject);
  // A string whose length runs past the end.
  std::vector<unsigned char> bytes = {
      static_cast<unsigned char>(T::kString), 0xFF, 0xFF, 0, 0, 'a'};
  // The length bytes FF FF 00 00, low byte first, claim 65535 bytes where only 'a' follows. The
  // length must be checked against what is left, and the string keeps its old value.
  AcDbBufferFiler cut(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  std::wstring s = L"kept";
  EXPECT_EQ(cut.readString(&s), Acad::eEndOfObject);
  EXPECT_EQ(s, L"kept");
}

TEST(DwgFiler, MalformedTextIsRefused) {
  std::vector<unsigned char> bytes = {
      static_cast<unsigned char>(T::kString), 2, 0, 0, 0, 0xE5, 0x9C};
  // The length 2 fits the buffer, so this is no end-of-record case. E5 opens a three-byte UTF-8
  // sequence whose last byte is absent, hence the different error code.
  AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  std::wstring s;
  EXPECT_EQ(in.readString(&s), Acad::eDwgObjectImproperlyRead);
}

TEST(DwgFiler, AFileKeepsNoPointerToAnErasedObject) {
  AcDbDatabase db;
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"gone");
  AcDbObjectId gone;
  // The id is taken while the record is live, so there is still something to write after the
  // erase.
  layers->add(gone, layer);
  layer->erase();
  layer->close();
  layers->close();

  RecordingDwgFiler file(&db);
  // An erased id is written as null, not skipped, so the three reads below still match the three
  // writes. The live layer at the end shows that only erased targets are dropped.
  file.writeHardPointerId(gone);
  file.writeSoftPointerId(gone);
  file.writeHardPointerId(db.layerZero());
  AcDbBufferFiler in = file.reader();
  AcDbHardPointerId a, c;
  AcDbSoftPointerId b;
  in.readHardPointerId(&a);
  in.readSoftPointerId(&b);
  in.readHardPointerId(&c);
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_EQ(c, db.layerZero());

  // A copy keeps the reference: undo and clones may bring the object back.
  RecordingDwgFiler copy(&db, AcDb::kCopyFiler);
  // Same database and same erased id as above; only the filer type differs, so that type decides
  // whether the reference survives.
  copy.writeHardPointerId(gone);
  AcDbBufferFiler copyIn = copy.reader();
  AcDbHardPointerId kept;
  copyIn.readHardPointerId(&kept);
  EXPECT_EQ(kept, gone);
}

}  // namespace
