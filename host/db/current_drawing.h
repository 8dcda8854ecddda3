// The drawing the host program works on: owned here, and the working database while it lives.
#pragma once

#include <memory>

class AcDbDatabase;
class AcTransactionManager;

// The working database; when there is none, a new empty drawing kept here becomes it.
AcDbDatabase* pxaCurrentDrawing();
// Makes the drawing the working one and keeps it, deleting the one kept before.
void pxaReplaceCurrentDrawing(std::unique_ptr<AcDbDatabase> drawing);
// The transaction manager of the current drawing; changing the drawing commits what is active.
AcTransactionManager* pxaCurrentTransactionManager();
