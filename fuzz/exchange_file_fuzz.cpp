// Fuzzes the main module's exchange file reader: the input is a .pxa file, read record by record
// as LoadPxaF reads it, without a drawing. Every record the reader hands on is whole: stored
// again, loaded back and stored once more, it gives the same bytes. A file that reads whole (the
// test LoadPxaF makes before it adds anything) written again from its records reads whole too,
// and gives the same bytes when written once more.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/base/file.h"
#include "pxa/core/exchange/exchange_reading.h"

namespace {

std::vector<BYTE> stored(CObject& record) {
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    record.Serialize(out);
  }
  return file.bytes();
}

// Storing leaves a record as it was; the reader hands records on as const.
template <class Record, class Fresh>
void sameWhenStoredAndLoaded(const Record& record, Fresh fresh) {
  const std::vector<BYTE> first = stored(const_cast<Record&>(record));
  CMemFile file(first);
  CArchive in(&file, CArchive::load);
  auto back = fresh();
  back->Serialize(in);
  if (!in.ok() || stored(*back) != first) __builtin_trap();
}

// Stores every record it is handed, in the file's order, with the counts the reader gave.
class Rewriter : public pxa::ExchangeSink {
 public:
  explicit Rewriter(CArchive& out) : out_(out) {}
  void selectionCount(int count) override { out_ << count; }
  void beginTable(pxa::TableSection, int count) override { out_ << count; }
  void linetype(const pxa::CPxaLinetype& r) override { store(r); }
  void layer(const pxa::CPxaLayer& r) override { store(r); }
  void textStyle(const pxa::CPxaTextStyle& r) override { store(r); }
  void block(const pxa::CPxaBlockRec& r) override { store(r); }
  void entity(pxa::EntityKind, const pxa::CPxaEnt& r) override {
    out_ << CString(r.GetClassName());
    store(r);
  }
  bool objects(const pxa::CPxaObjects& r) override {
    out_ << CString(pxa::CPxaObjects::kClassName);
    store(r);
    return true;
  }

 private:
  template <class Record>
  void store(const Record& r) {
    const_cast<Record&>(r).Serialize(out_);
  }
  CArchive& out_;
};

std::vector<BYTE> rewritten(const std::vector<BYTE>& bytes) {
  CMemFile in(bytes), file;
  {
    CArchive from(&in, CArchive::load), out(&file, CArchive::store);
    Rewriter rewriter(out);
    pxa::readExchange(from, rewriter);
    out << CString(pxa::kExchangeEnd);
  }
  return file.bytes();
}

bool readsWhole(const std::vector<BYTE>& bytes) {
  return pxa::readExchangeBytes(bytes).complete();
}

class RoundTrips : public pxa::ExchangeSink {
 public:
  void linetype(const pxa::CPxaLinetype& r) override { check<pxa::CPxaLinetype>(r); }
  void layer(const pxa::CPxaLayer& r) override { check<pxa::CPxaLayer>(r); }
  void textStyle(const pxa::CPxaTextStyle& r) override { check<pxa::CPxaTextStyle>(r); }
  void block(const pxa::CPxaBlockRec& r) override { check<pxa::CPxaBlockRec>(r); }
  bool objects(const pxa::CPxaObjects& r) override {
    check<pxa::CPxaObjects>(r);
    return true;
  }
  void entity(pxa::EntityKind kind, const pxa::CPxaEnt& r) override {
    sameWhenStoredAndLoaded(r, [kind] { return pxa::newEntityRecord(kind); });
  }

 private:
  template <class Record>
  void check(const Record& r) {
    sameWhenStoredAndLoaded(r, [] { return std::make_unique<Record>(); });
  }
};

// A file of one record in each table section, a block with a circle, and a line, a polyline and
// a hatch of two loops.
std::string seed() {
  pxa::CPxaLinetype linetype;
  linetype.m_name = L"DASHED";
  linetype.m_dashCount = 2;
  linetype.m_dashLength = {1.0, -0.5};
  linetype.m_shapeRotation = linetype.m_shapeScale = linetype.m_shapeOffsetX =
      linetype.m_shapeOffsetY = {0, 0};
  linetype.m_shapeNumber = linetype.m_ucsOriented = {0, 0};
  linetype.m_text = {L"", L""};
  pxa::CPxaLayer layer;
  layer.m_name = L"\x9053\x8def";
  layer.m_linetype = L"Continuous";
  pxa::CPxaTextStyle style;
  style.m_name = L"Standard";
  pxa::CPxaBlockRec block;
  block.m_name = L"T";
  auto circle = std::make_unique<pxa::CPxaCircle>();
  circle->m_radius = 4;
  block.m_entities.push_back(std::move(circle));
  pxa::CPxaLine line;
  line.m_end = {10, 5, 0};
  pxa::CPxaPolyline polyline;
  polyline.m_x = {0, 100, 100};
  polyline.m_y = {0, 0, 50};
  polyline.m_bulge = polyline.m_startWidth = polyline.m_endWidth = {0, 0, 0};
  pxa::CPxaHatch hatch;
  hatch.m_patternName = L"SOLID";
  hatch.m_loopTypes = {1, 1};
  hatch.m_firstPoints = {0, 4};
  hatch.m_x = {0, 10, 10, 0, 2, 4, 4, 2};
  hatch.m_y = {0, 0, 10, 10, 2, 2, 4, 4};
  hatch.m_bulge.assign(8, 0.0);
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    out << 3 << 1;
    linetype.Serialize(out);
    out << 1;
    layer.Serialize(out);
    out << 1;
    style.Serialize(out);
    out << 1;
    block.Serialize(out);
    out << CString(L"CPxaLine");
    line.Serialize(out);
    out << CString(L"CPxaPolyline");
    polyline.Serialize(out);
    out << CString(L"CPxaHatch");
    hatch.Serialize(out);
    out << CString(pxa::kExchangeEnd);
  }
  return std::string(file.bytes().begin(), file.bytes().end());
}

}  // namespace

// The whole file, and damaged ones as planners and copies make them: cut inside a record, cut
// in the end mark, with a byte after it, and with a record class no reader knows.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string folder = fuzzSeedFolder();
  if (folder.empty()) return 0;
  const std::string whole = seed();
  std::string unknown = whole;
  const std::string hatch("C\0P\0x\0a\0H\0a\0t\0c\0h\0", 18);
  const std::string match("C\0P\0x\0a\0M\0a\0t\0c\0h\0", 18);
  unknown.replace(unknown.find(hatch), hatch.size(), match);
  writeFuzzSeed(folder, "plan.pxa", whole);
  writeFuzzSeed(folder, "cut-inside.pxa", whole.substr(0, whole.size() / 2));
  writeFuzzSeed(folder, "cut-end-mark.pxa", whole.substr(0, whole.size() - 4));
  writeFuzzSeed(folder, "byte-after.pxa", whole + "x");
  writeFuzzSeed(folder, "unknown-class.pxa", unknown);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);
  {
    CMemFile file(input);
    CArchive in(&file, CArchive::load);
    RoundTrips sink;
    pxa::readExchange(in, sink);
  }
  if (!readsWhole(input)) return 0;
  const std::vector<BYTE> once = rewritten(input);
  if (!readsWhole(once) || rewritten(once) != once) __builtin_trap();
  return 0;
}
