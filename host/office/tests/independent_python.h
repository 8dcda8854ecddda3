// Runs Debian's python3 (the one python3-openpyxl and python3-xlwt serve) on a short script, so
// that tests can check workbooks with a reader and writer that are not ours.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"

namespace office_test {

// What the script printed (stdout and stderr), and whether it ended well.
struct PythonRun {
  bool ok = false;
  std::string output;
};

inline PythonRun runPython(const std::string& script, const std::vector<std::wstring>& args) {
  TemporaryFolder folder(L"pxa-python");
  const CString file = joinPath(folder.path(), L"script.py");
  PythonRun run;
  if (!writeFileAtomically(file, script)) return run;
  std::string command = "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + nativePath(file) + "'";
  for (const std::wstring& arg : args) command += " '" + wideToUtf8(arg) + "'";
  command += " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    run.output.append(buffer, n);
  run.ok = ::pclose(pipe.release()) == 0;
  return run;
}

// Every cell of every sheet as openpyxl reads it: "sheet NAME", then per cell with a value
// "REF TYPE VALUE" (TYPE the Python type's name, VALUE its repr()), or with numberFormats
// "REF VALUE FORMAT".
inline PythonRun openpyxlDump(const std::wstring& path, bool numberFormats = false) {
  return runPython(R"(import sys, openpyxl
with open(sys.argv[1], 'rb') as f:
    book = openpyxl.load_workbook(f)
    for sheet in book.worksheets:
        print('sheet', sheet.title)
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                if sys.argv[2] == 'formats':
                    print(cell.coordinate, repr(cell.value), cell.number_format)
                else:
                    print(cell.coordinate, type(cell.value).__name__, repr(cell.value))
)",
                   {path, numberFormats ? L"formats" : L"types"});
}

// The sum of the values in a range of the first sheet ("D3:D10"), as a sheet's SUM takes them:
// empty cells count nothing; the run fails when a cell of the range holds a text.
inline PythonRun openpyxlSum(const std::wstring& path, const std::wstring& range) {
  return runPython(R"(import sys, numbers, openpyxl
with open(sys.argv[1], 'rb') as f:
    sheet = openpyxl.load_workbook(f).worksheets[0]
values = [c.value for row in sheet[sys.argv[2]] for c in row if c.value is not None]
texts = [v for v in values if not isinstance(v, numbers.Number)]
if texts:
    sys.exit('texts in %s: %r' % (sys.argv[2], texts))
print(round(sum(values), 9))
)",
                   {path, range});
}

}  // namespace office_test
