// Model space as plan-sheet blocks draw it, kept between regenerations of one drawing: the draw
// order with each entity's layer, the coloured copies that blocks with coloured layers draw, and
// one recording of what blocks alike show, drawn by each as an instance.
// Every block of the drawing shares it, so twenty place blocks showing the whole plan open and
// copy each entity once. Any change of the drawing (an object added, changed or erased) makes it
// be read anew at the next drawing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"

class AcDbDatabase;

namespace pxavport {

class ModelContent {
 public:
  // One entity of model space, at its place in the draw order.
  struct Entry {
    AcDbObjectId id;
    AcDbObjectId layer;
    bool readable = false;  // false: not read yet, or it could not be opened then
    bool sheetBlock = false;
  };

  // The content of the drawing's model space as it is now; null without a drawing. The holder
  // keeps it while it draws, even when a change makes the drawing read anew.
  static std::shared_ptr<ModelContent> of(AcDbDatabase* db);
  // Drops every drawing's content and watch (the module is going).
  static void forgetAll();

  const std::vector<Entry>& entries() const { return entries_; }
  // The place of a model-space entity in the draw order, or -1.
  int indexOf(AcDbObjectId id) const;
  // Entry `index` with its layer read from the entity, for one not readable yet.
  const Entry& read(int index);
  // Which entries reach into the model window from lower to upper (x and y), through model
  // space's spatial index; worked out once for each window, so blocks of one window share it.
  const std::vector<bool>& reaching(const AcGePoint3d& lower, const AcGePoint3d& upper);
  // A copy of entry `index` in the colour (with its sub-entities), owned here; null when the
  // entity cannot be opened or copied.
  AcDbEntity* colouredCopy(int index, unsigned short colour);

  // What a block shows of model space: its window and what it hides and colours.
  struct Shown {
    std::array<double, 4> window{};
    std::vector<AcDbObjectId> hiddenObjects;
    std::vector<AcDbObjectId> layers;  // hidden, or the only ones shown
    int layShowType = 0;
    std::vector<AcDbObjectId> colourLayers;
    std::vector<int> colours;

    bool operator<(const Shown& o) const {
      return std::tie(window, hiddenObjects, layers, layShowType, colourLayers, colours) <
             std::tie(o.window, o.hiddenObjects, o.layers, o.layShowType, o.colourLayers,
                      o.colours);
    }
  };
  // The recording of model space as blocks showing it so draw it, in model coordinates; null
  // until one is recorded.
  std::shared_ptr<const AcGiDisplayList>& recording(const Shown& shown) {
    return recordings_[shown];
  }

  explicit ModelContent(AcDbDatabase* db);

 private:
  std::vector<Entry> entries_;
  std::unordered_map<AcDbObjectId, int> indices_;
  AcDbDatabase* db_;
  std::map<std::array<double, 4>, std::vector<bool>> reaching_;                // by window
  std::map<unsigned short, std::vector<std::unique_ptr<AcDbEntity>>> copies_;  // by colour
  std::map<Shown, std::shared_ptr<const AcGiDisplayList>> recordings_;
};

}  // namespace pxavport
