// Transactions: objects opened through a transaction stay open until it ends; aborting one puts
// back what was changed through it.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/base/status.h"
#include "host/db/dbdefs.h"
#include "host/db/objectid.h"

class AcDbObject;
class AcDbTransactionManager;

// Spreads ids over a hash table's slots (ids of neighbouring objects are close in value).
struct AcDbObjectIdHash {
  std::size_t operator()(AcDbObjectId id) const noexcept;
};

// One level of the manager's stack of transactions.
class AcTransaction {
 public:
  // Opens the object of an id inside this transaction; it stays open until the transaction ends.
  Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                              bool openErased = false);

 private:
  friend class AcDbTransactionManager;
  explicit AcTransaction(AcDbTransactionManager* manager) : manager_(manager) {}

  // What this level must put back when it is aborted.
  struct Undo {
    AcDbObjectId id;
    std::vector<unsigned char> state;  // the object's fields before its first write here
    AcDbObjectId owner;
    bool erased = false;
    bool created = false;  // added to the database inside this level: erased on abort
  };
  bool hasUndo(AcDbObjectId id) const { return undone_.count(id) != 0; }
  void addUndo(Undo undo);

  AcDbTransactionManager* manager_;
  std::vector<Undo> undo_;  // in the order of the first writes: an abort undoes them backwards
  std::unordered_set<AcDbObjectId, AcDbObjectIdHash> undone_;  // the ids of undo_
  std::vector<AcDbObjectId>
      openedHere_;  // in the order they were opened, which is the closing order
};

// The stack of active transactions of one drawing.
class AcDbTransactionManager {
 public:
  AcDbTransactionManager();
  virtual ~AcDbTransactionManager();
  AcDbTransactionManager(const AcDbTransactionManager&) = delete;
  AcDbTransactionManager& operator=(const AcDbTransactionManager&) = delete;

  // Starts a transaction nested in the active one; the manager owns it.
  virtual AcTransaction* startTransaction();
  // Commits the innermost transaction; the outermost closes every object opened through it.
  virtual Acad::ErrorStatus endTransaction();
  // Puts back what the innermost transaction changed and closes what it opened.
  virtual Acad::ErrorStatus abortTransaction();
  // Number of transactions started and not yet ended or aborted.
  virtual int numActiveTransactions() const { return static_cast<int>(stack_.size()); }
  // The innermost transaction, or null.
  virtual AcTransaction* topTransaction() const;
  // Opens an object in the innermost transaction (eNoActiveTransactions when there is none).
  virtual Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                      bool openErased = false);
  // Hands a newly added database object to the innermost transaction: closed when it ends,
  // erased when it is aborted.
  virtual Acad::ErrorStatus addNewlyCreatedDBRObject(AcDbObject* object, bool add = true);

 private:
  friend class AcTransaction;
  Acad::ErrorStatus open(AcTransaction& level, AcDbObject*& object, AcDbObjectId id,
                         AcDb::OpenMode mode, bool openErased);
  // The object open through a transaction under that id, or null.
  AcDbObject* findOpened(AcDbObjectId id) const;
  void closeOpened(const std::vector<AcDbObjectId>& ids);

  std::vector<std::unique_ptr<AcTransaction>> stack_;
  // Every object open through any active transaction.
  std::unordered_map<AcDbObjectId, AcDbObject*, AcDbObjectIdHash> opened_;
};

// The transaction manager of a document, which also flushes the graphics of what changed.
class AcTransactionManager : public AcDbTransactionManager {
 public:
  // Marks the graphics of what changed for the next flush.
  virtual Acad::ErrorStatus queueForGraphicsFlush();
  // Brings the display up to date with what was queued; nothing when nothing was or flushing is
  // off.
  virtual Acad::ErrorStatus flushGraphics();
  // Turns flushing on or off.
  virtual Acad::ErrorStatus enableGraphicsFlush(bool enable);

  // What a flush runs: the display side sets it (nothing when unset). Returns the previous one.
  typedef void (*GraphicsFlush)();
  static GraphicsFlush setGraphicsFlush(GraphicsFlush flush);

 private:
  bool queued_ = false;
  bool enabled_ = true;
};
