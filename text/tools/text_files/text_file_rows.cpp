/*
 * Cuts each line into consecutive pieces of at most kRowLength characters and lists them in order.
 */
#include "text/tools/text_files/text_file_rows.h"

namespace text {

std::vector<CString> textFileRows(const std::vector<CString>& lines) {
  std::vector<CString> rows;
  for (const CString& line : lines) {
    int start = 0;
    // The test comes last, so an empty line still gives its one row.
    do {
      rows.push_back(line.Mid(start, kRowLength));
      start += kRowLength;
    } while (start < line.GetLength());
  }
  return rows;
}

}  // namespace text
