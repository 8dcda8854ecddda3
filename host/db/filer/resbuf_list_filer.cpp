/*
 * Translates between the groups an object files as DXF and a result-buffer chain. Written groups
 * are copied and linked in order onto a chain that the writer owns until take hands it over; a
 * failure sets the filer status, and later writes then return that status without adding anything.
 * Reading walks a chain it does not own, hands out fresh copies and can step back by one group.
 * Groups that name objects change form on the way: handle text becomes an entity name when
 * written, and an entity name becomes handle text when read.
 */
#include "host/db/filer/resbuf_list_filer.h"

#include "host/db/database.h"
#include "host/db/filer/resbuf_filing.h"

bool acdbIsObjectNameGroup(int code) {
  return (code >= 330 && code <= 369) || (code >= 390 && code <= 399) || code == 480 ||
         code == 481;
}

namespace {

// The entity name of the object a handle text names in the database ({0, 0} for none).
void nameOfHandle(AcDbDatabase* db, const wchar_t* text, long* name) {
  // Zeroed first, so that each early return below leaves the name that stands for no object.
  name[0] = name[1] = 0;
  AcDbHandle handle;
  AcDbObjectId id;
  if (!db || !text || !AcDbHandle::fromText(text, handle) || handle.isNull() ||
      db->getAcDbObjectId(id, false, handle) != Acad::eOk)
    return;
  ads_name found;
  if (acdbGetAdsName(found, id) != Acad::eOk) return;
  name[0] = found[0];
  name[1] = found[1];
}

wchar_t* newText(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  text.copy(copy, text.size());
  copy[text.size()] = L'\0';
  return copy;
}

}  // namespace

ResbufListWriter::~ResbufListWriter() { acutRelRb(head_); }

void ResbufListWriter::link(resbuf* item) {
  *tail_ = item;
  // tail_ holds the address of the slot to fill next, at first head_ itself, so an empty chain
  // needs no separate case.
  tail_ = &item->rbnext;
}

Acad::ErrorStatus ResbufListWriter::writeResBuf(const resbuf& item) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  if (acutResbufValueKind(item.restype) == ResbufValueKind::None)
    return fail(Acad::eInvalidDxfCode);
  if (acdbIsObjectNameGroup(item.restype)) {
    // Not copied with acdbCopyResbuf: the value arrives as a handle text, while the list has to
    // hold a name.
    resbuf* named = acutNewRb(item.restype);
    if (!named) return fail(Acad::eOutOfMemory);
    nameOfHandle(db_, item.resval.rstring, named->resval.rlname);
    link(named);
    return Acad::eOk;
  }
  resbuf* copy = acdbCopyResbuf(&item);
  if (!copy) return fail(Acad::eOutOfMemory);
  link(copy);
  return Acad::eOk;
}

Acad::ErrorStatus ResbufListWriter::append(const resbuf& item) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  resbuf* copy = acdbCopyResbuf(&item);
  if (!copy) return fail(Acad::eOutOfMemory);
  link(copy);
  return Acad::eOk;
}

Acad::ErrorStatus ResbufListWriter::appendChain(const resbuf* chain) {
  for (const resbuf* rb = chain; rb; rb = rb->rbnext)
    if (append(*rb) != Acad::eOk) break;
  return filerStatus();
}

resbuf* ResbufListWriter::take() {
  resbuf* head = head_;
  head_ = nullptr;
  // Without this the next link would write into the chain the caller now owns.
  tail_ = &head_;
  return head;
}

Acad::ErrorStatus ResbufListReader::readResBuf(resbuf* item) {
  if (at_ == end_) return Acad::eEndOfObject;
  last_ = at_;
  const resbuf& group = *at_;
  at_ = at_->rbnext;
  *item = resbuf{};
  item->restype = group.restype;
  switch (acutResbufValueKind(group.restype)) {
    case ResbufValueKind::String:
      item->resval.rstring = newText(group.resval.rstring ? group.resval.rstring : L"");
      break;
    case ResbufValueKind::Name: {
      AcDbObjectId id;
      std::wstring handle = L"0";
      // A name that leads to no object reads as handle "0".
      if (acdbGetObjectId(id, group.resval.rlname) == Acad::eOk) handle = id.handle().text();
      item->resval.rstring = newText(handle);
      break;
    }
    case ResbufValueKind::Binary: {
      short size = group.resval.rbinary.clen > 0 ? group.resval.rbinary.clen : 0;
      item->resval.rbinary.clen = size;
      item->resval.rbinary.buf = new char[size ? size : 1];
      for (short i = 0; i < size; ++i) item->resval.rbinary.buf[i] = group.resval.rbinary.buf[i];
      break;
    }
    default: item->resval = group.resval; break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus ResbufListReader::pushBackItem() {
  if (!last_) return Acad::eNotApplicable;
  at_ = last_;
  // Only one group can be given back; a second call in a row answers eNotApplicable.
  last_ = nullptr;
  return Acad::eOk;
}
