/*
 * Builds a two-column tree from the palette model's rows and lays an editor over the value cell
 * where a row has one. Editors keep copies of the category and name, not the row, and write
 * through the model with them. When the model reports a change, written() rebuilds all the rows
 * from the event loop, so an editor obtained from editorOf must not be kept across a write.
 */
#include "host/gui/properties_palette.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString paletteText(const std::wstring& text) { return QString::fromStdWString(text); }

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;

}  // namespace

PxaPropertiesPalette::PxaPropertiesPalette(QWidget* parent)
    : QWidget(parent), summary_(new QLabel), tree_(new QTreeWidget) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(summary_);
  layout->addWidget(tree_);
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({QStringLiteral("特性"), QStringLiteral("值")});
  tree_->header()->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
  tree_->setRootIsDecorated(true);
  model_.setChangeListener([this] { written(); });
  show({}, false);
}

void PxaPropertiesPalette::show(const std::vector<AcDbObjectId>& ids, bool editable) {
  // Set before showRows(), which reads it for each editor; the later rebuilds from written() use
  // it too.
  editable_ = editable;
  model_.show(ids);
  showRows();
}

void PxaPropertiesPalette::showRows() {
  tree_->clear();
  const std::vector<AcDbObjectId>& ids = model_.selection();
  if (ids.empty()) {
    summary_->setText(QStringLiteral("无选择"));
    return;
  }
  summary_->setText(QStringLiteral("已选择 %1 个对象").arg(ids.size()));
  for (const PxaPaletteRow& row : model_.rows()) {
    // The value is also put in the item's text, under the editor, because valueOf() reads it
    // there.
    auto* item = new QTreeWidgetItem(categoryItem(paletteText(row.category)),
                                     {paletteText(row.name), paletteText(row.value)});
    if (QWidget* editor = editorFor(row)) {
      editor->setObjectName(paletteText(row.name));
      // Editors are disabled rather than left out, so the values still show while nothing may be
      // written.
      editor->setEnabled(editable_);
      // The tree takes ownership of the editor; clear() in the next showRows() discards it with
      // its item.
      tree_->setItemWidget(item, kValueColumn, editor);
    }
  }
  tree_->expandAll();
}

QTreeWidgetItem* PxaPropertiesPalette::categoryItem(const QString& name) {
  // Rows of one category need not be adjacent in the model: the first makes the group, later ones
  // join it, so groups stand in order of first appearance.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (tree_->topLevelItem(i)->text(kNameColumn) == name) return tree_->topLevelItem(i);
  auto* item = new QTreeWidgetItem(tree_, {name});
  item->setFirstColumnSpanned(true);
  return item;
}

QWidget* PxaPropertiesPalette::editorFor(const PxaPaletteRow& row) {
  switch (row.editor) {
    case PxaEditorKind::none: return nullptr;
    case PxaEditorKind::text:
    case PxaEditorKind::number: return textEditor(row);
    case PxaEditorKind::yesNo: {
      const std::vector<std::wstring> yesNo{L"是", L"否"};
      const auto found = std::find(yesNo.begin(), yesNo.end(), row.value);
      // A value that is neither of the two gives -1, for which choiceEditor() adds an entry of its
      // own.
      return choiceEditor(row, yesNo, found == yesNo.end() ? -1 : int(found - yesNo.begin()));
    }
    case PxaEditorKind::choice: return choiceEditor(row, row.choices, row.position);
    case PxaEditorKind::dialog: {
      auto* button =
          new QPushButton(row.value.empty() ? QStringLiteral("...") : paletteText(row.value));
      connect(button, &QPushButton::clicked, this,
              [this, category = row.category, name = row.name] {
                tell(model_.runDialog(category, name));
              });
      return button;
    }
  }
  return nullptr;
}

QWidget* PxaPropertiesPalette::choiceEditor(const PxaPaletteRow& row,
                                            const std::vector<std::wstring>& choices,
                                            int position) {
  auto* combo = new QComboBox;
  for (const std::wstring& c : choices) combo->addItem(paletteText(c));
  // The extra entry goes after the real choices: with three choices it gets index 3, which is also
  // count, and position becomes 3.
  if (position < 0) {
    combo->addItem(paletteText(row.value));  // "*多种*", or a value outside the list
    position = combo->count() - 1;
  }
  combo->setCurrentIndex(position);
  const int count = static_cast<int>(choices.size());
  const bool byPosition = row.editor == PxaEditorKind::choice;
  // activated comes only from the user's choice, not from setCurrentIndex(), so building the box
  // writes nothing.
  connect(combo, &QComboBox::activated, this,
          [this, combo, position, count, byPosition, category = row.category,
           name = row.name](int index) {
            // Picking the entry shown at building time writes nothing, nor does the extra entry,
            // which stands for no choice of the model.
            if (index == position || index >= count) return;
            // A choice row is written by its index in the list, a yes/no row by its text.
            tell(byPosition
                     ? model_.choose(category, name, index)
                     : model_.setText(category, name, combo->itemText(index).toStdWString()));
          });
  return combo;
}

QWidget* PxaPropertiesPalette::textEditor(const PxaPaletteRow& row) {
  const QString value = paletteText(row.value);
  auto* edit = new QLineEdit(value);
  connect(edit, &QLineEdit::editingFinished, this,
          [this, edit, value, category = row.category, name = row.name] {
            // editingFinished also comes when the field merely loses focus, so an untouched or
            // restored text must not be written.
            if (!edit->isModified() || edit->text() == value) return;
            // Cleared before the write: a warning box from tell() takes the focus, which can raise
            // editingFinished again, and the same text would be written twice.
            edit->setModified(false);
            tell(model_.setText(category, name, edit->text().toStdWString()));
          });
  return edit;
}

void PxaPropertiesPalette::tell(const PxaWriteOutcome& outcome) {
  // Only these two outcomes are reported to the user; others pass silently.
  if (outcome.result == PxaWriteOutcome::refused || outcome.result == PxaWriteOutcome::failed)
    QMessageBox::warning(this, QStringLiteral("特性"), paletteText(outcome.message));
}

void PxaPropertiesPalette::written() {
  // The editor that wrote may be inside its own signal: the rows are built again once it returns.
  QTimer::singleShot(0, this, [this] {
    // The rows are rebuilt before the listener runs, so it finds the new values in the tree. With
    // this as the timer's context, nothing runs if the palette is destroyed first.
    showRows();
    if (changed_) changed_();
  });
}

QTreeWidgetItem* PxaPropertiesPalette::itemOf(const QString& category, const QString& name) const {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = tree_->topLevelItem(i);
    if (group->text(kNameColumn) != category) continue;
    for (int j = 0; j < group->childCount(); ++j)
      if (group->child(j)->text(kNameColumn) == name) return group->child(j);
  }
  return nullptr;
}

QWidget* PxaPropertiesPalette::editorOf(const QString& category, const QString& name) const {
  QTreeWidgetItem* item = itemOf(category, name);
  return item ? tree_->itemWidget(item, kValueColumn) : nullptr;
}

// Gives the text from the last rebuild, not what is being typed in an editor.
QString PxaPropertiesPalette::valueOf(const QString& category, const QString& name) const {
  QTreeWidgetItem* item = itemOf(category, name);
  return item ? item->text(kValueColumn) : QString();
}
