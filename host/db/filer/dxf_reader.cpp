#include "host/db/filer/dxf_reader.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/symbolrecords.h"
#include "host/rx/rxclass.h"
#include "host/win/codepage.h"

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
};

class DxfReader {
public:
  DxfReader(AcDbDatabase* db, std::string_view bytes, DxfReadReport& report)
      : db_(db), tokens_(bytes), report_(report) {}

  Acad::ErrorStatus run();

private:
  Acad::ErrorStatus nextGroup(DxfGroup& group);
  Acad::ErrorStatus nextRecord(DxfRecord& record);
  Acad::ErrorStatus refuse(Acad::ErrorStatus es, const std::string& why);
  Acad::ErrorStatus readHeader(const DxfRecord& section);
  Acad::ErrorStatus readTables(const DxfRecord& section);
  Acad::ErrorStatus readBlocks(const DxfRecord& section);
  Acad::ErrorStatus readEntities(const DxfRecord& section);
  Acad::ErrorStatus skipSection(const DxfRecord& section);
  Acad::ErrorStatus readEntitiesInto(AcDbObjectId owner, const char* endName, DxfRecord& record);
  void headerVariable(const std::string& name, const std::vector<DxfGroup>& values);
  void tableEntry(const DxfRecord& record);
  void entity(const DxfRecord& record, AcDbObjectId owner);
  std::wstring text(const DxfGroup* group) const { return group ? codec_.decode(group->text) : L""; }

  AcDbDatabase* db_;
  DxfTokenizer tokens_;
  DxfReadReport& report_;
  DxfTextCodec codec_;
  DxfGroup pending_;
  bool hasPending_ = false;
  std::string sequenceOwner_;  // POLYLINE or INSERT while its VERTEX/ATTRIB and SEQEND follow
};

Acad::ErrorStatus DxfReader::refuse(Acad::ErrorStatus es, const std::string& why) {
  std::wstring text(why.begin(), why.end());
  report_.message = L"not a readable DXF file: " + text;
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
  record.groups.clear();
  DxfGroup group;
  if (hasPending_) {
    group = std::move(pending_);
    hasPending_ = false;
  } else if (Acad::ErrorStatus es = nextGroup(group); es != Acad::eOk) {
    return es == Acad::eEndOfFile ? es : refuse(es, tokens_.message());
  }
  if (group.code != 0)
    return refuse(Acad::eBadDxfSequence, "group " + std::to_string(group.code) + " where an object should start");
  record.name = group.text;
  while (!record.name.empty() && record.name.back() == ' ') record.name.pop_back();
  if (record.name == "EOF") return Acad::eOk;  // whatever follows is not read
  for (;;) {
    DxfGroup next;
    Acad::ErrorStatus es = nextGroup(next);
    if (es == Acad::eEndOfFile) return Acad::eOk;
    if (es != Acad::eOk) return refuse(es, tokens_.message());
    if (next.code == 0) {
      pending_ = std::move(next);
      hasPending_ = true;
      return Acad::eOk;
    }
    record.groups.push_back(std::move(next));
  }
}

Acad::ErrorStatus DxfReader::run() {
  using Handler = Acad::ErrorStatus (DxfReader::*)(const DxfRecord&);
  static const std::pair<const char*, Handler> kSections[] = {
      {"HEADER", &DxfReader::readHeader},
      {"TABLES", &DxfReader::readTables},
      {"BLOCKS", &DxfReader::readBlocks},
      {"ENTITIES", &DxfReader::readEntities},
  };
  DxfRecord record;
  bool sawSection = false;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) break;
    if (es != Acad::eOk) return es;
    if (record.name == "EOF") break;
    if (record.name != "SECTION") return refuse(Acad::eBadDxfSequence, record.name.substr(0, 40) + " outside a section");
    sawSection = true;
    const DxfGroup* name = record.find(2);
    Handler handler = &DxfReader::skipSection;
    for (const auto& [section, sectionHandler] : kSections)
      if (name && name->text == section) handler = sectionHandler;
    if (es = (this->*handler)(record); es != Acad::eOk) return es;
  }
  if (!sawSection) return refuse(Acad::eBadDxfSequence, "no section");
  if (!report_.skipped.empty()) {
    report_.message = L"entities of kinds not supported were skipped:";
    for (const auto& [kind, count] : report_.skipped)
      report_.message += L" " + std::to_wstring(count) + L" " + kind;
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
  std::string name;
  std::vector<DxfGroup> values;
  for (const DxfGroup& group : section.groups) {
    if (group.code == 9) {
      if (!name.empty()) headerVariable(name, values);
      name = group.text;
      values.clear();
    } else if (!name.empty()) {
      values.push_back(group);
    }
  }
  if (!name.empty()) headerVariable(name, values);
  return skipSection(section);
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
  if (name == "$ACADVER") codec_.setVersion(values.front().text);
  else if (name == "$DWGCODEPAGE") codec_.setCodePage(values.front().text);
  else if (name == "$INSBASE") db_->setInsbase(point());
}

Acad::ErrorStatus DxfReader::readTables(const DxfRecord&) {
  DxfRecord record;
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, "TABLES without ENDSEC");
    if (es != Acad::eOk || record.name == "ENDSEC") return es;
    if (record.name != "TABLE" && record.name != "ENDTAB") tableEntry(record);
  }
}

template <class Table, class Record>
AcDbObjectId findOrAdd(AcDbDatabase* db, const std::wstring& name, const std::function<void(Record*)>& fill) {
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
    if (record->setName(name.c_str()) == Acad::eOk && (fill(record), table->add(id, record) == Acad::eOk)) {
      record->close();
    } else {
      delete record;  // a name the table refuses
    }
  }
  table->close();
  return id;
}

void DxfReader::tableEntry(const DxfRecord& record) {
  std::wstring name = text(record.find(2));
  auto flags = [&record](int code) { const DxfGroup* g = record.find(code); return g ? g->integer : 0; };
  if (record.name == "LAYER") {
    std::wstring linetype = text(record.find(6));
    AcDbObjectId linetypeId;
    AcDbLinetypeTable* linetypes = nullptr;
    if (!linetype.empty() && db_->getLinetypeTable(linetypes, AcDb::kForRead) == Acad::eOk) {
      linetypes->getAt(linetype.c_str(), linetypeId);
      linetypes->close();
    }
    findOrAdd<AcDbLayerTable, AcDbLayerTableRecord>(db_, name, [&](AcDbLayerTableRecord* layer) {
      std::int64_t colour = flags(62);
      AcCmColor color;
      color.setColorIndex(static_cast<std::int16_t>(colour < 0 ? -colour : (colour == 0 ? 7 : colour)));
      layer->setColor(color);
      layer->setIsOff(colour < 0);
      layer->setIsFrozen((flags(70) & 1) != 0);
      if (!linetypeId.isNull()) layer->setLinetypeObjectId(linetypeId);
    });
  } else if (record.name == "LTYPE") {
    findOrAdd<AcDbLinetypeTable, AcDbLinetypeTableRecord>(db_, name, [](AcDbLinetypeTableRecord*) {});
  } else if (record.name == "STYLE") {
    findOrAdd<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db_, name, [](AcDbTextStyleTableRecord*) {});
  } else if (record.name == "APPID") {
    findOrAdd<AcDbRegAppTable, AcDbRegAppTableRecord>(db_, name, [](AcDbRegAppTableRecord*) {});
  }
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
    AcDbObjectId owner = findOrAdd<AcDbBlockTable, AcDbBlockTableRecord>(
        db_, name, [&origin](AcDbBlockTableRecord* block) { block->setOrigin(origin); });
    if (es = readEntitiesInto(owner, "ENDBLK", record); es != Acad::eOk) return es;
  }
}

Acad::ErrorStatus DxfReader::readEntities(const DxfRecord&) {
  DxfRecord record;
  return readEntitiesInto(db_->modelSpaceId(), "ENDSEC", record);
}

Acad::ErrorStatus DxfReader::readEntitiesInto(AcDbObjectId owner, const char* endName, DxfRecord& record) {
  for (;;) {
    Acad::ErrorStatus es = nextRecord(record);
    if (es == Acad::eEndOfFile) return refuse(es, std::string("entities without ") + endName);
    if (es != Acad::eOk) return es;
    if (record.name == endName) return Acad::eOk;
    if (record.name == "ENDSEC") return refuse(Acad::eBadDxfSequence, std::string("ENDSEC before ") + endName);
    entity(record, owner);
  }
}

void DxfReader::entity(const DxfRecord& record, AcDbObjectId owner) {
  // Vertices, attributes and the SEQEND that ends them belong to the entity before them.
  if (!sequenceOwner_.empty() && (record.name == "VERTEX" || record.name == "ATTRIB")) return;
  if (record.name == "SEQEND") {
    sequenceOwner_.clear();
    return;
  }
  const DxfGroup* follows = record.find(66);
  if (record.name == "POLYLINE" || (record.name == "INSERT" && follows && follows->integer))
    sequenceOwner_ = record.name;

  std::wstring kind(record.name.begin(), record.name.end());
  AcRxClass* rxClass = acrxFindClassByDxfName(kind.c_str());
  AcRxObject* object = rxClass ? rxClass->create() : nullptr;
  AcDbEntity* entity = AcDbEntity::cast(object);
  if (!entity) {
    delete object;
    ++report_.skipped[kind];
    return;
  }
  std::vector<DxfGroup> fields, xdata;
  for (const DxfGroup& g : record.groups) (g.code >= 1000 ? xdata : fields).push_back(g);
  AcDbBlockTableRecord* block = nullptr;
  bool added = false;
  if (acdbOpenObject(block, owner, AcDb::kForWrite) == Acad::eOk) {
    DxfGroupFiler filer(fields, codec_, db_);
    added = entity->dxfInFields(&filer) == Acad::eOk && block->appendAcDbEntity(entity) == Acad::eOk;
    block->close();
  }
  if (!added) {
    delete entity;
    ++report_.skipped[kind];
    return;
  }
  if (!xdata.empty()) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (std::size_t at = 0; at < xdata.size();) {
      resbuf item{};
      at = dxfGroupToResbuf(xdata, at, codec_, item);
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
    entity->setXData(head);
    acutRelRb(head);
  }
  entity->close();
  ++report_.read[kind];
}

}  // namespace

Acad::ErrorStatus acdbReadDxf(AcDbDatabase* db, std::string_view bytes, DxfReadReport& report) {
  report = DxfReadReport{};
  if (!db) return Acad::eNullObjectPointer;
  return DxfReader(db, bytes, report).run();
}

Acad::ErrorStatus acdbReadDxfFile(AcDbDatabase* db, const std::string& path, DxfReadReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report = DxfReadReport{};
    report.message = L"cannot read " + utf8ToWideLenient(path);
    return Acad::eFileNotFound;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return acdbReadDxf(db, bytes, report);
}
