// The exchange file's commands, named as in the command table.
#pragma once

#include "host/base/cstring.h"

namespace pxa {

inline constexpr const wchar_t* kPickToExchange = L"\n选择对象:";
inline constexpr const wchar_t* kSavePxaFPrompts[] = {kPickToExchange};

void SavePxaF();
void LoadPxaF();
// The file chooser of both: a save chooser (saving 1) that asks before replacing a file, or an
// open chooser; 1 with the full path, 0 when cancelled.
int AskExchangeFileName(CString& path, int saving);

}  // namespace pxa
