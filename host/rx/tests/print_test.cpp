/*
 * Checks that acutPrintf formats wide text and that a CapturedOutput collects it while in scope,
 * then hands output back to the sink before it.
 */
#include "host/rx/print.h"

#include <gtest/gtest.h>
#include <string>

TEST(Print, FormatsWideTextAndCapturesIt) {
  CapturedOutput out;
  CString name(L"道路");
  std::wstring layer = L"绿地";
  wchar_t buffer[16] = L"buf";
  // CString and std::wstring objects go straight to %s, without a call for their characters.
  EXPECT_EQ(acutPrintf(L"\n%s %s %s %d %.2f", name, layer, buffer, 42, 3.5), 5100);
  EXPECT_EQ(acutPrintf(L"\n%.40s %s", L"left", L"right"), 5100);
  EXPECT_EQ(out.text(), L"\n道路 绿地 buf 42 3.50\nleft right");
}

TEST(Print, CaptureRestoresThePreviousSink) {
  CapturedOutput outer;
  {
    CapturedOutput inner;
    acutPrintf(L"inner");
    EXPECT_EQ(inner.text(), L"inner");
  }
  acutPrintf(L"outer");
  EXPECT_EQ(outer.text(), L"outer");
}
