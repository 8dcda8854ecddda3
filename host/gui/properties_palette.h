// The Properties palette: a view of the palette model, one row a property under its category,
// each with the editor its kind asks for; a write goes through the model, which tells what it
// refused or what failed.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "host/db/objectid.h"
#include "host/win/property_palette_model.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class PxaPropertiesPalette : public QWidget {
 public:
  explicit PxaPropertiesPalette(QWidget* parent = nullptr);

  // Shows the properties of the entities; editable only while nothing else waits for input.
  void show(const std::vector<AcDbObjectId>& ids, bool editable);
  // Called after a value was written (the window redraws and shows the values again).
  void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
  // The editor of a property, or null (read-only, or no such row).
  QWidget* editorOf(const QString& category, const QString& name) const;
  // The value shown for a property, or an empty text.
  QString valueOf(const QString& category, const QString& name) const;
  const PxaPaletteModel& model() const { return model_; }

 private:
  void showRows();
  QTreeWidgetItem* categoryItem(const QString& name);
  QTreeWidgetItem* itemOf(const QString& category, const QString& name) const;
  QWidget* editorFor(const PxaPaletteRow& row);
  QWidget* choiceEditor(const PxaPaletteRow& row, const std::vector<std::wstring>& choices,
                        int position);
  QWidget* textEditor(const PxaPaletteRow& row);
  void tell(const PxaWriteOutcome& outcome);
  void written();

  PxaPaletteModel model_;
  QLabel* summary_;
  QTreeWidget* tree_;
  bool editable_ = false;
  std::function<void()> changed_;
};
