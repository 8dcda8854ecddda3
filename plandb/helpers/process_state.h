// The enabler's process-wide state: each area keeps its own (the folders, the layer table, the
// window's dress), filled at first use and reset when the library unloads.
#pragma once

namespace plandb {

// Every area back to its state at library load: the entry point calls it on unload, tests for a
// new host start.
void resetProcessState();

}  // namespace plandb
