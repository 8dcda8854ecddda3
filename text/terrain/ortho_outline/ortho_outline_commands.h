// The handler of the orthogonal outline command; its name stands in text/commands.cpp.
#pragma once

namespace text {

// The prompts OrthoPline asks while the outline is dragged, in order.
inline constexpr const wchar_t* kOutlineStart = L"\n起点:";
inline constexpr const wchar_t* kOutlineNextPoint = L"\n指定下一点或[回退(U)/闭合(C)/正交(O)]:";
inline constexpr const wchar_t* kOrthoPlinePrompts[] = {kOutlineStart, kOutlineNextPoint};

void OrthoPline();

}  // namespace text
