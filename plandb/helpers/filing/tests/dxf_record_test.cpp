// A damaged whole record in DXF: the parcel is kept with what its first groups give, as if its
// DXF held them alone, and DXFIN tells the class and why.
#include <cwchar>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "examples/sample_parcels/parcels_sample.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/filing/tests/dxf_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

// The lines of DXF text, and the group pairs of the first parcel's whole record.
struct DxfLines {
  std::vector<std::string> lines;
  std::size_t first = 0, end = 0;  // the record's first group line and the line after its last

  explicit DxfLines(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t next = text.find('\n', at);
      lines.push_back(text.substr(at, next - at));
      at = next + 1;
    }
    std::size_t at = 0;
    while (at + 1 < lines.size() && !(code(at) == 0 && lines[at + 1] == "PXA_LAND")) at += 2;
    while (at + 1 < lines.size() && !(code(at) == 100 && lines[at + 1] == "PxaLandData")) at += 2;
    first = at + 2;
    end = first;
    while (end + 1 < lines.size() && code(end) != 0) end += 2;
  }
  int code(std::size_t at) const { return std::stoi(lines[at]); }
  // The line of the first group of the record with the code, or 0.
  std::size_t find(int wanted) const {
    for (std::size_t at = first; at < end; at += 2)
      if (code(at) == wanted) return at;
    return 0;
  }
  std::string text() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
  }
};

using dxf_test::Drawing;

// The first parcel of the drawing's model space.
AcDbObjectId firstParcel(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (Opened<AcdbPxaLand> land(id, AcDb::kForRead); land) return id;
  return AcDbObjectId::kNull;
}

// The parcel's drawing-file record after its host entity's part.
std::vector<unsigned char> recordOf(AcDbDatabase& db) {
  Opened<AcdbPxaLand> land(firstParcel(db), AcDb::kForRead);
  if (!land) return {};
  RecordingDwgFiler host(&db), all(&db);
  land->AcDbEntity::dwgOutFields(&host);
  land->dwgOutFields(&all);
  return {all.bytes().begin() + static_cast<long>(host.bytes().size()), all.bytes().end()};
}

struct Damage {
  const char* what;
  std::function<void(DxfLines&)> apply;
  const wchar_t* why;
};

const Damage kDamages[] = {
    {"a group out of order",
     [](DxfLines& dxf) {
       // Two neighbouring items of single groups and of different types change places.
       const auto single = [&](std::size_t at) {
         const int c = dxf.code(at);
         return c == 1 || c == 40 || c == 71 || c == 91 || c == 290;
       };
       std::size_t at = dxf.first;
       while (at + 2 < dxf.end &&
              !(single(at) && single(at + 2) && dxf.code(at) != dxf.code(at + 2)))
         at += 2;
       std::swap(dxf.lines[at], dxf.lines[at + 2]);
       std::swap(dxf.lines[at + 1], dxf.lines[at + 3]);
     },
     L"其记录无法读取"},
    {"a count beyond the groups present",
     [](DxfLines& dxf) { dxf.lines[dxf.find(91) + 1] = "100000"; }, L"其记录无法读取"},
    {"an id that names nothing", [](DxfLines& dxf) { dxf.lines[dxf.find(340) + 1] = "FFFFF"; },
     L"names an object the drawing does not hold"},
    {"a group of no item", [](DxfLines& dxf) { dxf.lines[dxf.find(71)] = " 62"; },
     L"carries no item"},
};

TEST(DxfWholeRecord, ADamagedRecordKeepsTheParcelAsItsFirstGroupsGiveIt) {
  std::string written;
  {
    Drawing sample;
    parcels_sample::addAll(sample.db);
    DxfWriteReport report;
    ASSERT_EQ(acdbWriteDxf(&sample.db, written, report), Acad::eOk);
  }
  // The parcel as its first groups alone give it.
  DxfLines shortRecord(written);
  shortRecord.lines.erase(shortRecord.lines.begin() + static_cast<long>(shortRecord.first - 2),
                          shortRecord.lines.begin() + static_cast<long>(shortRecord.end));
  std::vector<unsigned char> expected;
  {
    Drawing alone;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&alone.db, shortRecord.text(), report), Acad::eOk);
    EXPECT_TRUE(report.dataRefused.empty());
    expected = recordOf(alone.db);
  }
  ASSERT_FALSE(expected.empty());

  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    DxfLines dxf(written);
    ASSERT_LT(dxf.first, dxf.end);
    damage.apply(dxf);
    Drawing read;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&read.db, dxf.text(), report), Acad::eOk) << report.message;
    EXPECT_EQ(report.read[L"PXA_LAND"], 3);
    ASSERT_EQ(report.dataRefused.size(), 1u) << report.message;
    const std::wstring& refusal = report.dataRefused.begin()->first;
    EXPECT_EQ(refusal.rfind(L"AcdbPxaLand (", 0), 0u);
    EXPECT_NE(refusal.find(damage.why), std::wstring::npos)
        << std::string(refusal.begin(), refusal.end());
    EXPECT_NE(report.message.find(L"kept without the data they carried"), std::wstring::npos);
    EXPECT_EQ(recordOf(read.db), expected);
  }
}

}  // namespace
