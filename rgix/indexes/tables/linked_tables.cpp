/*
 * Creates Excel data links whose names are packed from a local time. The clock version passes its
 * time to MakeExcelDataLinkAt, which removes a link already under that name before it creates and
 * configures the new one. The id is handed out only once the new link has been opened and set up.
 */
#include "rgix/indexes/tables/linked_tables.h"

#include <cstdint>

#include "host/db/datalink.h"
#include "host/db/opened.h"

namespace rgix {
namespace {

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

CString DataLinkName(const std::tm& local) {
  const int year = local.tm_year + 1900, month = local.tm_mon + 1, day = local.tm_mday;
  const int hour = local.tm_hour, minute = local.tm_min, second = local.tm_sec;
  // Packs six bits of the year, four of the month, five each of day and hour, and six each of
  // minute and second; the casts drop the overflow. At 13:46:30 the last two bytes are 208 + 11 =
  // 219 and 128 + 30 = 158, giving "db9e".
  const std::uint8_t bytes[4] = {
      byte(byte(year * 4) + byte(month / 4)),
      byte(byte(month * 64) + byte(day * 2) + byte(hour / 16)),
      byte(byte(hour * 16) + byte(minute / 4)),
      byte(byte(minute * 64) + byte(second)),
  };
  CString name;
  name.Format(L"%x%x%x%x", bytes[0], bytes[1], bytes[2], bytes[3]);
  return name;
}

int MakeExcelDataLink(const CString& connection, AcDbObjectId& linkId) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeExcelDataLinkAt(connection, local, linkId);
}

int MakeExcelDataLinkAt(const CString& connection, const std::tm& local, AcDbObjectId& linkId) {
  const CString name = DataLinkName(local);
  AcDbDataLinkManager manager = acdbDataLinkManager();
  AcDbObjectId old;
  // Names repeat within one second, so an earlier link may hold this one; if it can't be removed,
  // nothing is created.
  if (manager.getDataLink(name, old) == Acad::eOk && manager.removeDataLink(name, old) != Acad::eOk)
    return 0;
  AcDbObjectId id;
  if (manager.createDataLink(L"AcExcel", name, nullptr, connection, id) != Acad::eOk) return 0;
  Opened<AcDbDataLink> link(id, AcDb::kForWrite);
  if (!link) return 0;
  link->setOption(AcDb::kDataLinkOptionPersistCache);
  link->setUpdateOption(link->updateOption() | AcDb::kUpdateOptionAllowSourceUpdate);
  linkId = id;
  return 1;
}

}  // namespace rgix
