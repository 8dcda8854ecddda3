/*
 * Takes typed lines to the input queue and shows what is printed. An event filter sees the keys
 * before the input box does: Tab completes, Escape cancels, and a blank mostly enters the line as
 * Return does. Completion depends on the current prompt, which also decides what a blank means.
 * Printed text is kept whole in history_, from which the text window is filled when it is first
 * made.
 */
#include "host/gui/command_line.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "host/ed/command_tables.h"
#include "host/ed/event_queue.h"
#include "host/ed/prompt_state.h"
#include "host/rx/cmdstack.h"
#include "host/rx/nocase.h"

namespace {

bool startsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && rxEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Whole lines that the command line shows at once.
constexpr int kShownLines = 4;

}  // namespace

std::vector<std::wstring> pxaCompletions(const std::wstring& prefix) {
  std::vector<std::wstring> names;
  const PxaPromptState& prompt = pxaCurrentPrompt();
  if (prompt.kind == PxaPromptKind::kCommand) {
    names = pxaHostCommandNames();
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next()) names.push_back(rxUpper(it->command()->globalName()));
    // The names come from two sources, and unique drops only equal neighbours, so the sort has to
    // come first. Keywords skip this and keep the prompt's order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
  } else {
    names = prompt.keywords;
  }
  std::vector<std::wstring> matches;
  for (const std::wstring& name : names)
    if (startsWithNoCase(name, prefix)) matches.push_back(name);
  return matches;
}

PxaCommandLine::PxaCommandLine(PxaEventQueue& queue, QWidget* parent)
    : QWidget(parent), queue_(queue), lines_(new QPlainTextEdit), input_(new QLineEdit) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  lines_->setReadOnly(true);
  // Clicking the printed lines leaves the keyboard focus where it was.
  lines_->setFocusPolicy(Qt::NoFocus);
  lines_->setMaximumBlockCount(5000);
  const int lineHeight = fontMetrics().lineSpacing();
  lines_->setFixedHeight(lineHeight * kShownLines + 12);
  layout->addWidget(lines_);
  layout->addWidget(input_);
  input_->installEventFilter(this);
  connect(input_, &QLineEdit::returnPressed, this, [this] { enter(); });
}

PxaCommandLine::~PxaCommandLine() = default;

void PxaCommandLine::print(const std::wstring& text) {
  history_ += text;
  const QString added = QString::fromStdWString(text);
  // textWindowLines_ is null until the text window is first shown. The cursor is made on the
  // document, so the text goes to the end wherever the view's own cursor stands.
  for (QPlainTextEdit* view : {lines_, textWindowLines_}) {
    if (!view) continue;
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  }
}

void PxaCommandLine::enter() {
  const std::wstring line = input_->text().toStdWString();
  if (entered_) entered_(line);
  queue_.push(line);
  input_->clear();
  completing_.clear();
}

void PxaCommandLine::complete() {
  // A negative match_ means that no completion is under way, and the box holds the prefix. Later
  // Tabs keep that prefix, because the box by then shows a full name. If LI matches LINE and LIST,
  // match_ runs 0, 1, 0.
  if (completing_.isEmpty() || match_ < 0) {
    completing_ = input_->text();
    match_ = -1;
  }
  const std::vector<std::wstring> matches = pxaCompletions(completing_.toStdWString());
  if (matches.empty()) return;
  match_ = (match_ + 1) % static_cast<int>(matches.size());
  input_->setText(QString::fromStdWString(matches[match_]));
}

void PxaCommandLine::toggleTextWindow() {
  if (!textWindow_) {
    textWindow_ = new QDialog(window());
    textWindow_->setWindowTitle(QStringLiteral("文本窗口"));
    textWindow_->resize(720, 480);
    textWindowLines_ = new QPlainTextEdit(textWindow_);
    textWindowLines_->setReadOnly(true);
    // Catches up with what was printed before this window existed; from here on print adds to both
    // views.
    textWindowLines_->setPlainText(QString::fromStdWString(history_));
    auto* layout = new QVBoxLayout(textWindow_);
    layout->addWidget(textWindowLines_);
  }
  textWindow_->setVisible(!textWindow_->isVisible());
}

bool PxaCommandLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched != input_ || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Another key ends the completion, so the next Tab starts from the text as it then stands.
  if (key->key() != Qt::Key_Tab) {
    match_ = -1;
    completing_.clear();
  }
  switch (key->key()) {
    // Returning true swallows the key; otherwise Tab would move the focus out of the box.
    case Qt::Key_Tab: complete(); return true;
    case Qt::Key_Escape:
      input_->clear();
      queue_.cancel();
      return true;
    case Qt::Key_Space:
      // A blank ends the answer, except inside a text that may hold blanks.
      if (pxaCurrentPrompt().kind == PxaPromptKind::kOther) return false;
      enter();
      return true;
    default: return false;
  }
}
