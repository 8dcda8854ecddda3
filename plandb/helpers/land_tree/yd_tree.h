// CYdTree: the land-use choice tree. The caller presets m_landCode, runs the dialog modally and,
// after OK, takes m_landCode as the chosen code.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "plandb/helpers/export.h"

class CArchive;

class PLANDB_API CYdTree : public CDialog {
 public:
  enum : int { kDescription = 235, kTree = 282 };
  static const DialogTemplate kTemplate;

  explicit CYdTree(CWnd* parent = nullptr);

  CStringArray m_codeTable;  // row r, column c at r * m_columns + c, rows in file order
  CString m_landCode;        // in: the code to preselect; out: the code chosen
  CString m_fileName = L"LandCode.dat";
  int m_columns = 0;
  int m_selectedRow = -1;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

  // Reads the table file of the data folder into the tree: 1 when it was read, 0 when the file is
  // missing or damaged (the tree and the table are then empty).
  int FillTree();
  // Reads one node (and its children) under `parent`: 1 for a node, 0 at the end of a list.
  int ReadNode(CArchive& ar, HTREEITEM parent, int depth = 0);

 private:
  void OnSelChanged(Notification& n);
  void selectRow(HTREEITEM item);
  int rowCount() const;

  CTreeCtrl m_tree;
  CEdit m_description;
  bool m_damaged = false;
};
