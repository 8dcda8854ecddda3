// Two pieces of work run side by side: the first on a thread of its own, the second on the
// calling thread. Both have ended when the call returns; an exception of either is thrown again
// from the caller (the first's when both threw). Without a thread to be had they run in turn.
#pragma once

#include <exception>
#include <system_error>
#include <thread>

template <class First, class Second>
void pxaRunSideBySide(First&& first, Second&& second) {
  std::exception_ptr firstError, secondError;
  auto guardedFirst = [&] {
    try {
      first();
    } catch (...) { firstError = std::current_exception(); }
  };
  std::thread thread;
  try {
    thread = std::thread(guardedFirst);
  } catch (const std::system_error&) { guardedFirst(); }
  try {
    second();
  } catch (...) { secondError = std::current_exception(); }
  if (thread.joinable()) thread.join();
  if (firstError) std::rethrow_exception(firstError);
  if (secondError) std::rethrow_exception(secondError);
}
