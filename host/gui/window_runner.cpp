/*
 * Answers the program's requests for dialogs, message boxes, choosers, menus and progress with Qt
 * windows, translating flags, text and colours on the way in and the person's answer on the way
 * out. Modal requests run a nested event loop and return only when answered. Modeless dialogs are
 * entered in a map by opened() and taken out by closed(), and syncModeless() and windowOf() work
 * from that map. The progress and modeless methods call the base class as well, so that its record
 * stays complete.
 */
#include "host/gui/window_runner.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "host/ed/usrbrk.h"
#include "host/gui/color_grid.h"
#include "host/gui/dialog_window.h"
#include "host/gui/menu_items.h"
#include "host/win/dialog.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"

namespace {

// Both directions pass null-terminated wide strings, so text ends at an embedded null.
QString qs(const CString& text) { return QString::fromWCharArray(text.GetString()); }
CString cs(const QString& text) { return CString(text.toStdWString().c_str()); }

// The window's runner takes no scripted actions; its base keeps a transcript all the same.
QueuedActions& noActions() {
  static QueuedActions none;
  return none;
}
SilentOutput& noOutput() {
  static SilentOutput none;
  return none;
}

// Ties a Qt button to the ID value that the caller of a message box expects back.
struct ButtonRow {
  QMessageBox::StandardButton button;
  int answer;
};

// The buttons of a message box type, and what each answers.
std::vector<ButtonRow> buttonsOf(UINT type) {
  using B = QMessageBox;
  // The type packs buttons, icon and default button into one number; the mask keeps the icon and
  // default bits out of the comparison. An unlisted button set gets OK alone.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}};
    case MB_YESNO: return {{B::Yes, IDYES}, {B::No, IDNO}};
    case MB_RETRYCANCEL: return {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}};
    default: return {{B::Ok, IDOK}};
  }
}

QMessageBox::Icon iconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

PxaWindowRunner::PxaWindowRunner(QWidget* owner)
    : DialogRunner(noActions(), noOutput()), owner_(owner) {}

PxaWindowRunner::~PxaWindowRunner() {
  // Qt may already have destroyed a window along with its owner; its QPointer then reads null, and
  // deleting null does nothing.
  for (auto& [dialog, window] : modeless_) delete window.data();
}

// Returns -1 when the dialog cannot be created, otherwise the dialog's own result. The result is
// read before DestroyWindow, while the dialog's window state still stands.
INT_PTR PxaWindowRunner::runModal(CDialog& dialog) {
  if (!dialog.createWindow()) {
    reportError(L"the dialog is open already");
    return -1;
  }
  dialog.OnInitDialog();
  // OnInitDialog may end the dialog itself, in which case no window is shown.
  if (!dialog.hasEnded()) {
    PxaDialogWindow window(dialog, owner_);
    window.setModal(true);
    window.exec();
  }
  // The Qt window can go away without the dialog having ended; that counts as Cancel.
  if (!dialog.hasEnded()) dialog.EndDialog(IDCANCEL);
  const INT_PTR result = dialog.result();
  dialog.DestroyWindow();
  return result;
}

int PxaWindowRunner::messageBox(const CString& text, const CString& caption, UINT type) {
  QMessageBox box(iconOf(type), qs(caption), qs(text), QMessageBox::NoButton, owner_);
  const std::vector<ButtonRow> rows = buttonsOf(type);
  for (const ButtonRow& row : rows) box.addButton(row.button);
  // MB_YESNO with MB_DEFBUTTON2 gives index 1, so No is the default. An index past the last button
  // is ignored and Qt picks the default.
  const int defaultIndex = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
  if (defaultIndex < int(rows.size())) box.setDefaultButton(rows[defaultIndex].button);
  const int pressed = box.exec();
  for (const ButtonRow& row : rows)
    if (row.button == pressed) return row.answer;
  return rows.size() == 1 ? rows[0].answer : IDCANCEL;  // closed: Cancel, or OK alone
}

// The request is written to only after the person accepts: on Cancel its chosen files and filter
// index stay as they were.
bool PxaWindowRunner::chooseFiles(FileChooserRequest& request) {
  QStringList filters;
  for (const FileFilter& f : request.filters) {
    QString patterns = qs(f.patterns);
    // Qt separates patterns with spaces: the label Drawings with *.dwg;*.dxf becomes Drawings
    // (*.dwg *.dxf).
    patterns.replace(';', ' ');
    filters << QStringLiteral("%1 (%2)").arg(qs(f.label), patterns);
  }
  QFileDialog chooser(owner_, qs(request.title), qs(request.initialFolder));
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setNameFilters(filters);
  // The request counts filters from 1 and the list from 0. A value out of range leaves the
  // selection to Qt.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    chooser.selectNameFilter(filters[request.filterIndex - 1]);
  chooser.setDefaultSuffix(qs(request.defaultExtension));
  if (!request.initialName.IsEmpty()) chooser.selectFile(qs(request.initialName));
  if (request.open) {
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode((request.flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                               : QFileDialog::ExistingFile);
  } else {
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the question is turned off when the caller
    // did not request it.
    if (!(request.flags & OFN_OVERWRITEPROMPT))
      chooser.setOption(QFileDialog::DontConfirmOverwrite);
  }
  if (chooser.exec() != QDialog::Accepted) return false;
  request.chosen.clear();
  for (const QString& file : chooser.selectedFiles()) request.chosen.push_back(cs(file));
  // Back to counting from 1; a filter not found in the list gives -1 + 1 = 0.
  request.filterIndex = int(filters.indexOf(chooser.selectedNameFilter())) + 1;
  return !request.chosen.empty();
}

// Starts in the initial folder or, when that is empty, in the folder passed in, which is replaced
// only on success.
bool PxaWindowRunner::chooseFolder(const CString& title, CString& folder, const CString& initial) {
  QFileDialog chooser(owner_, qs(title), qs(initial.IsEmpty() ? folder : initial));
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  chooser.setFileMode(QFileDialog::Directory);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return false;
  folder = cs(chooser.selectedFiles().first());
  return true;
}

bool PxaWindowRunner::chooseColor(ColorChoice& color) {
  if (color.trueColorOnly) {
    // COLORREF keeps red in the lowest byte: 0x4080FF is red 255, green 128, blue 64. The shifts
    // below put the picked colour back in the same order.
    const COLORREF rgb = color.rgb;
    const QColor picked =
        QColorDialog::getColor(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF), owner_,
                               QStringLiteral("真彩色"), QColorDialog::DontUseNativeDialog);
    // An invalid colour is how QColorDialog reports Cancel.
    if (!picked.isValid()) return false;
    color.isTrueColor = true;
    color.rgb = COLORREF(picked.red() | (picked.green() << 8) | (picked.blue() << 16));
    return true;
  }
  PxaColorGrid grid(color, owner_);
  if (grid.exec() != QDialog::Accepted) return false;
  color = grid.choice();
  return true;
}

// Returns the id of the picked item, or 0 when the menu closes without one. The menu's exec
// blocks, so the local that the handler writes to is still alive when it runs.
UINT PxaWindowRunner::trackPopupMenu(const CMenu& menu, CWnd*) {
  QMenu popup(owner_);
  UINT chosen = 0;
  pxaFillMenu(popup, menu, [&chosen](const CMenu::Item& item) { chosen = item.id; });
  popup.exec(QCursor::pos());
  return chosen;
}

void PxaWindowRunner::progressStarted(const CString& label, int minimum, int maximum) {
  DialogRunner::progressStarted(label, minimum, maximum);
  progress_ = std::make_unique<QProgressDialog>(qs(label), QStringLiteral("取消"), minimum, maximum,
                                                owner_);
  progress_->setWindowTitle(QStringLiteral("进度"));
  progress_->setMinimumDuration(0);
  progress_->setWindowModality(Qt::WindowModal);
  // Cancel (or Escape) asks the operation to stop, as Ctrl-C does at the terminal; the dialog
  // stays until the operation ends.
  progress_->setAutoReset(false);
  progress_->setAutoClose(false);
  QObject::connect(progress_.get(), &QProgressDialog::canceled, [] { pxaRequestUserBreak(); });
  // With a minimum duration of 0 the dialog shows once a value is set, so this brings it up before
  // the first step.
  progress_->setValue(minimum);
}

void PxaWindowRunner::progressMoved(int position) {
  // For a modal progress dialog setValue also processes events, which lets a click on Cancel
  // through while the operation is busy. Other handlers can therefore run inside this call.
  if (progress_) progress_->setValue(position);
}

void PxaWindowRunner::progressEnded(int position) {
  DialogRunner::progressEnded(position);
  progress_.reset();
}

void PxaWindowRunner::opened(CDialog& dialog) {
  DialogRunner::opened(dialog);
  auto* shown = new PxaDialogWindow(dialog, owner_);
  shown->setModal(false);
  shown->show();
  modeless_[&dialog] = shown;
  // The dialog fills its controls after it is opened.
  QTimer::singleShot(0, shown, [this, &dialog] {
    if (PxaDialogWindow* w = windowOf(dialog)) w->sync();
  });
}

void PxaWindowRunner::closed(CDialog& dialog) {
  DialogRunner::closed(dialog);
  auto it = modeless_.find(&dialog);
  if (it == modeless_.end()) return;
  // The window may be inside one of its own handlers: it goes once they return.
  QPointer<PxaDialogWindow> window = it->second;
  modeless_.erase(it);
  if (!window) return;
  window->hide();
  window->deleteLater();
}

void PxaWindowRunner::reportError(const CString& message) {
  DialogRunner::reportError(message);
  QMessageBox::warning(owner_, QStringLiteral("错误"), qs(message));
}

void PxaWindowRunner::syncModeless() {
  for (auto& [dialog, window] : modeless_)
    if (window) window->sync();
}

// Null for a dialog that is not in the map and also for one whose window Qt has already destroyed.
PxaDialogWindow* PxaWindowRunner::windowOf(CDialog& dialog) const {
  auto it = modeless_.find(&dialog);
  return it == modeless_.end() ? nullptr : it->second.data();
}
