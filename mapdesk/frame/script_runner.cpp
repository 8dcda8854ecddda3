/*
 * Plays a text script against the frame and view, one action per line. run takes lines through
 * nextLine, which skips blanks and those starting with #, and gives each to runLine, which checks
 * its words and calls the matching mouse, command or size method. After each line the map is
 * repainted and pending events are handled, so the next line meets the finished state. The first
 * failure stops the script with its reason in why.
 */
#include "mapdesk/frame/script_runner.h"

#include <QApplication>

#include <cstdio>
#include <fstream>

#include "host/base/codepage.h"
#include "host/win/dialog_actions.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/view/map_window.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

bool readNumber(const CString& word, int& value) {
  wchar_t* end = nullptr;
  const long number = std::wcstol(word.GetString(), &end, 10);
  // The whole word must be a number: "12" and "-5" pass, "12a" and an empty word do not.
  if (word.IsEmpty() || *end != L'\0') return false;
  value = static_cast<int>(number);
  return true;
}

bool readPixel(const CString& word, int& x, int& y) {
  const int comma = word.Find(L',');
  // "120,45" gives 120 and 45; a missing comma or an empty side is refused.
  return comma > 0 && readNumber(word.Left(comma), x) && readNumber(word.Mid(comma + 1), y);
}

// The numbers of words from..from+count-1.
bool readNumbers(const ActionWords& words, int from, int count, int* values) {
  // The count must match exactly, and is checked before anything is written to values.
  if (words.count() != from + count) return false;
  for (int i = 0; i < count; ++i)
    if (!readNumber(words.word(from + i), values[i])) return false;
  return true;
}

// Says why a line cannot be carried out.
bool refused(CString& why, const CString& reason) {
  why = reason;
  return false;
}

// Names a failed line by its number and action word only: its values may be typed secrets.
CString failedLineText(std::size_t number, const CString& line, const CString& why) {
  CString text;
  text.Format(L"line %d, %ls: %ls", static_cast<int>(number), ActionWords(line).verb().GetString(),
              why.GetString());
  return text;
}

}  // namespace

MapdeskScript::MapdeskScript(std::vector<CString> lines, CMainFrame& frame, CMapdeskView& view)
    : lines_(std::move(lines)), frame_(frame), view_(view) {}

bool MapdeskScript::readLines(const std::string& path, std::vector<CString>& lines) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    // Drops the carriage return of Windows line ends where getline leaves it in.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.emplace_back(utf8ToWideLenient(line));
  }
  return true;
}

bool MapdeskScript::nextLine(CString& line) {
  while (next_ < lines_.size()) {
    CString candidate = lines_[next_++];
    candidate.Trim();
    if (candidate.IsEmpty() || candidate[0] == L'#') continue;
    line = candidate;
    return true;
  }
  return false;
}

// Advances the same position as run, so a line taken here is not run a second time.
bool MapdeskScript::nextAction(CString& line) { return nextLine(line); }

bool MapdeskScript::run(CString& why) {
  CString line;
  while (nextLine(line)) {
    const std::size_t number = next_;
    if (!runLine(line, why)) {
      why = failedLineText(number, line, why);
      return false;
    }
    if (currentDialogRunner().failed()) {
      why = currentDialogRunner().firstError();
      return false;
    }
    // Draws the map now, so that the panes it sets show what the line did.
    frame_.mapWindow()->repaint();
    QApplication::processEvents();
  }
  return true;
}

bool MapdeskScript::runLine(const CString& line, CString& why) {
  const ActionWords words(line);
  const CString& verb = words.verb();
  int values[5] = {};
  if (verb == L"cmd") {
    if (!readNumbers(words, 0, 1, values)) return refused(why, L"cmd takes a command id");
    if (!frame_.runCommand(values[0])) return refused(why, L"no command has that id");
    // Returns early because runCommand has already updated the commands.
    return true;
  }
  if (verb == L"press") {
    if (!readNumbers(words, 0, 3, values)) return refused(why, L"press takes B X Y");
    view_.OnMousePress(values[0], values[1], values[2]);
  } else if (verb == L"move") {
    if (!readNumbers(words, 0, 2, values)) return refused(why, L"move takes X Y");
    view_.OnMouseMove(values[0], values[1]);
  } else if (verb == L"drag") {
    // The button defaults to 1; reading four numbers leaves this fifth place alone.
    values[4] = 1;
    if (!readNumbers(words, 0, 4, values) && !readNumbers(words, 0, 5, values))
      return refused(why, L"drag takes X1 Y1 X2 Y2 [B]");
    view_.OnMouseDrag(values[0], values[1], values[2], values[3], values[4]);
  } else if (verb == L"line" || verb == L"polygon") {
    if (words.count() < 2) return refused(why, verb + L" takes two pixels or more");
    int x = 0, y = 0;
    for (int i = 0; i < words.count(); ++i) {
      if (!readPixel(words.word(i), x, y)) return refused(why, L"a pixel is X,Y");
      // Pixels are pressed as they are read, so a bad third pixel is refused after the first two
      // have reached the view.
      view_.OnMousePress(1, x, y);
    }
    // x and y still hold the last pixel, so the double click falls there.
    view_.OnMouseDoubleClick(x, y);
  } else if (verb == L"status") {
    if (!readNumbers(words, 0, 1, values) || values[0] < 0 || values[0] > 3)
      return refused(why, L"status takes a pane from 0 to 3");
    // Repainting first lets the pane text reflect the latest drawing before it is printed.
    frame_.mapWindow()->repaint();
    std::printf("%s\n", wideToUtf8(frame_.statusText(values[0]).str()).c_str());
    // Flushed so that a program reading through a pipe gets the line at once.
    std::fflush(stdout);
  } else if (verb == L"size") {
    if (!readNumbers(words, 0, 2, values) || values[0] < 1 || values[1] < 1)
      return refused(why, L"size takes W H");
    frame_.resizeMapWindow(values[0], values[1]);
  } else {
    return refused(why, L"no dialog is open for this line");
  }
  frame_.updateCommands();
  return true;
}
