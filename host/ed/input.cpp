/*
 * Supplies prompts with lines from scripts, the terminal or prepared answers. The sources form a
 * stack that owns them, and the one on top is the current input. A script is read, decoded and
 * split completely when it is created; a failure is kept in error_ and shows only when a line is
 * asked for.
 */
#include "host/ed/input.h"

#include <cerrno>
#include <cstring>

#include "host/base/codepage.h"

namespace {

// 64 << 20 is 67,108,864 bytes.
constexpr size_t kMaxScriptBytes = 64u << 20;

std::vector<std::unique_ptr<PxaInputSource>>& inputStack() {
  static std::vector<std::unique_ptr<PxaInputSource>> stack;
  return stack;
}

bool isCommentLine(const std::wstring& line) {
  size_t first = line.find_first_not_of(L" \t");
  return first != std::wstring::npos && line[first] == L';';
}

// Control bytes other than tab, line ends and Escape (which cancels) mark binary data.
bool looksBinary(const std::string& bytes) {
  for (unsigned char c : bytes)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1b) return true;
  return false;
}

}  // namespace

PxaInputSource::~PxaInputSource() = default;

ScriptInput::ScriptInput(const std::string& path) : name_(utf8ToWideLenient(path)) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error_ = L"Cannot open script file \"" + name_ + L"\": " +
             utf8ToWideLenient(std::strerror(errno)) + L".";
    return;
  }
  std::string bytes;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
    // Stops soon after the limit is passed, so a huge file is not read to its end; the size test
    // below then reports it.
    if (bytes.size() > kMaxScriptBytes) break;
  }
  // Must be asked before fclose, after which the stream may no longer be used.
  bool readFailed = std::ferror(f);
  std::fclose(f);
  if (readFailed) {
    error_ = L"Cannot read script file \"" + name_ + L"\".";
    return;
  }
  if (bytes.size() > kMaxScriptBytes) {
    error_ = L"Script file \"" + name_ + L"\" is too large.";
    return;
  }
  load(bytes);
}

std::unique_ptr<ScriptInput> ScriptInput::fromText(const std::wstring& text,
                                                   const std::wstring& name) {
  std::unique_ptr<ScriptInput> script(new ScriptInput);
  script->name_ = name;
  // Goes through UTF-8 so that given text passes the same checks and line splitting as a file.
  script->load(wideToUtf8(text));
  return script;
}

void ScriptInput::load(const std::string& raw) {
  std::string_view bytes = raw;
  // A byte order mark would otherwise become part of the first answer.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (looksBinary(std::string(bytes))) {
    error_ = L"Script file \"" + name_ + L"\" is not a text file (it holds binary data).";
    return;
  }
  std::wstring text;
  // UTF-8 is tried first because it is strict, whereas many UTF-8 byte sequences also pass as GBK.
  if (!utf8ToWide(bytes, text) && !codePageToWide(CodePage::kGbk, bytes, text)) {
    error_ = L"Script file \"" + name_ + L"\" is neither UTF-8 nor GBK text.";
    return;
  }
  size_t start = 0;
  // The bound includes text.size(), so a text ending in a line end yields one more empty line,
  // removed after the loop. "a\n\n" splits into "a", "" and "", and keeps "a" and one empty
  // answer.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (line.size() > kMaxLineLength) {
      // The current line is not stored yet, hence the + 1 for its number.
      error_ = L"Script file \"" + name_ + L"\" line " + std::to_wstring(lines_.size() + 1) +
               L" is longer than " + std::to_wstring(kMaxLineLength) + L" characters.";
      lines_.clear();
      return;
    }
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  // A final line end does not make one more (empty) answer.
  if (!lines_.empty() && lines_.back().empty() && !text.empty() && text.back() == L'\n')
    lines_.pop_back();
}

// Comment lines are passed over, but an empty line is returned, since it is an answer: Enter.
PxaInputSource::Read ScriptInput::readLine(std::wstring& line) {
  if (!error_.empty()) return Read::kError;
  while (next_ < lines_.size()) {
    const std::wstring& candidate = lines_[next_++];
    if (isCommentLine(candidate)) continue;
    line = candidate;
    return Read::kLine;
  }
  return Read::kEnd;
}

bool ScriptInput::peekLine(std::wstring& line) {
  if (!error_.empty()) return false;
  // Works on a copy of the position, so the next readLine returns this same line.
  for (size_t i = next_; i < lines_.size(); ++i) {
    if (isCommentLine(lines_[i])) continue;
    line = lines_[i];
    return true;
  }
  return false;
}

// next_ is already past the line last read, which makes it that line's number counted from 1,
// comment lines included.
std::wstring ScriptInput::where() const { return name_ + L" line " + std::to_wstring(next_); }

PxaInputSource::Read TerminalInput::readLine(std::wstring& line) {
  std::string bytes;
  char buf[4096];
  bool gotAny = false;
  // fgets delivers at most 4095 characters at a time, so longer lines are joined until the line
  // end. A last line without one still counts; only end of input with nothing read gives kEnd.
  while (std::fgets(buf, sizeof buf, in_)) {
    gotAny = true;
    bytes += buf;
    if (!bytes.empty() && bytes.back() == '\n') break;
  }
  if (!gotAny) return Read::kEnd;
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
  line = utf8ToWideLenient(bytes);
  return Read::kLine;
}

PxaInputSource::Read QueueInput::readLine(std::wstring& line) {
  if (answers_.empty()) return Read::kEnd;
  line = answers_.front();
  answers_.pop_front();
  return Read::kLine;
}

bool QueueInput::peekLine(std::wstring& line) {
  if (answers_.empty()) return false;
  line = answers_.front();
  return true;
}

void pxaPushInput(std::unique_ptr<PxaInputSource> source) {
  if (source) inputStack().push_back(std::move(source));
}

void pxaPopInput() {
  if (!inputStack().empty()) inputStack().pop_back();
}

// The stack keeps ownership; the pointer is good only until that source is popped.
PxaInputSource* pxaCurrentInput() {
  return inputStack().empty() ? nullptr : inputStack().back().get();
}

ScriptedAnswers::ScriptedAnswers(std::initializer_list<std::wstring> answers) {
  auto queue = std::make_unique<QueueInput>(answers);
  // Taken before the move, which leaves `queue` null; the destructor needs it to recognise its own
  // source.
  queue_ = queue.get();
  pxaPushInput(std::move(queue));
}

ScriptedAnswers::~ScriptedAnswers() {
  // Pops only when its own queue is on top, so a source pushed later is not removed in its place.
  if (pxaCurrentInput() == queue_) pxaPopInput();
}
