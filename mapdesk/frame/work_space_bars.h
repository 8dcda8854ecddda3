// The frame's three panes: the table of contents "图层信息", the attribute list "属性列表" and
// the empty output list "输出".
#pragma once

#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "host/base/cstring.h"

class CMapdeskView;

// CWorkSpaceBar's table of contents: the map's layers top first with their visibility boxes and,
// under each, its symbol's swatch.
class MapContents : public QTreeWidget {
 public:
  MapContents(CMapdeskView& view, QWidget* parent = nullptr);
  // Shows the map's layers again.
  void refresh();

 private:
  void layerTicked(QTreeWidgetItem* item);

  CMapdeskView& view_;
  bool filling_ = false;
};

// CWorkSpaceBar2's list: rows of name, value and remark, in the order added.
class AttributeList : public QTableWidget {
 public:
  explicit AttributeList(QWidget* parent = nullptr);
  // Appends a row at the end; returns 1.
  int AddRow(const CString& name, const CString& value, const CString& remark);
};

// COutputBar's list: nothing writes into it.
class OutputList : public QListWidget {
 public:
  explicit OutputList(QWidget* parent = nullptr);
};
