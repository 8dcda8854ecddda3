// The draw-order command.
#pragma once

namespace building {

// Orders the entities of block references: automatic, one sub-entity, one layer, or removal.
void MyBlkOrder();

}  // namespace building
