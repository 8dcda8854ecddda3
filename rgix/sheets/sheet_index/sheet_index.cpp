// Reading the parcel table of a model space and filling sheet index blocks from it.
#include "rgix/sheets/sheet_index/sheet_index.h"

#include <cwctype>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/handle.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/xref.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/drawing_settings.h"
#include "rgix/common/index_attributes.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"

namespace rgix {
namespace {

// The number as CString::CompareNoCase sees it.
std::wstring folded(const CString& number) {
  // Keys are stored and looked up in lower case, so "a-01" and "A-01" meet in the same entry.
  std::wstring key(number.GetString());
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towlower(c));
  return key;
}

// Only the plain block reference class counts: minserts and sheet blocks derive from it.
bool isPlainBlockReference(const AcDbObject* object) {
  // isA() gives the object's actual class, where a cast would also accept derived ones. A null
  // object, as from a failed open, gives false, so callers need no check of their own.
  return object && CString(object->isA()->name()).CompareNoCase(L"AcDbBlockReference") == 0;
}

// The tags as the attribute reader takes them.
IndexAttributes readerOf(const IndexTags& tags) {
  return IndexAttributes(std::vector<CString>(tags.begin(), tags.end()));
}

// The facility list cut at each CR LF into the values from the first sequence tag on; a
// remainder after the last pair counts when not empty, pieces past the last tag are dropped.
void spreadFacilities(const CString& list, IndexTags& values) {
  // "A\r\nB" puts "A" in slot 33 and moves start to 3, past both line-end characters; the
  // remainder "B" then goes to slot 34. An empty line between two breaks still uses up a slot, so
  // later facilities keep their line position.
  int slot = kFirstSequenceTag;
  int start = 0;
  for (int at; (at = list.Find(L"\r\n", start)) >= 0; start = at + 2)
    if (slot < kIndexColumns) values[slot++] = list.Mid(start, at - start);
  const CString rest = list.Mid(start);
  if (!rest.IsEmpty() && slot < kIndexColumns) values[slot] = rest;
}

}  // namespace

void SheetIndexTable::appendRow(const IndexTags& values) {
  // Taken before the texts are added, because rows() is derived from their count and would already
  // include this row afterwards.
  const int row = rows();
  for (const CString& text : values) texts_.Add(text);
  // emplace leaves an existing entry alone, so with duplicate parcel numbers the first row wins.
  // Rows with an empty number are indexed as well.
  firstRow_.emplace(folded(values[0]), row);
}

int SheetIndexTable::find(const CString& number) const {
  const auto found = firstRow_.find(folded(number));
  return found == firstRow_.end() ? -1 : found->second;
}

IndexTags readingTags() {
  CStringArray captions;
  M_GetLandAttTags(captions);
  IndexTags tags;
  // Captions beyond the slot count are dropped, and slots without a caption keep an empty tag.
  for (int i = 0; i < captions.GetSize() && i < kIndexColumns; ++i) tags[i] = captions[i];
  return tags;
}

IndexTags fillingTags() {
  IndexTags tags = readingTags();
  const std::vector<CString>& labels = sheetIndexMemory().sequenceLabels;
  // The labels are laid over the tags from index 33 on, the same index at which spreadFacilities
  // starts, so the first facility line belongs to the first label. The eleven default labels cover
  // 33 to 43.
  for (size_t i = 0; i < labels.size() && kFirstSequenceTag + i < tags.size(); ++i)
    tags[kFirstSequenceTag + i] = labels[i];
  return tags;
}

bool M_ReadIndexTable(AcDbDatabase* db, SheetIndexTable& table) {
  if (!db) return false;
  Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForRead);
  if (!model) return false;
  // Built once and used for each reference, since the tags do not change during the scan.
  IndexAttributes attributes = readerOf(readingTags());
  bool read = false;
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!isPlainBlockReference(entity.get())) continue;
    std::vector<CString> texts;
    attributes.read(*AcDbBlockReference::cast(entity.get()), texts);
    IndexTags values;
    // values has exactly kIndexColumns slots, so this copy relies on the reader giving no more
    // texts than that.
    std::copy(texts.begin(), texts.end(), values.begin());
    table.appendRow(values);
    read = true;
  }
  return read;
}

bool M_ReadXrefIndexTable(const ads_name reference, SheetIndexTable& table) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return false;
  AcDbObjectId block;
  {
    // The inner scope closes the reference before the external drawing is read; only the id of its
    // block is carried out.
    Opened<AcDbBlockReference> opened(id, AcDb::kForRead);
    if (!opened) return false;
    block = opened->blockTableRecord();
  }
  AcDbDatabase* master = acdbXrefDatabase(block);
  return master && M_ReadIndexTable(master, table);
}

bool readMasterIndexTable(SheetIndexTable& table) {
  CString text;
  AcDbHandle handle;
  AcDbObjectId id;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  ads_name reference;
  // Each step feeds the next, from record text to handle, object id and entity name, and the first
  // failure ends the chain without a message. The false argument keeps an unknown handle from
  // creating a new id.
  return db && M_GetXrecord(kXrefRecord, text) && AcDbHandle::fromText(text, handle) &&
         db->getAcDbObjectId(id, false, handle) == Acad::eOk &&
         acdbGetAdsName(reference, id) == Acad::eOk && M_ReadXrefIndexTable(reference, table);
}

bool M_FillSheetIndexBlock(const ads_name entity, const SheetIndexTable& table,
                           const CString& layer, const CString& application) {
  CString number;
  // An empty number has to stop here, as it would otherwise match a row whose parcel column is
  // blank.
  if (!M_GetEntXdata(entity, application, number) || number.IsEmpty()) return false;
  const int row = table.find(number);
  if (row < 0) {
    acutPrintf(L"\n没有找到\"%s\"地块编号!", number);
    return false;
  }
  IndexTags values;
  // The parcel columns go over one to one, including the undivided facility list in column 23; its
  // lines are then repeated singly from slot 33.
  for (int i = 0; i < kFirstSequenceTag; ++i) values[i] = table.at(row, i);
  spreadFacilities(table.at(row, kFacilityColumn), values);
  return M_SetIndexBlockValues(entity, fillingTags(), values, layer);
}

bool M_SetIndexBlockValues(const ads_name entity, const IndexTags& tags, const IndexTags& values,
                           const CString& layer) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  // Opened for write from the start because both the layer and the attributes may change; other
  // kinds of entity are turned away before either is touched.
  Opened<AcDbEntity> opened(id, AcDb::kForWrite);
  if (!isPlainBlockReference(opened.get())) return false;
  opened->setLayer(layer.GetString());  // a missing layer leaves the block where it is
  return readerOf(tags).write(*AcDbBlockReference::cast(opened.get()),
                              std::vector<CString>(values.begin(), values.end())) == 1;
}

resbuf* insertsOnLayer(const CString& layer) {
  // Filter strings are wildcard patterns, so a layer name holding such a character would otherwise
  // select other layers too.
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  return acutBuildList(-4, L"<AND", RTDXF0, L"INSERT", 8, escaped.c_str(), -4, L"AND>", 0);
}

CString nextSheetNumber(const CString& number) {
  // Only the tail is counted and the rest is copied unchanged. Reading stops at the first
  // non-digit, so "X-AB" counts as 0 and gives "X-01"; an empty number gives "01".
  const CString tail = number.Right(2);
  int n = 0;
  int at = 0;
  const bool negative = tail.GetLength() > 0 && tail[0] == L'-';
  if (tail.GetLength() > 0 && (tail[0] == L'-' || tail[0] == L'+')) at = 1;
  for (; at < tail.GetLength() && std::iswdigit(tail[at]); ++at) n = n * 10 + (tail[at] - L'0');
  if (negative) n = -n;
  CString next;
  // The width of two is a minimum, which lets 99 grow to three digits.
  next.Format(L"%s%02d", number.Left(number.GetLength() - tail.GetLength()), n + 1);
  return next;
}

}  // namespace rgix
