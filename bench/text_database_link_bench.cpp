// The database link of the text module on a table of 100,000 rows (a SQLite file; Jet files are
// not read): ReadLinkedRecord finding the key of the last row, aim below 1 s; the link dialog
// opening the file and listing the rows of that table, aim below 0.5 s.
#include <benchmark/benchmark.h>
#include <string>

#include <sqlite3.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/command_input.h"
#include "text/landscape/database_link/dialogs/data_link.h"
#include "text/landscape/database_link/linked_record.h"

namespace {

constexpr int kRows = 100000;

CString keyOf(int row) {
  CString key;
  key.Format(L"T-%06d", row);
  return key;
}

// A garden database whose one table 苗木 holds the rows, each key "T-" and its number.
struct GardenDatabase {
  TemporaryFolder folder{L"pxa-bench-dblink"};
  CString path = joinPath(folder.path(), L"garden.sqlite");
  std::string failure;

  GardenDatabase() {
    sqlite3* db = nullptr;
    if (sqlite3_open(wideToUtf8(path.GetString()).c_str(), &db) != SQLITE_OK) {
      failure = sqlite3_errmsg(db);
      sqlite3_close(db);
      return;
    }
    std::string statements =
        "CREATE TABLE 苗木 (编号 TEXT, 名称 TEXT, 数量 INTEGER, 备注 TEXT);BEGIN;";
    for (int i = 0; i < kRows; ++i)
      statements += "INSERT INTO 苗木 VALUES ('" + wideToUtf8(keyOf(i).GetString()) + "', '银杏" +
                    std::to_string(i % 97) + "', " + std::to_string(i % 50) + ", '行道树');";
    statements += "COMMIT;";
    char* message = nullptr;
    if (sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      failure = message ? message : "?";
      sqlite3_free(message);
    }
    sqlite3_close(db);
  }
};

const GardenDatabase& garden() {
  static const GardenDatabase database;
  return database;
}

void BM_ReadLinkedRecordOfTheLastOf100000Rows(benchmark::State& state) {
  const GardenDatabase& database = garden();
  if (!database.failure.empty()) {
    state.SkipWithError(database.failure.c_str());
    return;
  }
  for (auto _ : state) {
    text::LinkedRecord record;
    text::ReadLinkedRecord(database.path, L"[苗木]", L"", keyOf(kRows - 1), record);
    if (!record.found()) {
      state.SkipWithError("the last row was not found");
      return;
    }
  }
}
BENCHMARK(BM_ReadLinkedRecordOfTheLastOf100000Rows)->Unit(benchmark::kMillisecond);

void BM_LinkDialogListsTheRowsOf100000(benchmark::State& state) {
  const GardenDatabase& database = garden();
  if (!database.failure.empty()) {
    state.SkipWithError(database.failure.c_str());
    return;
  }
  M_SetSysVar(L"FILEDIA", 1);
  const std::wstring file = L"file " + std::wstring(database.path.GetString());
  for (auto _ : state) {
    QueuedActions actions{L"click 1011", file.c_str(), L"click cancel"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    text::CDataLink dialog;
    dialog.DoModal();
    if (dialog.m_table != L"[苗木]") {
      state.SkipWithError("the table was not listed");
      return;
    }
  }
}
BENCHMARK(BM_LinkDialogListsTheRowsOf100000)->Unit(benchmark::kMillisecond);

}  // namespace
