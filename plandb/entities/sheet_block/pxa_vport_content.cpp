/*
 * Finds or builds the one ModelContent that the blocks of a drawing share. ModelContent::of looks
 * through a static list of Kept objects, each tied to a drawing as its reactor; a change only sets
 * a flag there, and the next look-up builds a new content. The constructor takes just the draw
 * order, while layers, window hits and coloured copies are filled in as drawing asks for them. An
 * entity's place in that order is the index used by all of these.
 */
#include "plandb/entities/sheet_block/pxa_vport_content.h"

#include <cstdint>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "plandb/entities/sheet_block/pxa_vport.h"

namespace pxavport {
namespace {

// The content of one drawing, and the watch that marks it stale on every change there.
class Kept : public AcDbDatabaseReactor {
 public:
  // The serial is taken while the drawing is surely there. Later live() compares it with the
  // pointer without following the pointer, which may by then lead nowhere.
  explicit Kept(AcDbDatabase* db) : db_(db), serial_(acdbSerialOfDatabase(db)) {
    db_->addReactor(this);
  }
  ~Kept() override {
    // A drawing that is gone must not be called through db_, so the watch is taken off only while
    // it lives.
    if (live()) db_->removeReactor(this);
  }
  // The drawing holds this object's address as its reactor, so a copy would not be registered. The
  // list keeps unique_ptr for the same reason: its growth must not move a Kept.
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

  bool live() const { return acdbDatabaseOfSerial(serial_) == db_; }
  bool keeps(const AcDbDatabase* db) const { return db == db_ && live(); }

  std::shared_ptr<ModelContent> content() {
    // A new object replaces the old one instead of refilling it, since a drawing in progress may
    // still hold the old content and references into it.
    if (!content_ || stale_) content_ = std::make_shared<ModelContent>(db_);
    stale_ = false;
    return content_;
  }

  // Only a flag is set, so a hundred changes between two drawings cost one rebuild.
  void objectAppended(const AcDbDatabase*, const AcDbObject*) override { stale_ = true; }
  void objectModified(const AcDbDatabase*, const AcDbObject*) override { stale_ = true; }
  void objectErased(const AcDbDatabase*, const AcDbObject*, bool) override { stale_ = true; }

 private:
  AcDbDatabase* db_;
  std::uint64_t serial_;
  std::shared_ptr<ModelContent> content_;
  bool stale_ = false;
};

// The drawings' contents; those of drawings that are gone are dropped at the next look-up.
std::vector<std::unique_ptr<Kept>>& keptContents() {
  static std::vector<std::unique_ptr<Kept>> kept;
  return kept;
}

}  // namespace

std::shared_ptr<ModelContent> ModelContent::of(AcDbDatabase* db) {
  if (!db) return nullptr;
  auto& kept = keptContents();
  std::erase_if(kept, [](const std::unique_ptr<Kept>& k) { return !k->live(); });
  for (const std::unique_ptr<Kept>& k : kept)
    if (k->keeps(db)) return k->content();
  kept.push_back(std::make_unique<Kept>(db));
  return kept.back()->content();
}

// Destroying each Kept also removes its reactor from a drawing still open.
void ModelContent::forgetAll() { keptContents().clear(); }

ModelContent::ModelContent(AcDbDatabase* db) : db_(db) {
  AcDbObjectIdArray order;
  {
    // If model space cannot be opened, the order stays empty and M_DrawEnt draws nothing.
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    if (space) pxaDrawOrderOf(space.get(), order);
  }
  entries_.resize(order.length());
  indices_.reserve(order.length());
  // Entities are opened when a block first reaches them.
  for (int i = 0; i < order.length(); ++i) {
    entries_[i].id = order[i];
    indices_.emplace(order[i], i);
  }
}

int ModelContent::indexOf(AcDbObjectId id) const {
  const auto found = indices_.find(id);
  return found == indices_.end() ? -1 : found->second;
}

const ModelContent::Entry& ModelContent::read(int index) {
  Entry& entry = entries_[index];
  Opened<AcDbEntity> entity(entry.id, AcDb::kForRead);
  // The entry stays unreadable, so drawModel passes over it and tries again the next time.
  if (!entity) return entry;
  entry.readable = true;
  entry.layer = entity->layerId();
  entry.sheetBlock = AcdbPxaVport::cast(entity.get()) != nullptr;
  return entry;
}

const std::vector<bool>& ModelContent::reaching(const AcGePoint3d& lower,
                                                const AcGePoint3d& upper) {
  const std::array<double, 4> window{lower.x, lower.y, upper.x, upper.y};
  if (const auto kept = reaching_.find(window); kept != reaching_.end()) return kept->second;
  // Map references survive later insertions, so a caller may keep this one while other windows are
  // added.
  std::vector<bool>& reaching = reaching_[window];
  reaching.assign(entries_.size(), false);
  Opened<AcDbBlockTableRecord> model(db_->modelSpaceId(), AcDb::kForRead);
  AcDbObjectIdArray found;
  if (model) model->entitiesInWindow({lower.x, lower.y}, {upper.x, upper.y}, found);
  for (AcDbObjectId id : found)
    if (const int index = indexOf(id); index >= 0) reaching[index] = true;
  return reaching;
}

AcDbEntity* ModelContent::colouredCopy(int index, unsigned short colour) {
  std::vector<std::unique_ptr<AcDbEntity>>& copies = copies_[colour];
  // Sized once for each colour; entries_ does not grow after construction, so every valid index
  // fits.
  if (copies.empty()) copies.resize(entries_.size());
  std::unique_ptr<AcDbEntity>& copy = copies[index];
  if (copy) return copy.get();
  Opened<AcDbEntity> entity(entries_[index].id, AcDb::kForRead);
  if (!entity) return nullptr;
  copy.reset(static_cast<AcDbEntity*>(entity->clone()));
  if (copy) copy->setColorIndex(colour, true);
  return copy.get();
}

}  // namespace pxavport
