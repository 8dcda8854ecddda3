// The four kinds of GIS workspace by number and name: 0 "Microsoft Access" (here a GeoPackage
// file), 1 "ShapeFiles" (a folder), 2 "ArcInfo" (a folder of coverages, which nothing here can
// write), 3 "ArcSDE" (a PostgreSQL database with PostGIS).
#pragma once

#include "host/base/cstring.h"

namespace plandb {

// The file filter and default extension of a workspace file: a GeoPackage stands for the
// personal geodatabase.
inline constexpr const wchar_t* kWorkspaceFileFilter =
    L"GeoPackage文件(*.gpkg)|*.gpkg|所有文件(*.*)|*.*||";
inline constexpr const wchar_t* kWorkspaceFileExtension = L"*.gpkg";
// Printed when a coverage folder is chosen: nothing here writes coverages.
inline constexpr const wchar_t* kCoverageRefusal = L"\n不能写入覆盖数据：没有可用的写入程序!";

enum WorkspaceKind : int { kAccessKind = 0, kShapeFilesKind = 1, kArcInfoKind = 2, kSdeKind = 3 };

// The kind's name; false for a number outside 0 to 3.
bool WorkspaceKindName(int kind, CString& name);
// The kind an output-type text names, without regard to case; false for none.
bool WorkspaceKindOf(const CString& name, int& kind);

}  // namespace plandb
