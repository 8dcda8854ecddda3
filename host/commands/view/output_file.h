// Telling why a picture or plot file could not be written.
#pragma once

#include <string>

// Prints "Cannot write NAME." with the reason that can be seen: the folder that does not exist.
void pxaReportCannotWrite(const std::wstring& name);
