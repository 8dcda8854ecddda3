// The pieces of an entity's explode, which belong to no database: deleted with their holder,
// also when the explode failed half way.
#pragma once

#include "host/db/entity.h"
#include "host/db/opened.h"

namespace gisexport::planning {

class ExplodePieces {
 public:
  explicit ExplodePieces(const AcDbEntity* entity) : status_(entity->explode(pieces_)) {}
  ~ExplodePieces() {
    for (void* piece : pieces_) delete static_cast<AcDbEntity*>(piece);
  }
  ExplodePieces(const ExplodePieces&) = delete;
  ExplodePieces& operator=(const ExplodePieces&) = delete;

  bool ok() const { return status_ == Acad::eOk; }
  int count() const { return pieces_.length(); }
  const AcDbEntity* at(int i) const { return static_cast<const AcDbEntity*>(pieces_[i]); }

 private:
  AcDbVoidPtrArray pieces_;
  Acad::ErrorStatus status_;
};

// Opens the entity and hands each piece of its explode to `write`, which gives 1 when it wrote
// a feature; 1 when any did, 0 when none did or the entity does not open or explode.
template <class Write>
int WriteExplodedPieces(AcDbObjectId entity, Write write) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (!opened) return 0;
  ExplodePieces pieces(opened.get());
  if (!pieces.ok()) return 0;
  int written = 0;
  for (int i = 0; i < pieces.count(); ++i) written |= write(pieces.at(i));
  return written;
}

}  // namespace gisexport::planning
