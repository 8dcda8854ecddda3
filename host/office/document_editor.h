// Changing a Word document or template (.docx, .dotx): texts replaced also where they run
// across formatting runs, the tables of the main text read with their geometry, grown and
// written, fields marked for update. Saved as a document (a template's content type becomes a
// document's), every part not changed kept as it was.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "host/office/package.h"

class DocumentEditor {
 public:
  DocumentEditor();
  ~DocumentEditor();
  DocumentEditor(const DocumentEditor&) = delete;
  DocumentEditor& operator=(const DocumentEditor&) = delete;

  // Opens a document or template; false (with error()) when it is no document or is damaged.
  bool open(const wchar_t* path);
  // The same from the bytes of a document.
  bool openBytes(std::string bytes);

  // Replaces every `what` in the paragraphs of the main text, ignoring case: the number replaced.
  // The replacement takes the format of the run where the match began.
  int replaceText(const std::wstring& what, const std::wstring& with);

  // Tables of the main text, numbered from 0; rows and columns (cells of a row) from 0. A cell
  // that continues a vertical merge counts as a column of its row but cannot be addressed.
  int tableCount() const;
  // The height of a cell that starts a vertical merge over several rows.
  static constexpr double kMergedHeight = 9999999;
  struct TableCell {
    int row = 0, column = 0;
    std::wstring text;     // its paragraphs' texts one after the other
    double width = 0;      // points, of the grid columns it spans
    double height = 0;     // points: its row's height, 0 when the row sets none, or kMergedHeight
    double fontSize = 10;  // points: its first run's, else its paragraph style's or the default
  };
  // Every cell but the continuations of vertical merges, row by row; `columns` is the most cells
  // a row has. False for no such table.
  bool tableCells(int table, std::vector<TableCell>& cells, int& rows, int& columns) const;
  // Inserts `count` empty rows (columns) before the row (column), formatted as it is; false for
  // no such table, row or column.
  bool insertRows(int table, int row, int count);
  bool insertColumns(int table, int column, int count);
  // Sets the cell's text in the format of its first paragraph and run, a paragraph per line;
  // characters XML cannot hold are dropped. False for no such cell.
  bool setCellText(int table, int row, int column, const std::wstring& text);

  // Asks the word processor to update every field when it opens the document.
  bool markFieldsForUpdate();

  // Saves the document whole to a temporary file renamed over `path`; false (with error()) on
  // failure, the old file then intact.
  bool save(const wchar_t* path);
  // The bytes of the document as save writes them.
  bool saveBytes(std::string& bytes);
  const std::wstring& error() const { return error_; }

 private:
  bool fail(std::wstring why);
  // The main text and the styles of the package just opened.
  bool readDocument();
  // The changed main text into the package, a template's content type made a document's.
  void prepareToSave();
  std::vector<pugi::xml_node> tables() const;
  std::vector<pugi::xml_node> rowsOf(int table) const;
  std::string name(const char* local) const { return prefix_ + local; }
  void writeCell(pugi::xml_node tc, const std::wstring& text);
  bool readStyles();
  double fontSizeOf(pugi::xml_node tc) const;

  OfficePackage package_;
  std::string documentPart_;
  pugi::xml_document document_;
  pugi::xml_node body_;
  std::string prefix_;
  bool changed_ = false;
  // Font sizes in points by paragraph style, with the style each is based on.
  struct StyleSize {
    double size = 0;
    std::string basedOn;
  };
  std::map<std::string, StyleSize> styleSizes_;
  std::string defaultParagraphStyle_;
  double defaultFontSize_ = 10;
  std::wstring error_;
};
