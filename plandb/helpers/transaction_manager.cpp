/*
 * Gives out the host's actrTransactionManager, evaluated anew at each call.
 */
#include "plandb/helpers/transaction_manager.h"

#include "host/ed/document.h"

AcTransactionManager* M_GetTransactionManager() { return actrTransactionManager; }
