// A loop over [0, count) cut into ranges, each run by one call of work(first, end) on a thread
// of its own (the calling thread takes the first range). Every range has ended when the call
// returns; an exception of any range is thrown again from the caller (the lowest range's when
// several threw). Without threads to be had the ranges run in turn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// The threads a loop of `count` items uses when no range should hold fewer than `leastPerThread`
// items: at least one, at most the processors (and never more than `mostThreads`).
inline unsigned pxaParallelThreads(std::size_t count, std::size_t leastPerThread,
                                   unsigned mostThreads = 8) {
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t wanted = count / std::max<std::size_t>(1, leastPerThread);
  return static_cast<unsigned>(
      std::clamp<std::size_t>(wanted, 1, std::max(1u, std::min(mostThreads, processors))));
}

template <class Work>
void pxaParallelFor(std::size_t count, std::size_t leastPerThread, Work&& work) {
  const unsigned threads = pxaParallelThreads(count, leastPerThread);
  if (threads == 1) {
    if (count > 0) work(std::size_t(0), count);
    return;
  }
  const std::size_t step = (count + threads - 1) / threads;
  std::vector<std::exception_ptr> errors(threads);
  auto run = [&](unsigned range) {
    const std::size_t first = std::min(count, range * step);
    const std::size_t end = std::min(count, first + step);
    try {
      if (first < end) work(first, end);
    } catch (...) { errors[range] = std::current_exception(); }
  };
  std::vector<std::thread> workers;
  workers.reserve(threads - 1);
  for (unsigned range = 1; range < threads; ++range) {
    try {
      workers.emplace_back(run, range);
    } catch (const std::system_error&) { run(range); }
  }
  run(0);
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}
