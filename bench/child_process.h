// Runs a benchmark's step in a child process of its own, so that the parent's memory stays small
// and the child's peak resident set is the step's own; times it on the wall and the processor.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace child_process {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double processCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// What a child process sends back.
struct Outcome {
  double seconds = -1;  // negative: the run failed
  long peakKilobytes = 0;
  double cpuSeconds = 0;  // the processor time of the step: on a busy machine the steadier figure
};

// Times a step from its making, in wall-clock and processor time.
class Stopwatch {
 public:
  Outcome outcome(bool ok) const {
    if (!ok) return {};
    return {secondsSince(wall_), 0, processCpuSeconds() - cpu_};
  }

 private:
  Clock::time_point wall_ = Clock::now();
  double cpu_ = processCpuSeconds();
};

// Runs work in a child process and hands back the plain value it returns; false when the child
// could not run or send it.
template <class Result>
bool resultInChild(const std::function<Result()>& work, Result& result) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const Result made = work();
    const bool sent = ::write(pipeEnds[1], &made, sizeof made) == sizeof made;
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  const bool read = child > 0 && ::read(pipeEnds[0], &result, sizeof result) == sizeof result;
  ::close(pipeEnds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return read;
}

// The peak resident set of the running process so far.
inline long ownPeakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs work in a child process, so that the parent's memory stays small and the child's peak
// is the work's own.
inline Outcome inChild(const std::function<Outcome()>& work) {
  Outcome outcome;
  const bool sent = resultInChild<Outcome>(
      [&] {
        Outcome made = work();
        made.peakKilobytes = ownPeakKilobytes();
        return made;
      },
      outcome);
  return sent ? outcome : Outcome{};
}

// Runs a program to its end with its output thrown away: its wall time, peak resident set and
// processor time, or a negative time when it could not run or failed.
inline Outcome runQuietly(const std::vector<std::string>& words) {
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return {};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {secondsSince(start), usage.ru_maxrss, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

}  // namespace child_process
