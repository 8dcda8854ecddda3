// The transaction manager the system's entities and helpers use.
#pragma once

class AcTransactionManager;

// The transaction manager of the host's current document, or null when no document is current.
AcTransactionManager* M_GetTransactionManager();
