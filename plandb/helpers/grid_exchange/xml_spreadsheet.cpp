/*
 * Builds the spreadsheet as a document tree in memory and saves it in one step at the end.
 * SaveXmlSpreadsheet first checks that the flat cell list divides into whole rows, then nests
 * Workbook, Worksheet and Table and has AddXmlRow fill the rows. AddXmlText lays down both the
 * cell texts and the line breaks between nodes. Children are written in the order they were
 * appended, so moving a break or an append changes the file's bytes.
 */
#include "plandb/helpers/grid_exchange/xml_spreadsheet.h"

#include "host/office/xml_document.h"
#include "plandb/helpers/failures.h"

namespace {

constexpr const wchar_t* kSpreadsheetNamespace = L"urn:schemas-microsoft-com:office:spreadsheet";
constexpr const wchar_t* kRowBreak = L"\r\n\t";

CString decimal(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

}  // namespace

namespace plandb {

int AddXmlText(XmlNode* element, const CString& text) {
  element->appendChild(element->ownerDocument().createTextNode(text.str()));
  return 1;
}

int AddXmlRow(XmlNode* table, const CStringArray& texts) {
  XmlDocument& doc = table->ownerDocument();
  XmlNode* row = doc.createElement(L"Row");
  AddXmlText(row, kRowBreak);
  table->appendChild(row);
  for (const CString& text : texts) {
    XmlNode* cell = doc.createElement(L"Cell");
    row->appendChild(cell);
    XmlNode* data = doc.createElement(L"Data");
    data->setAttribute(L"ss:Type", L"String");
    // An empty text gives a Data element without a text.
    if (!text.IsEmpty()) AddXmlText(data, text);
    cell->appendChild(data);
    AddXmlText(row, kRowBreak);
  }
  return 1;
}

}  // namespace plandb

int SaveXmlSpreadsheet(CString path, const CStringArray& heads, const CStringArray& cells,
                       CString* why) {
  const int columns = heads.GetSize();
  // The test for no heads must come first, as a remainder by zero columns is undefined. An empty
  // cell list passes, 0 % 3 being 0, and gives a sheet of heads alone.
  if (columns == 0 || cells.GetSize() % columns != 0) {
    if (why) *why = M_FileReason(path, L"表格中没有完整的行");
    return 0;
  }
  const int rows = cells.GetSize() / columns;
  XmlDocument doc;
  doc.appendChild(doc.createProcessingInstruction(L"xml", L"version='1.0' encoding='gb2312'"));
  doc.appendChild(doc.createProcessingInstruction(L"mso-application", L"progid='Excel.Sheet'"));
  XmlNode* book = doc.createElement(L"Workbook");
  book->setAttribute(L"xmlns", kSpreadsheetNamespace);
  book->setAttribute(L"xmlns:ss", kSpreadsheetNamespace);
  plandb::AddXmlText(book, L"\n");
  doc.appendChild(book);
  XmlNode* sheet = doc.createElement(L"Worksheet");
  sheet->setAttribute(L"ss:Name", L"Sheet1");
  plandb::AddXmlText(sheet, L"\n");
  book->appendChild(sheet);
  XmlNode* table = doc.createElement(L"Table");
  table->setAttribute(L"ss:ExpandedColumnCount", decimal(columns).str());
  // The added 1 is the head row: 4 cells under 2 heads are 2 rows, so 3 is written.
  table->setAttribute(L"ss:ExpandedRowCount", decimal(rows + 1).str());
  plandb::AddXmlText(table, kRowBreak);
  sheet->appendChild(table);
  for (int k = 0; k <= rows; ++k) {
    CStringArray texts;
    // Row 0 takes the heads and row k the cells from (k - 1) * columns on: with 2 columns, k = 2
    // and j = 1 read cells[3].
    for (int j = 0; j < columns; ++j) texts.Add(k == 0 ? heads[j] : cells[(k - 1) * columns + j]);
    plandb::AddXmlRow(table, texts);
    plandb::AddXmlText(table, kRowBreak);
  }
  plandb::AddXmlText(sheet, L"\n");
  plandb::AddXmlText(book, L"\n");
  std::wstring reason;
  if (doc.save(path.str(), reason)) return 1;
  if (why) *why = M_FileReason(path, CString(L"无法写入文件 (") + reason.c_str() + L")");
  return 0;
}
