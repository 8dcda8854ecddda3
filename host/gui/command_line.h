// The command-line dock: what the command line printed, the prompt, and the line typed.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class PxaEventQueue;
class QDialog;
class QLineEdit;
class QPlainTextEdit;

class PxaCommandLine : public QWidget {
 public:
  explicit PxaCommandLine(PxaEventQueue& queue, QWidget* parent = nullptr);
  ~PxaCommandLine() override;

  // Text the command line printed (the output sink).
  void print(const std::wstring& text);
  // Everything printed so far.
  const std::wstring& history() const { return history_; }
  QLineEdit* input() const { return input_; }
  // The larger text window of F2; shown or hidden.
  void toggleTextWindow();
  QDialog* textWindow() const { return textWindow_; }
  // Completes the typed word: a command name at the command prompt, else one of the prompt's
  // keywords. Each Tab takes the next match.
  void complete();
  // Called with each line entered, before it goes to the input queue.
  void setEnteredListener(std::function<void(const std::wstring&)> listener) {
    entered_ = std::move(listener);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void enter();

  PxaEventQueue& queue_;
  QPlainTextEdit* lines_;
  QLineEdit* input_;
  QDialog* textWindow_ = nullptr;
  QPlainTextEdit* textWindowLines_ = nullptr;
  std::wstring history_;
  std::function<void(const std::wstring&)> entered_;
  // Tab completion: the prefix typed and the match shown.
  QString completing_;
  int match_ = -1;
};

// The names a typed prefix may complete to: host commands, commands of modules, or keywords.
std::vector<std::wstring> pxaCompletions(const std::wstring& prefix);
