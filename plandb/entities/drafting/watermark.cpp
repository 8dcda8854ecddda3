// The watermark's password, ownership, expiry, refusals, record and listing.
#include "plandb/entities/drafting/watermark.h"

#include <ctime>
#include <utility>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/db/transaction.h"
#include "host/rx/print.h"
#include "plandb/helpers/md5.h"
#include "plandb/helpers/transaction_manager.h"
#include "plandb/helpers/utilities.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaMark)

namespace plandb::drafting {
namespace {

// Goes in front of the password in each digest, when one is set and when one is checked. Changing
// it would stop the digests already stored in drawings from matching.
constexpr const wchar_t* kSalt = L"qmv";
// Also decides which texts take which branch in watermarkDigest, so another size could change the
// digest of a long password that is already stored.
constexpr int kCodePageBytes = 260;

// Holds the replacement clock; an empty function means the system date. Returned by reference so
// that setTodayClock and resetWatermarkState can assign to it.
std::function<unsigned long()>& todayClock() {
  static std::function<unsigned long()> clock;
  return clock;
}

// True when the text converts to the code page and fits its buffer.
bool fitsCodePage(const CString& text) {
  char buffer[kCodePageBytes];
  return M_T2A(text, buffer, sizeof buffer) != 0;
}

// Watermarks read from drawing files, by database serial and handle, whose expiry is checked
// once their file has been read whole.
struct ReadMark {
  std::uint64_t database;
  AcDbHandle handle;
};
// Shared by noteMarkRead, which adds entries, and checkMarksRead, which takes out those of one
// database. Entries hold a serial and a handle, not a pointer, so a mark that is gone by then is
// simply not found.
std::vector<ReadMark>& marksRead() {
  static std::vector<ReadMark> marks;
  return marks;
}

void checkMarksRead(AcDbDatabase* db) {
  const std::uint64_t serial = acdbSerialOfDatabase(db);
  std::vector<ReadMark> mine;
  // The entries of this database leave the shared list before any mark is opened. Each is
  // therefore checked once, the loop below walks a private copy, and marks of other databases
  // still being read stay in place.
  std::erase_if(marksRead(), [&](const ReadMark& m) {
    if (m.database != serial) return false;
    mine.push_back(m);
    return true;
  });
  for (const ReadMark& m : mine) {
    AcDbObjectId id;
    // The false asks for existing objects only, so an unknown handle is skipped and no new id is
    // made for it.
    if (db->getAcDbObjectId(id, false, m.handle) != Acad::eOk) continue;
    // Opened for write because M_CheckTimeOut may change the mode.
    Opened<AcdbPxaMark> mark(id, AcDb::kForWrite);
    if (mark) mark->M_CheckTimeOut();
  }
}

}  // namespace

// Gives each date a number that sorts like the calendar, so that expiry is a plain comparison. A
// year takes 12 * 31 = 372 numbers: 2024-03-15 becomes 752928 + 93 + 15 = 753036, and 2023-12-31
// (752959) comes directly before 2024-01-01 (752960). Holds for months 1 to 12 and days 1 to 31;
// listFields undoes it.
unsigned long packDate(int year, int month, int day) {
  return static_cast<unsigned long>(year * 372 + month * 31 + day);
}

unsigned long packedToday() {
  // A replacement clock returns a number already packed by packDate, not a time in seconds.
  if (todayClock()) return todayClock()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, while packDate takes the calendar's
  // own numbers. The date is the local one.
  return packDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// An empty function brings the system date back.
void setTodayClock(std::function<unsigned long()> clock) { todayClock() = std::move(clock); }

CString salted(const CString& password) {
  CString text(kSalt);
  text += password;
  return text;
}

// Setting and checking a password both come through here, so they take the same branch for the
// same text. Text that the code page cannot hold, or that is too long for the buffer, is digested
// from its UTF-8 bytes instead and still gets a digest of its own.
CString watermarkDigest(const CString& password) {
  const CString text = salted(password);
  if (fitsCodePage(text)) return M_GetMD5(text, 16);
  const std::string bytes = wideToUtf8(text.str());
  // Keeps the middle 16 of the 32 hex digits, those at positions 8 to 23.
  return CString(md5Hex(bytes.data(), bytes.size()).substr(8, 16).c_str());
}

// Only notes the mark: the expiry check may need the info object and the block's entities, which
// the file may not have delivered yet. A mark outside any database has no handle to find it by
// later and is passed over.
void noteMarkRead(const AcDbObject& mark) {
  AcDbDatabase* db = mark.database();
  if (!db) return;
  marksRead().push_back({acdbSerialOfDatabase(db), mark.objectId().handle()});
  acdbAddDrawingReadHandler(checkMarksRead);
}

Acad::ErrorStatus takeOwned(AcDbObject& owner, AcDbHardOwnershipId& member,
                            const AcDbHardOwnershipId& id) {
  // A null id is refused before the owner is touched, so the member keeps its old value.
  if (id.isNull()) return Acad::eInvalidInput;
  owner.assertWriteEnabled();
  member = id;
  AcTransactionManager* manager = M_GetTransactionManager();
  if (!manager) {
    // Without a transaction manager the object is opened directly, and closed again at the end of
    // this block.
    Opened<AcDbObject> owned(id, AcDb::kForWrite);
    if (owned) owned->setOwnerId(owner.objectId());
    return Acad::eOk;
  }
  // The transaction covers just this change; an object obtained through it is released when it
  // ends and must not be closed separately.
  manager->startTransaction();
  AcDbObject* owned = nullptr;
  if (manager->getObject(owned, id, AcDb::kForWrite) == Acad::eOk)
    owned->setOwnerId(owner.objectId());
  manager->endTransaction();
  return Acad::eOk;
}

// Drops the pending marks, the read handler and the replacement clock together, so that nothing
// from one use reaches the next.
void resetWatermarkState() {
  marksRead().clear();
  acdbRemoveDrawingReadHandler(checkMarksRead);
  todayClock() = nullptr;
}

}  // namespace plandb::drafting

namespace {

// Indexed by m_timOutFlg, so the order is fixed: 0 hidden, 1 shown, 2 shown once expired, 3
// drawing content destroyed once expired. M_CheckTimeOut relies on the same numbers.
constexpr const wchar_t* kModeNames[] = {L"隐藏水印", L"显示水印", L"超期显示水印",
                                         L"超期销毁图形"};

CString quoted(const CString& text) {
  CString s;
  s.Format(L"\"%s\"", text);
  return s;
}

}  // namespace

AcdbPxaMark::AcdbPxaMark() = default;
AcdbPxaMark::~AcdbPxaMark() = default;

// Stores the digest and not the password; checkPass then compares digest with digest.
Acad::ErrorStatus AcdbPxaMark::setPassStr(CString password) {
  return writeField(m_passStr, plandb::drafting::watermarkDigest(password));
}

// A password that did not convert or fit once digested as the empty text; a digest stored so
// still opens with it.
int AcdbPxaMark::checkPass(CString password) const {
  assertReadEnabled();
  // A mark without a stored digest accepts no password, and says so only through the result,
  // without the message below.
  if (m_passStr.IsEmpty()) return 0;
  if (plandb::drafting::watermarkDigest(password).CompareNoCase(m_passStr) == 0) return 1;
  // Tried only for a password that itself does not fit the code page, so one that does fit can
  // match only by its own digest.
  if (!plandb::drafting::fitsCodePage(plandb::drafting::salted(password)) &&
      M_GetMD5(CString(), 16).CompareNoCase(m_passStr) == 0)
    return 1;
  acutPrintf(L"\n密码错误!");
  return 0;
}

// The status does not tell whether the password was right: a wrong one leaves m_canErase alone and
// still gives eOk. The call with 1 picks the int overload, which sets the flag without asking.
Acad::ErrorStatus AcdbPxaMark::setCanErase(CString password) {
  if (checkPass(password)) return setCanErase(1);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMark::setCanErase(int allow) { return writeField(m_canErase, allow); }

Acad::ErrorStatus AcdbPxaMark::setExtentPoint(AcGePoint3d lower, AcGePoint3d upper) {
  // Has to come before the members change, so that the host can record the old state for undo. The
  // corners are stored as given, without sorting.
  assertWriteEnabled();
  m_minPoint = lower;
  m_maxPoint = upper;
  return Acad::eOk;
}

AcDbHardOwnershipId AcdbPxaMark::subEntId() const {
  assertReadEnabled();
  return m_subEntId;
}

Acad::ErrorStatus AcdbPxaMark::setSubEntId(const AcDbHardOwnershipId& id) {
  return plandb::drafting::takeOwned(*this, m_subEntId, id);
}

// Goes in two steps, from the mark to its info object and from there to the block. Returns 1 only
// for an id that is not null; when there is no info object to open, the caller's id is left as it
// was.
int AcdbPxaMark::M_GetMarkBlkId(AcDbHardPointerId& id) const {
  assertReadEnabled();
  if (m_subEntId.isNull()) return 0;
  Opened<AcdbPxaInfo> info(m_subEntId, AcDb::kForRead);
  if (!info) return 0;
  id = info->subEntId();
  return id.isNull() ? 0 : 1;
}

// Empties the block but keeps the block record itself, so references to it stay valid.
void AcdbPxaMark::M_DelBlockRec() {
  AcDbHardPointerId blockId;
  if (!M_GetMarkBlkId(blockId)) return;
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  if (!block) return;
  // Walks a copy of the ids, because erasing entities may change the block's own list during the
  // loop.
  for (AcDbObjectId id : std::vector<AcDbObjectId>(block->entityIds())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

// The valid date itself still counts: a mark valid to 753036 is left alone on that day and expires
// on 753037. Modes 2 and 3 both end as 1, the mode that shows the watermark, so a later check
// finds nothing more to do. Modes 0 and 1 do not react to the date.
void AcdbPxaMark::M_CheckTimeOut() {
  if (m_validTime >= plandb::drafting::packedToday()) return;
  if (m_timOutFlg == 2) {
    writeField(m_timOutFlg, static_cast<unsigned short>(1));
  } else if (m_timOutFlg == 3) {
    M_DelBlockRec();
    writeField(m_timOutFlg, static_cast<unsigned short>(1));
  }
}

// --- what the watermark refuses ---

Acad::ErrorStatus AcdbPxaMark::refuse() {
  // A caller without write access meets the usual assertion even though nothing is going to
  // change. The eOk lets the caller go on as if the edit had been made.
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMark::setColor(const AcCmColor&, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setColorIndex(Adesk::UInt16, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLayer(const wchar_t*, bool, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLayer(AcDbObjectId, bool, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLinetype(const wchar_t*, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLinetype(AcDbObjectId, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLinetypeScale(double, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setVisibility(AcDb::Visibility, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setLineWeight(AcDb::LineWeight, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setMaterial(AcDbObjectId, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::setMaterialMapper(const AcGiMapper&, bool) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::subTransformBy(const AcGeMatrix3d&) { return refuse(); }
Acad::ErrorStatus AcdbPxaMark::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return refuse();
}
Acad::ErrorStatus AcdbPxaMark::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return refuse();
}
// Leaves the arrays as they came, so the mark adds no grips to pick.
Acad::ErrorStatus AcdbPxaMark::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&,
                                                AcDbIntArray&) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaMark::subGetStretchPoints(AcGePoint3dArray&) const { return Acad::eOk; }
// Unlike the refused edits this one reports an error, since eOk would tell the caller that there
// are parts to take over.
Acad::ErrorStatus AcdbPxaMark::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcdbPxaMark::subErase(bool erasing) {
  // Stands before the base class call for both values of erasing, so bringing an erased mark back
  // also needs the flag.
  if (!m_canErase) return Acad::eCannotBeErased;
  return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus AcdbPxaMark::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                            Adesk::Boolean) const {
  // A null clone together with eOk leaves the mark out of a copy without making the copy fail.
  // subWblockClone does the same.
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMark::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                              Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

// --- record: the owner of a wblock clone, the owned object, the texts, date, colour, mode,
// plot flag, the protected area and the text height ---

void AcdbPxaMark::M_WriteShipId(AcDbDwgFiler* filer) const {
  // Only a wblock clone carries the owner's id in front. M_ReadShipId has to test the same
  // condition, or each later field would be read from the wrong place.
  if (filer->filerType() == AcDb::kWblockCloneFiler)
    filer->writeHardPointerId(AcDbHardPointerId(ownerId()));
  filer->writeHardOwnershipId(m_subEntId);
}

void AcdbPxaMark::M_ReadShipId(AcDbDwgFiler* filer) {
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    // Read only to move past it; the value is dropped.
    AcDbHardPointerId owner;
    filer->readHardPointerId(&owner);
  }
  filer->readHardOwnershipId(&m_subEntId);
}

// The order is the format: readRecord takes the same fields in the same sequence, with the upper
// corner before the lower one.
void AcdbPxaMark::writeRecord(AcDbDwgFiler* filer) const {
  M_WriteShipId(filer);
  for (const CString* text : {&m_passStr, &m_markStr, &m_objName, &m_objType, &m_paperName,
                              &m_stepName, &m_corpName, &m_corpCode, &m_finishTime, &m_remark})
    M_WriteStr(filer, *text);
  // An unsigned long may have 64 bits, so the value is cut to the filed 32; packed dates, around
  // 750,000, fit easily.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_validTime));
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_markColor));
  filer->writeUInt16(m_timOutFlg);
  filer->writeBoolean(m_plotEntFlg != 0);
  filer->writePoint3d(m_maxPoint);
  filer->writePoint3d(m_minPoint);
  filer->writeDouble(m_txtHeight);
}

// Read in full before anything changes: a record cut short leaves the watermark as it was.
bool AcdbPxaMark::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // An unknown version is turned down before anything is read.
  if (version != 1) return false;
  AcdbPxaMark read;
  read.M_ReadShipId(filer);
  for (CString* text :
       {&read.m_passStr, &read.m_markStr, &read.m_objName, &read.m_objType, &read.m_paperName,
        &read.m_stepName, &read.m_corpName, &read.m_corpCode, &read.m_finishTime, &read.m_remark})
    M_ReadStr(filer, *text);
  // Locals of exactly the filed types, because the filer writes through a pointer and the members
  // need not have the same size.
  Adesk::UInt32 validTime = 0, markColor = 0;
  bool plot = false;
  filer->readUInt32(&validTime);
  filer->readUInt32(&markColor);
  filer->readUInt16(&read.m_timOutFlg);
  filer->readBoolean(&plot);
  filer->readPoint3d(&read.m_maxPoint);
  filer->readPoint3d(&read.m_minPoint);
  filer->readDouble(&read.m_txtHeight);
  // True here means only that the version was known; the error itself stays in the filer's status.
  // Returning before the assignments is what keeps the old values.
  if (filer->filerStatus() != Acad::eOk) return true;
  m_subEntId = read.m_subEntId;
  m_passStr = read.m_passStr, m_markStr = read.m_markStr, m_objName = read.m_objName;
  m_objType = read.m_objType, m_paperName = read.m_paperName, m_stepName = read.m_stepName;
  m_corpName = read.m_corpName, m_corpCode = read.m_corpCode;
  m_finishTime = read.m_finishTime, m_remark = read.m_remark;
  m_validTime = validTime, m_markColor = markColor, m_timOutFlg = read.m_timOutFlg;
  m_plotEntFlg = plot ? 1 : 0;
  m_maxPoint = read.m_maxPoint, m_minPoint = read.m_minPoint, m_txtHeight = read.m_txtHeight;
  // The expiry is checked once the whole file is read, never for undo, copies or clones.
  if (filer->filerType() == AcDb::kFileFiler) plandb::drafting::noteMarkRead(*this);
  return true;
}

// --- listing ---

void AcdbPxaMark::M_PrintList(CString label1, CString value1, CString label2,
                              CString value2) const {
  const auto line = [](const CString& label, const CString& value) {
    // An empty label prints nothing, so a caller may pass a single pair.
    if (label.IsEmpty()) return;
    // Puts ten full-width spaces in front and keeps the last ten characters, which aligns the
    // labels on the right: one of four characters gets six spaces. A label longer than ten would
    // lose its beginning.
    std::wstring padded(10, L'\u3000');
    padded += label.str();
    acutPrintf(L"\n%s:  %s", padded.substr(padded.size() - 10).c_str(), value.GetString());
  };
  line(label1, value1);
  line(label2, value2);
}

void AcdbPxaMark::listFields() const {
  CString colour, date, height;
  // Red is in the lowest byte, then green, then blue: 0x0000FF lists as R:255 G:0 B:0.
  colour.Format(L"R:%d G:%d B:%d", static_cast<int>(m_markColor & 0xFF),
                static_cast<int>((m_markColor >> 8) & 0xFF),
                static_cast<int>((m_markColor >> 16) & 0xFF));
  const long v = static_cast<long>(m_validTime);
  // Undoes packDate. Month and day add between 32 (1 January) and 403 (31 December), so taking off
  // 32 first keeps the whole year within one step of 372. For 753036: year 753004 / 372 = 2024, r
  // = 108, month 107 / 31 = 3, day 108 - 93 = 15.
  const long year = (v - 32) / 372, r = v - 372 * year, month = (r - 1) / 31, day = r - 31 * month;
  date.Format(L"%04d-%02d-%02d", static_cast<int>(year), static_cast<int>(month),
              static_cast<int>(day));
  height.Format(L"%.3f", m_txtHeight);
  M_PrintList(L"水印信息", quoted(m_markStr), L"水印颜色", colour);
  // The mask keeps the index within the four names, whatever mode a record brought in.
  M_PrintList(L"有效日期", date, L"保护类别", kModeNames[m_timOutFlg & 3]);
  // The label asks whether plotting is forbidden, so a set flag, which allows it, lists as no.
  M_PrintList(L"字体高度", height, L"禁止打印", m_plotEntFlg ? L"否" : L"是");
  M_PrintList(L"项目名称", quoted(m_objName), L"项目类型", quoted(m_objType));
  M_PrintList(L"图纸名称", quoted(m_paperName), L"成果阶段", quoted(m_stepName));
  M_PrintList(L"公司名称", quoted(m_corpName), L"公司编号", quoted(m_corpCode));
  M_PrintList(L"发布日期", m_finishTime, L"备注", quoted(m_remark));
  acutPrintf(L"\n");
}
