// The module's modeless dialogs are kept as the enabler keeps them.
#pragma once

#include "plandb/helpers/kept_dialog.h"

namespace rgix {

using plandb::KeptDialog;

}  // namespace rgix
