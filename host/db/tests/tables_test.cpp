// Symbol tables, the current space, dictionaries, xrecords and xdata.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/testbox.h"
#include "host/db/xrecord.h"

namespace {

// Every string of a chain, in order, as "code:text".
std::vector<std::wstring> strings(const resbuf* chain) {
  std::vector<std::wstring> out;
  // A value that is not a string becomes "#", so each item of the chain still has its place in the
  // result. Code 1 with the text 1:500 comes out as "1:1:500". A null chain gives an empty vector.
  for (const resbuf* rb = chain; rb; rb = rb->rbnext)
    out.push_back(std::to_wstring(rb->restype) + L":" +
                  (acutResbufValueKind(rb->restype) == ResbufValueKind::String
                       ? std::wstring(rb->resval.rstring)
                       : std::wstring(L"#")));
  return out;
}

// Each test gets a fresh fixture and so a database of its own; records added by one test are not
// seen by the next.
class Tables : public ::testing::Test {
 protected:
  // This runs before each test of the fixture, so registering the classes must bear being repeated
  // in one process.
  void SetUp() override { registerTestClasses(); }

  // Xdata is accepted only for names in this table, so the Xdata fixture calls this before it sets
  // any.
  AcDbObjectId registerApp(const wchar_t* name) {
    AcDbRegAppTable* apps = nullptr;
    EXPECT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbRegAppTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(apps->add(id, rec), Acad::eOk);
    // Once added, the record belongs to the table and is closed, not deleted. The table itself
    // must be closed too, or the next call could not open it for writing.
    rec->close();
    apps->close();
    return id;
  }

  AcDbDatabase db;
};

TEST_F(Tables, NewDrawingHasTheStandardRecords) {
  // Pairs a table with a name it must hold; a table stands in several rows when it has several
  // standard records.
  struct Case {
    AcDbObjectId table;
    const wchar_t* name;
  };
  for (const Case& c : std::initializer_list<Case>{{db.blockTableId(), L"*Model_Space"},
                                                   {db.blockTableId(), L"*Paper_Space"},
                                                   {db.layerTableId(), L"0"},
                                                   {db.linetypeTableId(), L"CONTINUOUS"},
                                                   {db.linetypeTableId(), L"BYLAYER"},
                                                   {db.linetypeTableId(), L"ByBlock"},
                                                   {db.textStyleTableId(), L"Standard"},
                                                   {db.regAppTableId(), L"ACAD"},
                                                   {db.viewportTableId(), L"*Active"},
                                                   {db.dimStyleTableId(), L"Standard"}}) {
    // Opened as the base class, so one loop can question tables of every kind.
    AcDbSymbolTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, c.table, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(table->has(c.name)) << c.name;
    table->close();
  }
  // A new drawing works on layer 0, which is colour 7 and has the continuous linetype.
  EXPECT_EQ(db.clayer(), db.layerZero());
  AcDbLayerTableRecord* zero = nullptr;
  ASSERT_EQ(acdbOpenObject(zero, db.layerZero(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(zero->color().colorIndex(), 7);
  EXPECT_EQ(zero->linetypeObjectId(), db.continuousLinetype());
  zero->close();
}

TEST_F(Tables, ALayerAddedWithoutLinetypeIsContinuousAndAGivenOneStays) {
  AcDbObjectId dashed;
  {
    // The braces close the linetype table before the layers are added.
    Opened<AcDbLinetypeTable> linetypes(db.linetypeTableId(), AcDb::kForWrite);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(L"DASHED");
    ASSERT_EQ(linetypes->add(dashed, record), Acad::eOk);
    record->close();
  }
  struct Case {
    const wchar_t* name;
    AcDbObjectId given;
    AcDbObjectId kept;
  };
  // In the first case the null id keeps setLinetypeObjectId from being called at all, so the
  // linetype found later was filled in by the database. In the second the given linetype must not
  // be overwritten by that default.
  for (const Case& c : {Case{L"DL-HX", AcDbObjectId::kNull, db.continuousLinetype()},
                        Case{L"DL-ZX", dashed, dashed}}) {
    Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(c.name);
    if (!c.given.isNull()) layer->setLinetypeObjectId(c.given);
    AcDbObjectId id;
    ASSERT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
    // The record is read back through its id, after closing, so what counts is what the table
    // keeps. The temporary holds the record open to the end of this statement.
    EXPECT_EQ(Opened<AcDbLayerTableRecord>(id, AcDb::kForRead)->linetypeObjectId(), c.kept)
        << c.name;
  }
}

TEST_F(Tables, CurrentSpaceFollowsTilemodeAndCvport) {
  struct Case {
    bool tilemode;
    short cvport;
    bool model;
  };
  // With tilemode on, model space is current whatever cvport says. With it off, cvport 1 is the
  // paper itself, and a higher number is a viewport through which one works in model space.
  for (const Case& c : std::initializer_list<Case>{{true, 1, true},
                                                   {true, 2, true},
                                                   {false, 1, false},
                                                   {false, 2, true},
                                                   {false, 3, true}}) {
    db.setTilemode(c.tilemode);
    db.setCvport(c.cvport);
    EXPECT_EQ(db.currentSpaceId(), c.model ? db.modelSpaceId() : db.paperSpaceId())
        << c.tilemode << " " << c.cvport;
  }
}

TEST_F(Tables, RecordsAreFoundWithoutRegardToCaseAndNamesAreChecked) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord;
  // A refused name leaves the record usable: it takes a good name two lines on and is then added.
  EXPECT_EQ(layer->setName(L"bad<name"), Acad::eInvalidSymbolTableName);
  EXPECT_EQ(layer->setName(L""), Acad::eInvalidSymbolTableName);
  ASSERT_EQ(layer->setName(L"KZ-道路"), Acad::eOk);
  AcCmColor red;
  red.setRGB(255, 0, 0);
  layer->setColor(red);
  AcDbObjectId id;
  ASSERT_EQ(layers->add(id, layer), Acad::eOk);
  layer->close();
  auto* twin = new AcDbLayerTableRecord;
  twin->setName(L"kz-道路");
  // The names differ only in the case of their Latin letters. The refused record was not taken
  // over, so the test still owns it and deletes it.
  EXPECT_EQ(layers->add(twin), Acad::eDuplicateKey);
  delete twin;
  auto* wrongKind = new AcDbTextStyleTableRecord;
  wrongKind->setName(L"style");
  // The qualified call reaches the base overload, which accepts a record of any kind, so the
  // mismatch can be found only at run time.
  EXPECT_EQ(layers->AcDbSymbolTable::add(wrongKind), Acad::eWrongObjectType);
  delete wrongKind;

  AcDbLayerTableRecord* found = nullptr;
  ASSERT_EQ(layers->getAt(L"kz-道路", found, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(found->objectId(), id);
  // The low three bytes are red, green and blue, FF 00 00; the top byte C2 marks a colour given by
  // its RGB values.
  EXPECT_EQ(found->color().color(), 0xC2FF0000u);
  found->close();

  std::vector<std::wstring> names;
  AcDbLayerTableIterator* it = nullptr;
  ASSERT_EQ(layers->newIterator(it), Acad::eOk);
  // The iterator is handed to the caller, who deletes it, and each record it opens must be closed
  // before the next step.
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(it->getRecord(rec, AcDb::kForRead), Acad::eOk);
    std::wstring name;
    rec->getName(name);
    names.push_back(name);
    rec->close();
  }
  delete it;
  layers->close();
  // Records come in the order of adding, and the name keeps the spelling it was given, though
  // lookups ignore case.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"KZ-道路"}));
}

TEST_F(Tables, DictionaryReplacesAnEntryAndNests) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* settings = new AcDbDictionary;
  AcDbObjectId settingsId;
  // The new dictionary stays open after its parent is closed, and the entries below are made
  // through this same pointer.
  ASSERT_EQ(nod->setAt(L"pxa_dict", settings, settingsId), Acad::eOk);
  nod->close();

  // Each call enters a new xrecord under the same key, so the second call has to replace the first
  // entry.
  auto fill = [&](const wchar_t* text) {
    auto* xrec = new AcDbXrecord;
    AcDbObjectId id;
    EXPECT_EQ(settings->setAt(L"图纸比例", xrec, id), Acad::eOk);
    resbuf* chain = acutBuildList(1, text, 0);
    EXPECT_EQ(xrec->setFromRbChain(chain), Acad::eOk);
    // The chain stays with the caller and is released at once, so the xrecord must hold a copy of
    // it; the text is read back further down.
    acutRelRb(chain);
    xrec->close();
    return id;
  };
  AcDbObjectId first = fill(L"1:1000");
  AcDbObjectId second = fill(L"1:500");
  // Replacing an entry erases the object it held. Otherwise the old xrecord would stay in the
  // drawing with no name leading to it.
  EXPECT_TRUE(first.isErased());
  EXPECT_EQ(settings->numEntries(), 1);
  settings->close();

  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObject* obj = nullptr;
  // The key was entered in small letters, so this also checks that dictionary lookups ignore case.
  ASSERT_EQ(nod->getAt(L"PXA_DICT", obj, AcDb::kForRead), Acad::eOk);
  nod->close();
  auto* dict = AcDbDictionary::cast(obj);
  ASSERT_NE(dict, nullptr);
  AcDbXrecord* xrec = nullptr;
  AcDbObjectId id;
  ASSERT_EQ(dict->getAt(L"图纸比例", id), Acad::eOk);
  EXPECT_EQ(id, second);
  EXPECT_EQ(dict->getAt(L"字体高度", id), Acad::eKeyNotFound);
  // A new iterator already stands on the first entry. With one entry, next() finds nothing further
  // and returns false.
  AcDbDictionaryIterator* it = dict->newIterator();
  ASSERT_FALSE(it->done());
  EXPECT_STREQ(it->name(), L"图纸比例");
  EXPECT_FALSE(it->next());
  delete it;
  dict->close();
  ASSERT_EQ(acdbOpenObject(xrec, second, AcDb::kForRead), Acad::eOk);
  resbuf* chain = nullptr;
  ASSERT_EQ(xrec->rbChain(chain), Acad::eOk);
  EXPECT_EQ(strings(chain), (std::vector<std::wstring>{L"1:1:500"}));
  acutRelRb(chain);
  EXPECT_EQ(xrec->ownerId(), settingsId);
  xrec->close();
}

// Adds two registered applications and a box in model space that stays open from SetUp to
// TearDown, so the tests can change it directly.
class Xdata : public Tables {
 protected:
  void SetUp() override {
    Tables::SetUp();
    registerApp(L"ROAD");
    registerApp(L"LINK");
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    box = new TestBox;
    // The block takes the box over and gives it an id. The pointer remains valid for writing until
    // the box is closed.
    space->appendAcDbEntity(id, box);
    space->close();
  }
  // Closed and not deleted, for the database owns the box. This must happen before the fixture's
  // database is destroyed.
  void TearDown() override { box->close(); }

  // A null value makes a chain of the application name alone, which is the request to remove that
  // application's part. setXData does not take the chain, so it is released here whatever the
  // status.
  Acad::ErrorStatus set(const wchar_t* app, const wchar_t* value) {
    resbuf* chain = value ? acutBuildList(1001, app, 1000, value, 0) : acutBuildList(1001, app, 0);
    Acad::ErrorStatus es = box->setXData(chain);
    acutRelRb(chain);
    return es;
  }
  // A null name asks for the parts of all applications in one chain. When there is no xdata the
  // result is empty.
  std::vector<std::wstring> get(const wchar_t* app) {
    resbuf* chain = box->xData(app);
    std::vector<std::wstring> out = strings(chain);
    acutRelRb(chain);
    return out;
  }

  TestBox* box = nullptr;
  AcDbObjectId id;
};

TEST_F(Xdata, EachApplicationKeepsItsOwnPart) {
  ASSERT_EQ(set(L"ROAD", L"主干路"), Acad::eOk);
  ASSERT_EQ(set(L"LINK", L"12"), Acad::eOk);
  // The name in small letters addresses the same part: it replaces the first value, and the name
  // comes back as ROAD.
  ASSERT_EQ(set(L"road", L"次干路"), Acad::eOk);
  EXPECT_EQ(get(L"ROAD"), (std::vector<std::wstring>{L"1001:ROAD", L"1000:次干路"}));
  EXPECT_EQ(get(L"LINK"), (std::vector<std::wstring>{L"1001:LINK", L"1000:12"}));
  // Two applications with two items each, the name and one string.
  EXPECT_EQ(get(nullptr).size(), 4u);
  ASSERT_EQ(set(L"LINK", nullptr), Acad::eOk);  // only the name: removes the part
  EXPECT_TRUE(get(L"LINK").empty());
  EXPECT_EQ(get(L"ROAD").size(), 2u);
}

TEST_F(Xdata, RefusesUnregisteredApplicationsAndBadChains) {
  EXPECT_EQ(set(L"NOBODY", L"x"), Acad::eRegappIdNotFound);
  // The chain begins with a value and no 1001 name, so there is no application to keep it for.
  resbuf* noApp = acutBuildList(1000, L"x", 0);
  EXPECT_EQ(box->setXData(noApp), Acad::eInvalidResBuf);
  acutRelRb(noApp);
  // 20000 characters exceed the 16 KB of xdata that an object may carry. ROAD is registered, so
  // the size is the only ground for refusing.
  std::wstring big(20000, L'x');
  EXPECT_EQ(set(L"ROAD", big.c_str()), Acad::eXdataSizeExceeded);
  // None of the three refusals may leave a part behind.
  EXPECT_TRUE(get(nullptr).empty());
}

TEST_F(Xdata, ExtensionDictionaryIsOwnedByItsObject) {
  ASSERT_EQ(box->createExtensionDictionary(), Acad::eOk);
  AcDbObjectId dictId = box->extensionDictionary();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
  // Ownership leads back to the box, not to the drawing's named objects dictionary.
  EXPECT_EQ(dict->ownerId(), id);
  dict->close();
  // The dictionary is still empty, so it can be let go: it is erased, and the box no longer points
  // to it.
  EXPECT_EQ(box->releaseExtensionDictionary(), Acad::eOk);
  EXPECT_TRUE(dictId.isErased());
  EXPECT_TRUE(box->extensionDictionary().isNull());
}

// Xdata, reactors and the extension dictionary share one block kept beside the object: each
// comes and goes without disturbing the others, and an object that lost them all files as a
// plain one.
TEST_F(Xdata, XdataReactorsAndDictionaryComeAndGoIndependently) {
  // Returns the bytes that the object writes, so two states of it can be compared without naming
  // each field.
  auto filed = [](const AcDbObject* object) {
    RecordingDwgFiler filer;
    EXPECT_EQ(object->dwgOutFields(&filer), Acad::eOk);
    return filer.bytes();
  };
  // Taken before anything is attached, as the measure for the last check.
  const std::vector<unsigned char> plain = filed(box);
  AcDbObjectId reactor = db.layerZero();
  ASSERT_EQ(set(L"ROAD", L"主干路"), Acad::eOk);
  ASSERT_EQ(box->addPersistentReactor(reactor), Acad::eOk);
  ASSERT_EQ(box->createExtensionDictionary(), Acad::eOk);

  // A clone carries the xdata, which is plain data. The extension dictionary belongs to the
  // original and the reactors point to other objects, so neither may come along.
  auto* copy = TestBox::cast(box->clone());
  ASSERT_NE(copy, nullptr);
  resbuf* copied = copy->xData(L"ROAD");
  EXPECT_EQ(strings(copied), (std::vector<std::wstring>{L"1001:ROAD", L"1000:主干路"}));
  acutRelRb(copied);
  EXPECT_TRUE(copy->extensionDictionary().isNull());
  EXPECT_TRUE(copy->getPersistentReactors().empty());
  // The clone was never added to a database, so the test must delete it.
  delete copy;

  ASSERT_EQ(box->removePersistentReactor(reactor), Acad::eOk);
  // After each removal the parts that remain are checked, since taking one out must not drop the
  // block they share.
  EXPECT_EQ(get(L"ROAD").size(), 2u);
  EXPECT_FALSE(box->extensionDictionary().isNull());
  ASSERT_EQ(box->releaseExtensionDictionary(), Acad::eOk);
  EXPECT_EQ(get(L"ROAD").size(), 2u);
  // The reactor is gone already, and a second removal must say so even though the box still has
  // xdata.
  EXPECT_EQ(box->removePersistentReactor(reactor), Acad::eKeyNotFound);
  ASSERT_EQ(set(L"ROAD", nullptr), Acad::eOk);
  EXPECT_TRUE(get(nullptr).empty());
  // With all three gone the box writes exactly its first bytes, so not even an empty block is left
  // in the file.
  EXPECT_EQ(filed(box), plain);
}

}  // namespace

namespace {

TEST(AnonymousBlocks, EachBlockNamedStarUTakesAFreeName) {
  AcDbDatabase db;
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  std::vector<std::wstring> names;
  for (int i = 0; i < 3; ++i) {
    auto* record = new AcDbBlockTableRecord;
    // The same name is given on each pass; the table turns it into a free one when the record is
    // added, so the name has to be read back afterwards.
    record->setName(L"*U");
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, record), Acad::eOk) << i;
    std::wstring name;
    record->getName(name);
    names.push_back(name);
    record->close();
  }
  EXPECT_EQ(names, (std::vector<std::wstring>{L"*U", L"*U1", L"*U2"}));
  auto* named = new AcDbBlockTableRecord;
  named->setName(L"PLAIN");
  ASSERT_EQ(table->add(named), Acad::eOk);
  named->close();
  auto* again = new AcDbBlockTableRecord;
  again->setName(L"PLAIN");
  // Numbering is for anonymous names. An ordinary name that is taken is refused, and the record
  // stays with the test.
  EXPECT_EQ(table->add(again), Acad::eDuplicateKey);
  delete again;
}

}  // namespace

namespace {

// Lookups by name follow every way a table's names change: a record renamed in the table, an
// erased record that still answers for getErased, and a record whose contents are restored
// (as undo restores them) under its old name.
TEST(SymbolLookup, NamesFollowRenamesErasureAndRestoredContents) {
  AcDbDatabase db;
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  // Returns the id of a closed record, so a test can open it again in any mode.
  auto addBlock = [&](const wchar_t* name) {
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk) << name;
    record->close();
    return id;
  };
  const AcDbObjectId first = addBlock(L"甲");
  // Adds B0 to B49, so lookups have to pick one name among many; the search for b7 below must find
  // B7.
  for (int i = 0; i < 50; ++i) addBlock((L"B" + std::to_wstring(i)).c_str());
  AcDbObjectId id;
  ASSERT_EQ(table->getAt(L"b7", id), Acad::eOk);

  {
    Opened<AcDbBlockTableRecord> record(first, AcDb::kForWrite);
    std::vector<unsigned char> before;
    // Keeps the record's fields, its name among them, as they are before the renaming. The buffer
    // must live until the second filer has read it.
    AcDbBufferFiler out(before, AcDb::kCopyFiler, &db);
    ASSERT_EQ(record->dwgOutFields(&out), Acad::eOk);
    ASSERT_EQ(record->setName(L"乙"), Acad::eOk);
    // The table must know the new name at once, while the record is still open for writing.
    EXPECT_EQ(table->getAt(L"甲", id), Acad::eKeyNotFound);
    ASSERT_EQ(table->getAt(L"乙", id), Acad::eOk);
    EXPECT_EQ(id, first);
    // B7 exists, and a renaming obeys the same rule as adding: names that differ only in case
    // collide. The record keeps the name it had.
    EXPECT_EQ(record->setName(L"b7"), Acad::eDuplicateKey);
    AcDbBufferFiler in(before.data(), before.size(), AcDb::kCopyFiler, &db);
    // Reading the fields changes the name without a call to setName, so the lookup has to notice
    // this way too; otherwise it would go on answering to the name that was undone.
    ASSERT_EQ(record->dwgInFields(&in), Acad::eOk);
  }
  EXPECT_EQ(table->getAt(L"乙", id), Acad::eKeyNotFound);
  ASSERT_EQ(table->getAt(L"甲", id), Acad::eOk);
  EXPECT_EQ(id, first);

  {
    Opened<AcDbBlockTableRecord> record(first, AcDb::kForWrite);
    ASSERT_EQ(record->erase(), Acad::eOk);
  }
  // By default an erased record is not found; the third argument asks for erased ones as well.
  EXPECT_EQ(table->getAt(L"甲", id), Acad::eKeyNotFound);
  ASSERT_EQ(table->getAt(L"甲", id, true), Acad::eOk);
  EXPECT_EQ(id, first);
  // The erased record does not hold its name, so a new block may take it. From then on a plain
  // lookup must give the live record and not the erased one.
  const AcDbObjectId second = addBlock(L"甲");
  ASSERT_EQ(table->getAt(L"甲", id), Acad::eOk);
  EXPECT_EQ(id, second);
}

}  // namespace
