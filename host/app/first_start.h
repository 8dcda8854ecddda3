// What the system's launcher does before the host starts, done by cadhost itself: the system's
// registry key names the installation folder and the host, which the modules read there.
#pragma once

// The system's key of the current user.
inline constexpr const wchar_t* kPxaSystemKey = L"Software\\PxaWare\\pxa6";

// The map desk's key of the machine.
inline constexpr const wchar_t* kMapdeskKey = L"Software\\PxaWare\\pxa5";

// Writes under the system's key: "PxaDir", the installation folder cadhost runs from (PXA_DIST,
// else the build's dist/), when the key has none, when it names no folder, or when PXA_DIST names
// another; "CurAcadVer", the host's product key, when the key has none; and under the map desk's
// key "pxadir", the folder PxaDir names, when that key has none. False when a value that was due
// could not be written.
bool pxaSeedSystemKey();
