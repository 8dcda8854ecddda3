// Saving the current drawing, and asking to before a changed drawing is closed.
#pragma once

#include <string>

class AcDbDatabase;

// Saves the drawing under `name`; an existing file of that name is kept first as its .bak
// (plan.dwg becomes plan.bak). Reports a failure and answers false.
bool pxaSaveDrawingAs(AcDbDatabase* db, const std::wstring& name);
// Saves the drawing to its file, or asks its name when it has none (and, when a file of that
// name is there, whether to replace it); false when not saved.
bool pxaSaveDrawing(AcDbDatabase* db);
// Before the current drawing is closed: when it has changes (DBMOD), asks
// "Save changes to NAME? [Yes/No/Cancel] <Yes>: " and saves on Yes. True to go on (no changes,
// saved, or No); false for Cancel, Escape or a save that failed.
bool pxaSaveChangesFirst();
