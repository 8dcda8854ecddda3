/*
 * Reads, writes and looks up the load rates kept per land-use code. A file read goes into a
 * scratch list and reaches the caller only when the whole file was good, while writing builds the
 * complete byte image in memory before the data file is touched. The built-in rows come from a
 * text table instead, where one line can give the same three rates to several codes. Codes are cut
 * to kPowerCodeLength on the way in from the file and on the way out to it.
 */
#include "rgix/lines/utility_loads/power_parms.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "host/base/archive.h"
#include "host/base/codepage.h"
#include "rgix/common/data_folder.h"

namespace rgix {

std::string_view powerParmTable();

namespace {

// The smallest stored record: an empty 8-bit code and three reals.
constexpr ULONGLONG kMinRecordBytes = 1 + 3 * 8;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

plandb::ParameterFileRead readPowerParms(std::vector<PowerRate>& records) {
  records.clear();
  std::vector<PowerRate> read;
  const plandb::ParameterFileRead file =
      plandb::readDataFolderFile(kPowerParmFile, [&](CArchive& ar) {
        int count = 0;
        // The count is checked against 25 bytes a record before the resize, so a damaged count
        // cannot ask for a huge list.
        if (!ar.readCount(count, kMinRecordBytes)) return false;
        read.resize(static_cast<std::size_t>(count));
        for (PowerRate& r : read) {
          ar >> r.code >> r.water >> r.power >> r.telephone;
          r.code = r.code.Left(kPowerCodeLength);
        }
        return ar.ok();
      });
  // An incomplete read leaves records empty, as cleared above, not half filled.
  if (file.complete()) records = std::move(read);
  return file;
}

// Returns 0 for a whole file that holds no records as well as for a refused one.
int M_ReadPowerParms(std::vector<PowerRate>& records) {
  plandb::tellDamage(readPowerParms(records));
  return records.empty() ? 0 : 1;
}

std::vector<char> powerParmBytes(const std::vector<PowerRate>& records) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(records.size());
    for (const PowerRate& r : records)
      ar << r.code.Left(kPowerCodeLength) << r.water << r.power << r.telephone;
    // Closed before the bytes are taken, so that nothing still buffered in the archive is missing
    // from them.
    ar.Close();
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return std::vector<char>(bytes.begin(), bytes.end());
}

bool M_WritePowerParms(const std::vector<PowerRate>& records, CString* why) {
  const std::vector<char> bytes = powerParmBytes(records);
  return M_WriteDataFile(kPowerParmFile, {bytes.data(), bytes.size()}, why) == 1;
}

std::vector<PowerRate> powerRatesFromTable(std::string_view table) {
  std::vector<PowerRate> rates;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    std::istringstream fields(line);
    std::string codes, water, power, telephone;
    std::getline(fields, codes, '|');
    std::getline(fields, water, '|');
    // A field the line lacks stays an empty string, which atof turns into 0.
    std::getline(fields, power, '|');
    std::getline(fields, telephone, '|');
    std::istringstream names(codes);
    std::string code;
    // A line "A1,A2|5|6|0.5" makes two records, A1 and A2, both with water 5, power 6 and
    // telephone 0.5.
    while (std::getline(names, code, ',')) {
      PowerRate r;
      r.code = CString(utf8ToWideLenient(trimmed(code)).c_str());
      r.water = std::atof(water.c_str());
      r.power = std::atof(power.c_str());
      r.telephone = std::atof(telephone.c_str());
      rates.push_back(r);
    }
  }
  return rates;
}

std::vector<PowerRate> M_DefaultPowerParms() { return powerRatesFromTable(powerParmTable()); }

const PowerRate* M_FindPowerRate(const std::vector<PowerRate>& records, const CString& code) {
  for (const PowerRate& r : records)
    if (r.code.CompareNoCase(code) == 0) return &r;
  return nullptr;
}

}  // namespace rgix
