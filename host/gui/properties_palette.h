// The Properties palette: the properties of the selected entities, editable, "*多种*" where they
// differ; the host's rows first, then the properties modules added to the entities' classes.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "host/db/objectid.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class IDynamicProperty;

class PxaPropertiesPalette : public QWidget {
 public:
  explicit PxaPropertiesPalette(QWidget* parent = nullptr);

  // Shows the properties of the entities; editable only while nothing else waits for input.
  void show(const std::vector<AcDbObjectId>& ids, bool editable);
  // Called after a value was written (the window redraws and shows the values again).
  void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
  // The editor of a property by its name, or null (tests, and the window's own use).
  QWidget* editorOf(const QString& name) const;
  // The value shown for a property, or an empty text.
  QString valueOf(const QString& name) const;

 private:
  QTreeWidgetItem* categoryItem(const QString& name);
  void addRow(const QString& category, const QString& name, const QString& value, QWidget* editor);
  void addHostRows();
  void addModuleRows();
  QWidget* choiceEditor(const std::vector<std::wstring>& choices, const QString& value,
                        std::function<void(const QString&)> write);
  QWidget* textEditor(const QString& value, std::function<void(const QString&)> write);
  void written();

  QLabel* summary_;
  QTreeWidget* tree_;
  std::vector<AcDbObjectId> ids_;
  bool editable_ = false;
  std::function<void()> changed_;
};
