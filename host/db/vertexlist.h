// What the polylines of vertex objects share: the vertex base class, the sequence end that closes
// the list, and the list itself.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/objectiterator.h"

// A vertex of a 2D or 3D polyline or of a polyface mesh: an entity owned by its polyline.
class AcDbVertex : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbVertex);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The vertex's own items without those of the object and entity (copies of a polyline).
  virtual Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer);

 protected:
  // A vertex changed on its own tells its polyline, so the polyline's graphics follow.
  void subClose() override;
};

// The end marker of a polyline's vertices (and of a block reference's attributes).
class AcDbSequenceEnd : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSequenceEnd);
};

// The vertices a polyline owns, in order, and its sequence end. In a database each is an
// object of its own owned by the polyline; before the polyline is added the list holds them.
class AcDbVertexList {
 public:
  AcDbVertexList() = default;
  AcDbVertexList(const AcDbVertexList&) = delete;
  AcDbVertexList& operator=(const AcDbVertexList&) = delete;
  ~AcDbVertexList();

  // Number of places, erased vertices included.
  int size() const { return static_cast<int>(slots_.size()); }
  // The vertex at a place whatever its open state; null when it is erased or missing.
  AcDbVertex* at(int index) const;
  AcDbObjectId idAt(int index) const { return slots_[index].id; }
  // The live vertices in order.
  std::vector<AcDbVertex*> live() const;
  // The place of a vertex (by id or by pointer); -1 when it is not in the list.
  int indexOf(AcDbObjectId id) const;
  int indexOf(const AcDbVertex* vertex) const;

  // Takes a new vertex at a place (size() appends). In the owner's database it is added there
  // and its id given back; the vertex stays open for write, as an appended entity does.
  Acad::ErrorStatus insert(AcDbEntity* owner, int index, AcDbVertex* vertex, AcDbObjectId& id);
  // Takes a new vertex after the one of indexVertexId (first when the id is null); eInvalidInput
  // when that is not one of the list's.
  Acad::ErrorStatus insertAfter(AcDbEntity* owner, AcDbObjectId indexVertexId, AcDbVertex* vertex,
                                AcDbObjectId& id);
  Acad::ErrorStatus insertAfter(AcDbEntity* owner, const AcDbVertex* indexVertex,
                                AcDbVertex* vertex, AcDbObjectId& id);
  // Opens one of the list's vertices; eInvalidInput for an id that is not one of them.
  template <class T>
  Acad::ErrorStatus openVertex(T*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased) const {
    vertex = nullptr;
    if (indexOf(id) < 0) return Acad::eInvalidInput;
    return acdbOpenObject(vertex, id, mode, openErased);
  }
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& end, AcDb::OpenMode mode) const {
    return acdbOpenObject(end, seqEnd_, mode);
  }
  // Inserts a vertex the polyline made itself (fitting) and closes it when it went to the database.
  Acad::ErrorStatus insertGenerated(AcDbEntity* owner, int index, AcDbVertex* vertex);
  // Erases the vertex at a place (deletes it when the list holds it).
  Acad::ErrorStatus remove(int index);
  // Adds the vertices and the sequence end the list holds to the owner's database (the owner
  // need not be open).
  void settle(AcDbEntity* owner);
  // Erases or unerases the vertices and the sequence end with their polyline.
  Acad::ErrorStatus eraseAll(bool erasing);
  AcDbObjectId sequenceEndId() const { return seqEnd_; }

  // A new iterator over the vertices' ids (empty while the polyline is in no database).
  AcDbObjectIterator* newIterator() const;

  // The owner's vertex calls: each checks the owner's open state first (write to add, read to
  // open or iterate), then acts on the list.
  Acad::ErrorStatus append(AcDbEntity* owner, AcDbVertex* vertex, AcDbObjectId& id);
  Acad::ErrorStatus insertAfterOf(AcDbEntity* owner, AcDbObjectId indexVertexId, AcDbVertex* vertex,
                                  AcDbObjectId& id);
  Acad::ErrorStatus insertAfterOf(AcDbEntity* owner, const AcDbVertex* indexVertex,
                                  AcDbVertex* vertex);
  template <class T>
  Acad::ErrorStatus openVertexOf(const AcDbEntity* owner, T*& vertex, AcDbObjectId id,
                                 AcDb::OpenMode mode, bool openErased) const {
    vertex = nullptr;
    if (Acad::ErrorStatus es = owner->assertReadEnabled(); es != Acad::eOk) return es;
    return openVertex(vertex, id, mode, openErased);
  }
  Acad::ErrorStatus openSequenceEndOf(const AcDbEntity* owner, AcDbSequenceEnd*& end,
                                      AcDb::OpenMode mode) const;
  // Empty when the owner cannot be read.
  AcDbObjectIterator* newIteratorOf(const AcDbEntity* owner) const;

  // The drawing file and the undo record name the vertices by id (each vertex is recorded on its
  // own, so UNDO and REDO put back the very vertices); other filers (copies) carry the vertices
  // themselves, each with its class name, and make them anew on reading.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer, const AcDbEntity* owner);

 private:
  struct Slot {
    AcDbObjectId id;
    std::unique_ptr<AcDbVertex> held;  // before the polyline is in a database
  };
  void clear();
  // Makes the sequence end with the owner's properties when there is none yet.
  void makeSequenceEnd(const AcDbEntity* owner);

  std::vector<Slot> slots_;
  AcDbObjectId seqEnd_;
  std::unique_ptr<AcDbSequenceEnd> heldEnd_;
};
