/*
 * Draws the picked entity into a display list and finds which nested entity made the topmost
 * primitive under the pick box. While it draws, an observer keeps a stack of the drawables entered
 * and records, as one with an id is left, its primitive range and its holders. The index of the
 * hit primitive is then looked up in those ranges, and the deepest match extends the path.
 */
#include "host/ed/nested_pick.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "host/gi/hittest.h"

namespace {

// What one database entity drew inside the picked one, with the entities around it.
struct Drawn {
  std::size_t begin, end;             // its primitives
  std::vector<AcDbObjectId> holders;  // outermost first, itself last
};

AcDbObjectId idOf(AcGiDrawable* drawable) {
  auto* entity = dynamic_cast<AcDbEntity*>(drawable);
  return entity ? entity->objectId() : AcDbObjectId();
}

}  // namespace

std::vector<AcDbObjectId> pxaNestedPickPath(AcDbDatabase* db, AcDbObjectId picked,
                                            const PxaPickBox& pick) {
  std::vector<AcDbObjectId> path{picked};
  Opened<AcDbEntity> entity(picked, AcDb::kForRead);
  if (!entity) return path;
  AcGiDisplayList list;
  std::vector<Drawn> drawn;
  {
    // Entities drawn without an id (temporary copies) leave what they draw to their holder.
    std::vector<std::pair<AcDbObjectId, std::size_t>> entered;
    AcGiCapture capture(list);
    capture.setDatabase(db);
    // Enter and leave calls must pair up: begin is the list's size on entry and end its size on
    // leaving, so 3 and 5 mean primitives 3 and 4.
    capture.setNestingObserver([&](AcGiDrawable* drawable, bool entering) {
      if (entering) {
        entered.emplace_back(idOf(drawable), list.primitives.size());
        return;
      }
      if (entered.empty()) return;
      if (!entered.back().first.isNull()) {
        Drawn d{entered.back().second, list.primitives.size(), {}};
        for (const auto& holder : entered)
          if (!holder.first.isNull()) d.holders.push_back(holder.first);
        drawn.push_back(std::move(d));
      }
      entered.pop_back();
    });
    capture.draw(entity.get());
  }
  const double h = pick.half;
  const int hit = acgiLastHit(
      list, AcGiHitArea::box(pick.at.x - h, pick.at.y - h, pick.at.x + h, pick.at.y + h),
      pick.deviation);
  if (hit < 0) return path;
  // Ranges nest: hit 4 can lie in a block reference's 0 to 9 and in its line's 3 to 5, so the
  // longer list of holders decides.
  const Drawn* innermost = nullptr;
  for (const Drawn& d : drawn)
    if (d.begin <= static_cast<std::size_t>(hit) && static_cast<std::size_t>(hit) < d.end &&
        (!innermost || d.holders.size() > innermost->holders.size()))
      innermost = &d;
  if (innermost) path.insert(path.end(), innermost->holders.begin(), innermost->holders.end());
  return path;
}
