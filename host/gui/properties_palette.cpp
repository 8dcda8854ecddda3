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

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/undo.h"
#include "host/gui/property_rows.h"
#include "host/rx/rxclass.h"
#include "host/win/dynamic_property.h"

namespace {

QString paletteText(const std::wstring& text) { return QString::fromStdWString(text); }

const QString kVaries = QString::fromWCharArray(kVariesText);

// A string handed out by a property, freed on every path.
class OwnedString {
 public:
  ~OwnedString() { SysFreeString(text_); }
  BSTR* out() { return &text_; }
  QString text() const { return text_ ? QString::fromWCharArray(text_) : QString(); }

 private:
  BSTR text_ = nullptr;
};

QString variantText(const VARIANT& v) {
  switch (v.vt) {
    case VT_I4: return QString::number(v.lVal);
    case VT_R8: return QString::fromStdWString(formatWide(L"%.4f", v.dblVal));
    case VT_BSTR: return v.bstrVal ? QString::fromWCharArray(v.bstrVal) : QString();
    case VT_BOOL: return v.boolVal ? QStringLiteral("是") : QStringLiteral("否");
    default: return QString();
  }
}

QString categoryOf(IDynamicProperty* p) {
  ICategorizeProperties* categorize = nullptr;
  if (FAILED(p->QueryInterface(IID_ICategorizeProperties, reinterpret_cast<void**>(&categorize))) ||
      !categorize)
    return QStringLiteral("其他");
  PROPCAT category = 0;
  OwnedString name;
  QString text = QStringLiteral("其他");
  if (SUCCEEDED(categorize->MapPropertyToCategory(0, &category)) &&
      SUCCEEDED(categorize->GetCategoryName(category, 0, name.out())))
    text = name.text();
  categorize->Release();
  return text;
}

// The value a property shows for all the entities: theirs when they agree, else "*多种*".
QString commonValue(const std::vector<AcDbObjectId>& ids,
                    const std::function<QString(AcDbObjectId)>& read) {
  QString value;
  for (size_t i = 0; i < ids.size(); ++i) {
    const QString v = read(ids[i]);
    if (i == 0)
      value = v;
    else if (v != value)
      return kVaries;
  }
  return value;
}

}  // namespace

PxaPropertiesPalette::PxaPropertiesPalette(QWidget* parent)
    : QWidget(parent), summary_(new QLabel), tree_(new QTreeWidget) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(summary_);
  layout->addWidget(tree_);
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({QStringLiteral("特性"), QStringLiteral("值")});
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->setRootIsDecorated(true);
  show({}, false);
}

void PxaPropertiesPalette::show(const std::vector<AcDbObjectId>& ids, bool editable) {
  ids_ = ids;
  editable_ = editable;
  tree_->clear();
  if (ids_.empty()) {
    summary_->setText(QStringLiteral("无选择"));
    return;
  }
  summary_->setText(QStringLiteral("已选择 %1 个对象").arg(ids_.size()));
  addHostRows();
  addModuleRows();
  tree_->expandAll();
}

QTreeWidgetItem* PxaPropertiesPalette::categoryItem(const QString& name) {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (tree_->topLevelItem(i)->text(0) == name) return tree_->topLevelItem(i);
  auto* item = new QTreeWidgetItem(tree_, {name});
  item->setFirstColumnSpanned(true);
  return item;
}

void PxaPropertiesPalette::addRow(const QString& category, const QString& name,
                                  const QString& value, QWidget* editor) {
  auto* item = new QTreeWidgetItem(categoryItem(category), {name, value});
  if (editor) {
    editor->setObjectName(name);
    editor->setEnabled(editable_);
    tree_->setItemWidget(item, 1, editor);
  }
}

void PxaPropertiesPalette::addHostRows() {
  // The rows every selected entity has, in the first one's order.
  std::vector<const PxaPropertyRow*> rows;
  {
    Opened<AcDbEntity> first(ids_.front(), AcDb::kForRead);
    rows = pxaPropertyRowsOf(first.get());
  }
  for (AcDbObjectId id : ids_) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    const std::vector<const PxaPropertyRow*> own = pxaPropertyRowsOf(entity.get());
    std::erase_if(rows, [&](const PxaPropertyRow* r) {
      return std::find(own.begin(), own.end(), r) == own.end();
    });
  }
  for (const PxaPropertyRow* row : rows) {
    const QString value = commonValue(ids_, [row](AcDbObjectId id) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      return entity ? paletteText(row->read(entity.get())) : QString();
    });
    auto write = [this, row](const QString& text) {
      PxaUndoStep step(L"PROPERTIES");  // one step of the undo history, as a command is
      bool ok = true;
      for (AcDbObjectId id : ids_) {
        Opened<AcDbEntity> entity(id, AcDb::kForWrite);
        ok = entity && row->write(entity.get(), text.toStdWString()) && ok;
      }
      if (!ok)
        QMessageBox::warning(
            this, QStringLiteral("特性"),
            QStringLiteral("%1 不接受 \"%2\"。").arg(QString::fromWCharArray(row->name), text));
      written();
    };
    QWidget* editor =
        row->choices ? choiceEditor(row->choices(), value, write) : textEditor(value, write);
    addRow(QString::fromWCharArray(row->category), QString::fromWCharArray(row->name), value,
           editor);
  }
}

void PxaPropertiesPalette::addModuleRows() {
  std::vector<IDynamicProperty*> properties = pxaDynamicPropertiesOf(ids_.front());
  std::erase_if(properties, [this](IDynamicProperty* p) {
    for (AcDbObjectId id : ids_) {
      BOOL enabled = FALSE;
      if (FAILED(p->IsPropertyEnabled(id, &enabled)) || !enabled) return true;
    }
    return false;
  });
  for (IDynamicProperty* p : properties) {
    OwnedString name;
    p->GetDisplayName(name.out());
    VARTYPE type = VT_EMPTY;
    p->GetCurrentValueType(&type);
    BOOL readOnly = FALSE;
    p->IsPropertyReadOnly(&readOnly);
    const QString value = commonValue(ids_, [p](AcDbObjectId id) {
      VARIANT v;
      p->GetCurrentValueData(id, &v);
      QString text = variantText(v);
      VariantClear(&v);
      return text;
    });
    auto writeAll = [this, p](const VARIANT& v) {
      PxaUndoStep step(L"PROPERTIES");
      for (AcDbObjectId id : ids_) p->SetCurrentValueData(id, v);
      written();
    };
    QWidget* editor = nullptr;
    IDynamicEnumProperty* enumerated = nullptr;
    IDynamicDialogProperty* dialog = nullptr;
    if (SUCCEEDED(
            p->QueryInterface(IID_IDynamicEnumProperty, reinterpret_cast<void**>(&enumerated))) &&
        enumerated) {
      std::int32_t count = 0;
      enumerated->GetNumPropertyValues(&count);
      std::vector<std::wstring> choices;
      for (std::int32_t i = 0; i < count; ++i) {
        OwnedString entry;
        enumerated->GetPropValueName(i, entry.out());
        choices.push_back(entry.text().toStdWString());
      }
      enumerated->Release();
      bool isNumber = false;
      const int position = value.toInt(&isNumber);
      const QString shown = isNumber && position >= 0 && position < int(choices.size())
                                ? paletteText(choices[position])
                                : value;
      editor = choiceEditor(choices, shown, [writeAll, choices](const QString& text) {
        VARIANT v;
        v.vt = VT_I4;
        v.lVal = static_cast<std::int32_t>(
            std::find(choices.begin(), choices.end(), text.toStdWString()) - choices.begin());
        writeAll(v);
      });
    } else if (SUCCEEDED(p->QueryInterface(IID_IDynamicDialogProperty,
                                           reinterpret_cast<void**>(&dialog))) &&
               dialog) {
      OPMDIALOGPROC procedure = nullptr;
      dialog->GetCustomDialogProc(&procedure);
      dialog->Release();
      auto* button = new QPushButton(value.isEmpty() ? QStringLiteral("...") : value);
      connect(button, &QPushButton::clicked, this, [this, procedure] {
        if (!procedure) return;
        PxaUndoStep step(L"PROPERTIES");
        if (procedure()) written();
      });
      editor = button;
    } else if (!readOnly) {
      editor = textEditor(value, [writeAll, type](const QString& text) {
        VARIANT v;
        v.vt = type;
        switch (type) {
          case VT_R8: v.dblVal = text.toDouble(); break;
          case VT_I4: v.lVal = text.toInt(); break;
          case VT_BOOL:
            v.boolVal = text == QStringLiteral("是") ? VARIANT_TRUE : VARIANT_FALSE;
            break;
          default: v.vt = VT_BSTR; v.bstrVal = SysAllocString(text.toStdWString().c_str());
        }
        writeAll(v);
        VariantClear(&v);
      });
    }
    addRow(categoryOf(p), name.text(), value, editor);
  }
}

QWidget* PxaPropertiesPalette::choiceEditor(const std::vector<std::wstring>& choices,
                                            const QString& value,
                                            std::function<void(const QString&)> write) {
  auto* combo = new QComboBox;
  for (const std::wstring& c : choices) combo->addItem(paletteText(c));
  if (combo->findText(value) < 0) combo->addItem(value);  // "*多种*", or a value not offered
  combo->setCurrentText(value);
  connect(combo, &QComboBox::activated, this, [combo, value, write](int) {
    if (combo->currentText() != value) write(combo->currentText());
  });
  return combo;
}

QWidget* PxaPropertiesPalette::textEditor(const QString& value,
                                          std::function<void(const QString&)> write) {
  auto* edit = new QLineEdit(value);
  connect(edit, &QLineEdit::editingFinished, this, [edit, value, write] {
    if (edit->isModified() && edit->text() != value) write(edit->text());
  });
  return edit;
}

void PxaPropertiesPalette::written() {
  // The editor that wrote may be inside its own signal: the rows are rebuilt once it returns.
  QTimer::singleShot(0, this, [this] {
    if (changed_) changed_();
  });
}

QWidget* PxaPropertiesPalette::editorOf(const QString& name) const {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* category = tree_->topLevelItem(i);
    for (int j = 0; j < category->childCount(); ++j)
      if (category->child(j)->text(0) == name) return tree_->itemWidget(category->child(j), 1);
  }
  return nullptr;
}

QString PxaPropertiesPalette::valueOf(const QString& name) const {
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* category = tree_->topLevelItem(i);
    for (int j = 0; j < category->childCount(); ++j)
      if (category->child(j)->text(0) == name) return category->child(j)->text(1);
  }
  return {};
}
