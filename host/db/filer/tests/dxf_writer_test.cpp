// Writing DXF: a drawing with every entity kind written, read back the same, and opened by GDAL;
// objects that cannot be written are left out with a message.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/proxy.h"
#include "host/db/sortentstable.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/db/xrecord.h"
#include "host/rx/rxclass.h"
#include "ogr_counts.h"

// A module's entity filed the way the system's classes file theirs: the host's groups, then
// its marker, its version and its own groups.
class DxfTestMark : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(DxfTestMark);
  double size = 1;

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    // The host's groups must come first, because dxfInFields reads them through the base class
    // before it looks for this class's marker.
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, L"DxfTestMark");
    // The version goes before the size, so a reader can turn down a newer layout before it takes
    // any value from it.
    filer->writeInt16(70, 1);
    filer->writeDouble(40, size);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    // The base class takes its own groups, then the filer must stand at this class's marker. If
    // either fails, size is left as it was and the filer's status is the answer.
    if (AcDbEntity::dxfInFields(filer) != Acad::eOk || !filer->atSubclassData(L"DxfTestMark"))
      return filer->filerStatus();
    resbuf group{};
    // The loop ends when the filer has no more groups to give; codes other than 70 and 40 are
    // passed over.
    while (filer->readResBuf(&group) == Acad::eOk) {
      // A version above 1 may lay its groups out differently, so the object asks to be kept as a
      // proxy and is not half read.
      if (group.restype == 70 && group.resval.rint > 1) return Acad::eMakeMeProxy;
      if (group.restype == 40) size = group.resval.rreal;
    }
    return filer->filerStatus();
  }
};
PXA_RX_DEFINE_MEMBERS(DxfTestMark, AcDbEntity, 0, 0, 0, L"PXA_DXF_TEST_MARK", L"PXA_DXF_TESTS")

namespace {

namespace fs = std::filesystem;

// The process id and the test's name are both in the path, so runs at the same time do not share a
// folder. It is made on construction and removed with its contents on destruction.
struct TempFolder {
  fs::path path =
      fs::temp_directory_path() / ("pxa_dxf_writer_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
};

// Appends to whichever block is given, a space or a block definition. The block is open for write
// only during the call, so callers must not hold it open themselves.
AcDbObjectId append(AcDbObjectId space, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// Gives the object an extension dictionary holding one xrecord of a text under `key`.
void giveExtensionDictionary(AcDbObjectId id, const wchar_t* key, const wchar_t* text) {
  Opened<AcDbObject> object(id, AcDb::kForWrite);
  // The object must already be in a database, so callers append it first and pass the id.
  ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
  Opened<AcDbDictionary> dictionary(object->extensionDictionary(), AcDb::kForWrite);
  auto* record = new AcDbXrecord;
  resbuf* data = acutBuildList(1, text, 0);
  record->setFromRbChain(data);
  acutRelRb(data);
  AcDbObjectId recordId;
  // setAt puts the record into the database, which owns it from here; it is then closed, not
  // deleted.
  ASSERT_EQ(dictionary->setAt(key, record, recordId), Acad::eOk);
  record->close();
}

// The text of the xrecord under `key` in the object's extension dictionary, or what is missing.
std::wstring extensionText(AcDbObjectId id, const wchar_t* key) {
  // Each step that can miss returns its own phrase, so a failed comparison shows where the path
  // from object to xrecord broke.
  Opened<AcDbObject> object(id, AcDb::kForRead);
  Opened<AcDbDictionary> dictionary(object->extensionDictionary(), AcDb::kForRead);
  if (!dictionary) return L"no extension dictionary";
  AcDbObjectId recordId;
  if (dictionary->getAt(key, recordId) != Acad::eOk) return L"no entry";
  Opened<AcDbXrecord> record(recordId, AcDb::kForRead);
  resbuf* chain = nullptr;
  if (!record || record->rbChain(chain) != Acad::eOk || !chain) return L"no xrecord";
  // Copied before the release, because rstring points into the chain.
  std::wstring text = chain->resval.rstring;
  acutRelRb(chain);
  return text;
}

// Names the record before adding it, as the table finds its records by name, and closes it
// afterwards. The table stays open; closing it is the caller's part.
template <class Record, class Table>
AcDbObjectId addRecord(Table* table, Record* record, const wchar_t* name) {
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  return id;
}

// A drawing with every entity kind, layers, a dashed linetype, a style, a block, xdata, a
// dictionary with an xrecord, and a module's entity.
void fillDrawing(AcDbDatabase& db) {
  // The class has to be registered and the hierarchy built before a DxfTestMark is made or read
  // back. Every test that fills a drawing gets this with it.
  DxfTestMark::rxInit();
  acrxBuildClassHierarchy();
  AcDbObjectId dashed, road, style, block;
  {
    // Each table is closed before the next is opened, and the linetype comes first because the
    // layer refers to its id.
    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(db.getLinetypeTable(linetypes, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord;
    record->setComments(L"虚线 __ __");
    // The pattern's length is the sum of its parts without sign: a dash of 10 and a gap, stored as
    // -5, give 15.
    record->setPatternLength(15);
    record->setNumDashes(2);
    record->setDashLengthAt(0, 10);
    record->setDashLengthAt(1, -5);
    dashed = addRecord(linetypes, record, L"DASHED");
    linetypes->close();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    AcCmColor red;
    red.setColorIndex(1);
    layer->setColor(red);
    layer->setLinetypeObjectId(dashed);
    layer->setIsLocked(true);
    road = addRecord(layers, layer, L"道路");
    layers->close();
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db.getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* hz = new AcDbTextStyleTableRecord;
    hz->setFileName(L"simplex.shx");
    hz->setBigFontFileName(L"hztxt.shx");
    hz->setXScale(0.8);
    style = addRecord(styles, hz, L"HZ");
    styles->close();
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    // Registers the name under which the extended data below is attached to a line, an attribute
    // and a vertex.
    addRecord(apps, new AcDbRegAppTableRecord, L"PXA");
    apps->close();
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* tree = new AcDbBlockTableRecord;
    // A base point away from zero, so that losing it on the way would show in the second DXF.
    tree->setOrigin(AcGePoint3d(1, 1, 0));
    block = addRecord(blocks, tree, L"TREE");
    blocks->close();
  }
  // The block table is closed by now; append opens the block's own record by its id.
  append(block, new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2));
  append(block, new AcDbLine(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 3, 0)));

  AcDbObjectId model = db.modelSpaceId();
  // Must stay the first entity of model space: the test of extension dictionaries finds it with
  // entityIds().front().
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100.125, 50, 2));
  line->setLayer(road);
  line->setLinetypeScale(2.5);
  line->setLineWeight(AcDb::kLnWt050);
  resbuf* xdata =
      acutBuildList(AcDb::kDxfRegAppName, L"PXA", AcDb::kDxfXdAsciiString, L"地块 A-1", 1070, 7, 0);
  line->setXData(xdata);
  acutRelRb(xdata);
  AcDbObjectId lineId = append(model, line);
  // One dictionary on an entity and one on a table record, since the two are written in different
  // sections of the file.
  giveExtensionDictionary(lineId, L"PXA_LINK", L"管线 G-1");
  giveExtensionDictionary(road, L"PXA_LAYER", L"道路红线");
  auto* point = new AcDbPoint(AcGePoint3d(5, 6, 7));
  point->setColorIndex(3);
  append(model, point);
  append(model, new AcDbCircle(AcGePoint3d(500000.5, 3500000.25, 0), AcGeVector3d::kZAxis, 12.5));
  append(model, new AcDbArc(AcGePoint3d(10, 10, 0), 5, 0.25, 3.0));
  auto* pline = new AcDbPolyline;
  pline->addVertexAt(0, AcGePoint2d(0, 0));
  // Bulge 0.5, start width 1 and end width 2 on the middle vertex alone. Values that differ from
  // one another show a swap, and plain vertices either side show one filed with the wrong vertex.
  pline->addVertexAt(1, AcGePoint2d(10, 0), 0.5, 1, 2);
  pline->addVertexAt(2, AcGePoint2d(10, 10));
  pline->setClosed(true);
  pline->setElevation(3);
  append(model, pline);
  auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"规划用地 R2", style, 3.5, 0.5);
  // With these modes the text hangs from its alignment point and not its insertion point, so the
  // file has to carry both.
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextTop);
  text->setAlignmentPoint(AcGePoint3d(4, 5, 0));
  text->setWidthFactor(0.7);
  append(model, text);
  auto* insert = new AcDbBlockReference(AcGePoint3d(20, 30, 0), block);
  insert->setScaleFactors(AcGeScale3d(2, 2, 1));
  insert->setRotation(M_PI / 6);
  append(model, insert);
  // A second reference to the same block, this time with attributes. They are attached before it
  // is appended and enter the database along with it.
  auto* tagged = new AcDbBlockReference(AcGePoint3d(40, 30, 0), block);
  auto* species = new AcDbAttribute(AcGePoint3d(41, 31, 0), L"香樟", L"树种");
  // Only the first attribute gets extended data, so data read back on the wrong one would be
  // noticed.
  resbuf* attributeXdata = acutBuildList(AcDb::kDxfRegAppName, L"PXA", 1070, 2, 0);
  species->setXData(attributeXdata);
  acutRelRb(attributeXdata);
  tagged->appendAttribute(species);
  tagged->appendAttribute(new AcDbAttribute(AcGePoint3d(41, 29, 0), L"12", L"胸径"));
  AcDbObjectId taggedId = append(model, tagged);
  {
    Opened<AcDbBlockReference> reference(taggedId, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
    AcDbObjectId first = attributes->objectId();
    // Closed by hand before the helper opens the attribute for write; only the id, already
    // fetched, is needed from here on.
    reference.close();
    giveExtensionDictionary(first, L"PXA_TREE", L"古树");  // a member's, read back with its owner
  }
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(30, 20, 0)})
    corners.append(p);
  // Closed, with three corners and widths of 0.5; unlike AcDbPolyline, its vertices are objects of
  // their own and can hold extended data.
  AcDbObjectId polyline =
      append(model, new AcDb2dPolyline(AcDb::k2dSimplePoly, corners, 1.5, true, 0.5, 0.5));
  {
    Opened<AcDb2dPolyline> opened(polyline, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> vertices(opened->vertexIterator());
    // A new iterator stands on the first vertex, so one step reaches the second. The read-back
    // check therefore expects data at the middle of three.
    vertices->step();
    Opened<AcDbObject> second(vertices->objectId(), AcDb::kForWrite);
    resbuf* vertexXdata =
        acutBuildList(AcDb::kDxfRegAppName, L"PXA", AcDb::kDxfXdAsciiString, L"井 W-2", 0);
    EXPECT_EQ(second->setXData(vertexXdata), Acad::eOk);
    acutRelRb(vertexXdata);
  }
  auto* mark = new DxfTestMark;
  mark->size = 4.5;
  append(model, mark);
  // The third LINE of the drawing, after the one in the block and the one in model space.
  append(db.paperSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(420, 297, 0)));

  Opened<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
  auto* settings = new AcDbDictionary;
  AcDbObjectId settingsId, recordId;
  ASSERT_EQ(nod->setAt(L"PXA_SETTINGS", settings, settingsId), Acad::eOk);
  auto* record = new AcDbXrecord;
  double origin[3] = {1, 2, 3};
  // The values follow their codes as untyped arguments, so each must have the type its code calls
  // for: 500.0 and not 500 for group 40, an array of three doubles for group 10. The 0 ends the
  // list.
  resbuf* data = acutBuildList(1, L"比例", 40, 500.0, 70, 2, 10, origin, 0);
  record->setFromRbChain(data);
  acutRelRb(data);
  // The record goes into `settings` after that dictionary is itself in the database; both are then
  // closed, innermost first.
  ASSERT_EQ(settings->setAt(L"SCALE", record, recordId), Acad::eOk);
  record->close();
  settings->close();
}

std::string dxfOf(AcDbDatabase& db, DxfWriteReport& report) {
  std::string bytes;
  EXPECT_EQ(acdbWriteDxf(&db, bytes, report), Acad::eOk);
  return bytes;
}

// The text with the values of handle groups masked: two databases give their objects
// different handles.
std::string withoutHandles(const std::string& dxf) {
  std::istringstream in(dxf);
  std::string code, value, out;
  // Reads the text in pairs of lines, a code and its value. Stepping by single lines would take a
  // value such as "5" for a code.
  while (std::getline(in, code) && std::getline(in, value)) {
    int group = std::atoi(code.c_str());
    // 5 and 105 hold an object's own handle, 320 to 369 hold handles of others. Codes outside
    // these, such as 1005 in extended data, are left as they stand.
    bool handle = group == 5 || group == 105 || (group >= 320 && group <= 369);
    out += code + "\n" + (handle ? "#" : value) + "\n";
  }
  // The handle seed is in group 5, so its value is already "#" here; the pattern takes that code
  // and value out and leaves the variable's name.
  return std::regex_replace(out, std::regex("\\$HANDSEED\n  5\n#"), "$HANDSEED");
}

// Where two texts first differ, by line; empty when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string x, y;
  for (int line = 1;; ++line) {
    bool more = static_cast<bool>(std::getline(left, x)),
         moreRight = static_cast<bool>(std::getline(right, y));
    if (!more && !moreRight) return "";
    // A text that ends before the other counts as different too. Returning the line with both
    // values lets a comparison with "" print where the files part.
    if (more != moreRight || x != y)
      return "line " + std::to_string(line) + ": \"" + x + "\" against \"" + y + "\"";
  }
}

TEST(DxfWriter, ADrawingReadsBackToTheSameDxf) {
  AcDbDatabase db;
  // A failed ASSERT returns from fillDrawing only, so without this wrapper the test would go on
  // with a half-filled drawing.
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db));
  DxfWriteReport written;
  std::string first = dxfOf(db, written);
  EXPECT_TRUE(written.leftOut.empty())
      << std::string(written.message.begin(), written.message.end());
  EXPECT_EQ(written.written[L"INSERT"], 2);
  // count() and not []: looking up a missing name with [] would add it with 0, and the map is
  // compared whole with the reader's further down.
  EXPECT_EQ(written.written.count(L"VERTEX"), 0u)
      << "vertices and attributes belong to their owner";
  EXPECT_EQ(written.written[L"LINE"], 3);  // model space, paper space and the block

  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, first, read), Acad::eOk)
      << std::string(read.message.begin(), read.message.end());
  // Name by name, as many entities read as were written.
  EXPECT_EQ(read.read, written.written);
  EXPECT_TRUE(read.refused.empty());
  DxfWriteReport again;
  // Writing what was read must give the first text again, so whatever the reader loses or the
  // writer changes shows as a differing line. A value missing from both texts would not, hence the
  // checks on the objects below.
  EXPECT_EQ(firstDifference(withoutHandles(dxfOf(back, again)), withoutHandles(first)), "");

  // What the file says is what the objects hold.
  {
    Opened<AcDbBlockTableRecord> model(back.modelSpaceId(), AcDb::kForRead);
    std::vector<std::wstring> tags;
    for (AcDbObjectId id : model->entityIds()) {
      Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
      // Opening as a block reference gives nothing for entities of other classes, which are passed
      // over. The plain reference is opened too, but has no attributes to add.
      if (!reference) continue;
      std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
      for (; !it->done(); it->step()) {
        Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
        tags.push_back(std::wstring(attribute->tagConst()) + L"=" + attribute->textStringConst());
        if (resbuf* xdata = attribute->xData(L"PXA")) {
          // The value follows the application name in the chain; -1 stands for a chain holding the
          // name alone.
          tags.back() +=
              L" xdata " + std::to_wstring(xdata->rbnext ? xdata->rbnext->resval.rint : -1);
          acutRelRb(xdata);
        }
      }
    }
    // The order counts as well: attributes come back as they were appended, with the extended data
    // on the first only.
    EXPECT_EQ(tags, (std::vector<std::wstring>{L"树种=香樟 xdata 2", L"胸径=12"}));
    std::vector<std::wstring> vertexTexts;
    for (AcDbObjectId id : model->entityIds()) {
      Opened<AcDb2dPolyline> polyline(id, AcDb::kForRead);
      if (!polyline) continue;
      std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
      for (; !it->done(); it->step()) {
        Opened<AcDbObject> vertex(it->objectId(), AcDb::kForRead);
        resbuf* xdata = vertex->xData(L"PXA");
        // A "-" for a vertex without data keeps its place in the list, so the text must be on the
        // second vertex and not just on some vertex.
        vertexTexts.push_back(xdata && xdata->rbnext ? xdata->rbnext->resval.rstring : L"-");
        acutRelRb(xdata);
      }
    }
    EXPECT_EQ(vertexTexts, (std::vector<std::wstring>{L"-", L"井 W-2", L"-"}));
  }
  Opened<AcDbBlockTableRecord> paper(back.paperSpaceId(), AcDb::kForRead);
  // The paper-space line must not have ended up in model space, nor been doubled.
  EXPECT_EQ(paper->entityIds().size(), 1u);
  AcDbObjectId settings, scale;
  Opened<AcDbDictionary> nod(back.namedObjectsDictionaryId(), AcDb::kForRead);
  ASSERT_EQ(nod->getAt(L"PXA_SETTINGS", settings), Acad::eOk);
  Opened<AcDbDictionary> dictionary(settings, AcDb::kForRead);
  ASSERT_EQ(dictionary->getAt(L"SCALE", scale), Acad::eOk);
  Opened<AcDbXrecord> record(scale, AcDb::kForRead);
  resbuf* chain = nullptr;
  ASSERT_EQ(record->rbChain(chain), Acad::eOk);
  ASSERT_NE(chain, nullptr);
  EXPECT_STREQ(chain->resval.rstring, L"比例");
  ASSERT_NE(chain->rbnext, nullptr);
  // Compared exactly, which works because 500 has an exact form both in text and in a double.
  EXPECT_EQ(chain->rbnext->resval.rreal, 500.0);
  acutRelRb(chain);
}

// The records of a DXF text: each "0 NAME" with the groups after it.
struct Record {
  std::string name;
  std::vector<std::pair<int, std::string>> groups;

  // The value of the last group of that code, or "" when there is none.
  std::string last(int code) const {
    // Codes repeat within a record. In a LAYOUT, 330 first gives the owner and later the block
    // record, and the last one is the link the tests follow.
    std::string value;
    for (const auto& [c, v] : groups)
      if (c == code) value = v;
    return value;
  }
  // The handle that follows the entry name (group 3) of a dictionary.
  std::string entry(const std::string& name) const {
    // Stops one short of the end because the answer is the group after the name. The group's code
    // is not looked at, so any kind of handle reference will do.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
      if (groups[i].first == 3 && groups[i].second == name) return groups[i + 1].second;
    return "";
  }
};

// A group 0 opens a record and the groups after it are added to that one; groups before the first
// record are dropped. atoi skips the blanks that pad a code.
std::vector<Record> recordsOf(const std::string& dxf) {
  std::istringstream in(dxf);
  std::string code, value;
  std::vector<Record> records;
  while (std::getline(in, code) && std::getline(in, value)) {
    int group = std::atoi(code.c_str());
    if (group == 0)
      records.push_back({value, {}});
    else if (!records.empty())
      records.back().groups.emplace_back(group, value);
  }
  return records;
}

// The pointer is into `records`, so it holds only while that vector lives unchanged. An empty
// value matches a record without the group, since last() gives "" for it.
const Record* findRecord(const std::vector<Record>& records, const std::string& name, int code,
                         const std::string& value) {
  for (const Record& r : records)
    if (r.name == name && r.last(code) == value) return &r;
  return nullptr;
}

// A style of a TrueType face gives its texts that face: the face, its weight, slant, character
// set and pitch come back from DXF, and no application data is left on the style.
TEST(DxfWriter, ATrueTypeFaceComesBackWithItsStyle) {
  AcDbDatabase db;
  {
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db.getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* song = new AcDbTextStyleTableRecord;
    // Bold and not italic, so that the two flags being swapped would show. Character set and pitch
    // are compared as plain numbers below.
    song->setFont(L"宋体", true, false, 134, 49);
    addRecord(styles, song, L"DIMST");
    styles->close();
  }
  DxfWriteReport written;
  const std::string dxf = dxfOf(db, written);
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk);
  AcDbTextStyleTable* styles = nullptr;
  ASSERT_EQ(back.getTextStyleTable(styles, AcDb::kForRead), Acad::eOk);
  Opened<AcDbTextStyleTable> table(styles);
  AcDbObjectId id;
  ASSERT_EQ(table->getAt(L"DIMST", id), Acad::eOk);
  Opened<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
  std::wstring face;
  // Each starts at a value other than the one expected, so a call that returned eOk without
  // filling them in would still fail.
  bool bold = false, italic = true;
  int charset = 0, pitch = 0;
  ASSERT_EQ(style->font(face, bold, italic, charset, pitch), Acad::eOk);
  EXPECT_EQ(face, L"宋体");
  EXPECT_TRUE(bold);
  EXPECT_FALSE(italic);
  EXPECT_EQ(charset, 134);
  EXPECT_EQ(pitch, 49);
  resbuf* acad = style->xData(L"ACAD");
  // Either no data at all or a chain with the application name alone is accepted; a second node
  // would mean that face data was left behind.
  EXPECT_TRUE(!acad || !acad->rbnext);
  acutRelRb(acad);
}

// Each space's block record names its LAYOUT (340), which names the block record back (330);
// the layouts hang in the named-object dictionary under ACAD_LAYOUT. Read back, they are passed
// over (the database has no layouts) and written the same again.
TEST(DxfWriter, LayoutsLinkTheSpaces) {
  AcDbDatabase db;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db));
  DxfWriteReport written;
  std::string dxf = dxfOf(db, written);
  std::vector<Record> records = recordsOf(dxf);
  const Record* root = nullptr;
  // The first DICTIONARY in the file is the named-object dictionary, from which the others are
  // reached, so later ones are passed over.
  for (const Record& r : records)
    if (!root && r.name == "DICTIONARY") root = &r;
  ASSERT_NE(root, nullptr);
  // Follows a link as a reader would: the entry gives a handle, and the record with that handle in
  // group 5 is the target.
  const Record* layouts = findRecord(records, "DICTIONARY", 5, root->entry("ACAD_LAYOUT"));
  ASSERT_NE(layouts, nullptr) << "the named-object dictionary holds the layouts";
  struct Case {
    const char* block;
    const char* layout;
  };
  // For each space three links must agree: block record to layout by 340, layout back to block
  // record by 330, and the layout's name in the dictionary to the layout's handle.
  for (const Case& c : {Case{"*Model_Space", "Model"}, Case{"*Paper_Space", "Layout1"}}) {
    const Record* block = findRecord(records, "BLOCK_RECORD", 2, c.block);
    ASSERT_NE(block, nullptr) << c.block;
    const Record* layout = findRecord(records, "LAYOUT", 5, block->last(340));
    ASSERT_NE(layout, nullptr) << c.block;
    EXPECT_EQ(layout->last(1), c.layout);
    EXPECT_EQ(layout->last(330), block->last(5)) << "the layout names its block record";
    EXPECT_EQ(layouts->entry(c.layout), layout->last(5));
  }
  const Record* tree = findRecord(records, "BLOCK_RECORD", 2, "TREE");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->last(340), "0") << "a block that is no space has no layout";

  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk);
  // Nothing is skipped, so the LAYOUT records are taken in; the checks after this find them by
  // name and by block.
  EXPECT_TRUE(read.skippedObjects.empty()) << std::string(read.message.begin(), read.message.end());
  // The layouts read are the drawing's own, one for each space.
  EXPECT_EQ(acdbLayoutManager()->layoutNames(&back),
            (std::vector<std::wstring>{L"Model", L"Layout1"}));
  // Looking up from the block and from the name must reach the same layout, so paper space is tied
  // to Layout1 in the drawing too.
  EXPECT_EQ(acdbLayoutOfBlock(&back, back.paperSpaceId()), acdbLayoutNamed(&back, L"Layout1"));
  DxfWriteReport again;
  EXPECT_EQ(firstDifference(withoutHandles(dxfOf(back, again)), withoutHandles(dxf)), "");
}

// The extension dictionaries of an entity and of a table record come back to their owners with
// their xrecords.
TEST(DxfWriter, ExtensionDictionariesComeBackToTheirOwners) {
  AcDbDatabase db;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db));
  DxfWriteReport written;
  std::string dxf = dxfOf(db, written);
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk);
  EXPECT_TRUE(read.skippedObjects.empty()) << std::string(read.message.begin(), read.message.end());
  AcDbObjectId line, road;
  {
    Opened<AcDbBlockTableRecord> model(back.modelSpaceId(), AcDb::kForRead);
    // The line is the first entity fillDrawing appends to model space, so finding it here also
    // relies on the order being kept.
    line = model->entityIds().front();
    Opened<AcDbLayerTable> layers(back.layerTableId(), AcDb::kForRead);
    ASSERT_EQ(layers->getAt(L"道路", road), Acad::eOk);
  }
  EXPECT_EQ(extensionText(line, L"PXA_LINK"), L"管线 G-1");
  EXPECT_EQ(extensionText(road, L"PXA_LAYER"), L"道路红线");
}

TEST(DxfWriter, GdalFindsTheSameEntities) {
  // The check needs an outside program, so without it the test is skipped and not failed.
  if (!ogrinfoInstalled()) GTEST_SKIP() << "ogrinfo is not installed";
  TempFolder folder;
  AcDbDatabase db;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db));
  DxfWriteReport report;
  fs::path file = folder.path / "drawing.dxf";
  ASSERT_EQ(acdbWriteDxfFile(&db, file.wstring(), report), Acad::eOk);
  // No value means the file could not be opened, which is told apart from a file opened with other
  // counts.
  std::optional<std::map<std::string, int>> counts = ogrFeatureCounts(file.string());
  ASSERT_TRUE(counts.has_value()) << "GDAL cannot open " << file;
  // Model and paper space in "entities" (the module's entity is not one GDAL knows); GDAL
  // gathers each block's entities into one feature of "blocks".
  EXPECT_EQ((*counts)["entities"], 9 + 1);
  EXPECT_EQ((*counts)["blocks"], 1);
}

TEST(DxfWriter, ObjectsThatCannotBeWrittenAreLeftOutAndTold) {
  AcDbDatabase db;
  // An entity of a class this program does not have, holding only the class's names and three
  // bytes of data, so there are no groups to write for it.
  auto* proxy = new AcDbProxyEnt;
  AcDbFiledClass cls;
  cls.name = L"AcdbSomeoneElse";
  cls.dxfName = L"SOMEONE_ELSE";
  proxy->setOriginal(cls, {1, 2, 3});
  append(db.modelSpaceId(), proxy);
  append(db.modelSpaceId(), new AcDbPoint(AcGePoint3d(1, 1, 0)));
  auto* odd = new AcDbXrecord;
  // RTSTR is a result type of the resbuf interface and lies outside the DXF group codes, so this
  // chain cannot be put into a file.
  resbuf* data = acutBuildList(RTSTR, L"not a DXF group", 0);
  odd->setFromRbChain(data);
  acutRelRb(data);
  Opened<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt(L"ODD", odd, id), Acad::eOk);
  odd->close();
  // Closed before writing, as the writer has to open this dictionary itself.
  nod.close();

  DxfWriteReport report;
  // dxfOf also expects eOk: leaving objects out is reported but is no failure of the write.
  std::string bytes = dxfOf(db, report);
  EXPECT_EQ(report.leftOut[L"AcdbSomeoneElse"], 1);  // a proxy by the class it stands for
  EXPECT_EQ(report.leftOut[L"AcDbXrecord"], 1);
  EXPECT_EQ(report.written[L"POINT"], 1);
  EXPECT_NE(report.message.find(L"left out"), std::wstring::npos);
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, bytes, read), Acad::eOk)
      << "what is left out leaves a readable file";
  // The point beside the proxy still comes through, so leaving one object out does not take its
  // neighbours along.
  EXPECT_EQ(read.read[L"POINT"], 1);
}

}  // namespace

namespace {

// The sort table of model space comes back in the extension dictionary of the space's block
// record, naming the entities read (not the handles of the file).
TEST(DxfWriter, DrawOrderComesBackWithTheEntitiesItNames) {
  AcDbDatabase db;
  AcDbObjectIdArray lines;
  for (double x : {1.0, 2.0, 3.0})
    lines.append(
        append(db.modelSpaceId(), new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0))));
  {
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
    // The last argument asks for the table to be made when the space has none, as is the case in
    // this new drawing.
    AcDbSortentsTable* table = nullptr;
    ASSERT_EQ(acdbGetSortentsTable(model.get(), table, AcDb::kForWrite, true), Acad::eOk);
    model.close();
    AcDbObjectIdArray last;
    last.append(lines[2]);
    // The line at x = 3 goes to the bottom and is drawn first, so the order becomes 3, 1, 2, which
    // neither creation order nor reverse order would give.
    EXPECT_EQ(table->moveToBottom(last), Acad::eOk);
    table->close();
  }
  DxfWriteReport written;
  std::string dxf = dxfOf(db, written);
  // Points of its own first, so that the file's handles name other objects in this drawing.
  AcDbDatabase back;
  for (int i = 0; i < 5; ++i) append(back.modelSpaceId(), new AcDbPoint(AcGePoint3d(i, 5, 0)));
  DxfReadReport read;
  // Reading adds to what the drawing already holds, so the five points stay and the three lines
  // get handles of their own.
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk);
  EXPECT_TRUE(read.skippedObjects.empty()) << std::string(read.message.begin(), read.message.end());
  Opened<AcDbBlockTableRecord> model(back.modelSpaceId(), AcDb::kForRead);
  AcDbSortentsTable* table = nullptr;
  ASSERT_EQ(acdbGetSortentsTable(model.get(), table, AcDb::kForRead), Acad::eOk);
  // The table must name the model space of this drawing, not the block that had the file's handle.
  EXPECT_EQ(table->blockId(), back.modelSpaceId());
  AcDbObjectIdArray order;
  ASSERT_EQ(table->getFullDrawOrder(order), Acad::eOk);
  table->close();
  std::vector<double> xs;
  for (int i = 0; i < order.length(); ++i) {
    // The full order takes in the five points as well; they do not open as lines and are passed
    // over, leaving the lines in their drawing order.
    if (Opened<AcDbLine> line(order[i], AcDb::kForRead); line) xs.push_back(line->startPoint().x);
  }
  EXPECT_EQ(xs, (std::vector<double>{3, 1, 2}));
}

}  // namespace

namespace {

// The entities of a second paper-space layout (*Paper_Space0, as DXFIN keeps them from a file)
// are written in their block and read back there.
TEST(DxfWriter, EntitiesOfEveryPaperSpaceLayoutAreWritten) {
  // A block *Paper_Space0 with a single line from (1, 2) to (3, 4), marked by group 67 as being in
  // paper space, and an empty ENTITIES section. The line can thus only come from the block.
  const char text[] =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*Paper_Space0\n70\n0\n10\n0\n20\n0\n30\n0\n"
      "0\nLINE\n8\n0\n67\n1\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n0\nENDBLK\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&db, text, read), Acad::eOk);
  DxfWriteReport written;
  std::string dxf = dxfOf(db, written);
  // Exactly one: the line is written with its block and not a second time among the entities.
  EXPECT_EQ(written.written[L"LINE"], 1);
  AcDbDatabase back;
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk);
  AcDbObjectId layout = acdbSymbolLookup(back.blockTableId(), L"*Paper_Space0");
  // A null id means the name is not in the table, so the layout's block itself was lost and there
  // is nothing to open.
  ASSERT_FALSE(layout.isNull());
  std::vector<AcDbObjectId> ids = Opened<AcDbBlockTableRecord>(layout, AcDb::kForRead)->entityIds();
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcDbLine> line(ids[0], AcDb::kForRead);
  ASSERT_TRUE(line);
  // The end point shows that it is the line of the text above, with its coordinates kept through
  // two reads and one write.
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
}

}  // namespace
