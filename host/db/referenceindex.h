// Which block references insert each block, and which blocks changed since the spaces' spatial
// indexes last followed them: a change costs a mark, the next window query brings the boxes of
// the references under it (to any depth) up to date once.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/db/stubmap.h"

class AcDbDatabase;
struct AcDbStub;

class AcDbReferenceIndex {
 public:
  // A reference entered the spatial index of its owner, inserting `block`.
  void noteReference(AcDbStub* reference, AcDbStub* block);
  // A block's content, origin or erased state changed.
  void noteBlockChanged(AcDbStub* block);
  // One of a reference's attributes changed.
  void noteReferenceChanged(AcDbStub* reference);
  // Moves the index entries of every reference under a change to its new box.
  void followChanges();

 private:
  // The live references that still insert the block; the others are forgotten.
  std::vector<AcDbStub*> liveReferencesOf(AcDbStub* block);

  AcDbStubMap blockOf_;
  std::unordered_map<AcDbStub*, std::vector<AcDbStub*>> referencesOf_;
  std::unordered_set<AcDbStub*> changedBlocks_;
  std::unordered_set<AcDbStub*> changedReferences_;
};

// The reference index of a database's block table, or null.
AcDbReferenceIndex* acdbReferenceIndexOf(const AcDbDatabase* db);
