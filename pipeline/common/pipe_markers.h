// The selection markers a pipe run draws under, and the well-data codes of a gravity run's
// bottoms and ground.
#pragma once

namespace pipeline {

inline constexpr int kFirstSegmentMarker = 100;  // segment k's diameter label: 100 + k
inline constexpr int kFirstWellMarker = 1000;    // well i's symbol and texts: 1000 + i

enum GravityWellCode : int { kIncomingBottom = 1, kOutgoingBottom = 2, kGroundElevation = 10 };

}  // namespace pipeline
