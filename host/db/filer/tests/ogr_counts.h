// Feature counts of a DXF file as GDAL's ogrinfo sees them, blocks kept apart from the
// entities that use them.
#pragma once

#include <map>
#include <optional>
#include <string>

// Layer name ("entities", "blocks") to feature count; nullopt when ogrinfo is not installed
// or cannot open the file.
std::optional<std::map<std::string, int>> ogrFeatureCounts(const std::string& path);
// True when ogrinfo can be run.
bool ogrinfoInstalled();
