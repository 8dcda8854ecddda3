// Input sources of the command line: a script file, the terminal, or a test's queue of answers.
//
// Each line is one answer. A line that starts with '>' followed by a point (">12,5", ">@3,0") is
// the cursor moving there without a pick: prompts pass over it, acedGrRead with tracking answers
// it as a drag event, and drags and jigs take it as one more sample before the answer.
#pragma once

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Where the answers to prompts come from, one line at a time.
class PxaInputSource {
 public:
  enum class Read { kLine, kEnd, kError };
  virtual ~PxaInputSource();
  // The next answer; kEnd when the input has run out, kError (with error()) when it is damaged.
  virtual Read readLine(std::wstring& line) = 0;
  // The answer readLine would give next, without taking it; false when it cannot be known
  // without waiting (the terminal) or there is none.
  virtual bool peekLine(std::wstring&) { return false; }
  // True when the answers should be printed after their prompts (they are not typed on screen).
  virtual bool echoes() const { return true; }
  // True when a person answers (Enter at the command prompt repeats the last command).
  virtual bool interactive() const { return false; }
  // Where the last line came from, for messages ("demo.scr line 12").
  virtual std::wstring where() const { return {}; }
  const std::wstring& error() const { return error_; }

 protected:
  std::wstring error_;
};

// A script file: one answer per line (UTF-8, or GBK when it is not UTF-8; CR LF or LF); lines
// whose first non-blank character is ';' are comments.
class ScriptInput : public PxaInputSource {
 public:
  static constexpr size_t kMaxLineLength = 4096;
  // Reads the whole file; a missing, unreadable, binary or over-long input gives an error that
  // open() reports (and readLine() then answers kError).
  explicit ScriptInput(const std::string& path);
  // Script text held in memory (tests, posted command text).
  static std::unique_ptr<ScriptInput> fromText(const std::wstring& text, const std::wstring& name);
  bool ok() const { return error_.empty(); }
  Read readLine(std::wstring& line) override;
  bool peekLine(std::wstring& line) override;
  std::wstring where() const override;

 private:
  ScriptInput() = default;
  void load(const std::string& bytes);
  std::wstring name_;
  std::vector<std::wstring> lines_;
  size_t next_ = 0;
};

// The terminal: lines typed on standard input (UTF-8).
class TerminalInput : public PxaInputSource {
 public:
  explicit TerminalInput(std::FILE* in = stdin) : in_(in) {}
  Read readLine(std::wstring& line) override;
  bool echoes() const override { return false; }
  bool interactive() const override { return true; }

 private:
  std::FILE* in_;
};

// A queue of answers that a test supplies.
class QueueInput : public PxaInputSource {
 public:
  QueueInput(std::initializer_list<std::wstring> answers) : answers_(answers) {}
  void push(const std::wstring& answer) { answers_.push_back(answer); }
  size_t remaining() const { return answers_.size(); }
  Read readLine(std::wstring& line) override;
  bool peekLine(std::wstring& line) override;

 private:
  std::deque<std::wstring> answers_;
};

// The stack of input sources: prompts read from the top one.
void pxaPushInput(std::unique_ptr<PxaInputSource> source);
void pxaPopInput();
PxaInputSource* pxaCurrentInput();

// Answers from a queue for the life of a scope (tests):
//   ScriptedAnswers answers{L"0,0", L"10,0", L""};
class ScriptedAnswers {
 public:
  ScriptedAnswers(std::initializer_list<std::wstring> answers);
  ~ScriptedAnswers();
  ScriptedAnswers(const ScriptedAnswers&) = delete;
  ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
  size_t remaining() const { return queue_->remaining(); }

 private:
  QueueInput* queue_;
};
