// The data check's command.
#pragma once

namespace pxa {

inline constexpr const wchar_t* kCheckCategory =
    L"检查[道路交通(0)/用地规划(1)/控制指标(2)/给水排水(3)/电力电讯(4)]";
inline constexpr const wchar_t* kAllDataChkPrompts[] = {kCheckCategory};

void AllDataChk();

}  // namespace pxa
