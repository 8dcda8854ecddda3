/*
 * Carries a class's drawing-file record through DXF by running the class's own dwgOutFields and
 * dwgInFields against special filers. Writing counts the host class's items first, so that they
 * can be left out of the groups. Reading rebuilds the full record in a buffer, host items first
 * and DXF items after them, and lets the object read that buffer. A record that fails puts the
 * object back from a snapshot and leaves its reason with the filer.
 */
#include "plandb/helpers/filing/dxf_record.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_items.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/object.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"

namespace plandb::filing {
namespace {

std::wstring widened(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// Why a record read into `items` stopped at `position`: the item there and the status, counted
// from the first item after the host part.
std::wstring whyUnread(const std::vector<unsigned char>& items, std::size_t hostItems,
                       std::size_t position, Acad::ErrorStatus es) {
  const std::vector<AcDbDwgItemType> all = AcDbBufferFiler::itemTypes(items);
  // The position is a byte offset, so the items in the bytes before it are counted to get the
  // index of the item that stopped the reading.
  const std::vector<unsigned char> before(items.begin(),
                                          items.begin() + std::min(position, items.size()));
  const std::size_t at = AcDbBufferFiler::itemTypes(before).size();
  const std::size_t total = all.size() - std::min(hostItems, all.size());
  std::wstring why = L"其记录无法读取 (" + widened(Acad::errorStatusName(es)) + L")";
  // Host items are taken off the number shown: with 5 host items, 12 in all and a stop at index 7,
  // the text names item 3 of 7. A stop inside the host part gets the status alone.
  if (at < all.size() && at >= hostItems)
    why += L", 在第 " + std::to_wstring(at - hostItems + 1) + L" 项 (共 " + std::to_wstring(total) +
           L" 项), 类型 " + widened(acdbDwgItemTypeName(all[at]));
  else if (at >= all.size())
    why += L", 在其 " + std::to_wstring(total) + L" 项之后";
  return why;
}

}  // namespace

const wchar_t* recordMarkerOf(const AcRxClass* cls) {
  if (!cls) return nullptr;
  for (const ClassRow& row : classTable())
    if (std::wcscmp(row.name, cls->name()) == 0) return row.recordMarker;
  return nullptr;
}

Acad::ErrorStatus writeRecordGroups(AcDbDxfFiler* filer, const AcDbObject& object,
                                    const HostPart& hostPart) {
  const wchar_t* marker = recordMarkerOf(object.isA());
  if (!marker) return filer->filerStatus();
  // Runs the host part only to count its items. The count holds as long as the object's
  // dwgOutFields files those same items first.
  AcDbItemCounter host(filer->database());
  if (Acad::ErrorStatus es = hostPart(&host); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, marker);
  const Acad::ErrorStatus es = acdbDxfOutItems(
      filer, [&](AcDbDwgFiler* out) { return object.dwgOutFields(out); }, host.count());
  if (es == Acad::eOk) filer->noteWholeRecord();
  return es;
}

Acad::ErrorStatus readRecordGroups(AcDbDxfFiler* filer, AcDbObject& object,
                                   const HostPart& hostPart) {
  const wchar_t* marker = recordMarkerOf(object.isA());
  if (!marker || !filer->atSubclassData(marker)) return filer->filerStatus();
  AcDbDatabase* db = filer->database();
  // The host part as the object holds it from its host's groups, then the record's items.
  std::vector<unsigned char> items;
  {
    // Although this is reading, the host part is written here: the DXF groups leave it out, but
    // dwgInFields expects it at the front of the record.
    AcDbBufferFiler host(items, AcDb::kFileFiler, db);
    if (Acad::ErrorStatus es = hostPart(&host); es != Acad::eOk) return es;
  }
  // Must be counted before the DXF items are appended to the same buffer.
  const std::size_t hostItems = AcDbBufferFiler::itemTypes(items).size();
  std::wstring why;
  switch (acdbDxfInItems(filer, items, why)) {
    case AcDbDxfItemsRead::kDeferred: return Acad::eOk;
    // The object has not been touched yet, so a refusal here needs no restoring.
    case AcDbDxfItemsRead::kRefused: filer->noteRefusal(std::move(why)); return Acad::eOk;
    case AcDbDxfItemsRead::kRead: break;
  }
  // Read whole or not at all: what the object held before comes back when the record fails.
  std::vector<unsigned char> before;
  {
    AcDbBufferFiler out(before, AcDb::kFileFiler, db);
    if (Acad::ErrorStatus es = object.dwgOutFields(&out); es != Acad::eOk) return es;
  }
  AcDbBufferFiler in(items.data(), items.size(), AcDb::kFileFiler, db);
  const Acad::ErrorStatus es = object.dwgInFields(&in);
  // Success also needs the buffer used up: items left over mean that the class and the record
  // disagree, even when no read failed.
  if (es == Acad::eOk && in.filerStatus() == Acad::eOk && in.atEnd()) return Acad::eOk;
  if (es == Acad::eMakeMeProxy)
    why = L"其记录的版本比其类能读的新";
  else if (es == Acad::eOk && in.filerStatus() == Acad::eOk)
    why = L"其记录在其类读取的项之后还有项";
  else
    why = whyUnread(items, hostItems, in.position(), es != Acad::eOk ? es : in.filerStatus());
  AcDbBufferFiler back(before.data(), before.size(), AcDb::kFileFiler, db);
  object.dwgInFields(&back);
  filer->noteRefusal(std::move(why));
  return Acad::eOk;
}

}  // namespace plandb::filing
