// TavronView: the product's web page in the desktop's browser, through the host's BROWSER.
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "layer/views/views_commands.h"
#include "layer/views/web_page.h"
#include "plandb/helpers/command_input.h"

namespace layer {

void TavronViewCmd() {
  const CString address = M_TavronViewAddress();
  if (address.IsEmpty()) {
    acutPrintf(L"\n没有安装产品网页!");
    return;
  }
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_browser", RTSTR, address.GetString(), RTNONE);
}

}  // namespace layer
