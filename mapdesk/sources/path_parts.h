// Path helpers of the data sources, for `\` and `/` alike, and the workspace kinds by text.
#pragma once

#include "host/base/cstring.h"

// The text before the last separator, or empty when there is none.
CString FolderOf(const CString& path);
// The text after the last separator, or empty when there is none.
CString FileNameOf(const CString& path);
// The text after the last dot, or empty when there is none.
CString ExtensionOf(const CString& name);

// The path from the root, as a layer's source keeps it (a document is opened from anywhere).
CString AbsolutePathOf(const CString& path);

// "Microsoft Access", "ShapeFiles", "ArcInfo", "ArcSDE" (case ignored) give 0 to 3; anything
// else, the empty text too, false.
bool GetWorkspaceKind(const CString& kind, int& index);
