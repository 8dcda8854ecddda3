// Designs the sample pipe runs with loads on their wells, as the pipeline module's design
// commands will, and writes the drawing of the designed runs and their result rows, one row a
// line with the cells between tabs, under a line naming each run.
//   design_pipe_sample designed.dwg rows.txt
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"
#include "plandb/tests/sample_writer.h"

namespace {

// Rain, combined and sewage well codes of the loads; supply codes of its flows.
enum { kRainArea = 4, kRainConc = 5, kAvgFlow = 7, kPointFlow = 8, kLineFlow = 7 };

FILE* rowsFile = nullptr;

AcGeDoubleArray stormParams() {
  AcGeDoubleArray p;
  for (double v : {1000.0, 10.0, 0.8, 0.7, 0.0, 0.0, 2.0, 0.6}) p.append(v);
  return p;
}

void writeRows(const wchar_t* title, const CStringArray& cells, int perRow) {
  std::fprintf(rowsFile, "%s\n", wideToUtf8(title).c_str());
  for (int k = 0; k < cells.GetSize(); ++k)
    std::fprintf(rowsFile, "%s%c", wideToUtf8(cells[k].GetString()).c_str(),
                 (k + 1) % perRow == 0 ? '\n' : '\t');
}

void append(AcDbDatabase& db, AcDbEntity* run) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, run);
  run->close();
}

void designAll(AcDbDatabase& db) {
  AcdbPxaxgRain* rain = pipe_sample::rainRun();
  rain->setWellData(kRainArea, 0, 12000);
  rain->setWellData(kRainArea, 1, 8000);
  rain->setWellData(kRainConc, 0, 10);
  rain->M_Calculate(0, stormParams());
  CStringArray rows;
  rain->M_GetRinCalRet(0, stormParams(), rows);
  writeRows(L"雨水管 Y1", rows, 20);

  AcdbPxaxgDrain* drain = pipe_sample::drainRun();
  drain->setWellData(kAvgFlow, 0, 12);
  drain->setWellData(kAvgFlow, 1, 15);
  drain->setWellData(kPointFlow, 0, 20);
  drain->M_Calculate();
  rows.RemoveAll();
  drain->M_GetRinCalRet(rows);
  writeRows(L"雨污合流管 W1", rows, 20);

  AcdbPxaxgSewage* sewage = pipe_sample::sewageRun();
  for (int k = 0; k < 3; ++k) sewage->setWellData(kAvgFlow, k, 6.0 + 2 * k);
  sewage->setWellData(kPointFlow, 1, 5);
  sewage->M_Calculate();
  rows.RemoveAll();
  sewage->M_GetRinCalRet(rows);
  writeRows(L"污水管 S1", rows, 20);

  AcdbPxaxgSupwt* supply = pipe_sample::supwtRun();
  supply->setWellData(kLineFlow, 1, 8);
  supply->setWellData(kLineFlow, 2, 12);
  supply->setWellData(kPointFlow, 2, 5);
  supply->M_Calculate(AcGePoint2dArray());
  rows.RemoveAll();
  supply->M_GetRinCalRet(rows);
  writeRows(L"给水管 J1", rows, 11);

  for (AcDbEntity* run : {static_cast<AcDbEntity*>(drain), static_cast<AcDbEntity*>(sewage),
                          static_cast<AcDbEntity*>(rain), static_cast<AcDbEntity*>(supply)})
    append(db, run);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s designed.dwg rows.txt\n", argv[0]);
    return 2;
  }
  rowsFile = std::fopen(argv[2], "w");
  if (!rowsFile) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  const int result = plandb::writeSampleDrawing(2, argv, designAll);
  return std::fclose(rowsFile) == 0 ? result : 1;
}
