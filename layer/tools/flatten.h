// Entities moved onto elevation 0 with the normal +Z, kind by kind.
#pragma once

class AcDbEntity;

namespace layer {

// The entity opened for writing, flattened by its kind: lines, arcs, circles, texts, multiline
// texts, hatches, dimensions and polylines onto z 0 with normal +Z; ellipses keep their normal;
// splines and 3D polylines keep x and y of every point. Other kinds stay as they are.
void FlattenEntity(AcDbEntity* entity);

}  // namespace layer
