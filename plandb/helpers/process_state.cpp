/*
 * Puts every area of process-wide state that it names back in turn, through that area's own reset
 * function.
 */
#include "plandb/helpers/process_state.h"

#include "plandb/entities/drafting/watermark.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

void plandb::resetProcessState() {
  resetFolders();
  resetLayerTable();
  resetWindow();
  resetPathFlag();
  drafting::resetWatermarkState();
}
