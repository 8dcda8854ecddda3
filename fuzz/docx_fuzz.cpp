// Fuzzes the Word document reader and editor (.docx): opens the input, reads every table, writes
// each cell's text back and saves; the saved document must open again with the same tables. The
// input is the whole package, or the main text or the styles in a sound one (office_parts.h).
// With PXA_FUZZ_WRITE_SEED set, writes a seed of each kind there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/office/document_editor.h"
#include "office_parts.h"

namespace {

const OfficeParts kParts = {"", "word/document.xml", "word/styles.xml"};

constexpr const char* kWordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A document of a paragraph in two runs, a 2 x 2 table with a merged column and a sized font,
// and styles with a default paragraph style.
const std::string& sampleDocument() {
  static const std::string bytes = [] {
    OfficePackage package;
    package.setContentType(
        "word/document.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    package.setContentType(
        "word/styles.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    package.put("_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type="
                "\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    package.put("word/_rels/document.xml.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type="
                "\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                "Target=\"styles.xml\"/></Relationships>");
    package.put("word/document.xml",
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"") +
                    kWordMain +
                    "\"><w:body><w:p><w:r><w:t>表格：[表</w:t></w:r><w:r><w:t>名]</w:t></w:r>"
                    "</w:p><w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/>"
                    "</w:tblGrid><w:tr><w:trPr><w:trHeight w:val=\"400\"/></w:trPr><w:tc><w:tcPr>"
                    "<w:vMerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:rPr><w:sz w:val=\"28\"/>"
                    "</w:rPr><w:t>序号</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>X</w:t></w:r>"
                    "</w:p></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>"
                    "<w:tc><w:p><w:r><w:t xml:space=\"preserve\"> 512345.25 </w:t></w:r></w:p>"
                    "</w:tc></w:tr></w:tbl><w:sectPr/></w:body></w:document>");
    package.put("word/styles.xml",
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles xmlns:w=\"") +
                    kWordMain +
                    "\"><w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"21\"/></w:rPr>"
                    "</w:rPrDefault></w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" "
                    "w:styleId=\"Normal\"><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style>"
                    "</w:styles>");
    std::string made;
    return package.saveBytes(made) ? made : std::string();
  }();
  return bytes;
}

// Every table's cells with the numbers of rows and columns, as the editor reads them.
struct Table {
  std::vector<DocumentEditor::TableCell> cells;
  int rows = 0, columns = 0;
};

std::vector<Table> tablesOf(const DocumentEditor& document) {
  std::vector<Table> tables(static_cast<std::size_t>(document.tableCount()));
  for (std::size_t i = 0; i < tables.size(); ++i)
    document.tableCells(static_cast<int>(i), tables[i].cells, tables[i].rows, tables[i].columns);
  return tables;
}

// A cell's text as writing keeps it: XML holds no control characters, and a line break becomes a
// paragraph of its own, which is read back without one.
std::wstring asWritten(const std::wstring& text) {
  std::wstring kept;
  for (wchar_t ch : text)
    if ((ch >= 0x20 || ch == L'\t') && !(ch >= 0xD800 && ch <= 0xDFFF) && ch != 0xFFFE &&
        ch != 0xFFFF)
      kept += ch;
  return kept;
}

bool sameTables(const std::vector<Table>& a, const std::vector<Table>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].rows != b[i].rows || a[i].columns != b[i].columns ||
        a[i].cells.size() != b[i].cells.size())
      return false;
    for (std::size_t c = 0; c < a[i].cells.size(); ++c) {
      const auto &x = a[i].cells[c], &y = b[i].cells[c];
      if (x.row != y.row || x.column != y.column || asWritten(x.text) != asWritten(y.text))
        return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeOfficeSeeds(folder, "document", sampleDocument(), kParts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string payload;
  if (!officePackageOf(data, size, sampleDocument(), kParts, payload)) return 0;
  DocumentEditor document;
  if (!document.openBytes(std::move(payload))) return 0;
  const std::vector<Table> tables = tablesOf(document);
  // Each cell written as read, so that the main text is written anew.
  for (std::size_t i = 0; i < tables.size(); ++i)
    for (const DocumentEditor::TableCell& cell : tables[i].cells)
      document.setCellText(static_cast<int>(i), cell.row, cell.column, cell.text);
  std::string saved;
  if (!document.saveBytes(saved)) return 0;
  DocumentEditor again;
  if (!again.openBytes(std::move(saved)))
    fuzzBroken("docx_fuzz", "a saved document does not open again");
  if (!sameTables(tablesOf(again), tables))
    fuzzBroken("docx_fuzz", "a saved document's tables changed");
  return 0;
}
