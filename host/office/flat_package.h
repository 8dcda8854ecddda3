// The flat form of an Office package: one XML file holding every part ("pkg:package" with
// "pkg:part" elements, each with its name, content type and XML data), as word processors
// save it. The system's own templates are kept in this form and packed into packages.
#pragma once

#include <string>
#include <string_view>

#include "host/office/package.h"

// Puts every part of the flat package into the package; false (with why) when the XML is
// damaged, a part has no name, or it holds no XML data.
bool readFlatPackage(std::string_view xml, OfficePackage& package, std::wstring& why);
