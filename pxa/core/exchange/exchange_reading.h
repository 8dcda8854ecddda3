// Reading an exchange file record by record: the selection count, the four table sections and
// the entity records up to the terminator, each handed to a sink as soon as it is whole. The
// loader adds them to the drawing; nothing here knows the drawing.
#pragma once

#include <span>

#include "host/base/archive.h"
#include "plandb/helpers/parameter_file.h"
#include "pxa/core/exchange/exchange_records.h"

namespace pxa {

enum class TableSection { kLinetypes, kLayers, kTextStyles, kBlocks };

// What takes the records as they are read; every record it is given is whole.
class ExchangeSink {
 public:
  virtual ~ExchangeSink() = default;
  virtual void selectionCount(int) {}
  virtual void beginTable(TableSection, int /*count*/) {}
  virtual void linetype(const CPxaLinetype&) {}
  virtual void layer(const CPxaLayer&) {}
  virtual void textStyle(const CPxaTextStyle&) {}
  virtual void block(const CPxaBlockRec&) {}
  virtual void endTable(TableSection) {}
  // Before the class name of entity record k (from 1) is read.
  virtual void beforeEntity(int) {}
  virtual void entity(EntityKind, const CPxaEnt&) {}
  // The objects record; false when its drawing does not read, which stops the reading.
  virtual bool objects(const CPxaObjects&) { return true; }
};

// How the reading ended.
enum class ExchangeEnd {
  kTerminator,       // "End" (any case) was read
  kUnknownClass,     // a class name at the top level that names no entity record
  kUnreadableBlock,  // an entity class name inside a block record names none of its seven
  kCutShort,         // the file ended (or a count overran it) inside a record
  kUnreadableObjects,  // the drawing of the objects record does not read
};

ExchangeEnd readExchange(CArchive& ar, ExchangeSink& sink);

// The bytes read as an exchange file, into no drawing: complete when the reading ends at the
// terminator and no byte follows it; else damaged, with the byte where it broke and why (a
// drawing of objects that does not read is told with the drawing reader's words).
plandb::ParameterFileRead readExchangeBytes(std::span<const BYTE> bytes);

// The terminator of the entity records.
inline constexpr const wchar_t* kExchangeEnd = L"End";

}  // namespace pxa
