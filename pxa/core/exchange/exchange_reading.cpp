/*
 * Walks an exchange file once from front to back and hands each whole record to a sink, so the
 * same walk serves both loading and checking. The selection count comes first, then the four table
 * sections in fixed order, then named entity records until the terminator. After each record is
 * read the archive state is tested, and only then does the sink see the record. One end value
 * passes through the sections and tells why reading stopped. The check at the bottom runs the walk
 * with a sink that only decodes the drawings of objects records.
 */
#include "pxa/core/exchange/exchange_reading.h"

#include <string>
#include <type_traits>

#include "host/db/database.h"

namespace pxa {
namespace {

// The fewest bytes a record of each section takes (strings of one byte at least).
constexpr ULONGLONG kLinetypeBytes = 3 + 4 + 4 + 8;
// Two strings, the colour and three flags: 2 + 4 + 12 = 18 bytes.
constexpr ULONGLONG kLayerBytes = 2 + 4 + 3 * 4;
constexpr ULONGLONG kTextStyleBytes = 4 + 4 + 3 * 8 + 3 * 4 + 8 + 2 * 4 + 4;
constexpr ULONGLONG kBlockBytes = 1 + 3 * 8 + 4;

// Reads one table section; false when the reading has to stop.
template <class Record, class Give>
bool readSection(CArchive& ar, ExchangeSink& sink, TableSection section, ULONGLONG recordBytes,
                 Give give, ExchangeEnd& end) {
  int count = 0;
  // The count is tested before the sink hears of the section, so a refused count gives neither
  // beginTable nor endTable.
  if (!ar.readCountOrNone(count, recordBytes)) {
    end = ExchangeEnd::kCutShort;
    return false;
  }
  sink.beginTable(section, count);
  for (int i = 0; i < count; ++i) {
    Record record;
    record.Serialize(ar);
    // A record cut off midway is only partly filled, so it is dropped here.
    if (!ar.ok()) {
      end = ExchangeEnd::kCutShort;
      break;
    }
    if constexpr (std::is_same_v<Record, CPxaBlockRec>) {
      // The archive itself is still good here, so this needs its own test.
      if (record.m_unreadable) {
        end = ExchangeEnd::kUnreadableBlock;
        break;
      }
    }
    give(record);
  }
  // Reached after a break too, so a sink that opened a table in beginTable can close it.
  sink.endTable(section);
  return end == ExchangeEnd::kTerminator;
}

}  // namespace

ExchangeEnd readExchange(CArchive& ar, ExchangeSink& sink) {
  int selected = 0;
  ar >> selected;
  if (!ar.ok()) return ExchangeEnd::kCutShort;
  sink.selectionCount(selected);
  ExchangeEnd end = ExchangeEnd::kTerminator;
  // The || chain stops at the first section that fails, with its reason in end.
  if (!readSection<CPxaLinetype>(ar, sink, TableSection::kLinetypes, kLinetypeBytes,
                                 [&](const CPxaLinetype& r) { sink.linetype(r); }, end) ||
      !readSection<CPxaLayer>(ar, sink, TableSection::kLayers, kLayerBytes,
                              [&](const CPxaLayer& r) { sink.layer(r); }, end) ||
      !readSection<CPxaTextStyle>(ar, sink, TableSection::kTextStyles, kTextStyleBytes,
                                  [&](const CPxaTextStyle& r) { sink.textStyle(r); }, end) ||
      !readSection<CPxaBlockRec>(ar, sink, TableSection::kBlocks, kBlockBytes,
                                 [&](const CPxaBlockRec& r) { sink.block(r); }, end))
    return end;
  for (int k = 1;; ++k) {
    // Also called before the terminator: three records give the calls 1, 2, 3 and 4.
    sink.beforeEntity(k);
    CString className;
    ar >> className;
    if (!ar.ok()) return ExchangeEnd::kCutShort;
    if (className.CompareNoCase(kExchangeEnd) == 0) return ExchangeEnd::kTerminator;
    // Tested ahead of entityKindOf, whose table has no row for this class.
    if (className.CompareNoCase(CPxaObjects::kClassName) == 0) {
      CPxaObjects record;
      record.Serialize(ar);
      if (!ar.ok()) return ExchangeEnd::kCutShort;
      if (!sink.objects(record)) return ExchangeEnd::kUnreadableObjects;
      continue;
    }
    EntityKind kind;
    // The false admits block references, which are refused inside a block.
    if (!entityKindOf(className, kind, false)) return ExchangeEnd::kUnknownClass;
    std::unique_ptr<CPxaEnt> record = newEntityRecord(kind);
    record->Serialize(ar);
    if (!ar.ok()) return ExchangeEnd::kCutShort;
    sink.entity(kind, *record);
  }
}

namespace {

// Reads the drawings of objects records to see that they are whole, and keeps why one is not.
class CheckingSink : public ExchangeSink {
 public:
  bool objects(const CPxaObjects& record) override {
    AcDbDatabase drawing(false, true);
    return record.ReadDrawing(drawing, why_);
  }
  const std::wstring& why() const { return why_; }

 private:
  std::wstring why_;
};

}  // namespace

plandb::ParameterFileRead readExchangeBytes(std::span<const BYTE> bytes) {
  CheckingSink sink;
  ExchangeEnd end = ExchangeEnd::kTerminator;
  plandb::ParameterFileRead read = plandb::readParameterBytes(bytes, [&](CArchive& ar) {
    // The sink and end live outside the lambda because both are needed after the read.
    end = readExchange(ar, sink);
    return end == ExchangeEnd::kTerminator;
  });
  if (end == ExchangeEnd::kUnreadableObjects)
    read.why.Format(L"文件在第 %llu 字节处损坏 (共 %llu 字节, 其中的地块和表格无法读取: %s)",
                    read.brokeAt, read.length, sink.why());
  return read;
}

}  // namespace pxa
