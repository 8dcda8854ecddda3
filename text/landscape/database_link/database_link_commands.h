// The handlers of the database link; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// ViewDataS and EditDataS ask for the linked entity; GetdataS opens its dialog.
inline constexpr const wchar_t* kShowRecordPrompts[] = {kSelectEntities};

void GetdataS();
void ViewDataS();
void EditDataS();

}  // namespace text
