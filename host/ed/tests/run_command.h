// Runs a command line entry on queued answers, as a script would, for command tests.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"

// What the command printed; expects it to succeed and to take every answer.
inline std::wstring runWithAnswers(const wchar_t* command,
                                   const std::vector<std::wstring>& answers) {
  CapturedOutput out;
  ScriptedAnswers queue({});
  for (const std::wstring& answer : answers)
    static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
  EXPECT_TRUE(pxaRunCommandLine(command)) << wideToUtf8(command);
  EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(command);
  return out.text();
}

#define EXPECT_SAYS(text, what) EXPECT_NE((text).find(what), std::wstring::npos) << wideToUtf8(text)
