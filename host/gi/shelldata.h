// Per-edge, per-face and per-vertex data that may go with a shell or a mesh.
#pragma once

#include <cstdint>

#include "host/gi/objectid.h"

class AcCmEntityColor;
class AcGePoint3d;
class AcGeVector3d;
class AcGiMapper;

// Which way the vertices of a face turn, seen along its normal.
enum AcGiOrientationType : int {
  kAcGiCounterClockwise = -1,
  kAcGiNoOrientation = 0,
  kAcGiClockwise = 1
};

// Edge data: each array, when set, holds one entry per edge; the caller keeps the arrays alive
// until the primitive is drawn.
class AcGiEdgeData {
 public:
  void setColors(const short* colors) { colors_ = colors; }
  void setTrueColors(const AcCmEntityColor* colors) { trueColors_ = colors; }
  void setLayers(const AcGiObjectId* layers) { layers_ = layers; }
  void setLineTypes(const AcGiObjectId* linetypes) { linetypes_ = linetypes; }
  void setSelectionMarkers(const std::intptr_t* markers) { markers_ = markers; }
  void setVisibility(const std::uint8_t* visibility) {
    visibility_ = visibility;
  }  // 0 hides an edge

  const short* colors() const { return colors_; }
  const AcCmEntityColor* trueColors() const { return trueColors_; }
  const AcGiObjectId* layerIds() const { return layers_; }
  const AcGiObjectId* linetypeIds() const { return linetypes_; }
  const std::intptr_t* selectionMarkers() const { return markers_; }
  const std::uint8_t* visibility() const { return visibility_; }

 private:
  const short* colors_ = nullptr;
  const AcCmEntityColor* trueColors_ = nullptr;
  const AcGiObjectId* layers_ = nullptr;
  const AcGiObjectId* linetypes_ = nullptr;
  const std::intptr_t* markers_ = nullptr;
  const std::uint8_t* visibility_ = nullptr;
};

// Face data: each array, when set, holds one entry per face (holes are not faces).
class AcGiFaceData {
 public:
  void setColors(const short* colors) { colors_ = colors; }
  void setTrueColors(const AcCmEntityColor* colors) { trueColors_ = colors; }
  void setLayers(const AcGiObjectId* layers) { layers_ = layers; }
  void setSelectionMarkers(const std::intptr_t* markers) { markers_ = markers; }
  void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
  void setVisibility(const std::uint8_t* visibility) { visibility_ = visibility; }
  void setMaterials(const AcGiObjectId* materials) { materials_ = materials; }
  void setMappers(const AcGiMapper* mappers) { mappers_ = mappers; }

  const short* colors() const { return colors_; }
  const AcCmEntityColor* trueColors() const { return trueColors_; }
  const AcGiObjectId* layerIds() const { return layers_; }
  const std::intptr_t* selectionMarkers() const { return markers_; }
  const AcGeVector3d* normals() const { return normals_; }
  const std::uint8_t* visibility() const { return visibility_; }
  const AcGiObjectId* materials() const { return materials_; }
  const AcGiMapper* mappers() const { return mappers_; }

 private:
  const short* colors_ = nullptr;
  const AcCmEntityColor* trueColors_ = nullptr;
  const AcGiObjectId* layers_ = nullptr;
  const std::intptr_t* markers_ = nullptr;
  const AcGeVector3d* normals_ = nullptr;
  const std::uint8_t* visibility_ = nullptr;
  const AcGiObjectId* materials_ = nullptr;
  const AcGiMapper* mappers_ = nullptr;
};

// Vertex data: normals, colours and texture coordinates, one entry per vertex.
class AcGiVertexData {
 public:
  enum MapChannel { kAllChannels, kCurrentChannel };

  void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
  void setOrientationFlag(AcGiOrientationType orientation) { orientation_ = orientation; }
  void setTrueColors(const AcCmEntityColor* colors) { trueColors_ = colors; }
  void setMappingCoords(MapChannel channel, const AcGePoint3d* coords) {
    channel_ = channel;
    mappingCoords_ = coords;
  }

  const AcGeVector3d* normals() const { return normals_; }
  AcGiOrientationType orientationFlag() const { return orientation_; }
  const AcCmEntityColor* trueColors() const { return trueColors_; }
  const AcGePoint3d* mappingCoords(MapChannel channel) const {
    return channel == channel_ || channel_ == kAllChannels ? mappingCoords_ : nullptr;
  }

 private:
  const AcGeVector3d* normals_ = nullptr;
  AcGiOrientationType orientation_ = kAcGiNoOrientation;
  const AcCmEntityColor* trueColors_ = nullptr;
  MapChannel channel_ = kAllChannels;
  const AcGePoint3d* mappingCoords_ = nullptr;
};
