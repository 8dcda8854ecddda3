#include "plandb/helpers/process_state.h"

namespace plandb {

ProcessState& processState() {
  static ProcessState state;
  return state;
}

void resetProcessState() { processState() = ProcessState(); }

}  // namespace plandb
