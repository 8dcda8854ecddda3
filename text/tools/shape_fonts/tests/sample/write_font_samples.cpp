// Writes the samples of the font and table scripts and of the demo into the folder named on the
// command line (else the working folder): "t57.shx", a shapes file of the letters A, B and O with
// an above of 10, and "book.xlsx", a sheet "Data" of three columns and four records.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/excel.h"

namespace {

void put16(std::string& s, int v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); }

std::string shapesFile() {
  // Each shape: an empty name, then its strokes in vector bytes (length, direction).
  const std::vector<std::pair<int, std::string>> shapes = {
      {0, std::string("\0\x0A\0", 3)},  // above 10
      {'A',
       std::string(
           "\0\x01\x08\x02\x08\x08\x02\xF8\x02\x08\xFD\x04\x01\x08\x02\x00\x02\x08\x03\xFC\0", 21)},
      {'B', std::string("\0\x01\x09\x00\x08\x03\x00\x01\xFF\x00\xFE\xFF\xFF\xFD\x00\x03\x00"
                        "\x01\xFF\x00\xFE\xFF\xFF\xFD\x00\x00\x00\x02\x08\x06\x00\0",
                        32)},
      {'O', std::string("\0\x02\x10\x01\x21\x43\x25\x47\x29\x4B\x2D\x4F\x02\0", 14)},
  };
  std::string s = "AutoCAD-86 shapes 1.0\r\n\x1a";
  s.resize(28, '\0');
  put16(s, static_cast<int>(shapes.size()));
  for (const auto& [number, definition] : shapes)
    put16(s, number), put16(s, static_cast<int>(definition.size()));
  for (const auto& shape : shapes) s += shape.second;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const CString folder = argc > 1 ? CString(argv[1]) : CString(L".");
  std::wstring why;
  if (!writeFileAtomically(joinPath(folder, L"t57.shx"), shapesFile(), &why)) {
    std::fprintf(stderr, "write_font_samples: t57.shx: %ls\n", why.c_str());
    return 1;
  }
  CStringArray rows;
  for (const wchar_t* row :
       {L"\"序号\",\"用地名称\",\"面积\"", L"\"序号\" TEXT,\"用地名称\" TEXT,\"面积\" TEXT",
        L"'1','居住用地','12.5'", L"'2','商业用地','3.2'", L"'3','绿地与广场用地','100.25'",
        L"'4','水域','8'"})
    rows.Add(row);
  CString reason;
  if (!M_WriteToExcel(joinPath(folder, L"book.xlsx"), L"Data", rows, &reason)) {
    std::fprintf(stderr, "write_font_samples: %ls\n", reason.GetString());
    return 1;
  }
  return 0;
}
