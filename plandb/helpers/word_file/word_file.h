// CWordFileW: Word reports on the office layer's documents. One object makes one document from a
// template, grows and fills its tables, reads a table back with its geometry, marks its fields
// for update and saves it; the one-shots `ReplaceTexts` and `WriteTable` make, fill and save a
// document of their own. Files are written whole: a failed save leaves any old file as it was.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

class DocumentEditor;

// One cell of a table read by `CWordFileW::ReadTable`, in a rows × columns array, row by row.
struct WordCell {
  int col = 0;            // grid column, from 0
  int row = 0;            // grid row, from 0
  double left = 0;        // left edge in table units, set by the consumer
  double top = 0;         // top edge in table units, set by the consumer
  double cellWidth = 0;   // points
  double cellHeight = 0;  // points, at least 1.5 × the font size when that is larger
  double fontSize = 0;    // points
  int filled = 0;         // 1 when a cell stands here, 0 for a position a merged cell covers
  int mergedHeight = 0;   // 1 when the cell has no height of its own (a vertical merge)
  CString cellText;       // without paragraph and cell marks
};

class PLANDB_API CWordFileW {
 public:
  // The later revision opens a document without testing that the template is there and can read
  // a table's texts (`ReadTableTexts`).
  explicit CWordFileW(bool laterRevision = false);
  ~CWordFileW();
  CWordFileW(const CWordFileW&) = delete;
  CWordFileW& operator=(const CWordFileW&) = delete;

  // Makes the document from a template or document: 1, or 0 (and lastError) when the template is
  // not found or cannot be read.
  int Open(CString templatePath);
  // Tables count from 1 in document order; a number outside them answers 0 everywhere.
  int GetTableCount(int& count);
  // Adds `count` rows (columns) in the format of row `row` (column `column`) before it.
  int InsertRows(int table, int row, int count);
  int InsertColumns(int table, int column, int count);
  // Writes each non-empty text into its cell (1-based row and column); cells outside the table
  // are skipped. 1 when a cell was written; 0 when the arrays differ in length.
  int SetTableCells(int table, const std::vector<int>& rows, const std::vector<int>& columns,
                    const CStringArray& texts);
  // Replaces `cells`, `rows` and `columns` by the table's grid (1, with the host's progress meter
  // and user break when `showProgress` is 1); 0 and all three untouched on a break or when no
  // cell was read.
  int ReadTable(int showProgress, int table, std::vector<WordCell>& cells, int& rows, int& columns);
  // The later revision: the texts of row 1 into `heads`, of the later rows into `cells`.
  int ReadTableTexts(int table, CStringArray& heads, CStringArray& cells);
  // Every "[表名]" of the document becomes the title: 1 when one stood in it.
  int SetTitle(CString title);
  // Marks every field to be updated when the document is opened.
  int UpdateFields();
  // Saves the document: 0 before `Open` or when the file cannot be written.
  int SaveAs(CString path);

  // One-shots: make a document from the template, change it, save it to `outPath`. 1 when a
  // find text was replaced (`ReplaceTexts`) or a data cell written (`WriteTable`); a document
  // without either is still saved.
  int ReplaceTexts(CString templatePath, CString outPath, const CStringArray& findTexts,
                   const CStringArray& replaceTexts);
  // "[表名]" becomes the title; table 1 (of one column) gets the heads in its new row 1 and the
  // cells, row by row, in the rows below, all before the rows it had.
  int WriteTable(CString templatePath, CString outPath, CString title, const CStringArray& heads,
                 const CStringArray& cells);

  CString progId;
  CString startFailMessage;
  int noDocument = 1;
  int noApplication = 1;  // no word processor runs apart from the documents made here
  int attached = 0;       // never attached to a running word processor
  CString lastError;      // why the last Open, SaveAs or one-shot answered 0: "FILE: reason"

 private:
  bool hasTable(int table) const;

  const bool laterRevision_;
  std::unique_ptr<DocumentEditor> document_;
};
