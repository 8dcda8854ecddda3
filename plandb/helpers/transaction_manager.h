// The transaction manager the system's entities and helpers use.
#pragma once

#include "plandb/helpers/export.h"

class AcTransactionManager;

// The transaction manager of the host's current document, or null when no document is current.
PLANDB_API AcTransactionManager* M_GetTransactionManager();
