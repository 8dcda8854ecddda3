#include "host/ed/ssfilter.h"

#include <cwctype>
#include <optional>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

namespace {

// Keeps the first block name (2) and flags (70) an entity writes to a DXF filer.
class GroupCollector : public AcDbDxfFiler {
 public:
  std::optional<std::wstring> name;
  std::optional<int> flags;
  Acad::ErrorStatus readResBuf(resbuf*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus pushBackItem() override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeResBuf(const resbuf& item) override {
    if (item.restype == 2 && !name && item.resval.rstring) name = item.resval.rstring;
    if (item.restype == 70 && !flags) flags = item.resval.rint;
    return Acad::eOk;
  }
  bool atEOF() const override { return false; }
  bool atEndOfObject() const override { return false; }
};

std::wstring layoutName(const AcDbEntity* entity) {
  AcDbDatabase* db = entity->database();
  if (!db || entity->blockId() == db->modelSpaceId()) return L"Model";
  Opened<AcDbLayout> layout(acdbLayoutOfBlock(db, entity->blockId()), AcDb::kForRead);
  return layout ? layout->layoutName() : L"";
}

bool hasXdataOf(const AcDbEntity* entity, const wchar_t* pattern) {
  resbuf* xdata = entity->xData();
  bool found = false;
  for (resbuf* rb = xdata; rb && !found; rb = rb->rbnext)
    if (rb->restype == 1001 && pxaWildcardMatch(rb->resval.rstring, pattern, true)) found = true;
  acutRelRb(xdata);
  return found;
}

bool matchText(const std::wstring& text, const resbuf* group) {
  return group->resval.rstring && pxaWildcardMatch(text.c_str(), group->resval.rstring, true);
}

// Walks a filter list: one test at a time, -4 groups opening and closing logical groups.
class FilterWalker {
 public:
  explicit FilterWalker(const AcDbEntity* entity) : entity_(entity) {}

  // All tests up to the end of the list (an implicit AND).
  bool passesAll(const resbuf*& rb, bool& error) {
    bool all = true, settled = false;
    while (rb && !error) {
      const bool pass = test(rb, error);
      all = all && pass;
      settleOn(false, pass, settled);
    }
    return all;
  }

 private:
  static bool isOperator(const resbuf* rb, const wchar_t* text) {
    return rb && rb->restype == -4 && rb->resval.rstring &&
           pxaWildcardMatch(rb->resval.rstring, text, true);
  }

  // Once a group's result is settled (an AND met a false item, an OR a true one), the rest of
  // the group is still walked for its structure but no longer tested: a block name or flags
  // test would write the whole entity out to find them.
  void settleOn(bool settling, bool pass, bool& settled) {
    if (!settled && pass == settling) {
      settled = true;
      ++skipping_;
    }
  }

  // Tests one item (a group or a whole logical group) and moves past it.
  bool test(const resbuf*& rb, bool& error) {
    if (rb->restype == -4) return logical(rb, error);
    if (rb->restype == -3) return xdataTest(rb);
    bool pass = skipping_ == 0 && group(rb);
    rb = rb->rbnext;
    return pass;
  }

  bool logical(const resbuf*& rb, bool& error) {
    std::wstring op = rb->resval.rstring ? rb->resval.rstring : L"";
    for (wchar_t& c : op) c = static_cast<wchar_t>(std::towupper(c));
    if (op.size() < 2 || op[0] != L'<') {
      error = true;
      return false;
    }
    std::wstring name = op.substr(1);
    rb = rb->rbnext;
    int count = 0, trues = 0;
    std::wstring closer = name + L">";
    const int skippingBefore = skipping_;
    bool settled = false;
    while (rb && !error && !isOperator(rb, closer.c_str())) {
      if (rb->restype == -4 && rb->resval.rstring && rb->resval.rstring[0] != L'<') {
        error = true;  // a closer of another group
        return false;
      }
      const bool pass = test(rb, error);
      trues += pass ? 1 : 0;
      ++count;
      if (name == L"AND") settleOn(false, pass, settled);
      if (name == L"OR") settleOn(true, pass, settled);
    }
    skipping_ = skippingBefore;
    if (!rb || error) {
      error = true;
      return false;
    }
    rb = rb->rbnext;  // past the closer
    if (name == L"AND") return count > 0 && trues == count;
    if (name == L"OR") return trues > 0;
    if (name == L"XOR") {
      if (count != 2) error = true;
      return trues == 1;
    }
    if (name == L"NOT") {
      if (count != 1) error = true;
      return trues == 0;
    }
    error = true;
    return false;
  }

  // -3 followed by 1001 groups: the entity has xdata of one of the applications.
  bool xdataTest(const resbuf*& rb) {
    rb = rb->rbnext;
    bool any = false;
    for (; rb && rb->restype == 1001; rb = rb->rbnext)
      if (skipping_ == 0 && rb->resval.rstring && hasXdataOf(entity_, rb->resval.rstring))
        any = true;
    return any;
  }

  bool group(const resbuf* rb) {
    switch (rb->restype) {
      case 0: return matchText(entity_->isA()->dxfName(), rb);
      case 8: return matchText(entity_->layerName(), rb);
      case 6: return matchText(entity_->linetypeName(), rb);
      case 410: return matchText(layoutName(entity_), rb);
      case 62: return entity_->colorIndex() == rb->resval.rint;
      case 2: collect(); return collected_.name && matchText(*collected_.name, rb);
      case 70: collect(); return collected_.flags && *collected_.flags == rb->resval.rint;
      default: return false;
    }
  }

  void collect() {
    if (collectedDone_) return;
    entity_->dxfOutFields(&collected_);
    collectedDone_ = true;
  }

  const AcDbEntity* entity_;
  GroupCollector collected_;
  bool collectedDone_ = false;
  int skipping_ = 0;  // depth of settled groups around the item being walked
};

}  // namespace

bool pxaEntityPassesFilter(const AcDbEntity* entity, const resbuf* filter) {
  if (!entity) return false;
  if (!filter) return true;
  bool error = false;
  bool pass = FilterWalker(entity).passesAll(filter, error);
  return pass && !error;
}
