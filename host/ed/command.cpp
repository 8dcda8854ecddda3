#include "host/ed/command.h"

#include <condition_variable>
#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "host/ed/cmdline.h"
#include "host/ed/command_args.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

// Whether the answer the command took last was a program's entity name (on the command's thread).
thread_local bool gLastAnswerNamedEntity = false;

bool commandEchoIsOff() {
  resbuf rb{};
  return acedGetVar(L"CMDECHO", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint == 0;
}

// A host command started by acedCommand. It runs on a thread of its own so that it can wait for
// answers between two calls, but never at the same time as its caller: control passes back and
// forth, so the host still works as one thread.
class CommandRun {
 public:
  explicit CommandRun(std::wstring name) : name_(std::move(name)) {}
  ~CommandRun() {
    if (worker_.joinable()) worker_.join();
  }
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  // Gives the command answers and lets it run until it ends or waits for more.
  void answer(std::deque<PxaCommandAnswer>& answers) {
    for (PxaCommandAnswer& a : answers) queue_.push_back(std::move(a));
    answers.clear();
    runUntilItWaits();
  }
  // Lets the command run on a cancel until it ends.
  void cancel() {
    cancelled_ = true;
    runUntilItWaits();
  }

  bool finished() const { return finished_; }
  bool succeeded() const { return succeeded_; }
  bool userCancelled() const { return userCancelled_; }
  // The answers the command did not take.
  std::deque<PxaCommandAnswer> leftover() { return std::move(queue_); }

  // The next answer for the command's prompt (on the command's thread).
  PxaInputSource::Read next(std::wstring& line) {
    while (queue_.empty() && !cancelled_) waitForCaller();  // a call may bring no answers
    if (cancelled_) {
      if (cancelSent_) return PxaInputSource::Read::kEnd;
      cancelSent_ = true;
      line = L"*cancel*";
      return PxaInputSource::Read::kLine;
    }
    if (!queue_.front().pause) {
      pxaPrintText(queue_.front().text);  // echoed while it is the answer being taken
      gLastAnswerNamedEntity = queue_.front().entityName;
      line = std::move(queue_.front().text);
      queue_.pop_front();
      return PxaInputSource::Read::kLine;
    }
    gLastAnswerNamedEntity = false;
    queue_.pop_front();
    if (!user_) return PxaInputSource::Read::kEnd;
    bool echo = user_->echoes();
    pausing_ = true;
    PxaInputSource::Read read;
    do read = user_->readLine(line);  // the cursor moving does not answer the pause
    while (read == PxaInputSource::Read::kLine && pxaIsMotionAnswer(line));
    if (read == PxaInputSource::Read::kLine) {
      if (echo) pxaPrintText(line);
      if (pxaIsCancelAnswer(line)) userCancelled_ = true;
    }
    pausing_ = false;
    return read;
  }

 private:
  // What prompts read while the command runs: its answers, or for a pause the user's input.
  class Answers : public PxaInputSource {
   public:
    explicit Answers(CommandRun& run) : run_(run) {}
    Read readLine(std::wstring& line) override { return run_.next(line); }
    bool echoes() const override { return false; }  // each answer is echoed as it is taken

   private:
    CommandRun& run_;
  };

  // With CMDECHO at 0 the command prints nothing but the prompts the user answers.
  bool muted() const { return !pausing_ && (queue_.empty() || !queue_.front().pause); }

  void runUntilItWaits() {
    if (finished_) return;
    std::function<bool()> outerMuted;
    const bool quiet = commandEchoIsOff();
    if (quiet) outerMuted = pxaSetOutputMuted([this] { return muted(); });
    user_ = pxaCurrentInput();
    auto answers = std::make_unique<Answers>(*this);
    Answers* mine = answers.get();
    pxaPushInput(std::move(answers));
    {
      std::unique_lock<std::mutex> lock(mutex_);
      commandsTurn_ = true;
      if (!worker_.joinable())
        worker_ = std::thread([this] { work(); });
      else
        turnChanged_.notify_all();
      turnChanged_.wait(lock, [this] { return !commandsTurn_; });
    }
    if (pxaCurrentInput() == mine) pxaPopInput();
    if (quiet) pxaSetOutputMuted(std::move(outerMuted));
  }

  void work() {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      turnChanged_.wait(lock, [this] { return commandsTurn_; });
    }
    try {
      succeeded_ = pxaRunCommandLine(name_);
    } catch (...) {  // nothing may leave the command's thread
      succeeded_ = false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    commandsTurn_ = false;
    turnChanged_.notify_all();
  }

  void waitForCaller() {
    std::unique_lock<std::mutex> lock(mutex_);
    commandsTurn_ = false;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return commandsTurn_; });
  }

  std::wstring name_;
  std::deque<PxaCommandAnswer> queue_;
  PxaInputSource* user_ = nullptr;  // the input below the answers, for pauses
  bool cancelled_ = false, cancelSent_ = false, pausing_ = false;
  bool finished_ = false, succeeded_ = false, userCancelled_ = false;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  bool commandsTurn_ = false;
};

// The command left waiting by each level of commands, known by the thread it runs on. Never
// freed: a command still waiting when the program ends must not be woken by static destruction.
std::map<std::thread::id, std::unique_ptr<CommandRun>>& waiting() {
  static auto* runs = new std::map<std::thread::id, std::unique_ptr<CommandRun>>;
  return *runs;
}

std::unique_ptr<CommandRun> takeWaiting() {
  auto it = waiting().find(std::this_thread::get_id());
  if (it == waiting().end()) return nullptr;
  std::unique_ptr<CommandRun> run = std::move(it->second);
  waiting().erase(it);
  return run;
}

int runAnswers(std::deque<PxaCommandAnswer> answers) {
  int rc = RTNORM;
  std::unique_ptr<CommandRun> run = takeWaiting();
  while (run || !answers.empty()) {
    if (!run) {
      PxaCommandAnswer name = std::move(answers.front());
      answers.pop_front();
      if (name.pause) return RTERROR;   // a command name must be given
      if (name.text.empty()) continue;  // Enter at the command prompt
      run = std::make_unique<CommandRun>(name.text);
    }
    run->answer(answers);
    if (run->userCancelled()) rc = RTCAN;
    if (!run->finished()) {
      waiting()[std::this_thread::get_id()] = std::move(run);
      return rc;
    }
    if (!run->succeeded() && rc == RTNORM) rc = RTERROR;
    if (rc != RTNORM) return rc;  // what a cancelled or failed command left is not run as commands
    answers = run->leftover();
    run.reset();
  }
  return rc;
}

}  // namespace

int acedCmd(const resbuf* rb) {
  std::deque<PxaCommandAnswer> answers;
  if (!pxaCommandAnswersOf(rb, answers)) return RTERROR;
  return runAnswers(std::move(answers));
}

int acedCommand(int rtype, ...) {
  va_list args;
  va_start(args, rtype);
  ResbufChain list;
  bool ok = pxaCommandArgumentList(rtype, args, list);
  va_end(args);
  return ok ? acedCmd(list.get()) : RTERROR;
}

bool pxaLastAnswerNamedEntity() { return gLastAnswerNamedEntity; }

bool pxaCommandIsWaiting() { return waiting().count(std::this_thread::get_id()) != 0; }

void pxaCancelWaitingCommand() {
  if (std::unique_ptr<CommandRun> run = takeWaiting()) run->cancel();
}
