/*
 * Keeps one shared record, handed out by reference and reset in place.
 */
#include "rgix/sheets/sheet_tools/tool_memory.h"

namespace rgix {
namespace {
SheetToolMemory gMemory;
}

SheetToolMemory& sheetToolMemory() { return gMemory; }
void resetSheetToolMemory() { gMemory = SheetToolMemory(); }

}  // namespace rgix
