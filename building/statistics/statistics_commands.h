// The area statistics' command handlers, registered in the module's command table.
#pragma once

namespace building {

void M_TjAreaParm();

}  // namespace building
