// What every drafting class shares: drawing files keep each class exactly, newer and unknown
// records stay proxies byte for byte, DXF versions, and proxy graphics.
#include <cstring>

#include "host/gi/utf8.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/double_line.h"
#include "plandb/entities/drafting/shadow.h"
#include "plandb/entities/drafting/stepped_path.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/entities/drafting/wide_spline.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace drafting_test;
using namespace drafting_sample;

// The record of each entity of model space, as the drawing file writes it (ids as handles).
std::vector<std::vector<unsigned char>> records(AcDbDatabase& db) {
  // The records come in the order of model space, so two lists can be compared index by index.
  std::vector<std::vector<unsigned char>> out;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    std::vector<unsigned char> bytes;
    AcDbBufferFiler filer(bytes, AcDb::kFileFiler, &db);
    const AcDbFiledClass* cls = nullptr;
    const std::vector<unsigned char>* original = nullptr;
    // A proxy gives back the bytes it was read with; an object of a loaded class is filed afresh.
    // A class that came back as a proxy would therefore still yield equal bytes here, and callers
    // that need real objects have to check the class themselves.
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
  // Kept outside the block: the first drawing is gone before the file is read, so what is compared
  // later can come only from the file.
  std::vector<std::vector<unsigned char>> saved;
  {
    Drawing drawing;
    addAll(drawing.db);
    saved = records(drawing.db);
    ASSERT_EQ(drawing.db.saveAs(folder.file("sample.dwg").c_str()), Acad::eOk);
  }
  // This drawing stays empty. It serves as the working database while the file is read into a
  // second one, built with false because readDwgFile needs a database without default contents.
  Drawing reopened;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("sample.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  // In the order in which addAll appends the entities, since ids are matched to names by index. A
  // class added to the sample needs its name at the same place here.
  const wchar_t* classes[] = {
      L"AcdbPxaSheet",  L"AcdbPxaText",     L"AcdbPxaTukuan",  L"AcdbPxaZb",     L"AcdbPxaDim",
      L"AcdbPxaLeader", L"AcDbPxaShadow",   L"AcdbPxaDubLine", L"AcdbPxaStepRd", L"AcdbPxaLine",
      L"AcdbPxaSpline", L"AcdbPxaGreenReg", L"AcdbPxaMark"};
  ASSERT_EQ(ids.size(), std::size(classes));
  // The names are checked before the bytes because records() would hand back a proxy's original
  // bytes, and the comparison below would then pass for a class that did not load.
  for (std::size_t i = 0; i < std::size(classes); ++i) {
    Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
    EXPECT_STREQ(entity->isA()->name(), classes[i]);
  }
  const auto again = records(loaded);
  ASSERT_EQ(again.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]) << classes[i];
}

TEST(DraftingFiling, NewerRecordsStayProxiesByteForByte) {
  // NewerRecord declares no class of its own, so it is filed under the name of its base, with a
  // version the reader does not know. The helper appends the entity to a drawing, which then owns
  // it.
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaSheet>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaText>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaTukuan>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaZb>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaDim>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaLeader>);
  expectProxyKeptByteForByte(new NewerRecord<AcDbPxaShadow>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaDubLine>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaStepRd>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaLine>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaSpline>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaGreenReg>);
  expectProxyKeptByteForByte(new NewerRecord<AcdbPxaMark>);
}

// An old version that no reader knows: with items after it the record answers 301 (else they
// would be lost at the next save); ending at its version it reads nothing and keeps the defaults.
template <class E>
void expectUnknownVersion(Adesk::UInt16 version) {
  for (bool items : {true, false}) {
    // A fresh filer for each pass, because startRecord appends to what the filer already holds.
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
  // The versions differ because each class has its own numbering. Take one that the class's reader
  // does not accept and that lies below its current version; one above would test the newer-record
  // path instead.
  expectUnknownVersion<AcdbPxaSheet>(4);
  expectUnknownVersion<AcdbPxaText>(400);
  // The frame reads versions 4 and 401, so 3 lies just below the oldest it knows.
  expectUnknownVersion<AcdbPxaTukuan>(3);
  expectUnknownVersion<AcdbPxaZb>(403);
  expectUnknownVersion<AcdbPxaDim>(400);
  expectUnknownVersion<AcdbPxaLeader>(0);
  expectUnknownVersion<AcDbPxaShadow>(400);
  expectUnknownVersion<AcdbPxaDubLine>(5);
  expectUnknownVersion<AcdbPxaStepRd>(3);
  expectUnknownVersion<AcdbPxaLine>(400);
  expectUnknownVersion<AcdbPxaSpline>(5);
  expectUnknownVersion<AcdbPxaGreenReg>(0);
  expectUnknownVersion<AcdbPxaMark>(0);
}

// A record cut anywhere after its version is refused and leaves the entity as it was.
template <class E, class Make>
void expectCutRecordsChangeNothing(Make make) {
  // make(true) builds the entity whose record is cut, make(false) one with other values that has
  // to survive the failed read. The two must differ, or a field that leaked through would not
  // show.
  RecordingDwgFiler written;
  ASSERT_EQ(make(true)->dwgOutFields(&written), Acad::eOk);
  RecordingDwgFiler head;
  // Written for its length alone: the host entity's fields and a two-byte version, whose value
  // does not matter. The first cut thus falls right after the version. There a known version is an
  // error, while an unknown one ending at the same place answers eOk.
  startRecord<E>(head, 0);
  const std::vector<unsigned char>& bytes = written.bytes();
  for (std::size_t cut = head.bytes().size(); cut < bytes.size(); ++cut) {
    // A new entity for each cut, so that a change made by one failed read cannot hide in the state
    // before the next.
    auto kept = make(false);
    RecordingDwgFiler before;
    kept->dwgOutFields(&before);
    AcDbBufferFiler reader(bytes.data(), cut, AcDb::kFileFiler, nullptr);
    // Passing needs a reader that collects its values first and sets them on the entity once the
    // whole record has been read; one that assigns item by item fails at the later cuts.
    EXPECT_NE(kept->dwgInFields(&reader), Acad::eOk) << E::desc()->name() << " cut at " << cut;
    RecordingDwgFiler after;
    kept->dwgOutFields(&after);
    EXPECT_EQ(after.bytes(), before.bytes()) << E::desc()->name() << " cut at " << cut;
  }
}

TEST(DraftingFiling, RecordCutShortChangesNothing) {
  Drawing drawing;
  // Shared by the lambdas below, which capture it by reference. The bulge of 0.5 gives the first
  // side a value other than the default 0.
  auto source = path({{0, 0}, {10, 0}, {10, 5}}, {0.5});
  expectCutRecordsChangeNothing<AcDbPxaShadow>([&](bool first) {
    auto s = std::make_unique<AcDbPxaShadow>();
    if (first) s->setPline(source.get()), s->setDist(2), s->setAng(30);
    return s;
  });
  expectCutRecordsChangeNothing<AcdbPxaDubLine>([&](bool first) {
    auto d = std::make_unique<AcdbPxaDubLine>();
    // Both variants have two vertices here and differ in the first point, the second bulge and the
    // width, so the kept entity has contents of its own to lose.
    d->setVertexAt(0, {first ? 1.0 : 5.0, 0, 0}, 0);
    d->setVertexAt(1, {8, 8, 0}, first ? 0.5 : 0);
    d->setWidth(first ? 2 : 3);
    return d;
  });
  expectCutRecordsChangeNothing<AcdbPxaStepRd>([&](bool first) {
    auto r = std::make_unique<AcdbPxaStepRd>();
    if (first) r->setPline(source.get()), r->setNumsteps(4), r->setNswidth(0.9);
    return r;
  });
  expectCutRecordsChangeNothing<AcdbPxaLine>([&](bool first) {
    auto l = std::make_unique<AcdbPxaLine>();
    if (first) l->setPline(source.get()), l->setType(7), l->setShdwcolor(0xC2010203);
    return l;
  });
  expectCutRecordsChangeNothing<AcdbPxaSpline>([&](bool first) {
    auto s = std::make_unique<AcdbPxaSpline>();
    // The y values are 0, 2, 4 in the record and 1, 1, 1 in the kept spline, so each vertex
    // differs.
    for (unsigned int i = 0; i < 3; ++i) s->setVertexAt(i, {i * 5.0, first ? i * 2.0 : 1.0, 0});
    s->setWidth(first ? 2 : 3);
    return s;
  });
  expectCutRecordsChangeNothing<AcdbPxaGreenReg>([&](bool first) {
    auto g = std::make_unique<AcdbPxaGreenReg>();
    if (first)
      g->setPline({{0, 0}, {10, 0}, {10, 5}}, {0.5, 0, 0}), g->setPatnm(L"GRASS"), g->setRed2(9);
    return g;
  });
  expectCutRecordsChangeNothing<AcdbPxaMark>([&](bool first) {
    auto m = std::make_unique<AcdbPxaMark>();
    // Cuts go byte by byte, so some of them fall inside these strings and not just between items.
    if (first) m->setMarkStr(L"内部资料"), m->setPassStr(L"pw"), m->setTxtHeight(4);
    return m;
  });
}

// The table writes no marker or version of its own: its data travels in its whole record alone.
TEST(DraftingFiling, DxfRefusesNewerVersionsAndTheTableTravelsInItsWholeRecord) {
  std::string dxf;
  {
    Drawing drawing;
    addAll(drawing.db);
    dxf = dxfOf(drawing.db);
  }
  EXPECT_EQ(dxf.find("100\nAcdbPxaSheet\n"), std::string::npos);
  // The same text with and without the whole records: the table comes back in both, with its 2
  // rows in the first and none in the second.
  for (const auto& [text, rowsRead] : {std::pair{dxf, 2}, std::pair{withoutWholeRecords(dxf), 0}}) {
    Drawing back;
    const auto ids = readDxfInto(back, text);
    ASSERT_EQ(ids.size(), 13u);
    Opened<AcdbPxaSheet> sheet(ids[0], AcDb::kForRead);
    ASSERT_TRUE(sheet);
    // Starts at 9, a count neither text gives, so that the expected 0 must come from rows().
    unsigned short rows = 9;
    sheet->rows(rows);
    EXPECT_EQ(rows, rowsRead);
  }
  // The classes with a DXF record: their marker and version and what follows it before their
  // whole record; one version above is refused.
  struct Case {
    const char* marker;
    const char* version;
    const char* newer;
    const wchar_t* dxfName;
    // Null skips the check. Otherwise these are the four characters of the next group code line: "
    // 0\n" means the object ends at its version.
    const char* after;  // what follows the version
  };
  const Case cases[] = {
      {"AcdbPxaText", "401", "402", L"PXA_TEXT", nullptr},
      {"AcdbPxaTukuan", "401", "402", L"PXA_TUKUAN", nullptr},
      {"AcdbPxaZb", "500", "501", L"PXA_ZB", "  0\n"},
      {"AcdbPxaDim", "401", "402", L"PXA_DIM", "  0\n"},
      {"AcdbPxaLeader", "1", "2", L"PXALEADER", "  0\n"},
      {"AcDbPxaShadow", "401", "402", L"PXA_SHADOW", " 40\n"},
      {"AcdbPxaDubLine", "401", "402", L"PXA_DUBLINE", " 40\n"},
      {"AcdbPxaStepRd", "401", "402", L"PXA_STEPROAD", " 40\n"},
      {"AcdbPxaLine", "403", "404", L"PXA_LINE", "  0\n"},
      {"AcdbPxaGreenReg", "1", "2", L"PXA_GREENREG", "  0\n"},
      {"AcdbPxaMark", "1", "2", L"PXAMARK", "  0\n"},
  };
  for (const Case& c : cases) {
    const std::string marker = std::string("100\n") + c.marker + "\n 70\n" + c.version + "\n";
    // A fresh copy for each case, so one version is raised at a time. The whole records are taken
    // out because their 100 group would stand where the table expects the next object's 0.
    std::string newer = withoutWholeRecords(dxf);
    const std::size_t at = newer.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    if (c.after) { EXPECT_EQ(newer.substr(at + marker.size(), 4), c.after) << c.marker; }
    // Steps back from the end of the marker over the line break and the version. For AcdbPxaZb the
    // marker is 22 characters long, and 22 - 3 - 1 = 18 is where 500 starts.
    newer.replace(at + marker.size() - std::strlen(c.version) - 1, std::strlen(c.version), c.newer);
    Drawing back;
    DxfReadReport report;
    // A refused entity does not fail the read: the status stays eOk and the refusal is counted
    // under the DXF name, once because the sample holds one entity of each class.
    ASSERT_EQ(acdbReadDxf(&back.db, newer, report), Acad::eOk);
    EXPECT_EQ(report.refused[c.dxfName], 1) << c.marker;
  }
}

// Proxy graphics: the entity's own drawing, never filled for an R13 save, always for R14.
TEST(DraftingFiling, ProxyGraphicsSetTheFillBySaveType) {
  Drawing drawing;
  std::unique_ptr<AcdbPxaSheet> table(sheet());
  struct Case {
    int saveType;
    AcGiFillType fill;
  };
  for (const Case& c : {Case{1, kAcGiFillNever}, Case{2, kAcGiFillAlways}}) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    table->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(c.saveType));
    ASSERT_FALSE(list.primitives.empty());
    EXPECT_EQ(list.primitives.front().traits->fillType, c.fill);
    // The save type changes the fill alone; the lines are those drawn on screen.
    EXPECT_EQ(polylines(list), polylines(displayList(table.get())));
  }
}

// Each entity moved onto layer DRAFT after the current layer became 其他: all it draws lies on
// DRAFT (its parts drawn as entities of their own too), none of it on the current layer. The
// watermark shows the entities it hides on their own layer.
TEST(DraftingDrawing, WhatEachEntityDrawsLiesOnItsOwnLayer) {
  Drawing drawing;
  addAll(drawing.db);
  const AcDbObjectId draft = colouredLayer(drawing.db, L"DRAFT");
  // Set after the entities exist and different from DRAFT, so that a part which takes the current
  // layer by default while drawing is caught below.
  drawing.db.setClayer(colouredLayer(drawing.db, L"其他", 5));
  for (AcDbObjectId id : drawing.entityIds(drawing.db)) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // The watermark also draws other entities on their own layers, so the rule below does not hold
    // for it.
    if (AcdbPxaMark::cast(entity.get())) continue;
    ASSERT_EQ(entity->setLayer(draft), Acad::eOk);
    const AcGiDisplayList list = displayList(entity.get());
    // Without this an entity that draws nothing would pass the loop unchecked.
    EXPECT_FALSE(list.primitives.empty()) << acgiToUtf8(entity->isA()->name());
    for (const AcGiPrimitive& p : list.primitives)
      EXPECT_EQ(p.traits->layerId, AcGiObjectId(draft)) << acgiToUtf8(entity->isA()->name());
  }
}

}  // namespace
