// What every drafting class shares: drawing files keep each class exactly, newer and unknown
// records stay proxies byte for byte, DXF versions, and proxy graphics.
#include "host/rx/print.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// One entity of each class with data of its own.
AcdbPxaSheet* sampleSheet() {
  auto* sheet = new AcdbPxaSheet;
  CStringArray texts;
  for (const wchar_t* t : {L"编号", L"面积", L"A-1", L"1.5\r\n公顷"}) texts.Add(CString(t));
  sheet->createSheet({10, 20, 0}, 2, 2, 3, texts, CString(L"用地表"));
  sheet->setMergCols(0, 0, 1);
  return sheet;
}

AcdbPxaText* sampleText(AcDbDatabase& db) {
  AcDbText source(AcGePoint3d(5, 6, 0), L"说明", db.textstyle(), 2.5, 0.5);
  auto* text = new AcdbPxaText;
  text->SetPxaText(&source, 1);
  return text;
}

AcdbPxaTukuan* sampleFrame() {
  AcDbPolyline outer, inner;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 40)})
    outer.addVertexAt(outer.numVerts(), p, 0.1);
  for (AcGePoint2d p : {AcGePoint2d(5, 5), AcGePoint2d(45, 5), AcGePoint2d(45, 35)})
    inner.addVertexAt(inner.numVerts(), p);
  outer.setConstantWidth(0.7);
  auto* frame = new AcdbPxaTukuan;
  frame->setVertex(&outer, &inner);
  return frame;
}

// The record of each entity of model space, as the drawing file writes it (ids as handles).
std::vector<std::vector<unsigned char>> records(AcDbDatabase& db) {
  std::vector<std::vector<unsigned char>> out;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    std::vector<unsigned char> bytes;
    AcDbBufferFiler filer(bytes, AcDb::kFileFiler, &db);
    const AcDbFiledClass* cls = nullptr;
    const std::vector<unsigned char>* original = nullptr;
    if (acdbProxyOriginal(entity.get(), cls, original))
      bytes = *original;
    else
      entity->dwgOutFields(&filer);
    out.push_back(bytes);
  }
  return out;
}

TEST(DraftingFiling, DrawingFileKeepsEveryClassExactly) {
  TempFolder folder;
  std::vector<std::vector<unsigned char>> saved;
  {
    Drawing drawing;
    drawing.add(sampleSheet());
    drawing.add(sampleText(drawing.db));
    drawing.add(sampleFrame());
    saved = records(drawing.db);
    ASSERT_EQ(drawing.db.saveAs(folder.file("sample.dwg").c_str()), Acad::eOk);
  }
  Drawing reopened;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("sample.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), 3u);
  const wchar_t* classes[] = {L"AcdbPxaSheet", L"AcdbPxaText", L"AcdbPxaTukuan"};
  for (int i = 0; i < 3; ++i) {
    Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
    EXPECT_STREQ(entity->isA()->name(), classes[i]);
  }
  const auto again = records(loaded);
  ASSERT_EQ(again.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]) << classes[i];
}

// A record of a newer release, or of an old version no reader knows that still holds items,
// stays a proxy and is saved back byte for byte.
template <class E>
void expectProxyKeptByteForByte(E* entity) {
  TempFolder folder;
  {
    Drawing drawing;
    drawing.add(entity);
    ASSERT_EQ(drawing.db.saveAs(folder.file("newer.dwg").c_str()), Acad::eOk);
  }
  std::vector<unsigned char> first;
  for (const char* name : {"newer.dwg", "again.dwg"}) {
    Drawing drawing;
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(folder.file(name).c_str()), Acad::eOk) << name;
    const auto ids = drawing.entityIds(loaded);
    ASSERT_EQ(ids.size(), 1u);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, ids[0], AcDb::kForRead), Acad::eOk);
    const AcDbFiledClass* cls = nullptr;
    const std::vector<unsigned char>* record = nullptr;
    EXPECT_TRUE(acdbProxyOriginal(object, cls, record)) << name;
    if (record && first.empty()) first = *record;
    if (record) EXPECT_EQ(*record, first) << name;
    if (cls) EXPECT_EQ(cls->name, std::wstring(E::desc()->name()));
    object->close();
    if (std::string(name) == "newer.dwg")
      ASSERT_EQ(loaded.saveAs(folder.file("again.dwg").c_str()), Acad::eOk);
  }
}

TEST(DraftingFiling, NewerRecordsStayProxiesByteForByte) {
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaSheet>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaText>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaTukuan>);
}

// An old version that no reader knows: with items after it the record answers 301 (else they
// would be lost at the next save); ending at its version it reads nothing and keeps the defaults.
template <class E>
void expectUnknownVersion(Adesk::UInt16 version) {
  for (bool items : {true, false}) {
    RecordingDwgFiler f;
    startRecord<E>(f, version);
    if (items) f.writeString(L"an item of that version");
    Acad::ErrorStatus es;
    readRecord<E>(f, es);
    EXPECT_EQ(es, items ? Acad::eMakeMeProxy : Acad::eOk) << E::desc()->name() << " " << items;
  }
}

TEST(DraftingFiling, UnknownOldVersionWithItemsStaysAProxy) {
  Drawing drawing;
  expectUnknownVersion<AcdbPxaSheet>(4);
  expectUnknownVersion<AcdbPxaText>(400);
  expectUnknownVersion<AcdbPxaTukuan>(3);
}

TEST(DraftingFiling, DxfRefusesNewerVersionsAndTheTableTravelsWithoutItsData) {
  std::string dxf;
  {
    Drawing drawing;
    drawing.add(sampleSheet());
    drawing.add(sampleText(drawing.db));
    drawing.add(sampleFrame());
    dxf = dxfOf(drawing.db);
  }
  EXPECT_EQ(dxf.find("100\nAcdbPxaSheet\n"), std::string::npos);
  {
    Drawing back;
    const auto ids = readDxfInto(back, dxf);
    ASSERT_EQ(ids.size(), 3u);
    Opened<AcdbPxaSheet> sheet(ids[0], AcDb::kForRead);
    ASSERT_TRUE(sheet);
    unsigned short rows = 9;
    sheet->rows(rows);
    EXPECT_EQ(rows, 0);
  }
  for (const char* marker : {"100\nAcdbPxaText\n 70\n401\n", "100\nAcdbPxaTukuan\n 70\n401\n"}) {
    std::string newer = dxf;
    const std::size_t at = newer.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    newer.replace(newer.find("401", at), 3, "402");
    Drawing back;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&back.db, newer, report), Acad::eOk);
    const std::wstring dxfName =
        std::string(marker).find("Text") != std::string::npos ? L"PXA_TEXT" : L"PXA_TUKUAN";
    EXPECT_EQ(report.refused[dxfName], 1) << marker;
  }
}

// Proxy graphics: the entity's own drawing, never filled for an R13 save, always for R14.
TEST(DraftingFiling, ProxyGraphicsSetTheFillBySaveType) {
  Drawing drawing;
  std::unique_ptr<AcdbPxaSheet> sheet(sampleSheet());
  struct Case {
    int saveType;
    AcGiFillType fill;
  };
  for (const Case& c : {Case{1, kAcGiFillNever}, Case{2, kAcGiFillAlways}}) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    sheet->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(c.saveType));
    ASSERT_FALSE(list.primitives.empty());
    EXPECT_EQ(list.primitives.front().traits->fillType, c.fill);
    EXPECT_EQ(polylines(list), polylines(displayList(sheet.get())));
  }
}

}  // namespace
