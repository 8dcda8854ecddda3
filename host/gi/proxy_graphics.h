// Proxy graphics: the picture of an entity as a binary stream of drawing commands, which programs
// that do not know the entity's class draw in its place (DXF groups 92 and 310).
//
// The stream: int32 its size in bytes, int32 the number of commands, then the commands. A
// command: int32 its size in bytes (these 8 header bytes included), int32 its type, then its
// data, padded with zeros to a multiple of 4 bytes. Numbers are little-endian; a point or vector
// is three doubles (x, y, z). The commands written and read here:
//    1 extents       point min, point max
//    2 circle        point centre, double radius, vector normal
//    4 arc           point centre, double radius, vector normal, vector start (from the centre,
//                    its length the radius), double sweep (radians, counter-clockwise about the
//                    normal), int32 arc type (0 open, 1 sector, 2 chord)
//    6 polyline      int32 n, n points
//    7 polygon       int32 n, n points (closed; filled while fill is on)
//    9 shell         int32 n, n points, int32 m, m int32 of the face list (a count, then that
//                    many vertex indices; a negative count is a hole), then three int32 0 (no
//                    edge, face or vertex data)
//   12 xline         point, point (a line through both, endless both ways)
//   13 ray           point start, point through
//   14 colour        int32 colour index (0 by block, 256 by layer)
//   20 fill          int32 1 on, 0 off
//   22 true colour   int32 0xC2RRGGBB
//   36 unicode text  point position, vector normal, vector direction, double height, double
//                    width factor, double oblique angle (radians), the text in UTF-16 ended by
//                    a 0 unit
// A reader starts with the entity's own colour and fill off. Lightweight polylines go as
// polylines along their arcs (and the areas of wide ones as filled polygons), meshes as shells;
// pictures are left out.
#pragma once

#include <vector>

#include "host/gi/displaylist.h"

class AcGiWorldDraw;

// The stream of what a display list holds (the first command its extents).
std::vector<unsigned char> acgiProxyGraphics(const AcGiDisplayList& list);

// Draws a stream through a world draw; false when it stops at a command that does not read.
bool acgiDrawProxyGraphics(const std::vector<unsigned char>& stream, AcGiWorldDraw* draw);

// The extents a stream starts with; false when it does not start with them.
bool acgiProxyGraphicsExtents(const std::vector<unsigned char>& stream, AcGePoint3d& minPoint,
                              AcGePoint3d& maxPoint);
