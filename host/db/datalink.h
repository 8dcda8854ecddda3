// Data links: a drawing's links from tables to outside data (a workbook's sheet), kept in the
// data-link dictionary; the manager makes, finds and removes them by name; adapters, registered
// by the layers that read the data, carry the contents both ways.
#pragma once

#include <string>
#include <vector>

#include "host/db/object.h"

#define ACAD_DATALINK_DICTIONARY L"ACAD_DATALINK"

class AcDbDatabase;

namespace AcDb {
enum DataLinkOption {
  kDataLinkOptionNone = 0,
  kDataLinkOptionAnonymous = 0x1,
  kDataLinkOptionPersistCache = 0x2,
};
enum UpdateDirection {
  kUpdateDirectionSourceToData = 0x1,  // from the source into the table
  kUpdateDirectionDataToSource = 0x2,  // from the table into the source
};
enum UpdateOption {
  kUpdateOptionNone = 0,
  kUpdateOptionSkipFormat = 0x20000,          // cell formats left alone
  kUpdateOptionAllowSourceUpdate = 0x100000,  // the source may be written
};
}  // namespace AcDb

class AcDbDataLink : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDataLink);

  std::wstring name() const { return readField(name_); }
  Acad::ErrorStatus setName(const wchar_t* name) { return writeField(name_, std::wstring(name)); }
  std::wstring description() const { return readField(description_); }
  Acad::ErrorStatus setDescription(const wchar_t* text) {
    return writeField(description_, std::wstring(text ? text : L""));
  }
  std::wstring dataAdapterId() const { return readField(adapter_); }
  Acad::ErrorStatus setDataAdapterId(const wchar_t* id) {
    return writeField(adapter_, std::wstring(id));
  }
  std::wstring connectionString() const { return readField(connection_); }
  Acad::ErrorStatus setConnectionString(const wchar_t* text) {
    return writeField(connection_, std::wstring(text));
  }
  int option() const { return readField(option_); }
  Acad::ErrorStatus setOption(int option) { return writeField(option_, option); }
  int updateOption() const { return readField(updateOption_); }
  Acad::ErrorStatus setUpdateOption(int option) { return writeField(updateOption_, option); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring name_, description_, adapter_, connection_;
  int option_ = AcDb::kDataLinkOptionNone;
  int updateOption_ = AcDb::kUpdateOptionNone;
};

// The data links of one drawing.
class AcDbDataLinkManager {
 public:
  explicit AcDbDataLinkManager(AcDbDatabase* db) : db_(db) {}
  // A new link of that name; eDuplicateKey when the drawing has one already.
  Acad::ErrorStatus createDataLink(const wchar_t* adapterId, const wchar_t* name,
                                   const wchar_t* description, const wchar_t* connectionString,
                                   AcDbObjectId& id);
  // eKeyNotFound when there is no link of that name.
  Acad::ErrorStatus getDataLink(const wchar_t* name, AcDbObjectId& id) const;
  // Takes the link out of the drawing and erases it.
  Acad::ErrorStatus removeDataLink(const wchar_t* name, AcDbObjectId& id);
  int dataLinkCount() const;

 private:
  AcDbDatabase* db_;
};

// The working drawing's manager (of `db` when given).
AcDbDataLinkManager acdbDataLinkManager(AcDbDatabase* db = nullptr);

// The contents of a link's source: texts row by row from its first cell.
using DataLinkCells = std::vector<std::vector<std::wstring>>;

// Reads and writes the sources of one kind of link.
class AcDbDataAdapter {
 public:
  virtual ~AcDbDataAdapter() = default;
  virtual bool read(const std::wstring& connection, DataLinkCells& cells, std::wstring& why) = 0;
  virtual bool write(const std::wstring& connection, const DataLinkCells& cells,
                     std::wstring& why) = 0;
};
// Registers the adapter of an id (the registry keeps it for the life of the program).
void acdbRegisterDataAdapter(const wchar_t* id, AcDbDataAdapter* adapter);
AcDbDataAdapter* acdbDataAdapter(const wchar_t* id);
