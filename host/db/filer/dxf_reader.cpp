#include "host/db/filer/dxf_reader.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/background.h"
#include "host/db/block_icons.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/blockwalk.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dimension.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxfgroups.h"
#include "host/db/entity.h"
#include "host/db/filer/dxf_counts.h"
#include "host/db/filer/dxf_dimensions.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_header.h"
#include "host/db/layout.h"
#include "host/db/minsert_block.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline_dxf.h"
#include "host/db/stub.h"
#include "host/db/sun.h"
#include "host/db/symbolrecords.h"
#include "host/db/table.h"
#include "host/db/unmodeled_entity.h"
#include "host/db/viewport.h"
#include "host/db/xref.h"
#include "host/rx/rxclass.h"

namespace {

// One object as read: its DXF name (the 0 group) and the groups up to the next 0 group.
struct DxfRecord {
  std::string name;
  std::vector<DxfGroup> groups;

  const DxfGroup* find(int code) const {
    for (const DxfGroup& g : groups)
      if (g.code == code) return &g;
    return nullptr;
  }
  // Where the groups an object reads start: after its handle, owner, reactors and extension
  // dictionary, which the reader takes itself.
  std::size_t fieldsStart() const {
    std::size_t at = 0;
    for (; at < groups.size(); ++at) {
      int code = groups[at].code;
      if (code != 5 && code != 105 && code != 102 && code != 330 && code != 360) break;
    }
    return at;
  }
  // Where the xdata starts: the first group of code 1000 or more, or the end.
  std::size_t xdataStart() const {
    std::size_t at = 0;
    while (at < groups.size() && groups[at].code < 1000) ++at;
    return at;
  }
  // Where the object's own groups end: at its xdata, or before that at an embedded object
  // (group 101), whose groups reuse the object's codes for other values.
  std::size_t fieldsEnd() const {
    std::size_t end = xdataStart();
    for (std::size_t at = 0; at < end; ++at)
      if (groups[at].code == 101) return at;
    return end;
  }
};

class DxfReader {
 public:
  DxfReader(AcDbDatabase* db, std::string_view bytes, DxfReadReport& report)
      : db_(db), tokens_(bytes), report_(report) {}
  DxfReader(AcDbDatabase* db, CFile& file, DxfReadReport& report)
      : db_(db), tokens_(file), report_(report) {}

  Acad::ErrorStatus run();

 private:
  Acad::ErrorStatus nextGroup(DxfGroup& group);
  Acad::ErrorStatus nextRecord(DxfRecord& record);
  Acad::ErrorStatus refuse(Acad::ErrorStatus es, const std::string& why);
  Acad::ErrorStatus readHeader(const DxfRecord& section);
  void headerVariables(const std::vector<DxfGroup>& groups);
  Acad::ErrorStatus strayHeaderVariables();
  // Tells the blocks that hold a reference to themselves: they are kept, and every walk through
  // references stops where they come round again.
  void tellBlocksHoldingThemselves();
  // Keeps the CLASS records, for the objects of classes that no module loaded has.
  Acad::ErrorStatus readClasses(const DxfRecord& section);
  Acad::ErrorStatus readTables(const DxfRecord& section);
  Acad::ErrorStatus readBlocks(const DxfRecord& section);
  Acad::ErrorStatus readEntities(const DxfRecord& section);
  Acad::ErrorStatus readObjects(const DxfRecord& section);
  Acad::ErrorStatus skipSection(const DxfRecord& section);
  Acad::ErrorStatus readEntitiesInto(AcDbObjectId owner, const char* endName, DxfRecord& record);
  Acad::ErrorStatus readEntityRecords(AcDbObjectId owner, const char* endName, DxfRecord& record);
  // The block that entities are appended to, opened for write once for all the entities of a
  // section or block in turn; null when it does not open.
  AcDbBlockTableRecord* ownerBlock(AcDbObjectId owner);
  void headerVariable(const std::string& name, const std::vector<DxfGroup>& values);
  void tableEntry(const DxfRecord& record);
  Acad::ErrorStatus entity(const DxfRecord& record, AcDbObjectId owner);
  // The VERTEX or ATTRIB records after a POLYLINE or INSERT, up to their SEQEND.
  Acad::ErrorStatus readSequence(const char* memberName, std::vector<DxfRecord>& members);
  // Reads one entity of the record with its vertices or attributes, moved by `offset`, into
  // the block; false when refused.
  bool addEntity(const DxfRecord& record, const std::vector<DxfRecord>& members, AcDbObjectId owner,
                 const AcGeVector3d& offset);
  // Appends the members to the entity; `taken` gets each member object in order.
  Acad::ErrorStatus readMembers(AcDbEntity* entity, int polylineFlags,
                                const std::vector<DxfRecord>& members,
                                std::vector<AcDbObject*>& taken);
  // A new object of the class, or null.
  static AcDbObject* newObjectOf(AcRxClass* rxClass);
  // The record's flags (group 70), 0 when it has none.
  static int flagsOf(const DxfRecord& record);
  // A new object of the record's class, or null (counted in `skipped`) when there is none.
  AcDbObject* newObjectOf(const DxfRecord& record, std::map<std::wstring, int>& skipped);
  // A new entity of the record's class; one that keeps its groups (counted in `kept`) for a
  // kind that no class models.
  AcDbObject* newEntityOf(const DxfRecord& record);
  // A new object of the record's class; one that keeps its groups (counted in `kept`) for a
  // class that the CLASSES section names and no module loaded has; else null (counted in
  // `skippedObjects`).
  AcDbObject* newDictionaryEntryOf(const DxfRecord& record);
  // Hands the record's groups before its xdata to the object's dxfInFields; tells what it could
  // not take. `deferred` tells whether the object asked to read its groups again once the file
  // is read through (a group of its named an object further on); `again` reads them so.
  Acad::ErrorStatus readFields(AcDbObject* object, const DxfRecord& record,
                               bool* deferred = nullptr, bool again = false);
  // Keeps the record of an object that reads its groups again at the end, packed.
  void readLater(AcDbObjectId id, const DxfRecord& record);
  // Reads the groups of those objects again, now that every object of the file is made.
  void readAgain();
  // Gives a block read its handle of the BLOCK_RECORD table, so that the entities after it find
  // it when they name it by handle.
  void noteBlockHandle(const std::wstring& name, AcDbObjectId block);
  // Gives the block the preview icon of its record's 310 groups, when it has any.
  void setPreviewIcon(AcDbObjectId block, const DxfRecord& record);
  // Gives the object the record's xdata (its groups from the first of code 1000 or more).
  void setXdata(AcDbObject* object, const DxfRecord& record);
  // Makes the layer an entity's record names (group 8) when the drawing lacks it, as the
  // LAYER command would with the defaults, and tells it in the report; a name no layer can take
  // is told among the warnings, and its entities stay on layer 0.
  void makeNamedLayer(const DxfRecord& record);
  void refused(const std::string& name) {
    ++report_.refused[std::wstring(name.begin(), name.end())];
  }
  // Names a refused entity in the report by its kind and handle, with the group it stopped at.
  void nameRefused(const DxfRecord& record, const std::string& group);
  void linkDictionary(const DxfRecord& record, AcDbObjectId dictionary, int depth);
  // Keeps the object made of the record by the record's handle, its extension dictionary
  // (360 of its {ACAD_XDICTIONARY group) to be given to it once the objects section is read,
  // and its persistent reactors (330 of its {ACAD_REACTORS group) to link then.
  void noteMade(AcDbObjectId id, const DxfRecord& record);
  // Makes the objects of the objects section that no dictionary holds but an object made owns
  // (group 330 before the first marker), owned by it; false when there was none.
  bool takeOwnedObjects();
  // Gives the objects made their persistent reactors among the objects of the modules' classes
  // made.
  void linkReactors();
  // True for a DXF name of a module's class: one loaded with an application name, or one the
  // CLASSES section names that no class here has.
  bool isModuleClass(const std::string& dxfName);
  // Files the objects section: the named-object dictionary and what it holds, then the
  // extension dictionaries; tells what nothing reached.
  void linkObjects();
  void attachExtensionDictionary(AcDbObjectId owner, std::uint64_t key);
  // Gives the entities the materials they name, now that the objects section is read.
  void settleMaterials();
  // The LAYOUT objects of the layout dictionary, each merged into the layout of its space or
  // added; one whose space the file lacks is refused.
  void takeLayouts(const DxfRecord& dictionary);
  std::unique_ptr<AcDbLayout> readLayout(const std::wstring& entryName, std::uint64_t key,
                                         const DxfRecord& record);
  void placeLayout(std::uint64_t key, std::unique_ptr<AcDbLayout> read);
  // Viewports name their clip entity by handle, which may come later in the file.
  void linkViewportClips();
  // A sky background names its sun, which stands in a viewport record's extension dictionary,
  // linked after the named-object dictionary that holds the background.
  void linkSkySuns();
  bool isPaperSpace(AcDbObjectId block) const;
  std::wstring text(const DxfGroup* group) const {
    return group ? codec_.decode(group->text) : L"";
  }

  AcDbDatabase* db_;
  DxfTokenizer tokens_;
  DxfReadReport& report_;
  DxfTextCodec codec_;
  DxfHeaderReader header_;
  DxfGroup pending_;
  bool hasPending_ = false;
  bool strayHeader_ = false;  // header variables were read outside their section
  DxfRecord pendingRecord_;   // a record read past the end of a sequence, read again next
  bool hasPendingRecord_ = false;
  std::unordered_map<std::uint64_t, DxfRecord> objects_;  // the objects section by handle
  std::unordered_set<std::uint64_t> linked_;              // handles already given a place
  std::uint64_t root_ = 0;                                // the named-object dictionary's handle
  std::vector<std::pair<AcDbObjectId, std::uint64_t>> extensionDictionaries_;  // owner, handle
  std::vector<std::pair<AcDbObjectId, std::uint64_t>> reactorLinks_;           // object, reactor
  DxfHandleMap made_;                                    // what was read, by its handle in the file
  Opened<AcDbBlockTableRecord> owner_{nullptr};          // the block taking entities, held open
  std::unordered_map<std::string, AcRxClass*> classes_;  // by DXF name, looked up once each
  std::vector<DxfRecord> blockRecords_;   // the BLOCK_RECORD table, for the blocks' handles
  std::vector<DxfRecord> dimStyles_;      // read again once the blocks they name are there
  std::vector<AcDbObjectId> dimensions_;  // settled once every block is read
  std::vector<std::pair<AcDbObjectId, std::uint64_t>> viewportClips_;  // viewport, clip handle
  std::vector<std::pair<AcDbObjectId, std::uint64_t>> materials_;      // entity, material handle
  std::vector<std::pair<AcDbObjectId, std::uint64_t>> skySuns_;        // background, sun handle
  struct Later {
    AcDbObjectId id;
    std::string name;
    std::string packed;  // its groups
  };
  std::vector<Later> readAgain_;  // read again at the end
  std::unordered_map<std::wstring, std::uint64_t> blockHandles_;       // of blockRecords_, by name
  std::unordered_set<std::wstring> layersTried_;  // names of entities' layers made or refused
  std::string lastRefusedGroup_;  // "group 40 -1.0": where the last object read stopped
  std::unordered_map<std::string, AcDbDxfClassRecord> classRecords_;   // by DXF name
};

Acad::ErrorStatus DxfReader::refuse(Acad::ErrorStatus es, const std::string& why) {
  std::wstring text(why.begin(), why.end());
  report_.message = why.starts_with(kNotText) ? text : L"not a readable DXF file: " + text;
  return es;
}

// The next group that is not a comment.
Acad::ErrorStatus DxfReader::nextGroup(DxfGroup& group) {
  Acad::ErrorStatus es;
  while ((es = tokens_.next(group)) == Acad::eOk && group.code == 999) {}
  return es;
}

// Reads "0 NAME" and the groups after it; eEndOfFile at the end of the bytes.
Acad::ErrorStatus DxfReader::nextRecord(DxfRecord& record) {
  if (hasPendingRecord_) {
    record = std::move(pendingRecord_);
    hasPendingRecord_ = false;
    return Acad::eOk;
  }
  DxfGroup group;
  if (hasPending_) {
    group = std::move(pending_);
    hasPending_ = false;
  } else if (Acad::ErrorStatus es = nextGroup(group); es != Acad::eOk) {
    record.groups.clear();
    return es == Acad::eEndOfFile ? es : refuse(es, tokens_.message());
  }
  if (group.code != 0) {
    record.groups.clear();
    return refuse(Acad::eBadDxfSequence,
                  "group " + std::to_string(group.code) + " where an object should start");
  }
  record.name = group.text;
  while (!record.name.empty() && record.name.back() == ' ') record.name.pop_back();
  std::size_t count = 0;
  // The record's groups are read into those of the record before, whose texts keep their memory.
  auto end = [&](Acad::ErrorStatus es) {
    record.groups.resize(count);
    return es;
  };
  if (record.name == "EOF") return end(Acad::eOk);  // whatever follows is not read
  for (;;) {
    if (count == record.groups.size()) record.groups.emplace_back();
    DxfGroup& next = record.groups[count];
    Acad::ErrorStatus es = nextGroup(next);
    if (es == Acad::eEndOfFile) return end(Acad::eOk);
    if (es != Acad::eOk) return end(refuse(es, tokens_.message()));
    // ENDSEC has no groups: a 9 after it starts header variables out of place.
    if (next.code == 0 || (next.code == 9 && record.name == "ENDSEC")) {
      pending_ = std::move(next);
      hasPending_ = true;
      return end(Acad::eOk);
    }
    ++count;
  }
}

Acad::ErrorStatus DxfReader::run() {
  using Handler = Acad::ErrorStatus (DxfReader::*)(const DxfRecord&);
  static const std::pair<const char*, Handler> kSections[] = {
      {"HEADER", &DxfReader::readHeader},     {"CLASSES", &DxfReader::readClasses},
      {"TABLES", &DxfReader::readTables},     {"BLOCKS", &DxfReader::readBlocks},
      {"ENTITIES", &DxfReader::readEntities}, {"OBJECTS", &DxfReader::readObjects},
  };
  DxfRecord record;
  bool sawSection = false;
  for (;;) {
    if (Acad::ErrorStatus es = strayHeaderVariables(); es != Acad::eOk) return es;
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) break;
    if (es != Acad::eOk) return es;
    if (record.name == "EOF") break;
    if (record.name == "ENDSEC" && std::exchange(strayHeader_, false))
      continue;  // the end of HEADER's remainder
    if (record.name != "SECTION")
      return refuse(Acad::eBadDxfSequence, record.name.substr(0, 40) + " outside a section");
    sawSection = true;
    const DxfGroup* name = record.find(2);
    Handler handler = &DxfReader::skipSection;
    for (const auto& [section, sectionHandler] : kSections)
      if (name && name->text == section) handler = sectionHandler;
    if (es = (this->*handler)(record); es != Acad::eOk) return es;
  }
  if (!sawSection) return refuse(Acad::eBadDxfSequence, "no section");
  header_.resolveNames(db_);
  linkObjects();
  settleMaterials();
  linkReactors();
  readAgain();
  for (const DxfRecord& style : dimStyles_) tableEntry(style);
  report_.dimensionBlocksMade = acdbDxfSettleDimensions(dimensions_, made_);
  linkViewportClips();
  linkSkySuns();
  if (int made = acdbAddMissingLayouts(db_))
    report_.repaired[L"paper spaces given a layout"] += made;
  tellBlocksHoldingThemselves();
  for (const std::wstring& warning : report_.warnings) {
    if (!report_.message.empty()) report_.message += L"; ";
    report_.message += warning;
  }
  auto tell = [this](const wchar_t* what, const std::map<std::wstring, int>& counts) {
    dxfTellCounts(report_.message, what, counts);
  };
  tell(L"entities of kinds not supported were skipped:", report_.skipped);
  tell(L"entities of kinds not modelled were kept as read:", report_.kept);
  tell(L"objects of kinds not supported were skipped:", report_.skippedObjects);
  tell(L"objects with groups that could not be taken were refused:", report_.refused);
  tell(L"objects kept without the data they carried:", report_.dataRefused);
  if (report_.dimensionBlocksMade) {
    if (!report_.message.empty()) report_.message += L"; ";
    report_.message += L"dimensions without their block got one made from their measurement: " +
                       std::to_wstring(report_.dimensionBlocksMade);
  }
  tell(L"repaired:", report_.repaired);
  if (!report_.layersMade.empty()) {
    if (!report_.message.empty()) report_.message += L"; ";
    report_.message += L"layers made as entities name them: " + dxfLayersMadeText(report_);
  }
  return Acad::eOk;
}

Acad::ErrorStatus DxfReader::skipSection(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "section without ENDSEC");
    if (es != Acad::eOk || record.name == "ENDSEC") return es;
  }
}

// The header variables are groups of the SECTION record itself: 9 $NAME, then its values.
Acad::ErrorStatus DxfReader::readHeader(const DxfRecord& section) {
  headerVariables(section.groups);
  return skipSection(section);
}

void DxfReader::headerVariables(const std::vector<DxfGroup>& groups) {
  std::string name;
  std::vector<DxfGroup> values;
  for (const DxfGroup& group : groups) {
    if (group.code == 9) {
      if (!name.empty()) headerVariable(name, values);
      name = group.text;
      values.clear();
    } else if (!name.empty()) {
      values.push_back(group);
    }
  }
  if (!name.empty()) headerVariable(name, values);
}

// Header variables where a section should start (before the first one, or after an ENDSEC that
// ended HEADER early) are read as HEADER's, with a warning that names the line.
Acad::ErrorStatus DxfReader::strayHeaderVariables() {
  if (hasPendingRecord_) return Acad::eOk;
  if (!hasPending_) {
    Acad::ErrorStatus es = nextGroup(pending_);
    if (es == Acad::eEndOfFile) return Acad::eOk;
    if (es != Acad::eOk) return refuse(es, tokens_.message());
    hasPending_ = true;
  }
  if (pending_.code != 9) return Acad::eOk;
  std::size_t where = tokens_.position();
  std::vector<DxfGroup> groups{std::move(pending_)};
  hasPending_ = false;
  for (;;) {
    DxfGroup next;
    Acad::ErrorStatus es = nextGroup(next);
    if (es == Acad::eEndOfFile) break;
    if (es != Acad::eOk) return refuse(es, tokens_.message());
    if (next.code == 0) {
      pending_ = std::move(next);
      hasPending_ = true;
      break;
    }
    groups.push_back(std::move(next));
  }
  std::wstring names;
  int count = 0;
  for (const DxfGroup& group : groups) {
    if (group.code != 9) continue;
    names += (count++ ? L", " : L"") + codec_.decode(group.text);
  }
  report_.warnings.push_back((count > 1 ? L"header variables " : L"header variable ") + names +
                             L" outside the HEADER section at " +
                             (tokens_.isBinary() ? L"byte " : L"line ") + std::to_wstring(where));
  headerVariables(groups);
  strayHeader_ = true;
  return Acad::eOk;
}

void DxfReader::tellBlocksHoldingThemselves() {
  std::wstring names;
  for (AcDbObjectId block : acdbBlocksHoldingThemselves(db_->blockTableId()))
    names += (names.empty() ? L"" : L", ") + acdbSymbolName(block);
  if (!names.empty()) report_.warnings.push_back(L"blocks that hold themselves: " + names);
}

void DxfReader::headerVariable(const std::string& name, const std::vector<DxfGroup>& values) {
  auto point = [&values] {
    AcGePoint3d p;
    for (const DxfGroup& g : values) {
      if (g.code == 10) p.x = g.real;
      if (g.code == 20) p.y = g.real;
      if (g.code == 30) p.z = g.real;
    }
    return p;
  };
  if (values.empty()) return;
  if (name == "$ACADVER")
    codec_.setVersion(values.front().text);
  else if (name == "$DWGCODEPAGE")
    codec_.setCodePage(values.front().text);
  else if (name == "$INSBASE")
    db_->setInsbase(point());
  else
    header_.take(db_, name, values, codec_);
}

Acad::ErrorStatus DxfReader::readClasses(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "CLASSES without ENDSEC");
    if (es != Acad::eOk || record.name == "ENDSEC") return es;
    const DxfGroup* dxfName = record.find(1);
    if (record.name != "CLASS" || !dxfName) continue;
    AcDbDxfClassRecord cls;
    cls.name = text(record.find(2));
    cls.appName = text(record.find(3));
    if (const DxfGroup* flags = record.find(90))
      cls.proxyFlags = static_cast<Adesk::Int32>(flags->integer);
    if (const DxfGroup* was = record.find(280))
      cls.wasAProxy = static_cast<Adesk::Int16>(was->integer);
    if (const DxfGroup* entity = record.find(281))
      cls.isEntity = static_cast<Adesk::Int16>(entity->integer);
    std::string name = dxfName->text;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    classRecords_.emplace(std::move(name), std::move(cls));
  }
}

Acad::ErrorStatus DxfReader::readTables(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "TABLES without ENDSEC");
    if (es != Acad::eOk || record.name == "ENDSEC") return es;
    if (record.name == "BLOCK_RECORD")
      blockRecords_.push_back(std::move(record));  // the blocks come later
    else if (record.name != "TABLE" && record.name != "ENDTAB")
      tableEntry(record);
    if (record.name == "DIMSTYLE") dimStyles_.push_back(record);  // its arrowhead blocks come later
  }
}

template <class Table, class Record>
AcDbObjectId findOrAdd(AcDbDatabase* db, const std::wstring& name,
                       const std::function<void(Record*)>& fill) {
  Table* table = nullptr;
  AcDbObjectId id;
  if (name.empty() || db->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return id;
  Record* record = nullptr;
  if (table->getAt(name.c_str(), record, AcDb::kForWrite) == Acad::eOk) {
    fill(record);
    id = record->objectId();
    record->close();
  } else {
    record = new Record;
    if (record->setName(name.c_str()) == Acad::eOk &&
        (fill(record), table->add(id, record) == Acad::eOk)) {
      record->close();
    } else {
      delete record;  // a name the table refuses
    }
  }
  table->close();
  return id;
}

// The table that holds records of a DXF name.
AcDbObjectId tableOf(AcDbDatabase* db, const std::string& name) {
  static const std::pair<const char*, AcDbObjectId (AcDbDatabase::*)() const> kTables[] = {
      {"VPORT", &AcDbDatabase::viewportTableId}, {"LTYPE", &AcDbDatabase::linetypeTableId},
      {"LAYER", &AcDbDatabase::layerTableId},    {"STYLE", &AcDbDatabase::textStyleTableId},
      {"VIEW", &AcDbDatabase::viewTableId},      {"UCS", &AcDbDatabase::UCSTableId},
      {"APPID", &AcDbDatabase::regAppTableId},   {"DIMSTYLE", &AcDbDatabase::dimStyleTableId},
  };
  for (const auto& [kind, table] : kTables)
    if (name == kind) return (db->*table)();
  return AcDbObjectId::kNull;
}

// A record of a name the table has already is read into that record.
void DxfReader::tableEntry(const DxfRecord& record) {
  Opened<AcDbSymbolTable> table(tableOf(db_, record.name), AcDb::kForWrite);
  if (!table) {
    ++report_.skippedObjects[std::wstring(record.name.begin(), record.name.end())];
    return;
  }
  std::wstring name = text(record.find(2));
  AcDbSymbolTableRecord* existing = nullptr;
  if (table->getAt(name.c_str(), existing, AcDb::kForWrite) == Acad::eOk) {
    if (readFields(existing, record) == Acad::eOk) {
      setXdata(existing, record);
      if (auto* style = AcDbTextStyleTableRecord::cast(existing)) style->takeXDataFont();
      noteMade(existing->objectId(), record);
    } else {
      refused(record.name);
    }
    existing->close();
    return;
  }
  std::unique_ptr<AcDbObject> made(newObjectOf(record, report_.skippedObjects));
  auto* entry = AcDbSymbolTableRecord::cast(made.get());
  if (!entry) return;
  if (readFields(entry, record) != Acad::eOk || table->add(entry) != Acad::eOk)
    return refused(record.name);
  made.release();
  setXdata(entry, record);
  if (auto* style = AcDbTextStyleTableRecord::cast(entry)) style->takeXDataFont();
  noteMade(entry->objectId(), record);
  entry->close();
}

Acad::ErrorStatus DxfReader::readBlocks(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "BLOCKS without ENDSEC");
    if (es != Acad::eOk || record.name == "ENDSEC") return es;
    if (record.name != "BLOCK") continue;
    std::wstring name = text(record.find(2));
    AcGePoint3d origin;
    if (const DxfGroup* x = record.find(10)) origin.x = x->real;
    if (const DxfGroup* y = record.find(20)) origin.y = y->real;
    if (const DxfGroup* z = record.find(30)) origin.z = z->real;
    // Flag 4 marks an external reference, whose drawing file is group 1.
    const DxfGroup* flags = record.find(70);
    std::wstring path = flags && (flags->integer & 4) ? text(record.find(1)) : std::wstring();
    AcDbObjectId owner = findOrAdd<AcDbBlockTable, AcDbBlockTableRecord>(
        db_, name, [&origin, &path](AcDbBlockTableRecord* block) {
          block->setOrigin(origin);
          acdbSetXrefPathName(block, path.c_str());
        });
    noteBlockHandle(name, owner);
    if (es = readEntitiesInto(owner, "ENDBLK", record); es != Acad::eOk) return es;
  }
}

Acad::ErrorStatus DxfReader::readEntities(const DxfRecord&) {
  DxfRecord record;
  return readEntitiesInto(db_->modelSpaceId(), "ENDSEC", record);
}

// An object takes at least this many bytes of a DXF file: a guess at the count from the size.
Acad::ErrorStatus DxfReader::readEntitiesInto(AcDbObjectId owner, const char* endName,
                                              DxfRecord& record) {
  const Acad::ErrorStatus es = readEntityRecords(owner, endName, record);
  owner_.close();
  return es;
}

AcDbBlockTableRecord* DxfReader::ownerBlock(AcDbObjectId owner) {
  if (!owner_ || owner_->objectId() != owner) {
    owner_.close();
    owner_ = Opened<AcDbBlockTableRecord>(owner, AcDb::kForWrite);
  }
  return owner_.get();
}

Acad::ErrorStatus DxfReader::readEntityRecords(AcDbObjectId owner, const char* endName,
                                               DxfRecord& record) {
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, std::string("entities without ") + endName);
    if (es != Acad::eOk) return es;
    if (record.name == endName) return Acad::eOk;
    if (record.name == "ENDSEC")
      return refuse(Acad::eBadDxfSequence, std::string("ENDSEC before ") + endName);
    if (es = entity(record, owner); es != Acad::eOk) return es;
  }
}

Acad::ErrorStatus DxfReader::entity(const DxfRecord& record, AcDbObjectId owner) {
  // Vertices, attributes and SEQEND belong to the POLYLINE or INSERT before them.
  if (record.name == "VERTEX" || record.name == "ATTRIB" || record.name == "SEQEND") {
    refused(record.name);
    return Acad::eOk;
  }
  std::vector<DxfRecord> members;
  const DxfGroup* follows = record.find(66);
  if (record.name == "POLYLINE" || (record.name == "INSERT" && follows && follows->integer)) {
    if (Acad::ErrorStatus es =
            readSequence(record.name == "POLYLINE" ? "VERTEX" : "ATTRIB", members);
        es != Acad::eOk)
      return es;
  }
  // Paper-space entities of the entities section carry group 67.
  const DxfGroup* space = record.find(67);
  if (owner == db_->modelSpaceId() && space && space->integer == 1) owner = db_->paperSpaceId();
  if (record.name == "VIEWPORT" && !isPaperSpace(owner)) {
    ++report_.refused[L"VIEWPORT outside a paper layout"];
    return Acad::eOk;
  }
  addEntity(record, members, owner, AcGeVector3d());
  return Acad::eOk;
}

// A sequence without its SEQEND ends at the first record that is none of its members.
Acad::ErrorStatus DxfReader::readSequence(const char* memberName, std::vector<DxfRecord>& members) {
  for (;;) {
    DxfRecord next;
    if (Acad::ErrorStatus es = nextRecord(next); es != Acad::eOk)
      return es == Acad::eEndOfFile
                 ? refuse(es, std::string(memberName) + " sequence without SEQEND")
                 : es;
    if (next.name == "SEQEND") return Acad::eOk;
    if (next.name != memberName) {
      pendingRecord_ = std::move(next);
      hasPendingRecord_ = true;
      return Acad::eOk;
    }
    members.push_back(std::move(next));
  }
}

namespace {

// The columns and rows of an INSERT (70 and 71) with their spacings (44 and 45).
struct InsertPlaces {
  std::int64_t columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
};

// Its places; a damaged count, or one that would fill the drawing, leaves one place.
InsertPlaces insertPlacesOf(const DxfRecord& record) {
  constexpr int kMostPlaces = 10000;
  InsertPlaces places;
  if (record.name != "INSERT") return places;
  const DxfGroup* columns = record.find(70);
  const DxfGroup* rows = record.find(71);
  if (columns) places.columns = columns->integer;
  if (rows) places.rows = rows->integer;
  if (places.columns < 1 || places.rows < 1 || places.columns > kMostPlaces ||
      places.rows > kMostPlaces || places.columns * places.rows > kMostPlaces)
    places.columns = places.rows = 1;
  if (const DxfGroup* g = record.find(44)) places.columnSpacing = g->real;
  if (const DxfGroup* g = record.find(45)) places.rowSpacing = g->real;
  return places;
}

bool isMultipleInsert(const InsertPlaces& places) { return places.columns * places.rows > 1; }

// The record of a multiple insert as a block reference reads it: its own subclass marker, which
// files put before or after the reference's groups, read as the reference's.
DxfRecord asBlockReferenceFields(const DxfRecord& record) {
  DxfRecord fields = record;
  for (DxfGroup& group : fields.groups)
    if (group.code == 100 && group.text == "AcDbMInsertBlock") group.text = "AcDbBlockReference";
  return fields;
}

// A multiple insert's places as the record gives them, its subclass marker or not.
void takePlaces(AcDbEntity* entity, const InsertPlaces& places) {
  auto* multiple = AcDbMInsertBlock::cast(entity);
  if (!multiple) return;
  multiple->setColumns(static_cast<Adesk::UInt16>(places.columns));
  multiple->setRows(static_cast<Adesk::UInt16>(places.rows));
  multiple->setColumnSpacing(places.columnSpacing);
  multiple->setRowSpacing(places.rowSpacing);
}

}  // namespace

bool DxfReader::addEntity(const DxfRecord& record, const std::vector<DxfRecord>& members,
                          AcDbObjectId owner, const AcGeVector3d& offset) {
  const InsertPlaces places = insertPlacesOf(record);
  const DxfRecord fields =
      isMultipleInsert(places) ? asBlockReferenceFields(record) : DxfRecord();
  const DxfRecord& read = isMultipleInsert(places) ? fields : record;
  std::unique_ptr<AcDbObject> made(
      record.name == "POLYLINE"    ? newObjectOf(acdbPolylineClassOfDxfFlags(flagsOf(record)))
      : record.name == "DIMENSION" ? newObjectOf(acdbDimensionClassOfDxfFlags(flagsOf(record)))
      : isMultipleInsert(places)   ? newObjectOf(AcDbMInsertBlock::desc())
                                   : newEntityOf(record));
  if (!made) {
    if (record.name == "DIMENSION") refused(record.name);  // a kind no dimension has
    return false;
  }
  auto* entity = AcDbEntity::cast(made.get());
  if (!entity) {
    ++report_.skipped[std::wstring(record.name.begin(), record.name.end())];
    return false;
  }
  makeNamedLayer(read);
  for (const DxfRecord& member : members) makeNamedLayer(member);
  AcDbBlockTableRecord* block = ownerBlock(owner);
  std::vector<AcDbObject*> taken;
  bool deferred = false;
  const bool added = block && readFields(entity, read, &deferred) == Acad::eOk &&
                     (takePlaces(entity, places), true) &&
                     readMembers(entity, flagsOf(record), members, taken) == Acad::eOk &&
                     (offset.isZeroLength() ||
                      entity->transformBy(AcGeMatrix3d::translation(offset)) == Acad::eOk) &&
                     block->appendAcDbEntity(entity) == Acad::eOk;
  if (!added) {
    refused(record.name);
    nameRefused(record, lastRefusedGroup_);
    return false;
  }
  made.release();
  setXdata(entity, record);
  noteMade(entity->objectId(), record);
  if (deferred) readLater(entity->objectId(), read);
  if (AcDbDimension::cast(entity)) dimensions_.push_back(entity->objectId());
  if (const DxfGroup* clip = record.name == "VIEWPORT" ? record.find(340) : nullptr)
    viewportClips_.emplace_back(entity->objectId(), dxfHandleValue(clip->text));
  if (auto* table = AcDbTable::cast(entity); table && table->dxfRepairs())
    report_.repaired[std::wstring(record.name.begin(), record.name.end())] += table->dxfRepairs();
  if (const DxfGroup* material = record.find(347))
    materials_.emplace_back(entity->objectId(), dxfHandleValue(material->text));
  entity->close();
  // Attributes join the database when their reference closes; the database owns them then.
  for (std::size_t at = 0; at < taken.size(); ++at) noteMade(taken[at]->objectId(), members[at]);
  ++report_.read[std::wstring(record.name.begin(), record.name.end())];
  return true;
}

void DxfReader::nameRefused(const DxfRecord& record, const std::string& group) {
  const DxfGroup* handle = record.find(5);
  std::string named = record.name + (handle ? " " + handle->text : std::string());
  if (!group.empty()) named += " (" + group + ")";
  report_.refusedNamed.push_back(codec_.decode(named));
}

void DxfReader::makeNamedLayer(const DxfRecord& record) {
  const DxfGroup* group = record.find(AcDb::kDxfLayerName);
  if (!group) return;
  const std::wstring name = text(group);
  if (name.empty() || !acdbSymbolLookup(db_->layerTableId(), name.c_str()).isNull() ||
      !layersTried_.insert(name).second)
    return;
  if (findOrAdd<AcDbLayerTable, AcDbLayerTableRecord>(db_, name, [](AcDbLayerTableRecord*) {})
          .isNull()) {
    report_.warnings.push_back(L"layer \"" + name +
                               L"\", which entities name, cannot be made: they are on layer 0");
    return;
  }
  report_.layersMade.push_back(name);
}

// The vertices (and face records) of a polyline and the attributes of a block reference,
// appended in order.
Acad::ErrorStatus DxfReader::readMembers(AcDbEntity* entity, int polylineFlags,
                                         const std::vector<DxfRecord>& members,
                                         std::vector<AcDbObject*>& taken) {
  auto* reference = AcDbBlockReference::cast(entity);
  for (const DxfRecord& member : members) {
    std::map<std::wstring, int> unknown;
    std::unique_ptr<AcDbObject> made(
        reference ? newObjectOf(member, unknown)
                  : newObjectOf(acdbVertexClassOfDxfFlags(polylineFlags, flagsOf(member))));
    auto* vertex = AcDbVertex::cast(made.get());
    auto* attribute = AcDbAttribute::cast(made.get());
    if (Acad::ErrorStatus es = made ? readFields(made.get(), member) : Acad::eNotApplicable;
        es != Acad::eOk)
      return es;
    setXdata(made.get(), member);
    Acad::ErrorStatus es = !reference && vertex     ? acdbAppendDxfVertex(entity, vertex)
                           : reference && attribute ? reference->appendAttribute(attribute)
                                                    : Acad::eNotApplicable;
    if (es != Acad::eOk) return es;
    taken.push_back(made.release());
  }
  return Acad::eOk;
}

AcDbObject* DxfReader::newObjectOf(AcRxClass* rxClass) {
  std::unique_ptr<AcRxObject> object(rxClass ? rxClass->create() : nullptr);
  auto* dbObject = AcDbObject::cast(object.get());
  if (dbObject) object.release();
  return dbObject;
}

int DxfReader::flagsOf(const DxfRecord& record) {
  const DxfGroup* flags = record.find(70);
  return flags ? static_cast<int>(flags->integer) : 0;
}

AcDbObject* DxfReader::newObjectOf(const DxfRecord& record, std::map<std::wstring, int>& skipped) {
  auto known = classes_.find(record.name);
  if (known == classes_.end()) {
    const std::wstring kind(record.name.begin(), record.name.end());
    known = classes_.emplace(record.name, acrxFindClassByDxfName(kind.c_str())).first;
  }
  std::unique_ptr<AcDbObject> object(newObjectOf(known->second));
  if (!object || object->isAProxy()) {
    ++skipped[std::wstring(record.name.begin(), record.name.end())];
    return nullptr;
  }
  return object.release();
}

AcDbObject* DxfReader::newEntityOf(const DxfRecord& record) {
  std::map<std::wstring, int> unknown;
  if (AcDbObject* made = newObjectOf(record, unknown)) return made;
  std::wstring kind(record.name.begin(), record.name.end());
  ++report_.kept[kind];
  auto* kept = new AcDbUnmodeledEntity(kind.c_str());
  if (auto cls = classRecords_.find(record.name); cls != classRecords_.end())
    kept->setClassRecord(cls->second);
  return kept;
}

AcDbObject* DxfReader::newDictionaryEntryOf(const DxfRecord& record) {
  auto cls = classRecords_.find(record.name);
  if (cls == classRecords_.end() || cls->second.isEntity) {
    if (AcDbObject* made = newObjectOf(record, report_.skippedObjects)) return made;
    return nullptr;
  }
  std::map<std::wstring, int> unknown;
  if (AcDbObject* made = newObjectOf(record, unknown)) return made;
  std::wstring kind(record.name.begin(), record.name.end());
  ++report_.kept[kind];
  auto* kept = new AcDbUnmodeledObject(kind.c_str());
  kept->setClassRecord(cls->second);
  return kept;
}

Acad::ErrorStatus DxfReader::readFields(AcDbObject* object, const DxfRecord& record, bool* deferred,
                                        bool again) {
  std::size_t end = record.fieldsEnd(), start = std::min(record.fieldsStart(), end);
  DxfGroupFiler filer(std::span<const DxfGroup>(record.groups).subspan(start, end - start), codec_,
                      db_, &made_);
  filer.setReadsAgainLater(deferred != nullptr && !again);
  const Acad::ErrorStatus es = object->dxfInFields(&filer);
  lastRefusedGroup_.clear();
  if (const DxfGroup* group = filer.lastGroup(); es != Acad::eOk && group)
    lastRefusedGroup_ = "group " + std::to_string(group->code) + " " + group->text.substr(0, 40);
  if (deferred) *deferred = filer.readDeferred();
  for (const std::wstring& why : filer.refusals())
    ++report_.dataRefused[std::wstring(object->isA()->name()) + L" (" + why + L")"];
  return es;
}

void DxfReader::readLater(AcDbObjectId id, const DxfRecord& record) {
  Later later{id, record.name, {}};
  dxfPackGroups(record.groups.data(), record.groups.size(), later.packed);
  readAgain_.push_back(std::move(later));
}

void DxfReader::readAgain() {
  DxfRecord record;
  for (Later& later : readAgain_) {
    record.name = std::move(later.name);
    const Acad::ErrorStatus es = dxfUnpackGroups(later.packed, record.groups);
    std::string().swap(later.packed);
    Opened<AcDbObject> object(later.id, AcDb::kForWrite);
    bool deferred = false;
    if (es != Acad::eOk || !object ||
        readFields(object.get(), record, &deferred, true) != Acad::eOk)
      refused(record.name);
  }
  readAgain_.clear();
}

void DxfReader::noteBlockHandle(const std::wstring& name, AcDbObjectId block) {
  if (blockHandles_.empty())
    for (const DxfRecord& record : blockRecords_)
      if (const DxfGroup* handle = record.find(5))
        blockHandles_.emplace(text(record.find(2)), dxfHandleValue(handle->text));
  const auto it = blockHandles_.find(name);
  if (it != blockHandles_.end() && it->second && !block.isNull()) made_.emplace(it->second, block);
}

// Groups below 1000 among the xdata (a damaged file) are not the object's: they are dropped.
void DxfReader::setXdata(AcDbObject* object, const DxfRecord& record) {
  std::size_t at = record.xdataStart();
  if (at == record.groups.size()) return;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  while (at < record.groups.size()) {
    if (record.groups[at].code < 1000) {
      ++at;
      continue;
    }
    resbuf item{};
    at = dxfGroupToResbuf(record.groups, at, codec_, item);
    ResbufValueKind kind = acutResbufValueKind(item.restype);
    if (kind == ResbufValueKind::None || kind == ResbufValueKind::Name) {
      AcDbDxfFiler::releaseValue(item);  // no xdata group has such a code
      continue;
    }
    *tail = acutNewRb(item.restype);
    if (!*tail) {
      AcDbDxfFiler::releaseValue(item);
      break;
    }
    (*tail)->resval = item.resval;
    tail = &(*tail)->rbnext;
  }
  object->setXData(head);
  acutRelRb(head);
}

// The objects are gathered by handle first: a dictionary names its entries by handle, and
// they may come before or after it. The first dictionary is the named-object dictionary.
Acad::ErrorStatus DxfReader::readObjects(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "OBJECTS without ENDSEC");
    if (es != Acad::eOk) return es;
    if (record.name == "ENDSEC") break;
    const DxfGroup* handle = record.find(5);
    std::uint64_t key = handle ? dxfHandleValue(handle->text) : 0;
    if (!key) continue;
    if (!root_ && record.name == "DICTIONARY") root_ = key;
    objects_.emplace(key, std::move(record));
  }
  return Acad::eOk;
}

void DxfReader::setPreviewIcon(AcDbObjectId block, const DxfRecord& record) {
  AcDbPreviewIcon icon;
  for (std::size_t at = 0; at < record.groups.size();) {
    if (record.groups[at].code != 310) {
      ++at;
      continue;
    }
    resbuf item{};
    at = dxfGroupToResbuf(record.groups, at, codec_, item);
    const auto* bytes = reinterpret_cast<const Adesk::UInt8*>(item.resval.rbinary.buf);
    icon.insert(icon.end(), bytes, bytes + std::max<short>(item.resval.rbinary.clen, 0));
    AcDbDxfFiler::releaseValue(item);
  }
  if (icon.empty()) return;
  if (Opened<AcDbBlockTableRecord> opened(block, AcDb::kForWrite); opened)
    acdbSetBlockPreviewIcon(opened.get(), icon);
}

void DxfReader::linkObjects() {
  for (const DxfRecord& record : blockRecords_)
    if (AcDbObjectId block = dxfRecordNamed<AcDbBlockTable>(db_, text(record.find(2)).c_str());
        !block.isNull()) {
      noteMade(block, record);
      setPreviewIcon(block, record);
    }
  if (auto it = objects_.find(root_); it != objects_.end()) {
    linked_.insert(root_);
    made_.emplace(root_, db_->namedObjectsDictionaryId());
    linkDictionary(it->second, db_->namedObjectsDictionaryId(), 0);
  }
  // Linking a dictionary may note more extension dictionaries (those of its entries), and the
  // objects that objects made own may own more.
  std::size_t at = 0;
  do {
    for (; at < extensionDictionaries_.size(); ++at) {
      auto [owner, key] = extensionDictionaries_[at];
      attachExtensionDictionary(owner, key);
    }
  } while (takeOwnedObjects());
  // What nothing reached is not kept: say so.
  for (const auto& [key, object] : objects_)
    if (!linked_.count(key))
      ++report_.skippedObjects[std::wstring(object.name.begin(), object.name.end())];
  objects_.clear();
}

void DxfReader::noteMade(AcDbObjectId owner, const DxfRecord& record) {
  const DxfGroup* handle = record.find(record.name == "DIMSTYLE" ? 105 : 5);
  if (std::uint64_t key = handle ? dxfHandleValue(handle->text) : 0) made_.emplace(key, owner);
  enum class In { kNone, kDictionary, kReactors } in = In::kNone;
  for (const DxfGroup& group : record.groups) {
    if (group.code == 100) return;  // the object's own groups come before the first marker
    if (group.code == 102)
      in = group.text.rfind("{ACAD_XDICTIONARY", 0) == 0 ? In::kDictionary
           : group.text.rfind("{ACAD_REACTORS", 0) == 0  ? In::kReactors
                                                         : In::kNone;
    if (in == In::kDictionary && group.code == 360) {
      extensionDictionaries_.emplace_back(owner, dxfHandleValue(group.text));
      in = In::kNone;
    }
    if (in == In::kReactors && group.code == 330)
      reactorLinks_.emplace_back(owner, dxfHandleValue(group.text));
  }
}

bool DxfReader::takeOwnedObjects() {
  bool took = false;
  for (const auto& [key, record] : objects_) {
    if (linked_.count(key) || !isModuleClass(record.name)) continue;
    const DxfGroup* ownerGroup = nullptr;
    for (const DxfGroup& group : record.groups) {
      if (group.code == 100) break;
      if (group.code == 330) ownerGroup = &group;
    }
    const AcDbObjectId owner =
        ownerGroup ? made_.find(dxfHandleValue(ownerGroup->text)) : AcDbObjectId::kNull;
    if (owner.isNull()) continue;
    linked_.insert(key);
    took = true;
    std::unique_ptr<AcDbObject> made(newDictionaryEntryOf(record));
    if (!made) continue;
    bool deferred = false;
    AcDbObjectId id;
    if (readFields(made.get(), record, &deferred) != Acad::eOk ||
        db_->addAcDbObject(id, made.get()) != Acad::eOk) {
      refused(record.name);
      continue;
    }
    AcDbObject* object = made.release();
    object->setOwnerId(owner);
    setXdata(object, record);
    object->close();
    noteMade(id, record);
    if (deferred) readLater(id, record);
  }
  return took;
}

bool DxfReader::isModuleClass(const std::string& dxfName) {
  const std::wstring kind(dxfName.begin(), dxfName.end());
  if (const AcRxClass* cls = acrxFindClassByDxfName(kind.c_str())) return *cls->appName();
  return classRecords_.count(dxfName) != 0;
}

void DxfReader::linkReactors() {
  for (const auto& [objectId, key] : reactorLinks_) {
    const AcDbObjectId reactor = made_.find(key);
    const AcDbObject* made = reactor.isNull() ? nullptr : acdbObjectOf(reactor);
    if (!made || (!*made->isA()->appName() && !AcDbUnmodeledObject::cast(made))) continue;
    if (Opened<AcDbObject> object(objectId, AcDb::kForWrite); object)
      object->addPersistentReactor(reactor);
  }
  reactorLinks_.clear();
}

void DxfReader::settleMaterials() {
  for (const auto& [entityId, key] : materials_) {
    const AcDbObjectId material = made_.find(key);
    if (material.isNull()) continue;
    if (Opened<AcDbEntity> entity(entityId, AcDb::kForWrite); entity)
      entity->AcDbEntity::setMaterial(material);
  }
}

// The owner keeps an extension dictionary it has already and takes the entries into it.
void DxfReader::attachExtensionDictionary(AcDbObjectId ownerId, std::uint64_t key) {
  auto entry = objects_.find(key);
  if (entry == objects_.end() || entry->second.name != "DICTIONARY" || !linked_.insert(key).second)
    return;
  AcDbObjectId dictionary;
  {
    Opened<AcDbObject> owner(ownerId, AcDb::kForWrite);
    if (!owner || (owner->extensionDictionary().isNull() &&
                   owner->createExtensionDictionary() != Acad::eOk)) {
      refused(entry->second.name);
      return;
    }
    dictionary = owner->extensionDictionary();
  }
  made_.emplace(key, dictionary);
  linkDictionary(entry->second, dictionary, 1);
}

// Files the entries (3 name, then 350 or 360 handle) of a dictionary record into `dictionary`.
void DxfReader::linkDictionary(const DxfRecord& record, AcDbObjectId dictionaryId, int depth) {
  constexpr int kDeepest = 64;
  if (depth > kDeepest) return;
  std::wstring name;
  for (const DxfGroup& group : record.groups) {
    if (group.code == 3) name = codec_.decode(group.text);
    if ((group.code != 350 && group.code != 360) || name.empty()) continue;
    std::uint64_t key = dxfHandleValue(group.text);
    auto entry = objects_.find(key);
    if (entry == objects_.end() || !linked_.insert(key).second) continue;
    const DxfRecord& child = entry->second;
    if (depth == 0 && name == L"ACAD_LAYOUT") {
      takeLayouts(child);
      continue;
    }
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    if (!dictionary) return;
    AcDbObjectId childId;
    if (child.name == "DICTIONARY" && dictionary->getAt(name.c_str(), childId) == Acad::eOk &&
        AcDbDictionary::cast(acdbObjectOf(childId))) {
      dictionary.close();
      made_.emplace(key, childId);
      linkDictionary(child, childId, depth + 1);  // merged into the one the drawing has
      continue;
    }
    std::unique_ptr<AcDbObject> made(newDictionaryEntryOf(child));
    if (!made) continue;
    bool deferred = false;
    if (readFields(made.get(), child, &deferred) != Acad::eOk ||
        dictionary->setAt(name.c_str(), made.get(), childId) != Acad::eOk) {
      refused(child.name);
      continue;
    }
    AcDbObject* object = made.release();
    setXdata(object, child);
    object->close();
    dictionary.close();
    noteMade(childId, child);
    if (deferred) readLater(childId, child);
    if (const DxfGroup* sun = child.name == "SKYLIGHT_BACKGROUND" ? child.find(340) : nullptr)
      skySuns_.emplace_back(childId, dxfHandleValue(sun->text));
    if (child.name == "DICTIONARY") linkDictionary(child, childId, depth + 1);
  }
}

// Layouts of spaces that have one already are merged first, so that the names they give up
// are free for the others.
void DxfReader::takeLayouts(const DxfRecord& dictionary) {
  std::vector<std::pair<std::uint64_t, std::unique_ptr<AcDbLayout>>> layouts;
  std::wstring name;
  for (const DxfGroup& group : dictionary.groups) {
    if (group.code == 3) name = codec_.decode(group.text);
    if (group.code != 350 && group.code != 360) continue;
    std::uint64_t key = dxfHandleValue(group.text);
    auto entry = objects_.find(key);
    if (entry == objects_.end() || !linked_.insert(key).second) continue;
    if (entry->second.name != "LAYOUT") {
      ++report_.skippedObjects[std::wstring(entry->second.name.begin(), entry->second.name.end())];
      continue;
    }
    if (std::unique_ptr<AcDbLayout> read = readLayout(name, key, entry->second))
      layouts.emplace_back(key, std::move(read));
  }
  std::stable_partition(layouts.begin(), layouts.end(), [this](const auto& read) {
    return !acdbLayoutOfBlock(db_, read.second->getBlockTableRecordId()).isNull();
  });
  for (auto& [key, read] : layouts) placeLayout(key, std::move(read));
}

// A layout whose space pointer is broken finds its space by the block record that names it.
std::unique_ptr<AcDbLayout> DxfReader::readLayout(const std::wstring& entryName, std::uint64_t key,
                                                  const DxfRecord& record) {
  auto read = std::make_unique<AcDbLayout>();
  if (readFields(read.get(), record) != Acad::eOk) {
    refused(record.name);
    return nullptr;
  }
  if (read->layoutName().empty()) read->setLayoutName(entryName.c_str());
  const AcDbObjectId block = read->getBlockTableRecordId();
  if (block == db_->modelSpaceId() || isPaperSpace(block)) return read;
  for (const DxfRecord& blockRecord : blockRecords_) {
    const DxfGroup* layout = blockRecord.find(340);
    if (!layout || dxfHandleValue(layout->text) != key) continue;
    const AcDbObjectId space =
        dxfRecordNamed<AcDbBlockTable>(db_, text(blockRecord.find(2)).c_str());
    if (space != db_->modelSpaceId() && !isPaperSpace(space)) break;
    read->setBlockTableRecordId(space);
    ++report_.repaired[L"layouts found by their space's record"];
    return read;
  }
  ++report_.refused[L"LAYOUT without its space"];
  return nullptr;
}

// Merged into the layout its space has, or added; a name another layout holds gives way to a
// free one.
void DxfReader::placeLayout(std::uint64_t key, std::unique_ptr<AcDbLayout> read) {
  const AcDbObjectId block = read->getBlockTableRecordId();
  const std::wstring name = read->layoutName();
  AcDbObjectId id = acdbLayoutOfBlock(db_, block);
  if (id.isNull()) {
    if (!acdbLayoutNamed(db_, name.c_str()).isNull()) {
      for (int n = 1; !acdbLayoutNamed(db_, read->layoutName().c_str()).isNull(); ++n)
        read->setLayoutName((L"Layout" + std::to_wstring(n)).c_str());
      ++report_.repaired[L"layouts renamed, their names taken"];
    }
    if (read->addToLayoutDict(db_, block) != Acad::eOk) return refused("LAYOUT");
    id = read->objectId();
    read.release()->close();
  } else if (Opened<AcDbLayout> layout(id, AcDb::kForWrite); layout) {
    layout->copyFrom(read.get());
    layout->setTabOrder(read->getTabOrder());
    layout.close();
    if (block != db_->modelSpaceId() &&
        acdbRenameLayout(db_, id, name.c_str()) == Acad::eDuplicateKey)
      ++report_.repaired[L"layouts renamed, their names taken"];
  }
  made_.emplace(key, id);
}

bool DxfReader::isPaperSpace(AcDbObjectId block) const {
  auto* record = AcDbBlockTableRecord::cast(acdbObjectOf(block));
  return record && block != db_->modelSpaceId() && record->isLayout();
}

void DxfReader::linkViewportClips() {
  for (auto [viewport, key] : viewportClips_) {
    const AcDbObjectId clip = made_.find(key);
    if (clip.isNull()) continue;
    Opened<AcDbViewport> opened(viewport, AcDb::kForWrite);
    if (opened && opened->nonRectClipEntityId().isNull()) opened->setNonRectClipEntityId(clip);
  }
}

// The handle read with the background named an object of this drawing, not of the file: the sun
// read from the file takes its place, or none.
void DxfReader::linkSkySuns() {
  for (auto [background, key] : skySuns_) {
    AcDbObjectId sun = made_.find(key);
    if (!AcDbSun::cast(acdbObjectOf(sun))) sun = AcDbObjectId::kNull;
    if (Opened<AcDbSkyBackground> sky(background, AcDb::kForWrite); sky) sky->setSunId(sun);
  }
}

}  // namespace

Acad::ErrorStatus acdbReadDxf(AcDbDatabase* db, std::string_view bytes, DxfReadReport& report) {
  report = DxfReadReport{};
  if (!db) return Acad::eNullObjectPointer;
  return DxfReader(db, bytes, report).run();
}

// The file is read a piece at a time as its groups are taken.
Acad::ErrorStatus acdbReadDxfStream(AcDbDatabase* db, CFile& file, DxfReadReport& report) {
  report = DxfReadReport{};
  if (!db) return Acad::eNullObjectPointer;
  const Acad::ErrorStatus es = DxfReader(db, file, report).run();
  if (es == Acad::eOk && file.status() != Acad::eOk) return Acad::eFileNotFound;
  return es;
}

Acad::ErrorStatus acdbReadDxfFile(AcDbDatabase* db, const std::wstring& path,
                                  DxfReadReport& report) {
  report = DxfReadReport{};
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary)) {
    report.message = L"cannot read " + path;
    return Acad::eFileNotFound;
  }
  const Acad::ErrorStatus es = acdbReadDxfStream(db, file, report);
  if (es == Acad::eFileNotFound) report.message = L"cannot read " + path;
  if (es == Acad::eOk) acdbLoadXrefs(db, folderOf(path.c_str()));  // unreadable ones show nothing
  return es;
}

std::wstring dxfLayersMadeText(const DxfReadReport& report) {
  std::wstring names;
  for (const std::wstring& name : report.layersMade) names += (names.empty() ? L"" : L", ") + name;
  return std::to_wstring(report.layersMade.size()) + L" (" + names + L")";
}
