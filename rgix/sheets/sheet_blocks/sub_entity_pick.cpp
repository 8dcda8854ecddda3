// AddHideSubEnt: single objects picked inside plan-sheet blocks become hidden in those blocks.
#include <memory>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/hide_object_dialog.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sub_entity_filter.h"
#include "rgix/sheets/sheet_blocks/vport_selection.h"

namespace rgix {
namespace {

// The module's one reactor, alive while objects are picked directly.
std::unique_ptr<CFilterDocReactor>& filterReactor() {
  // Empty until InstallSubEntFilter fills it and empty again after RemoveSubEntFilter; callers get
  // a reference so that they can do both.
  static std::unique_ptr<CFilterDocReactor> reactor;
  return reactor;
}

void setHighlightFlag(int on) { M_GetHighlightFlg(1, on); }

// The highlight flag and the filter for the span of one nested selection, removed on every way
// out.
class SubEntityPicking {
 public:
  // The flag is raised before the filter goes in, and the destructor undoes the two in reverse, so
  // the filter is installed only while the flag is 1.
  explicit SubEntityPicking(CPxaVport& maker) : maker_(maker) {
    setHighlightFlag(1);
    maker_.InstallSubEntFilter();
  }
  ~SubEntityPicking() {
    maker_.RemoveSubEntFilter();
    setHighlightFlag(0);
  }
  SubEntityPicking(const SubEntityPicking&) = delete;
  SubEntityPicking& operator=(const SubEntityPicking&) = delete;

 private:
  CPxaVport& maker_;
};

}  // namespace

// Goes on only with exactly one block; a cancelled pick, or none or several blocks, opens no
// dialog.
void CPxaVport::ShowHideObjDlg() {
  AcDbObjectIdArray ids;
  if (pickPxaVports(true, ids) != RTNORM || ids.length() != 1) return;
  ShowSetHideObjDlg(ids[0]);
}

void CPxaVport::PickHideSubEnts() {
  // Declared before the selection set and thus destroyed after it, so flag and filter last until
  // the picked paths have been read.
  SubEntityPicking picking(*this);
  if (AcApDocument* document = acDocManager->curDocument())
    document->setAllowDuplicateSelection(true);
  const wchar_t* prompts[2] = {L"\n选择图则块对象中需要隐藏的子对象:", nullptr};
  SelectionSetGuard ss;
  // ":$" makes acedSSGet take its prompts from the array, and ":n" keeps the container blocks of
  // nested picks, which acedSSNameX lists below.
  if (acedSSGet(L"_:n:$", prompts, nullptr, nullptr, ss.name()) != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(ss.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    resbuf* description = nullptr;
    if (acedSSNameX(&description, ss.name(), i) != RTNORM) continue;
    // Owns the list for this pass of the loop; description stays valid only for walking it.
    ResbufChain owned(description);
    AcDbObjectIdArray path;
    for (const resbuf* rb = description; rb; rb = rb->rbnext) {
      if (AcDbObjectId id;
          rb->restype == RTENAME && acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk)
        path.append(id);
      HidePickedSubEnt(path);
    }
  }
}

// The path runs from the innermost object outwards: for {line, block} the line is hidden in the
// block. A path of one id has no container, and a last id that does not open as a plan-sheet block
// changes nothing.
void CPxaVport::HidePickedSubEnt(const AcDbObjectIdArray& path) {
  if (path.length() < 2) return;
  Opened<AcdbPxaVport> block(path.last(), AcDb::kForWrite);
  if (block) block->addHideObjId(path[path.length() - 2]);
}

void CPxaVport::InstallSubEntFilter() {
  std::unique_ptr<CFilterDocReactor>& reactor = filterReactor();
  // An existing reactor is kept, so a repeated call only adds the current document's filter.
  if (!reactor) {
    reactor = std::make_unique<CFilterDocReactor>(true);
    CFilterDocReactor::DocManager()->addReactor(reactor.get());
  }
  reactor->AddFilter(acDocManager->curDocument());
}

void CPxaVport::RemoveSubEntFilter() {
  std::unique_ptr<CFilterDocReactor>& reactor = filterReactor();
  if (!reactor) return;
  // The filters go first, while the reactor that keeps them is still alive.
  reactor->RemoveAllFilters();
  CFilterDocReactor::DocManager()->removeReactor(reactor.get());
  reactor.reset();
}

}  // namespace rgix
