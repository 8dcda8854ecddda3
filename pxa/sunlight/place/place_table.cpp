/*
 * Converts towns to and from fixed-size records and reads one province's block out of the table.
 * ReadProvincePlaces finds the block through kPlaceProvinceStarts and decodes each record with
 * PlaceRecordOf, the inverse of PlaceRecordBytes. The name, start and record layout tables must
 * change together with the data file.
 */
#include "pxa/sunlight/place/place_table.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace pxa {

const std::array<const wchar_t*, 32> kPlaceProvinces{
    L"北京", L"上海", L"天津", L"重庆", L"港澳台", L"黑龙江", L"吉林", L"辽宁",
    L"内蒙古", L"河北", L"山西", L"山东", L"河南", L"陕西", L"甘肃", L"宁夏",
    L"青海", L"新疆", L"安徽", L"江苏", L"浙江", L"澄南", L"江西", L"湖北",
    L"四川", L"贵州", L"福建", L"广东", L"海南", L"广西", L"云南", L"西藏"};

// Province p owns records starts[p] up to but excluding starts[p + 1]: province 2 has 20 to 25,
// six towns.
const std::array<int, 33> kPlaceProvinceStarts{
    0,    10,   20,   26,   38,   48,   128,  170,  220,  307,  454,
    557,  673,  794,  890,  965,  983,  1022, 1104, 1183, 1257, 1329,
    1426, 1512, 1552, 1725, 1806, 1874, 1967, 1985, 2071, 2198, 2269};

namespace {

// The doubles are copied as raw memory, which matches the file's byte order only on such a
// machine.
static_assert(std::endian::native == std::endian::little);

// Copies bytes because offsets 22 and 30 are not aligned for a double.
void putDouble(char* at, double value) { std::memcpy(at, &value, sizeof value); }

double getDouble(const char* at) {
  double value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

bool PlaceRecordBytes(const PlaceRecord& record, std::string& bytes) {
  std::string name;
  if (!wideToCodePage(CodePage::kGbk, record.name.str(), name) ||
      name.size() > size_t(kPlaceNameBytes))
    return false;
  bytes.assign(kPlaceRecordBytes, '\0');
  std::memcpy(bytes.data(), name.data(), name.size());
  putDouble(bytes.data() + 22, record.longitude);
  putDouble(bytes.data() + 30, record.latitude);
  return true;
}

PlaceRecord PlaceRecordOf(const char* bytes) {
  // A full 22-byte name has no zero byte, so the scan must stop at the field's end.
  const size_t length = strnlen(bytes, kPlaceNameBytes);
  std::wstring name;
  codePageToWide(CodePage::kGbk, std::string_view(bytes, length), name);
  return {CString(name), getDouble(bytes + 22), getDouble(bytes + 30)};
}

bool ReadProvincePlaces(const CString& file, int province, std::vector<PlaceRecord>& places,
                        CString& why) {
  places.clear();
  if (province < 0 || province > 31) return true;
  std::ifstream in(nativePath(file), std::ios::binary);
  if (!in) {
    why.Format(L"%s: 无法打开文件", file);
    return false;
  }
  // Province 2 starts at byte 20 × 38 = 760.
  in.seekg(std::streamoff(kPlaceProvinceStarts[province]) * kPlaceRecordBytes);
  char record[kPlaceRecordBytes];
  for (int i = kPlaceProvinceStarts[province]; i < kPlaceProvinceStarts[province + 1]; ++i) {
    if (!in.read(record, kPlaceRecordBytes)) {
      why.Format(L"%s: 文件在第 %d 条记录中结束, 不足 %d 条记录", file, i + 1, kPlaceCount);
      // Drops the records already read, so callers never see part of a province.
      places.clear();
      return false;
    }
    places.push_back(PlaceRecordOf(record));
  }
  return true;
}

}  // namespace pxa
