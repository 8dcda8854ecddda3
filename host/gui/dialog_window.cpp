/*
 * Shows a CDialog as a Qt window and plays what the person does back into it. build makes a widget
 * for each control and keeps it in views_ with a function that copies the control's state to it.
 * Widget signals become text lines such as "click 12", which play hands to applyDialogAction; sync
 * then brings the widgets up to the resulting state. The state in the dialog is thus the master
 * and the widgets follow it. syncing_ keeps the updates made by sync from coming back as actions.
 */
#include "host/gui/dialog_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "host/gi/color.h"
#include "host/gui/menu_items.h"
#include "host/gui/preview_frame.h"
#include "host/win/color_combo.h"
#include "host/win/control_bars.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/dialog_runner.h"
#include "host/win/menu.h"
#include "host/win/window_size.h"

namespace {

QString qs(const CString& text) { return QString::fromWCharArray(text.GetString()); }

CString cs(const QString& text) { return CString(text.toStdWString().c_str()); }

CString idText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

// Builds the line for one action: the verb choose, id 12 and position(3) give "choose 12 #3"; with
// no rest, the line ends at the id.
CString action(const wchar_t* verb, int id, const CString& rest = CString()) {
  CString line = CString(verb) + L" " + idText(id);
  if (!rest.IsEmpty()) line += L" " + rest;
  return line;
}

CString position(int index) { return L"#" + idText(index); }

// COLORREF keeps red in its low byte, so 0x0000FF is pure red.
QColor colorOf(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A picture button (CButtonST bound to the control) shows its picture beside its text; shown is
// the picture's name, so that the icon is made again only when the picture changes.
void showPicture(QPushButton& button, const BasicState& state, CString& shown) {
  const auto* pictured = dynamic_cast<const CButtonST*>(state.object);
  // The remembered name starts empty, so a button without a picture name never gets an icon set.
  if (!pictured || state.pictureName == shown) return;
  shown = state.pictureName;
  const PxaIconImage* image =
      pictured->shownBitmap() ? pictured->shownBitmap().get() : pictured->bitmap().get();
  button.setIcon(pxaIconOf(image));
}

// A spin bound to an edit shows its arrows alone beside the edit: the number is the edit's.
void showArrowsAlone(QSpinBox& spin, bool bound) {
  // The number field is looked up as a child because QSpinBox keeps its lineEdit() protected.
  if (auto* number = spin.findChild<QLineEdit*>()) number->setVisible(!bound);
  const int arrows = spin.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  // QWIDGETSIZE_MAX is Qt's "no limit", which gives an unbound spin its free width back.
  spin.setMaximumWidth(bound ? arrows : QWIDGETSIZE_MAX);
}

// The swatch of a colour combo box's item, whose data is a packed entity colour; none for by
// layer and by block.
QIcon swatchOf(DWORD_PTR packed) {
  AcCmColor colour;
  colour.setColor(std::uint32_t(packed));
  if (!colour.isByColor() && !colour.isByACI()) return {};
  QPixmap square(16, 16);
  square.fill(QColor(colour.red(), colour.green(), colour.blue()));
  // A one-pixel outline of a rectangle 15 wide covers pixels 0 to 15, the whole edge of the
  // 16-pixel square.
  QPainter(&square).drawRect(0, 0, 15, 15);  // an edge, so that white shows on white
  return QIcon(square);
}

// Turns what is typed to the case a control's style asks for, as it is typed.
class CaseValidator : public QValidator {
 public:
  CaseValidator(bool upper, QObject* parent) : QValidator(parent), upper_(upper) {}
  // Never refuses the input: it rewrites the text in place through the reference and accepts it.
  State validate(QString& input, int&) const override {
    input = upper_ ? input.toUpper() : input.toLower();
    return Acceptable;
  }

 private:
  bool upper_;
};

// The case a style asks for: an upper-case style, a lower-case style, or none (null).
QValidator* caseValidator(DWORD style, DWORD upper, DWORD lower, QObject* parent) {
  // Upper case wins if both styles are set. A lower of 0 says that the control has no lower-case
  // style, as for combo boxes.
  if (style & upper) return new CaseValidator(true, parent);
  if (lower && (style & lower)) return new CaseValidator(false, parent);
  return nullptr;
}

// Shows the text, the cursor where the person left it (a shown text changes under their typing).
void showText(QLineEdit& edit, const QString& text) {
  // setText moves the cursor to the end, so an unchanged text is left alone and a changed one gets
  // its cursor position back.
  if (edit.text() == text) return;
  const int at = edit.cursorPosition();
  edit.setText(text);
  edit.setCursorPosition(at);
}

// Decides whether a control goes beside the one before it when its template leaves the place open.
// A spin joins whatever precedes it, a label takes the field after it, radio buttons run on until
// one starts a group with WS_GROUP, and a button follows another button or a check box.
bool joinsRow(const WindowState* previous, const WindowState* current) {
  if (!previous) return false;
  const ControlKind p = previous->kind, c = current->kind;
  if (c == ControlKind::Spin) return true;
  if (p == ControlKind::Static && c != ControlKind::Static && c != ControlKind::GroupBox)
    return true;
  if (p == ControlKind::RadioButton && c == ControlKind::RadioButton)
    return !(current->style & WS_GROUP);
  return (p == ControlKind::Button || p == ControlKind::ColorButton ||
          p == ControlKind::CheckBox) &&
         (c == ControlKind::Button || c == ControlKind::ColorButton) && current->id != IDOK &&
         current->id != IDCANCEL;
}

// Adds the children of a node, not the node itself, so the root of the state stays unseen; a null
// parent means the top level. Each item carries its path in UserRole, which a click sends back to
// name the node.
void addTreeNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const TreeNode& node,
                  const TreeState& state) {
  for (const auto& child : node.children) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, qs(child->text));
    item->setData(0, Qt::UserRole, qs(state.pathOf(child.get())));
    addTreeNodes(item, tree, *child, state);
    // Expanding works only on an item already in a tree, which its constructor saw to.
    item->setExpanded(child->expanded);
    if (state.selected == child.get()) tree->setCurrentItem(item);
  }
}

}  // namespace

PxaDialogWindow::PxaDialogWindow(CDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(qs(dialog.GetWindowText()));
  build();
  auto* timers = new QTimer(this);
  connect(timers, &QTimer::timeout, this, [this] {
    // The Qt timer keeps running for the life of the window, also when the dialog behind it is no
    // longer open.
    if (!dialog_.isOpen()) return;
    // Each tick plays one action per running timer. If an action closes the dialog, play turns the
    // following ones away.
    for (UINT_PTR id : dialog_.runningTimers()) play(L"timer " + idText(static_cast<int>(id)));
  });
  timers->start(250);
}

PxaDialogWindow::~PxaDialogWindow() = default;

// Null when no control has the id.
QWidget* PxaDialogWindow::widgetOf(int id) const {
  for (const View& v : views_)
    if (v.state->id == id) return v.widget;
  return nullptr;
}

// Lays out the window from the dialog's controls, for the constructor and again from sync when the
// controls change. It needs a window without a layout and an empty views_, and ends with a sync
// that fills the new widgets.
void PxaDialogWindow::build() {
  auto* layout = new QVBoxLayout(this);
  if (const MenuTemplate* menu = dialog_.dialogTemplate().menu) {
    auto* bar = new QMenuBar(this);
    for (const MenuItemTemplate& top : menu->items) {
      QMenu* popup = bar->addMenu(qs(top.text));
      for (const MenuItemTemplate& item : top.popup) {
        // An id of 0 marks a separator.
        if (item.id == 0) {
          popup->addSeparator();
          continue;
        }
        const UINT command = item.id;
        popup->addAction(qs(item.text), this,
                         [this, command] { play(L"menu " + idText(static_cast<int>(command))); });
      }
    }
    layout->setMenuBar(bar);
  }
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  QVBoxLayout* column = nullptr;
  QHBoxLayout* row = nullptr;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const std::vector<ControlTemplate>& templates = dialog_.dialogTemplate().controls;
  const std::vector<WindowState*> states = dialog_.controls();
  const WindowState* previous = nullptr;
  for (size_t i = 0; i < states.size(); ++i) {
    WindowState* state = states[i];
    // Templates and controls are matched by position; a control past the last template gets the
    // default hint.
    const LayoutHint hint = i < templates.size() ? templates[i].layout : LayoutHint{};
    View view = makeView(state);
    // Stored for OK and Cancel too: views_ must match controls() index by index, as sync compares
    // them that way.
    views_.push_back(view);
    if (hint.widthChars)
      view.widget->setMinimumWidth(hint.widthChars * fontMetrics().averageCharWidth());
    if (hint.heightLines)
      view.widget->setMinimumHeight(hint.heightLines * fontMetrics().lineSpacing());
    // OK and Cancel go to the bottom row, pushed right by its stretch. Skipping the rest leaves
    // previous as it was, so they don't affect how their neighbours share rows.
    if (state->id == IDOK || state->id == IDCANCEL) {
      buttons->addWidget(view.widget);
      continue;
    }
    if (!column || hint.place == LayoutHint::kNewColumn) {
      column = new QVBoxLayout;
      columns->addLayout(column, 1);
      // Without this the next control could join a row of the column before.
      row = nullptr;
    }
    // A kSameRow hint joins outright, kAuto leaves it to joinsRow, and other hints start a new
    // row.
    const bool joins = hint.place == LayoutHint::kSameRow ||
                       (hint.place == LayoutHint::kAuto && joinsRow(previous, state));
    if (!row || !joins) {
      row = new QHBoxLayout;
      column->addLayout(row);
    }
    // A label keeps its natural width, and the fields beside it share what is left.
    row->addWidget(view.widget, state->kind == ControlKind::Static ? 0 : 1);
    previous = state;
  }
  // The stretch below the last row keeps the rows of a short column at the top.
  for (int i = 0; i < columns->count(); ++i)
    if (auto* c = dynamic_cast<QVBoxLayout*>(columns->itemAt(i)->layout())) c->addStretch();
  layout->addLayout(buttons);
  sync();
}

// Makes the widget for one control, connects its signals to play, and returns it with the function
// that sync calls to show the state. The functions hold plain pointers to state and widget, so a
// view must go when either does. Widgets are made without a parent; adding them to a layout of the
// window gives them one.
PxaDialogWindow::View PxaDialogWindow::makeView(WindowState* state) {
  const int id = state->id;
  auto onClick = [this, id] { play(action(L"click", id)); };
  switch (state->kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox: {
      auto* label = new QLabel;
      if (state->kind == ControlKind::GroupBox) label->setStyleSheet("font-weight: bold");
      return {state, label, [label, state] { label->setText(qs(state->text)); }};
    }
    case ControlKind::Picture: {
      auto* frame = new PxaPreviewFrame(*static_cast<BasicState*>(state), [this] { sync(); });
      return {state, frame, [frame] { frame->showPicture(); }};
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit;
      if (state->style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
      edit->setValidator(caseValidator(state->style, ES_UPPERCASE, ES_LOWERCASE, edit));
      // textEdited comes from typing and not from setText, so showing the state doesn't send it
      // back.
      connect(edit, &QLineEdit::textEdited, this,
              [this, id](const QString& text) { play(action(L"set", id, quoted(cs(text)))); });
      return {state, edit, [edit, state] {
                showText(*edit, qs(state->text));
                edit->setReadOnly(state->style & ES_READONLY);
              }};
    }
    case ControlKind::Button:
    case ControlKind::ColorButton: {
      auto* button = new QPushButton;
      if (state->style & BS_DEFPUSHBUTTON)
        button->setDefault(true);
      else
        button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, onClick);
      auto* basic = static_cast<BasicState*>(state);
      const bool swatch = state->kind == ControlKind::ColorButton;
      // The function is mutable because it keeps the name of the picture last shown between syncs.
      return {state, button, [button, basic, swatch, picture = CString()]() mutable {
                button->setText(qs(basic->text));
                showPicture(*button, *basic, picture);
                if (swatch)
                  button->setStyleSheet(
                      QStringLiteral("background-color: %1").arg(colorOf(basic->color).name()));
              }};
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      QAbstractButton* button = state->kind == ControlKind::CheckBox
                                    ? static_cast<QAbstractButton*>(new QCheckBox)
                                    : new QRadioButton;
      button->setAutoExclusive(false);  // the dialog keeps its radio groups
      connect(button, &QAbstractButton::clicked, this, onClick);
      auto* basic = static_cast<BasicState*>(state);
      return {state, button, [button, basic] {
                button->setText(qs(basic->text));
                button->setChecked(basic->check == BST_CHECKED);
              }};
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox;
      // The kind of combo box is a number in the low two bits, not a flag: CBS_DROPDOWNLIST is 3
      // and contains the 2 of CBS_DROPDOWN, so the bits are compared as a whole.
      combo->setEditable((state->style & 0x3) == CBS_DROPDOWN);
      // activated reports a choice by the person; setCurrentIndex in the sync below doesn't raise
      // it.
      connect(combo, &QComboBox::activated, this,
              [this, id](int index) { play(action(L"choose", id, position(index))); });
      if (combo->isEditable()) {
        combo->setValidator(caseValidator(state->style, CBS_UPPERCASE, 0, combo));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { play(action(L"set", id, quoted(cs(text)))); });
      }
      auto* list = static_cast<ListState*>(state);
      return {state, combo, [combo, list] {
                // Item data is read as a colour for this class alone; in other combo boxes it may
                // mean something else.
                const bool colours = dynamic_cast<const CAcUiTrueColorComboBox*>(list->object);
                // Read before clear, which empties the edit field and loses the position.
                const int typedAt = combo->isEditable() ? combo->lineEdit()->cursorPosition() : 0;
                combo->clear();
                for (const ListItem& item : list->items)
                  combo->addItem(colours ? swatchOf(item.data) : QIcon(), qs(item.text));
                combo->setCurrentIndex(list->current);
                if (combo->isEditable()) {
                  // Comes after setCurrentIndex, which puts the item's own text in the field and
                  // would overwrite what was typed.
                  combo->setEditText(qs(list->text));
                  combo->lineEdit()->setCursorPosition(typedAt);
                }
              }};
    }
    case ControlKind::ListBox: {
      auto* box = new QListWidget;
      connect(box, &QListWidget::itemClicked, this, [this, id, box](QListWidgetItem* item) {
        play(action(L"choose", id, position(box->row(item))));
      });
      connect(box, &QListWidget::itemDoubleClicked, this, [this, id, box](QListWidgetItem* item) {
        play(action(L"dblclick", id, position(box->row(item))));
      });
      auto* list = static_cast<ListState*>(state);
      return {state, box, [box, list] {
                box->clear();
                for (const ListItem& item : list->items) box->addItem(qs(item.text));
                box->setCurrentRow(list->current);
              }};
    }
    case ControlKind::ListCtrl: {
      auto* table = new QTreeWidget;
      table->setRootIsDecorated(false);
      table->setContextMenuPolicy(Qt::CustomContextMenu);
      auto* report = static_cast<ReportState*>(state);
      connect(table, &QTreeWidget::itemClicked, this, [this, id, table](QTreeWidgetItem* item) {
        play(action(L"choose", id, position(table->indexOfTopLevelItem(item))));
      });
      connect(table, &QTreeWidget::itemDoubleClicked, this,
              [this, id, table](QTreeWidgetItem* item) {
                play(action(L"dblclick", id, position(table->indexOfTopLevelItem(item))));
              });
      connect(table, &QTreeWidget::itemChanged, this,
              [this, id, table, report](QTreeWidgetItem* item) {
                const int row = table->indexOfTopLevelItem(item);
                const bool checked = item->checkState(0) == Qt::Checked;
                // itemChanged also comes for changes made by code and for changes other than the
                // tick, so a line is played only when the box differs from the row's state.
                // Ticking row 3 of control 12 plays "rowcheck 12 #3 1".
                if (!syncing_ && report->valid(row) && report->rows[row].checked != checked)
                  play(action(L"rowcheck", id, position(row) + (checked ? L" 1" : L" 0")));
              });
      connect(table->header(), &QHeaderView::sectionClicked, this,
              [this, id](int column) { play(action(L"sort", id, idText(column))); });
      connect(table, &QWidget::customContextMenuRequested, this,
              [this, id, table](const QPoint& at) {
                const int row = table->indexOfTopLevelItem(table->itemAt(at));
                // A click below the last row finds no item and gives row -1; the line then goes
                // without a position.
                play(row >= 0 ? action(L"rclick", id, position(row)) : action(L"rclick", id));
              });
      return {state, table, [table, report] {
                QStringList heads;
                for (const ReportColumn& c : report->columns) heads << qs(c.heading);
                table->setHeaderLabels(heads);
                table->clear();
                const bool checks = report->extendedStyle & LVS_EX_CHECKBOXES;
                for (size_t r = 0; r < report->rows.size(); ++r) {
                  auto* item = new QTreeWidgetItem(table);
                  for (size_t c = 0; c < report->columns.size(); ++c)
                    item->setText(int(c), qs(report->cell(int(r), int(c))));
                  // An item shows a box once it has a check state, so without the style none is
                  // set.
                  if (checks)
                    item->setCheckState(0, report->rows[r].checked ? Qt::Checked : Qt::Unchecked);
                  item->setSelected(report->rows[r].state & LVIS_SELECTED);
                }
              }};
    }
    case ControlKind::TreeCtrl: {
      auto* tree = new QTreeWidget;
      tree->setHeaderHidden(true);
      connect(tree, &QTreeWidget::itemClicked, this, [this, id](QTreeWidgetItem* item) {
        // Nodes are named by their path, since a row number would be ambiguous between levels.
        play(action(L"choose", id, quoted(cs(item->data(0, Qt::UserRole).toString()))));
      });
      auto* treeState = static_cast<TreeState*>(state);
      return {state, tree, [tree, treeState] {
                tree->clear();
                addTreeNodes(nullptr, tree, treeState->root, *treeState);
              }};
    }
    case ControlKind::Spin:
    case ControlKind::Slider: {
      auto* range = static_cast<RangeState*>(state);
      QAbstractSlider* slider = nullptr;
      QSpinBox* spin = nullptr;
      QWidget* widget;
      if (state->kind == ControlKind::Slider) {
        slider = new QSlider(Qt::Horizontal);
        connect(slider, &QSlider::valueChanged, this,
                [this, id](int value) { play(action(L"set", id, idText(value))); });
        widget = slider;
      } else {
        spin = new QSpinBox;
        connect(spin, &QSpinBox::valueChanged, this,
                [this, id](int value) { play(action(L"set", id, idText(value))); });
        widget = spin;
      }
      return {state, widget, [slider, spin, range] {
                if (slider) {
                  // The range goes first, because setValue holds the value within the range in
                  // force: with an old range of 0 to 10, a position of 50 would end as 10.
                  slider->setRange(range->lower, range->upper);
                  slider->setValue(range->pos);
                } else {
                  // The bounds of a spin may be reversed, while QSpinBox needs them in order:
                  // lower 100 and upper 0 become 0 to 100.
                  spin->setRange(std::min(range->lower, range->upper),
                                 std::max(range->lower, range->upper));
                  spin->setValue(range->shownPos());
                  showArrowsAlone(*spin, range->buddy != 0);
                }
              }};
    }
    case ControlKind::DateTime: {
      auto* edit = new QDateEdit;
      edit->setDisplayFormat("yyyy-MM-dd");
      connect(edit, &QDateEdit::dateChanged, this, [this, id](const QDate& date) {
        play(action(L"set", id, cs(date.toString("yyyy-MM-dd"))));
      });
      auto* dt = static_cast<DateTimeState*>(state);
      return {state, edit, [edit, dt] {
                edit->setDate(QDate(dt->value.wYear, dt->value.wMonth, dt->value.wDay));
              }};
    }
    case ControlKind::Grid: {
      auto* table = new QTableWidget;
      auto* grid = static_cast<GridState*>(state);
      connect(table, &QTableWidget::cellChanged, this, [this, id, table](int row, int col) {
        // Filling the table raises cellChanged as well; those calls stop here before a line is
        // built.
        if (syncing_) return;
        play(CString(L"cell ") + idText(id) + L" " + idText(row) + L" " + idText(col) + L" " +
             quoted(cs(table->item(row, col)->text())));
      });
      return {state, table, [table, grid] {
                table->setRowCount(grid->rows());
                table->setColumnCount(grid->columns);
                table->horizontalHeader()->hide();
                table->verticalHeader()->hide();
                for (int r = 0; r < grid->rows(); ++r)
                  for (int c = 0; c < grid->columns; ++c) {
                    auto* item = new QTableWidgetItem(qs(grid->cells[r][c].text));
                    // A cell that the grid doesn't let the person edit loses the editable flag and
                    // stays readable.
                    if (!grid->canEdit(r, c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    table->setItem(r, c, item);
                  }
              }};
    }
    case ControlKind::PropertySheet: {
      auto* label = new QLabel;
      return {state, label, [label, state] { label->setText(qs(state->text)); }};
    }
  }
  // Other kinds get an empty label with nothing to update, so that they still have their place in
  // views_.
  auto* label = new QLabel;
  return {state, label, [] {}};
}

// Copies the dialog's state to the widgets, or rebuilds the window if the controls are no longer
// the same objects in the same order. Does nothing once the dialog is not open.
void PxaDialogWindow::sync() {
  if (!dialog_.isOpen()) return;
  syncing_ = true;
  const std::vector<WindowState*> now = dialog_.controls();
  bool same = now.size() == views_.size();
  for (size_t i = 0; same && i < now.size(); ++i) same = now[i] == views_[i].state;
  if (!same) {  // a control made at run time: the window is laid out again
    // Deletes the widgets directly under the window, and their children with them. The
    // constructor's timer is no widget and stays.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // A widget takes a new layout only when it has none, so the old one must go before build makes
    // another.
    delete layout();
    views_.clear();
    // Cleared before build, whose closing sync sets it anew and resets it.
    syncing_ = false;
    build();
    return;
  }
  setWindowTitle(qs(dialog_.GetWindowText()));
  for (const View& v : views_) {
    // Setting a value or range can raise the same signal as the person's change. The blocker
    // silences the widget itself, and play refuses what still arrives while syncing_ is set.
    const QSignalBlocker blocker(v.widget);
    v.sync();
    v.widget->setEnabled(v.state->enabled);
    v.widget->setVisible(v.state->visible);
  }
  syncing_ = false;
}

// Runs one action line on the dialog and tells whether it succeeded. Refused while syncing or once
// the dialog is closed. A failed action shows its error, and the widgets are synced even then,
// which takes back an entry that the state didn't accept.
bool PxaDialogWindow::play(const CString& line) {
  if (syncing_ || !dialog_.isOpen()) return false;
  CString error;
  const bool ok = applyDialogAction(dialog_, line, error);
  if (!ok) QMessageBox::warning(this, windowTitle(), qs(error));
  // The action may have closed the dialog, so this is asked again.
  if (dialog_.isOpen()) sync();
  finishIfEnded();
  return ok;
}

void PxaDialogWindow::finishIfEnded() {
  // Closes the window with the dialog's own result, which exec then returns; a modeless window is
  // left as it is.
  if (dialog_.hasEnded() && isModal()) done(dialog_.result());
}

// Escape arrives here. While the dialog runs, the request is played as a click on Cancel, or as a
// close if it has no such control, so the dialog decides whether it ends. Once it has ended, Qt's
// own reject hides the window.
void PxaDialogWindow::reject() {
  if (!dialog_.isOpen() || dialog_.hasEnded()) {
    QDialog::reject();
    return;
  }
  play(dialog_.control(IDCANCEL) ? CString(L"click cancel") : CString(L"close"));
}

void PxaDialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // WS_THICKFRAME marks a dialog that can be resized; others are not told of a new size. A window
  // of 640 by 480 plays "size 640 480".
  if (!dialog_.isOpen() || dialog_.hasEnded() || !(dialog_.dialogTemplate().style & WS_THICKFRAME))
    return;
  CString action;
  action.Format(L"size %d %d", event->size().width(), event->size().height());
  play(action);
}

void PxaDialogWindow::closeEvent(QCloseEvent* event) {
  if (dialog_.isOpen() && !dialog_.hasEnded()) {
    play(L"close");
    // The dialog may refuse to close; ignoring the event then keeps the window open.
    if (dialog_.isOpen() && !dialog_.hasEnded()) {
      event->ignore();
      return;
    }
  }
  // For a window still visible, Qt's handler calls reject, which now finds the dialog ended and
  // hides the window without playing a second close.
  QDialog::closeEvent(event);
}
