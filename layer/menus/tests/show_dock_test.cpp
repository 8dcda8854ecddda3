// showdock and tavron: the answer is remembered as the next default until the module unloads.
#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/menus/menus_commands.h"
#include "layer/module_state.h"
#include "layer/menus/menus_memory.h"

namespace {

// Runs the command once with one scripted answer and returns what it printed. No answer may
// remain, which proves that the command really asked.
std::wstring promptOf(const wchar_t* answer) {
  ScriptedAnswers answers{answer};
  CapturedOutput out;
  layer::ShowDockCmd();
  EXPECT_EQ(answers.remaining(), 0u);
  return out.text();
}

constexpr const wchar_t* kAsk = L"选择[开关主菜单(0)/开关屏幕菜单(1)]";

TEST(ShowDock, TheAnswerIsTheNextDefaultEscapeKeepsItAndUnloadForgetsIt) {
  layer::resetModuleState();
  const std::wstring first = promptOf(L"1");
  // Position 0 means that the output begins with the key hint.
  EXPECT_EQ(first.find(L"\nCtrl+F12:显示或隐藏主菜单    F12:显示或隐藏屏幕菜单"), 0u);
  EXPECT_NE(first.find(std::wstring(kAsk) + L"<0>"), std::wstring::npos);
  // Cancelling neither changes nor clears the remembered 1, and the empty answer after it accepts
  // that 1.
  EXPECT_NE(promptOf(L"*cancel*").find(std::wstring(kAsk) + L"<1>"), std::wstring::npos);
  EXPECT_NE(promptOf(L"").find(std::wstring(kAsk) + L"<1>"), std::wstring::npos);
  EXPECT_EQ(layer::menusMemory().lastDockChoice, 1);
  layer::resetModuleState();
  // The reset stands in for unloading the module, after which the default is 0 again.
  EXPECT_NE(promptOf(L"").find(std::wstring(kAsk) + L"<0>"), std::wstring::npos);
}

}  // namespace
