// Fuzzes the main module's exchange file reader: the input is a .pxa file, read record by record
// as LoadPxaF reads it, without a drawing. Every record the reader hands on is whole: stored
// again, loaded back and stored once more, it gives the same bytes.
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

class RoundTrips : public pxa::ExchangeSink {
 public:
  void linetype(const pxa::CPxaLinetype& r) override { check<pxa::CPxaLinetype>(r); }
  void layer(const pxa::CPxaLayer& r) override { check<pxa::CPxaLayer>(r); }
  void textStyle(const pxa::CPxaTextStyle& r) override { check<pxa::CPxaTextStyle>(r); }
  void block(const pxa::CPxaBlockRec& r) override { check<pxa::CPxaBlockRec>(r); }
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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "plan.pxa", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile file(std::vector<BYTE>(data, data + size));
  CArchive in(&file, CArchive::load);
  RoundTrips sink;
  pxa::readExchange(in, sink);
  return 0;
}
