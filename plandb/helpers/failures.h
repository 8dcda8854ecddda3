// A command's failure as the planner sees it: the system's own message as it stands, then a line
// of ours with the reason (the file and the system's error text), and the command marked failed,
// so that a script stops there. A command that ends because the user cancelled reports nothing.
#pragma once

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "host/win/message_box.h"
#include "plandb/helpers/export.h"

// On the command line: the message as given (with its own leading "\n"), then "\n" and the
// reason. Either may be empty.
PLANDB_API void M_ReportFailure(const CString& message, const CString& reason);
// In a message box of the caption: the message, and the reason on a line below it.
PLANDB_API void M_ReportFailureBox(const CString& message, const CString& reason,
                                   const CString& caption, UINT type = MB_OK,
                                   const CWnd* owner = nullptr);
// The reason alone on a line of its own, for a command that goes on without what failed (a
// dialog that opens with an empty code table); the command is not failed.
PLANDB_API void M_TellReason(const CString& reason);
// A host status as a reason, in words ("the drawing is locked").
PLANDB_API CString M_StatusReason(Acad::ErrorStatus es);
// The reason a file gives: "FILE: WHY".
PLANDB_API CString M_FileReason(const CString& file, const CString& why);
// The name as a line can show it: a NUL character inside it is written "\0".
PLANDB_API CString M_PrintableName(const CString& name);
