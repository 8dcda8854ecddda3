// The proxy graphics of entities in DXF: what an entity of a module's class draws when it is
// saved, as the stream of host/gi/proxy_graphics.h in groups 92 (its byte count) and 310 (its
// bytes, 127 to a group) at the end of the entity's common groups.
#pragma once

#include <vector>

class AcDbDxfFiler;
class AcDbEntity;
struct resbuf;

// The group codes of the stream's byte count and of its bytes.
inline constexpr int kProxyGraphicsSizeCode = 92;
inline constexpr int kProxyGraphicsBytesCode = 310;

// What the entity's saveAs draws for a drawing saved in the DXF's release, as a stream.
std::vector<unsigned char> acdbProxyGraphicsOf(const AcDbEntity& entity);
// Writes the stream's groups.
void acdbDxfOutProxyGraphics(AcDbDxfFiler* filer, const std::vector<unsigned char>& stream);
// The stream of the groups 92 and 310 before the first subclass marker of a chain of groups as
// read; empty when there is none or its 310 groups hold fewer bytes than its 92 counts.
std::vector<unsigned char> acdbProxyGraphicsOfGroups(const resbuf* groups);
