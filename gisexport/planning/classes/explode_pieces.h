// The pieces of an entity's explode, which belong to no database: deleted with their holder,
// also when the explode failed half way.
#pragma once

#include "host/db/entity.h"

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

}  // namespace gisexport::planning
