/*
 * Keeps the process-wide limit in one atomic that is loaded anew at each check, so a changed limit
 * applies from the next text checked.
 */
#include "host/office/cell_text_limit.h"

#include <atomic>

#include "host/office/package.h"

namespace {

std::atomic<std::size_t> gLimit{kDefaultCellTextLimit};

}  // namespace

std::size_t workbookCellTextLimit() { return gLimit.load(); }

void setWorkbookCellTextLimit(std::size_t bytes) { gLimit.store(bytes); }

bool withinCellTextLimit(std::string_view utf8) { return utf8.size() <= workbookCellTextLimit(); }

std::wstring cellTextTooLong(std::string_view part) {
  return partTextTooLong(part, workbookCellTextLimit());
}
