// editxt: the model-space text table.
#include "text/tools/text_table/dialogs/chgtxt.h"
#include "text/tools/text_table/text_table_commands.h"

namespace text {

void editxt() {
  chgtxt table;
  table.DoModal();
}

}  // namespace text
