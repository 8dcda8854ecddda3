// The drawing file: save, load and save again to the same bytes; proxies; damaged files.
#include "host/db/filer/drawingfile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/db/proxy.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"
#include "host/db/xrecord.h"
#include "host/rx/rxclass.h"

namespace fs = std::filesystem;

// A custom entity filing a version first, as the system's entities do.
class TestParcel : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(TestParcel);
  // Static and changeable so that a test can file records of version 3, which the reader below
  // refuses. A test that changes it has to set it back before other parcels are filed.
  static inline Adesk::UInt16 writeVersion = 2;
  static constexpr Adesk::UInt16 kReadVersion = 2;
  static inline bool failWriting = false;

  std::wstring code;
  AcGePoint3d base;
  AcDbHardPointerId style;

  // Files the base class's part first, then the version, then the fields; dwgInFields must read
  // them in the same order. With failWriting set it stops after the base part, so a save breaks
  // off in the middle of a record.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    if (failWriting) return Acad::eFilerError;
    filer->writeUInt16(writeVersion);
    filer->writeString(code);
    filer->writePoint3d(base);
    filer->writeHardPointerId(style);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    // Leaves before reading any field, because a newer version may lay them out differently.
    // Version 3 against kReadVersion 2 gives eMakeMeProxy, and the loader then keeps the record in
    // a proxy.
    if (version > kReadVersion) return Acad::eMakeMeProxy;
    filer->readString(&code);
    filer->readPoint3d(&base);
    filer->readHardPointerId(&style);
    return filer->filerStatus();
  }

 protected:
  // The extents are the single point base, so a window search finds a parcel just when the window
  // covers that point.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents.addPoint(base);
    return Acad::eOk;
  }
};
PXA_RX_DEFINE_MEMBERS(TestParcel, AcDbEntity, 29, 63, 3071, L"TEST_PARCEL", L"TESTAPP")

// An object class that the reading side does not know.
class TestGhost : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(TestGhost);
  double factor = 1.0;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeDouble(factor);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
    filer->readDouble(&factor);
    return filer->filerStatus();
  }
};
PXA_RX_DEFINE_MEMBERS(TestGhost, AcDbObject, 29, 63, 0, L"TEST_GHOST", L"TESTAPP")

namespace {

// A file that cannot be opened gives an empty vector. Two missing files would therefore compare
// equal, which is why the tests assert that the saves succeeded before comparing.
std::vector<unsigned char> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  // Truncating matters because the damage tests write the same path again and again; a longer
  // earlier content would otherwise leave its tail behind.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Adds a new entity to a block and closes it, so the caller should go on with the returned id and
// not with the pointer. The check is an EXPECT because a googletest ASSERT cannot stand in a
// function that returns a value.
AcDbObjectId append(AcDbObjectId space, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

class DrawingFile : public ::testing::Test {
 protected:
  // Registers TestParcel once per process and resets its switches for each test, since an earlier
  // test may have stopped at a failed ASSERT before setting them back. The directory name joins
  // process id and test name, so tests running side by side do not share files.
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      TestParcel::rxInit();
      acrxBuildClassHierarchy();
      registered = true;
    }
    TestParcel::writeVersion = 2;
    TestParcel::failWriting = false;
    dir = fs::temp_directory_path() /
          ("pxa_drawing_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A drawing with records of every table, a block, dictionaries, an xrecord, xdata,
  // an extension dictionary and custom entities pointing at records.
  void fill(AcDbDatabase& db) {
    AcDbObjectId dashed = addRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(
        db.linetypeTableId(), L"DASHED", [](AcDbLinetypeTableRecord* r) {
          r->setComments(L"__ __ __");
          r->setNumDashes(2);
          r->setDashLengthAt(0, 0.5);
          r->setDashLengthAt(1, -0.25);
          r->setPatternLength(0.75);
        });
    AcDbObjectId layer = addRecord<AcDbLayerTable, AcDbLayerTableRecord>(
        db.layerTableId(), L"YD-R2", [](AcDbLayerTableRecord* r) {
          AcCmColor c;
          c.setRGB(220, 220, 220);
          r->setColor(c);
          r->setIsLocked(true);
        });
    {
      // Makes one table's record point at a record of another table, a link that loading has to
      // restore.
      Opened<AcDbLayerTableRecord> r(layer, AcDb::kForWrite);
      r->setLinetypeObjectId(dashed);
    }
    AcDbObjectId style = addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(
        db.textStyleTableId(), L"黑体", [](AcDbTextStyleTableRecord* r) {
          r->setFont(L"黑体", false, false, 134, 2);
          r->setXScale(0.8);
        });
    addRecord<AcDbRegAppTable, AcDbRegAppTableRecord>(db.regAppTableId(), L"PXA");
    addRecord<AcDbViewTable, AcDbViewTableRecord>(
        db.viewTableId(), L"PLAN", [](AcDbViewTableRecord* r) { r->setHeight(500); });
    addRecord<AcDbUCSTable, AcDbUCSTableRecord>(db.UCSTableId(), L"SITE",
                                                [](AcDbUCSTableRecord* r) {
                                                  r->setOrigin({10, 20, 0});
                                                });
    addRecord<AcDbViewportTable, AcDbViewportTableRecord>(db.viewportTableId(), L"LEFT");
    addRecord<AcDbDimStyleTable, AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"PXA");
    AcDbObjectId block = addRecord<AcDbBlockTable, AcDbBlockTableRecord>(
        db.blockTableId(), L"指标块", [](AcDbBlockTableRecord* r) {
          r->setOrigin({1, 1, 0});
        });
    auto* inBlock = new TestParcel;
    inBlock->code = L"in block";
    append(block, inBlock);

    auto* parcel = new TestParcel;
    parcel->code = L"R2";
    parcel->base = {100, 200, 0};
    parcel->style = style;
    parcel->setLayer(layer);
    parcel->setColorIndex(3);
    AcDbObjectId parcelId = append(db.modelSpaceId(), parcel);
    {
      Opened<TestParcel> p(parcelId, AcDb::kForWrite);
      resbuf* xdata = acutBuildList(1001, L"PXA", 1000, L"主干路", 1040, 2.5, 1070, 7, 0);
      EXPECT_EQ(p->setXData(xdata), Acad::eOk);
      // The list remains the caller's after setXData, so it is released here; the record chain
      // further down is handled the same way.
      acutRelRb(xdata);
      EXPECT_EQ(p->createExtensionDictionary(), Acad::eOk);
    }
    // Every standard entity kind.
    append(db.modelSpaceId(), new AcDbLine({0, 0, 0}, {10, 5, 0}));
    append(db.modelSpaceId(), new AcDbCircle({3, 3, 0}, {0, 0, 1}, 2));
    append(db.modelSpaceId(), new AcDbArc({3, 3, 0}, 4, 0.5, 2.5));
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, {0, 0}, 0.3, 0.1, 0.2);
    pl->addVertexAt(1, {10, 0});
    pl->addVertexAt(2, {10, 10});
    pl->setClosed(true);
    pl->setElevation(2);
    pl->setPlinegen(true);
    append(db.modelSpaceId(), pl);
    append(db.modelSpaceId(), new AcDbPoint({7, 7, 0}));
    auto* text = new AcDbText({1, 2, 0}, L"用地代码", style, 2.5, 0.3);
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setVerticalMode(AcDb::kTextVertMid);
    text->setWidthFactor(0.8);
    append(db.modelSpaceId(), text);
    auto* insert = new AcDbBlockReference({50, 50, 0}, block);
    insert->setScaleFactors({2, 2, 2});
    insert->setRotation(0.5);
    append(db.modelSpaceId(), insert);
    auto* paper = new TestParcel;
    paper->code = L"paper";
    append(db.paperSpaceId(), paper);

    // The dictionary settings stays open until both its entries are in, and each new object is
    // closed once it is filled. The named objects dictionary closes when this variable goes out of
    // scope.
    Opened<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
    auto* settings = new AcDbDictionary;
    AcDbObjectId settingsId;
    nod->setAt(L"pxa_dict", settings, settingsId);
    auto* nested = new AcDbDictionary;
    AcDbObjectId nestedId;
    settings->setAt(L"nested", nested, nestedId);
    nested->close();
    auto* xrec = new AcDbXrecord;
    AcDbObjectId xrecId;
    settings->setAt(L"图纸比例", xrec, xrecId);
    resbuf* data =
        acutBuildList(1, L"1:500", 40, 3.5, 10, std::array<double, 3>{1, 2, 3}.data(), 0);
    xrec->setFromRbChain(data);
    acutRelRb(data);
    xrec->close();
    settings->close();
    // Leaves paper space current, which the loading test checks through currentSpaceId. The units
    // set below, 6 and 3, differ from the 0 and 4 a drawing without stored units gets, so values
    // that were lost would show.
    db.setTilemode(false);
    db.setCvport(1);
    db.setTextsize(3.5);
    db.setInsunits(6);
    db.setLuprec(3);
  }

  fs::path dir;
};

// Equal bytes show that loading and saving again neither drop nor reorder anything. They would
// also be equal if the first save had already left something out, so the contents are checked one
// by one afterwards.
TEST_F(DrawingFile, SavesLoadsAndSavesAgainToTheSameBytes) {
  fs::path first = dir / "first.dwg", second = dir / "second.dwg";
  {
    AcDbDatabase db;
    fill(db);
    ASSERT_EQ(db.saveAs(first.wstring().c_str()), Acad::eOk) << db.fileErrorMessage().size();
  }
  // Built with false to be empty: readDwgFile answers eNotApplicable for a database that already
  // has contents.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(first.wstring().c_str()), Acad::eOk);
  ASSERT_EQ(loaded.saveAs(second.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(first), fileBytes(second));

  // What came back.
  EXPECT_FALSE(loaded.tilemode());
  EXPECT_EQ(loaded.currentSpaceId(), loaded.paperSpaceId());
  EXPECT_EQ(loaded.textsize(), 3.5);
  EXPECT_EQ(loaded.insunits(), 6);
  EXPECT_EQ(loaded.luprec(), 3);
  Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
  // Eight entities, the ones fill appended to model space; its other two parcels belong to the
  // block and to paper space.
  ASSERT_EQ(model->entityIds().size(), 8u);
  Opened<TestParcel> parcel(model->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(parcel);
  EXPECT_EQ(parcel->code, L"R2");
  EXPECT_EQ(parcel->layerName(), L"YD-R2");
  EXPECT_EQ(parcel->colorIndex(), 3);
  EXPECT_EQ(acdbSymbolName(parcel->style), L"黑体");
  resbuf* xdata = parcel->xData(L"PXA");
  ASSERT_NE(xdata, nullptr);
  // The chain starts with the 1001 group naming the application, so the text is the second item
  // and the real the third.
  EXPECT_STREQ(xdata->rbnext->resval.rstring, L"主干路");
  EXPECT_EQ(xdata->rbnext->rbnext->resval.rreal, 2.5);
  acutRelRb(xdata);
  EXPECT_FALSE(parcel->extensionDictionary().isNull());
  AcDbObjectIdArray found;
  // The parcel's base (100, 200) lies inside this window and the other entities lie well away from
  // it, so exactly one is found. This also shows that the search works on entities that came from
  // a file.
  model->entitiesInWindow({99, 199}, {101, 201}, found);
  EXPECT_EQ(found.length(), 1);
  Opened<AcDbText> text(model->entityIds()[6], AcDb::kForRead);
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->textStringConst(), L"用地代码");
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  Opened<AcDbPolyline> pl(model->entityIds()[4], AcDb::kForRead);
  ASSERT_TRUE(pl);
  double bulge = 0, sw = 0, ew = 0;
  pl->getBulgeAt(0, bulge);
  pl->getWidthsAt(0, sw, ew);
  EXPECT_EQ(bulge, 0.3);
  EXPECT_EQ(ew, 0.2);
  EXPECT_TRUE(pl->isClosed());
  EXPECT_TRUE(pl->hasPlinegen());
  Opened<AcDbBlockReference> insert(model->entityIds()[7], AcDb::kForRead);
  ASSERT_TRUE(insert);
  EXPECT_EQ(acdbSymbolName(insert->blockTableRecord()), L"指标块");

  Opened<AcDbDictionary> nod(loaded.namedObjectsDictionaryId(), AcDb::kForRead);
  AcDbObjectId settingsId, xrecId;
  ASSERT_EQ(nod->getAt(L"pxa_dict", settingsId), Acad::eOk);
  Opened<AcDbDictionary> settings(settingsId, AcDb::kForRead);
  ASSERT_EQ(settings->getAt(L"图纸比例", xrecId), Acad::eOk);
  EXPECT_TRUE(settings->has(L"nested"));
  Opened<AcDbXrecord> xrec(xrecId, AcDb::kForRead);
  resbuf* data = nullptr;
  xrec->rbChain(data);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->resval.rstring, L"1:500");
  // The third group is the point {1, 2, 3}, so index 2 is its z.
  EXPECT_EQ(data->rbnext->rbnext->resval.rpoint[2], 3.0);
  acutRelRb(data);

  // Looked up in lower case although it was added as DASHED: symbol names are matched without
  // regard to case.
  Opened<AcDbLinetypeTableRecord> dashed(acdbSymbolLookup(loaded.linetypeTableId(), L"dashed"),
                                         AcDb::kForRead);
  ASSERT_TRUE(dashed);
  EXPECT_EQ(dashed->numDashes(), 2);
  EXPECT_EQ(dashed->dashLengthAt(1), -0.25);
}

// The parcel is filed with a pointer to a record that is itself left out of the file. After
// loading, the name must be gone from its table and the pointer must be null, not lead to some
// other object.
TEST_F(DrawingFile, ErasedObjectsAreNotSavedAndPointersToThemGoNull) {
  fs::path path = dir / "erased.dwg";
  {
    AcDbDatabase db;
    AcDbObjectId style =
        addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db.textStyleTableId(), L"OLD");
    auto* parcel = new TestParcel;
    parcel->style = style;
    append(db.modelSpaceId(), parcel);
    // Erased only after the parcel points at it. The temporary closes the record at the end of the
    // statement, before the save.
    Opened<AcDbTextStyleTableRecord>(style, AcDb::kForWrite)->erase();
    ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
  }
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(path.wstring().c_str()), Acad::eOk);
  EXPECT_TRUE(acdbSymbolLookup(loaded.textStyleTableId(), L"OLD").isNull());
  Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
  Opened<TestParcel> parcel(model->entityIds()[0], AcDb::kForRead);
  EXPECT_TRUE(parcel->style.isNull());
}

// Saves an object while its class is registered, removes the class, then loads. The object has to
// survive as a proxy with its class name, its data and its xdata, and has to be saved again to the
// same bytes.
TEST_F(DrawingFile, UnknownClassComesBackAsProxyAndIsWrittenBackUnchanged) {
  fs::path first = dir / "ghost.dwg", second = dir / "ghost2.dwg";
  // Registered here and not in SetUp, because these tests depend on the class being unknown at
  // chosen moments.
  TestGhost::rxInit();
  acrxBuildClassHierarchy();
  {
    AcDbDatabase db;
    auto* ghost = new TestGhost;
    ghost->factor = 2.5;
    Opened<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId id;
    nod->setAt(L"GHOST", ghost, id);
    resbuf* xdata = acutBuildList(1001, L"ACAD", 1000, L"kept", 0);
    ghost->setXData(xdata);
    acutRelRb(xdata);
    ghost->close();
    // Closed by hand because the save comes while the variable is still in scope.
    nod.close();
    ASSERT_EQ(db.saveAs(first.wstring().c_str()), Acad::eOk);
  }
  deleteAcRxClass(TestGhost::desc());  // the module that knew the class is gone
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(first.wstring().c_str()), Acad::eOk);
  {
    Opened<AcDbDictionary> nod(loaded.namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(nod->getAt(L"GHOST", obj, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(obj->isAProxy());
    ASSERT_NE(AcDbProxyObject::cast(obj), nullptr);
    EXPECT_EQ(AcDbProxyObject::cast(obj)->originalClass().name, L"TestGhost");
    obj->close();
  }
  ASSERT_EQ(loaded.saveAs(second.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(first), fileBytes(second));
}

TEST_F(DrawingFile, AProxyOfAnEarlierFormatKeepsItsTaggedRecordAndReadsOnceItsClassIsBack) {
  // What a file of format 2 left: a record of typed items for a class not loaded then.
  RecordingDwgFiler earlier;
  {
    TestGhost ghost;
    ghost.factor = 2.5;
    // Calls the object's own writer directly, so the record is made without a drawing file around
    // it.
    ASSERT_EQ(ghost.dwgOutFields(&earlier), Acad::eOk);
  }
  AcDbFiledClass filed;
  filed.name = L"TestGhost";
  filed.dxfName = L"TEST_GHOST";
  filed.appName = L"TESTAPP";
  // Tells that the kept record consists of typed items, unlike the compact ones. The mark has to
  // go through both saves with the proxy, or the record would be decoded in the wrong coding once
  // the class is back.
  filed.taggedRecords = true;
  fs::path first = dir / "kept.dwg", second = dir / "kept2.dwg";
  {
    AcDbDatabase db;
    auto* proxy = new AcDbProxyObject;
    // Gives the proxy the class description and the recorded bytes by hand, the state that loading
    // an old file would have left.
    proxy->setOriginal(filed, earlier.bytes());
    Opened<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(nod->setAt(L"GHOST", proxy, id), Acad::eOk);
    proxy->close();
    nod.close();
    ASSERT_EQ(db.saveAs(first.wstring().c_str()), Acad::eOk);
  }
  {
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(first.wstring().c_str()), Acad::eOk);
    ASSERT_EQ(loaded.saveAs(second.wstring().c_str()), Acad::eOk);
  }
  EXPECT_EQ(fileBytes(first), fileBytes(second));
  // The class is registered only now, after the load and save above had to treat the object as a
  // proxy. The next read can turn the record into a real TestGhost, and its factor 2.5 shows that
  // the items were understood.
  TestGhost::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase known(false);
  ASSERT_EQ(known.readDwgFile(second.wstring().c_str()), Acad::eOk)
      << known.fileErrorMessage().size();
  Opened<AcDbDictionary> nod(known.namedObjectsDictionaryId(), AcDb::kForRead);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(nod->getAt(L"GHOST", obj, AcDb::kForRead), Acad::eOk);
  auto* ghost = TestGhost::cast(obj);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->factor, 2.5);
  obj->close();
  // Unregistered again, so that TestGhost is unknown to whatever test runs next in this process.
  deleteAcRxClass(TestGhost::desc());
}

TEST_F(DrawingFile, FilesOfTheFormerFormatOpenAndSaveInTheCurrentOne) {
  const fs::path former = fs::path(PXA_SOURCE_DIR) / "host/db/filer/tests/data/format2.dwg";
  // The byte at offset 8 holds the format version; this makes sure the stored sample really is of
  // format 2.
  ASSERT_EQ(fileBytes(former).at(8), 2);
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(former.wstring().c_str()), Acad::eOk) << db.fileErrorMessage().size();
  // A line, a circle, a closed polyline with an arc and a text, drawn on the layer 道路.
  auto contents = [](AcDbDatabase& drawing) {
    // Builds one line of text per entity, the class name followed by the values that matter for
    // its kind, so a whole drawing can be compared with a single list. std::to_wstring prints six
    // decimals, hence 100.000000 in the expected texts.
    std::vector<std::wstring> seen;
    Opened<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      std::wstring what = entity->isA()->name();
      if (auto* line = AcDbLine::cast(entity.get()))
        what +=
            L" " + std::to_wstring(line->endPoint().x) + L"," + std::to_wstring(line->endPoint().y);
      if (auto* circle = AcDbCircle::cast(entity.get()))
        what += L" " + std::to_wstring(circle->radius());
      if (auto* pline = AcDbPolyline::cast(entity.get())) {
        double bulge = 0;
        // The bulge at vertex 1 belongs to the segment from there to vertex 2. A bulge is the
        // tangent of a quarter of the arc's angle, so the expected 1 is a half circle.
        pline->getBulgeAt(1, bulge);
        what += L" " + std::to_wstring(pline->numVerts()) + L" " + std::to_wstring(bulge) +
                (pline->isClosed() ? L" closed" : L"");
      }
      if (auto* text = AcDbText::cast(entity.get()))
        what += L" " + std::wstring(text->textStringConst());
      seen.push_back(what);
    }
    return seen;
  };
  const std::vector<std::wstring> expected = {
      L"AcDbLine 100.000000,50.000000", L"AcDbCircle 12.500000", L"AcDbPolyline 4 1.000000 closed",
      L"AcDbText R2居住用地"};
  EXPECT_EQ(contents(db), expected);
  fs::path saved = dir / "current.dwg", again = dir / "again.dwg";
  ASSERT_EQ(db.saveAs(saved.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(saved).at(8), AcDbDrawingFile::kFormatVersion);
  // The same drawing must take fewer bytes in the current format than in the former one.
  EXPECT_LT(fileBytes(saved).size(), fileBytes(former).size());
  AcDbDatabase reread(false);
  ASSERT_EQ(reread.readDwgFile(saved.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(contents(reread), expected);
  ASSERT_EQ(reread.saveAs(again.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(saved), fileBytes(again));
}

// Files a parcel as version 3, which its own reader turns away although the class is registered.
// Loading must still succeed, with the parcel kept as a proxy entity.
TEST_F(DrawingFile, NewerFilingVersionAnswers301AndStaysAProxy) {
  fs::path first = dir / "newer.dwg", second = dir / "newer2.dwg";
  {
    AcDbDatabase db;
    TestParcel::writeVersion = 3;
    auto* parcel = new TestParcel;
    parcel->code = L"from the future";
    append(db.modelSpaceId(), parcel);
    ASSERT_EQ(db.saveAs(first.wstring().c_str()), Acad::eOk);
    // Set back before loading. The second file can then equal the first only if the proxy writes
    // the record it kept; a parcel filing itself again would write version 2.
    TestParcel::writeVersion = 2;
  }
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(first.wstring().c_str()), Acad::eOk);
  {
    Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u);
    Opened<AcDbEntity> entity(model->entityIds()[0], AcDb::kForRead);
    EXPECT_TRUE(entity->isAProxy());
    EXPECT_EQ(TestParcel::cast(entity.get()), nullptr);
    ASSERT_NE(AcDbProxyEnt::cast(entity.get()), nullptr);
    EXPECT_EQ(AcDbProxyEnt::cast(entity.get())->originalClass().name, L"TestParcel");
  }
  ASSERT_EQ(loaded.saveAs(second.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(first), fileBytes(second));

  // The class's own reader answers the status for such a record.
  auto* parcel = new TestParcel;
  // Repeats the refusal without a drawing file: the record goes into memory and is read back
  // through the recorder's own reader, so the status comes straight from dwgInFields.
  RecordingDwgFiler out(nullptr, AcDb::kCopyFiler);
  TestParcel::writeVersion = 3;
  parcel->dwgOutFields(&out);
  TestParcel::writeVersion = 2;
  AcDbBufferFiler in = out.reader();
  EXPECT_EQ(parcel->dwgInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  // Never added to a database, so no database owns it and the test deletes it.
  delete parcel;
}

// Starts each test from the bytes of one good drawing. The tests alter a copy, write it out and
// look at the status and the message that reading it gives.
class DamagedFile : public DrawingFile {
 protected:
  void SetUp() override {
    DrawingFile::SetUp();
    AcDbDatabase db;
    fill(db);
    ASSERT_EQ(db.saveAs((dir / "good.dwg").wstring().c_str()), Acad::eOk);
    good = fileBytes(dir / "good.dwg");
  }

  // Reads bytes written to a file; the file must be unchanged afterwards.
  Acad::ErrorStatus read(const std::vector<unsigned char>& bytes, std::wstring& message) {
    fs::path path = dir / "bad.dwg";
    writeBytes(path, bytes);
    // A new empty database for each read, because a database with contents is refused before its
    // file matters.
    AcDbDatabase db(false);
    Acad::ErrorStatus es = db.readDwgFile(path.wstring().c_str());
    message = db.fileErrorMessage();
    EXPECT_EQ(fileBytes(path), bytes);
    // A refused file must leave no objects behind in the database. After a successful read the
    // count is compared with itself, so whatever it is passes.
    EXPECT_EQ(db.approxNumObjects(), es == Acad::eOk ? db.approxNumObjects() : 0u);
    return es;
  }

  // Rewrites the checksum so that only the structure checks can catch the damage.
  static void reseal(std::vector<unsigned char>& bytes) {
    // The payload is what follows the header. Its length goes to offset 16 in eight bytes and its
    // checksum to offset 24 in four. The bytes must be at least as long as the header, or this
    // unsigned subtraction would wrap round.
    std::uint64_t size = bytes.size() - AcDbDrawingFile::kHeaderSize;
    std::memcpy(&bytes[16], &size, 8);
    std::uint32_t crc = AcDbDrawingFile::checksum(&bytes[AcDbDrawingFile::kHeaderSize], size);
    std::memcpy(&bytes[24], &crc, 4);
  }

  std::vector<unsigned char> good;
};

TEST_F(DamagedFile, TruncatedFilesAreRefused) {
  // Cuts from an empty file up to one that lacks only its last byte; 7 ends just before the
  // version byte at offset 8.
  for (std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{31}, std::size_t{32},
                           good.size() / 2, good.size() - 1}) {
    std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(keep));
    std::wstring message;
    EXPECT_NE(read(cut, message), Acad::eOk) << keep;
    EXPECT_FALSE(message.empty()) << keep;
  }
}

TEST_F(DamagedFile, EveryFlippedBitIsCaught) {
  // Tries at most 97 places spread over the whole file, since the step is a little more than a
  // 97th of its size: for 9700 bytes it is 101. Starting at 8 includes the header's version byte
  // along with the payload.
  for (std::size_t at = 8; at < good.size(); at += good.size() / 97 + 1) {
    std::vector<unsigned char> bad = good;
    bad[at] ^= 0x10;
    std::wstring message;
    EXPECT_NE(read(bad, message), Acad::eOk) << at;
  }
  std::vector<unsigned char> bad = good;
  // Five bytes before the end is inside the payload, so the header stays whole and the checksum is
  // what must report the damage.
  bad[good.size() - 5] ^= 1;
  std::wstring message;
  EXPECT_EQ(read(bad, message), Acad::eDwgCRCDoesNotMatch);
  EXPECT_EQ(message, L"The drawing file is damaged: its checksum does not match.");
}

TEST_F(DamagedFile, DamageBehindAValidChecksumIsReadSafely) {
  // Flips inside the payload with the checksum made to match: the typed items catch them.
  int refused = 0;
  // Flips the top bit of every 13th payload byte. A flip may merely change a value and leave a
  // readable drawing, so no single result is required here. What is required is that each read
  // comes back with a status, that a refused one leaves the database empty, and that at least one
  // is refused.
  for (std::size_t at = AcDbDrawingFile::kHeaderSize; at < good.size(); at += 13) {
    std::vector<unsigned char> bad = good;
    bad[at] ^= 0x80;
    reseal(bad);
    std::wstring message;
    if (read(bad, message) != Acad::eOk) ++refused;
  }
  EXPECT_GT(refused, 0);
}

// A record that does not read is told in words, after the object and its class, as the rest of
// the file's damage is: never by a status's name.
TEST_F(DamagedFile, ARecordThatDoesNotReadIsToldInWords) {
  // Matches a word made of a small e, a capital and further letters, the form of status names such
  // as eFilerError.
  const std::wregex statusName(L"\\be[A-Z][A-Za-z]+");
  int damagedRecords = 0;
  for (std::size_t at = AcDbDrawingFile::kHeaderSize; at < good.size(); at += 7) {
    std::vector<unsigned char> bad = good;
    bad[at] ^= 0x80;
    reseal(bad);
    std::wstring message;
    // Flips that leave the drawing readable give no message to judge.
    if (read(bad, message) == Acad::eOk) continue;
    EXPECT_FALSE(std::regex_search(message, statusName)) << wideToUtf8(message);
    if (message.find(L") does not read: the record is damaged.") != std::wstring::npos)
      ++damagedRecords;
  }
  // Without at least one damaged record among the samples, the wording would have gone untested.
  EXPECT_GT(damagedRecords, 0);
}

TEST_F(DamagedFile, HugeCountsAreRefusedWithoutAllocating) {
  std::vector<unsigned char> bad = good;
  // The object count follows the two sections.
  std::size_t at = AcDbDrawingFile::kHeaderSize;
  // Each section is a four-byte length followed by that many bytes. With lengths of 100 and 40,
  // for example, the count would begin 4 + 100 + 4 + 40 = 148 bytes after the header.
  for (int section = 0; section < 2; ++section) {
    std::uint32_t length;
    std::memcpy(&length, &bad[at], 4);
    at += 4 + length;
  }
  // The largest signed 64-bit number, far more objects than a file could contain.
  std::uint64_t huge = 0x7FFFFFFFFFFFFFFFull;
  std::memcpy(&bad[at], &huge, 8);
  reseal(bad);
  std::wstring message;
  // The checksum has been made to match, so it is the comparison of the count with the file's
  // contents that must refuse it.
  EXPECT_EQ(read(bad, message), Acad::eDwgNotRecoverable);
  EXPECT_EQ(message, L"The drawing counts more objects than it holds.");
}

TEST_F(DamagedFile, FilesOfTheFirstFormatReadWithDefaultUnits) {
  // The first format's header ends before the six units (typed Int16 items of three bytes).
  std::vector<unsigned char> first =
      fileBytes(fs::path(PXA_SOURCE_DIR) / "host/db/filer/tests/data/format2.dwg");
  // Turns the format 2 sample into one of format 1: the version byte is changed here, then the
  // units are cut from the end of the first section.
  first[8] = 1;
  std::size_t at = AcDbDrawingFile::kHeaderSize;
  std::uint32_t length;
  std::memcpy(&length, &first[at], 4);
  const std::uint32_t units = 6 * 3;
  // Removes the last 18 bytes of the section, counted from the old length, so length may be
  // lowered only afterwards. With a length of 100, bytes 82 to 99 of the section go and 82 remain.
  first.erase(first.begin() + static_cast<long>(at + 4 + length - units),
              first.begin() + static_cast<long>(at + 4 + length));
  length -= units;
  // The stored length has to match the shortened section, or the reader would take the start of
  // the next section for the rest of this one.
  std::memcpy(&first[at], &length, 4);
  // The payload is both shorter and changed, so the size and the checksum in the header must be
  // made anew.
  reseal(first);
  fs::path path = dir / "first.dwg";
  writeBytes(path, first);
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(path.wstring().c_str()), Acad::eOk) << db.fileErrorMessage().size();
  // A value stored ahead of the units still comes from the file, while the units missing from it
  // take their defaults, 0 and 4.
  EXPECT_EQ(db.textsize(), 3.5);
  EXPECT_EQ(db.insunits(), 0);
  EXPECT_EQ(db.luprec(), 4);
}

TEST_F(DamagedFile, NewerFormatAndForeignFilesAreRefused) {
  std::vector<unsigned char> newer = good;
  // The version byte is in the header, which the checksum does not cover, so nothing has to be
  // resealed for the version check to be what refuses the file.
  newer[8] = 9;
  std::wstring message;
  EXPECT_EQ(read(newer, message), Acad::eUnknownDwgVersion);
  std::vector<unsigned char> text = {'A', 'C', '1', '0', '1', '5'};
  // Padded with blanks, so that the file is more than its six letters.
  text.resize(64, ' ');
  EXPECT_EQ(read(text, message), Acad::eInvalidDwgVersion);
  EXPECT_EQ(message, L"The file is not a drawing.");
}

// A save that breaks off must not touch the drawing already there, and must clean up whatever it
// wrote on the way.
TEST_F(DrawingFile, AFailedSaveLeavesTheOldFileAndNoLitter) {
  fs::path path = dir / "keep.dwg";
  AcDbDatabase db;
  fill(db);
  ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
  std::vector<unsigned char> before = fileBytes(path);
  // Makes the parcel's writer fail after its base part, when the save is already under way.
  TestParcel::failWriting = true;
  EXPECT_EQ(db.saveAs(path.wstring().c_str()), Acad::eFilerError);
  TestParcel::failWriting = false;
  EXPECT_FALSE(db.fileErrorMessage().empty());
  EXPECT_EQ(fileBytes(path), before);
  // The directory may hold keep.dwg and nothing else, so a leftover temporary file would be
  // counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(db.saveAs((dir / "no such folder" / "x.dwg").wstring().c_str()), Acad::eFileAccessErr);
}

// Saving over a drawing keeps its mode and its link; a read-only drawing is refused and kept.
TEST_F(DrawingFile, SavingKeepsTheModeAndLinkAndRefusesAReadOnlyDrawing) {
  AcDbDatabase db;
  fill(db);
  fs::path path = dir / "plan.dwg", link = dir / "link.dwg";
  ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
  // Given a mode of its own so that the save through the link can be seen to keep it.
  fs::permissions(path, fs::perms(0600));
  // A relative target is resolved from the link's own directory, so this leads to the drawing
  // beside it.
  fs::create_symlink("plan.dwg", link);
  ASSERT_EQ(db.saveAs(link.wstring().c_str()), Acad::eOk);
  // Writing a new file in the link's place would leave an ordinary file here and the drawing it
  // pointed to unchanged.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
  // Takes away the write permission for everyone; the save must then be refused with the reason in
  // words, and the bytes must stay as they were.
  fs::permissions(path, fs::perms(0444));
  std::vector<unsigned char> before = fileBytes(path);
  EXPECT_EQ(db.saveAs(path.wstring().c_str()), Acad::eFileAccessErr);
  EXPECT_EQ(std::wstring(db.fileErrorMessage()),
            L"The drawing could not be saved as " + path.wstring() + L": the file is read-only");
  EXPECT_EQ(fileBytes(path), before);
  // Two entries, the drawing and the link to it; neither the good saves nor the refused one left
  // anything else.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(DrawingFile, ReadingNeedsAnEmptyDatabaseAndAnExistingFile) {
  AcDbDatabase full;
  // This file does not exist either, so the answer shows that the database is checked before the
  // file is looked for.
  EXPECT_EQ(full.readDwgFile((dir / "x.dwg").wstring().c_str()), Acad::eNotApplicable);
  AcDbDatabase empty(false);
  EXPECT_EQ(empty.readDwgFile((dir / "missing.dwg").wstring().c_str()), Acad::eFileNotFound);
}

}  // namespace

namespace {

// Shared at file level because the handler is a plain function with nowhere else to keep its
// results. The test empties it before adding the handler.
std::vector<AcDbDatabase*> readDatabases;
void noteRead(AcDbDatabase* db) { readDatabases.push_back(db); }

}  // namespace

// The read handlers run once for each drawing file read whole, and not for a file refused.
TEST(DrawingReadHandlers, RunOnceAfterAFileIsRead) {
  const fs::path file =
      fs::temp_directory_path() / ("pxa_read_handlers_" + std::to_string(::getpid()) + ".dwg");
  {
    AcDbDatabase db;
    ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
  }
  readDatabases.clear();
  acdbAddDrawingReadHandler(noteRead);
  // Adding the same handler twice must count once: the read below is expected to leave a single
  // entry.
  acdbAddDrawingReadHandler(noteRead);
  {
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(file.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(readDatabases, std::vector<AcDbDatabase*>{&loaded});
    AcDbDatabase missing(false);
    EXPECT_NE(missing.readDwgFile(L"no such drawing.dwg"), Acad::eOk);
    // The failed read added nothing, so the entry is still the one from the successful read.
    EXPECT_EQ(readDatabases.size(), 1u);
  }
  // One removal is enough although the handler was added twice; the next read must not be noted.
  acdbRemoveDrawingReadHandler(noteRead);
  AcDbDatabase again(false);
  ASSERT_EQ(again.readDwgFile(file.wstring().c_str()), Acad::eOk);
  // Only the number is compared, since the database behind the stored pointer no longer exists.
  EXPECT_EQ(readDatabases.size(), 1u);
  fs::remove(file);
}
