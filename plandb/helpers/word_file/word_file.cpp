/*
 * Makes, fills, reads and saves Word documents through `DocumentEditor`. `Open` keeps a document
 * in `document_`, which the table, title, field and save calls then work on; the one-shots carry a
 * local document from template to saved file and leave `document_` alone. Both paths share the
 * helpers that find, open and save, and these put the reason of a failure into `lastError`.
 * Callers count tables, rows and columns from 1 and the editor from 0, so the numbers are lowered
 * by one on the way in.
 */
#include "plandb/helpers/word_file/word_file.h"

#include "host/ed/findfile.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/office/document_editor.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/failures.h"

namespace {

constexpr const wchar_t* kTitleMark = L"[表名]";
// Heights above this are the word processor's "undefined".
constexpr double kUndefinedHeight = 9000000;

// The template as the file search finds it; "" when it does not.
CString foundFile(const CString& path) {
  wchar_t found[1024];
  return acedFindFile(path, found) == RTNORM ? CString(found) : CString();
}

// A document made from the file; null (and why) when it cannot be read.
std::unique_ptr<DocumentEditor> openDocument(const CString& path, CString& why) {
  auto document = std::make_unique<DocumentEditor>();
  if (document->open(path)) return document;
  why = M_FileReason(path, CString(L"不是Word文档 (") + document->error().c_str() + L")");
  return nullptr;
}

// The template found, else "" and why.
CString foundTemplate(const CString& path, CString& why) {
  const CString found = foundFile(path);
  if (found.IsEmpty()) why = M_FileReason(path, L"找不到模板");
  return found;
}

// Every title mark of the document replaced by the title: how many there were.
int putTitle(DocumentEditor& document, const CString& title) {
  return document.replaceText(kTitleMark, title.GetString());
}

// A document saved; else why.
bool saved(DocumentEditor& document, const CString& path, CString& why) {
  if (document.save(path)) return true;
  why = M_FileReason(path, document.error().c_str());
  return false;
}

}  // namespace

CWordFileW::CWordFileW(bool laterRevision)
    : progId(L"Word.Application"),
      startFailMessage(laterRevision
                           ? L"\n运行MicroSoft Word失败!"
                           : L"\n无法启动Word服务器, 请确保您已成功安装MicroSoft Word软件!"),
      laterRevision_(laterRevision) {}

CWordFileW::~CWordFileW() = default;

int CWordFileW::Open(CString templatePath) {
  lastError.Empty();
  CString path = foundTemplate(templatePath, lastError);
  if (path.IsEmpty()) {
    // Without a found template the first revision stops here and keeps the document it had; the
    // later one goes on with the path as given and lets the editor decide.
    if (!laterRevision_) return 0;
    path = templatePath;
  }
  // Assigning drops the earlier document even when the new file cannot be read: `document_` is
  // then null, and the table calls answer 0 until a later `Open` succeeds.
  document_ = openDocument(path, lastError);
  noDocument = document_ ? 0 : 1;
  return document_ ? 1 : 0;
}

// The guard in front of the table calls: once it is true, `document_` is set and `table - 1` is a
// valid index.
bool CWordFileW::hasTable(int table) const {
  return document_ && table >= 1 && table <= document_->tableCount();
}

int CWordFileW::GetTableCount(int& count) {
  const int tables = document_ ? document_->tableCount() : 0;
  if (tables < 1) return 0;
  count = tables;
  return 1;
}

int CWordFileW::InsertRows(int table, int row, int count) {
  return hasTable(table) && document_->insertRows(table - 1, row - 1, count) ? 1 : 0;
}

int CWordFileW::InsertColumns(int table, int column, int count) {
  return hasTable(table) && document_->insertColumns(table - 1, column - 1, count) ? 1 : 0;
}

int CWordFileW::SetTableCells(int table, const std::vector<int>& rows,
                              const std::vector<int>& columns, const CStringArray& texts) {
  if (!hasTable(table) || rows.size() != columns.size() ||
      rows.size() != std::size_t(texts.GetSize()))
    return 0;
  int written = 0;
  // An empty text is passed over, so this cannot clear a cell. A cell the editor refuses does not
  // stop the rest, and one success is enough for 1.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!texts[int(i)].IsEmpty() &&
        document_->setCellText(table - 1, rows[i] - 1, columns[i] - 1, texts[int(i)].GetString()))
      written = 1;
  return written;
}

int CWordFileW::ReadTable(int showProgress, int table, std::vector<WordCell>& cells, int& rows,
                          int& columns) {
  std::vector<DocumentEditor::TableCell> read;
  int rowCount = 0, columnCount = 0;
  if (!hasTable(table) || !document_->tableCells(table - 1, read, rowCount, columnCount)) return 0;
  // Built aside and moved out at the very end, which keeps the outputs untouched on a break. Each
  // position gets its place first: with 3 columns, index 7 is row 2, column 1. Positions no cell
  // is read for keep `filled` 0.
  std::vector<WordCell> grid(std::size_t(rowCount) * std::size_t(columnCount));
  for (std::size_t i = 0; i < grid.size(); ++i) {
    grid[i].row = int(i) / columnCount;
    grid[i].col = int(i) % columnCount;
  }
  const bool meter = showProgress == 1;
  if (meter) acedSetStatusBarProgressMeter(L"正在读取信息", 0, int(read.size()));
  bool stopped = false;
  for (std::size_t k = 0; k < read.size() && !stopped; ++k) {
    if (meter) {
      acedSetStatusBarProgressMeterPos(int(k));
      if ((stopped = acedUsrBrk() != 0)) break;
    }
    const DocumentEditor::TableCell& cell = read[k];
    // A cell past the counts has no place: with 3 columns, column 3 of row 0 would land on row 1,
    // column 0.
    if (cell.row >= rowCount || cell.column >= columnCount) continue;
    WordCell& into = grid[std::size_t(cell.row) * std::size_t(columnCount) + cell.column];
    into.cellWidth = cell.width;
    into.cellHeight = cell.height;
    into.fontSize = cell.fontSize;
    // The undefined height has to become 0 before the font test below, or it would pass as tall
    // enough. With a 12 point font it then ends as 18; a real height of 10 also becomes 18, while
    // 14 stays.
    if (into.cellHeight > kUndefinedHeight) {
      into.cellHeight = 0;
      into.mergedHeight = 1;
    }
    if (into.fontSize > into.cellHeight) into.cellHeight = 1.5 * into.fontSize;
    into.cellText = cell.text.c_str();
    into.filled = 1;
  }
  if (meter) acedRestoreStatusBar();
  if (stopped || read.empty()) return 0;
  cells = std::move(grid);
  rows = rowCount;
  columns = columnCount;
  return 1;
}

int CWordFileW::ReadTableTexts(int table, CStringArray& heads, CStringArray& cells) {
  heads.RemoveAll();
  cells.RemoveAll();
  std::vector<DocumentEditor::TableCell> read;
  int rows = 0, columns = 0;
  if (!laterRevision_ || !hasTable(table) || !document_->tableCells(table - 1, read, rows, columns))
    return 0;
  heads.SetSize(rows > 0 ? columns : 0);
  // A table of 3 rows and 4 columns gives 4 heads and 8 cells; the cell at row 2, column 1 goes to
  // index (2 - 1) * 4 + 1 = 5. Positions without a cell stay as empty texts.
  cells.SetSize(rows > 1 ? (rows - 1) * columns : 0);
  for (const DocumentEditor::TableCell& cell : read) {
    if (cell.row == 0)
      heads.SetAt(cell.column, cell.text.c_str());
    else
      cells.SetAt((cell.row - 1) * columns + cell.column, cell.text.c_str());
  }
  return read.empty() ? 0 : 1;
}

int CWordFileW::SetTitle(CString title) {
  return document_ && putTitle(*document_, title) > 0 ? 1 : 0;
}

int CWordFileW::UpdateFields() { return document_ && document_->markFieldsForUpdate() ? 1 : 0; }

int CWordFileW::SaveAs(CString path) {
  if (noDocument == 1 || !document_) return 0;
  lastError.Empty();
  return saved(*document_, path, lastError) ? 1 : 0;
}

int CWordFileW::ReplaceTexts(CString templatePath, CString outPath, const CStringArray& findTexts,
                             const CStringArray& replaceTexts) {
  lastError.Empty();
  const CString found = foundTemplate(templatePath, lastError);
  if (found.IsEmpty()) return 0;
  if (findTexts.IsEmpty() || findTexts.GetSize() != replaceTexts.GetSize()) {
    lastError = M_FileReason(outPath, L"没有要填入的内容");
    return 0;
  }
  std::unique_ptr<DocumentEditor> document = openDocument(found, lastError);
  if (!document) return 0;
  int replaced = 0;
  // The pairs run in order on one document, so a later find text can also match what an earlier
  // pair put in.
  for (int i = 0; i < findTexts.GetSize(); ++i)
    if (document->replaceText(findTexts[i].GetString(), replaceTexts[i].GetString()) > 0)
      replaced = 1;
  if (!saved(*document, outPath, lastError)) return 0;
  // The file is already written here: 0 with this reason means that nothing matched, not that the
  // save failed.
  if (!replaced) lastError = M_FileReason(found, L"其中没有任何要替换的文字");
  return replaced;
}

int CWordFileW::WriteTable(CString templatePath, CString outPath, CString title,
                           const CStringArray& heads, const CStringArray& cells) {
  lastError.Empty();
  const int columns = heads.GetSize();
  // The test for no columns comes first because the remainder would divide by zero. With 3 heads,
  // 6 cells make 2 rows and 7 are refused.
  if (columns < 1 || cells.GetSize() % columns != 0) {
    lastError = M_FileReason(outPath, L"表格中没有完整的行");
    return 0;
  }
  const int rows = cells.GetSize() / columns;
  const CString found = foundTemplate(templatePath, lastError);
  if (found.IsEmpty()) return 0;
  std::unique_ptr<DocumentEditor> document = openDocument(found, lastError);
  if (!document) return 0;
  putTitle(*document, title);
  int written = 0;
  if (document->tableCount() > 0) {
    if (columns > 1) document->insertColumns(0, 0, columns - 1);
    if (rows > 0) document->insertRows(0, 0, rows);
    // The heads do not count as written, so a table without data rows ends with 0 although the
    // document is saved.
    for (int k = 0; k < columns; ++k) document->setCellText(0, 0, k, heads[k].GetString());
    for (int l = 0; l < rows; ++l)
      for (int m = 0; m < columns; ++m)
        if (document->setCellText(0, l + 1, m, cells[l * columns + m].GetString())) written = 1;
  }
  if (!saved(*document, outPath, lastError)) return 0;
  if (!written)
    lastError = document->tableCount() > 0 ? M_FileReason(outPath, L"没有要写入的行")
                                           : M_FileReason(found, L"模板中没有表格");
  return written;
}
