// Fuzzes the Word document reader and editor (.docx): opens the input, reads every table, writes
// each cell's text back and saves; the saved document must open again with the same tables. The
// first byte picks what the rest is: the whole package, or the main text or the styles put into
// an otherwise sound document, so that the fuzzer reaches the XML behind the zip's checksums.
// With PXA_FUZZ_WRITE_SEED set, writes a seed of each kind there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/office/document_editor.h"
#include "host/office/package.h"

namespace {

const char* const kParts[] = {"", "word/document.xml", "word/styles.xml"};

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

void writeSeeds(const std::string& folder) {
  OfficePackage package;
  if (!package.openBytes(sampleDocument())) return;
  for (std::size_t kind = 0; kind < std::size(kParts); ++kind) {
    std::string payload = sampleDocument();
    if (kind > 0 && !package.read(kParts[kind], payload)) return;
    writeFuzzSeed(folder, "document-" + std::to_string(kind), static_cast<char>(kind) + payload);
  }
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

bool sameTables(const std::vector<Table>& a, const std::vector<Table>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].rows != b[i].rows || a[i].columns != b[i].columns ||
        a[i].cells.size() != b[i].cells.size())
      return false;
    for (std::size_t c = 0; c < a[i].cells.size(); ++c) {
      const auto &x = a[i].cells[c], &y = b[i].cells[c];
      if (x.row != y.row || x.column != y.column || x.text != y.text) return false;
    }
  }
  return true;
}

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "docx_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) writeSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t kind = data[0] % std::size(kParts);
  if (kind > 0) {
    // The sample's other parts are copied as they are; only this one is compressed anew.
    OfficePackage package;
    if (!package.openBytes(sampleDocument())) return 0;
    package.put(kParts[kind], std::move(payload));
    if (!package.saveBytes(payload)) return 0;
  }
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
  if (!again.openBytes(std::move(saved))) broken("a saved document does not open again");
  if (!sameTables(tablesOf(again), tables)) broken("a saved document's tables changed");
  return 0;
}
