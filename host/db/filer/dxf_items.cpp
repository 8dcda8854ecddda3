/*
 * Carries DWG-filer items through a DXF filer and back, using one table of item types and group
 * codes for both directions. On the way out, acdbDxfOutItems hands the caller's `write` a
 * DxfItemWriter, which turns each filed item into a group, or into a count group and lines of
 * bytes. On the way in, acdbDxfInItems runs an ItemReader that takes groups until the object ends
 * and files each item into a tagged buffer. The writer and the reader must agree on every code and
 * on every value that goes out in another form, such as a double sent as its bits. AcDbItemCounter
 * counts items the way the writer skips them, one for each put call.
 */
#include "host/db/filer/dxf_items.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/base/codepage.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/handle.h"

namespace {

// The group of each item type (the table of dxf_items.h).
struct ItemGroup {
  AcDbDwgItemType type;
  int code;
};
// Looked up both by type and by code, so each type and each code may stand here only once. The
// codes 96, 163 and 310 stay out of the table because the reader handles them by themselves.
// Changing a code makes groups already written under it read as another type or as no item.
constexpr ItemGroup kItemGroups[] = {
    {AcDbDwgItemType::kUInt8, 280},
    {AcDbDwgItemType::kInt8, 281},
    {AcDbDwgItemType::kInt16, 70},
    {AcDbDwgItemType::kUInt16, 71},
    {AcDbDwgItemType::kInt32, 90},
    {AcDbDwgItemType::kUInt32, 91},
    {AcDbDwgItemType::kInt64, 160},
    {AcDbDwgItemType::kUInt64, 161},
    {AcDbDwgItemType::kBoolean, 290},
    {AcDbDwgItemType::kDouble, 40},
    {AcDbDwgItemType::kPoint3d, 10},
    {AcDbDwgItemType::kPoint2d, 11},
    {AcDbDwgItemType::kVector3d, 12},
    {AcDbDwgItemType::kVector2d, 13},
    {AcDbDwgItemType::kScale3d, 14},
    {AcDbDwgItemType::kString, 1},
    {AcDbDwgItemType::kBinaryChunk, 94},
    {AcDbDwgItemType::kBytes, 95},
    {AcDbDwgItemType::kHandle, 320},
    {AcDbDwgItemType::kSoftPointerId, 330},
    {AcDbDwgItemType::kHardPointerId, 340},
    {AcDbDwgItemType::kSoftOwnershipId, 350},
    {AcDbDwgItemType::kHardOwnershipId, 360},
};
// A text that a line of the file cannot carry exactly: its UTF-8 bytes in binary groups.
constexpr int kExactTextCode = 96;
// A double without a finite value (which a line of the file does not carry): its bits.
constexpr int kDoubleBitsCode = 163;
// Continues a count group and is no item of its own: a 310 group that no count announces finds no
// type and is refused.
constexpr int kBinaryLineCode = 310;
// Bytes a 310 group carries at most, as other programs write them.
constexpr std::size_t kItemBytesPerLine = 127;

// Gives 0 for a type without a row; putItem fails such a type in its default case before the code
// is used.
int itemCodeOf(AcDbDwgItemType type) {
  for (const ItemGroup& g : kItemGroups)
    if (g.type == type) return g.code;
  return 0;
}

// Leaves `type` as it was when the code has no row, so the caller must look at the result first.
bool typeOfCode(int code, AcDbDwgItemType& type) {
  for (const ItemGroup& g : kItemGroups)
    if (g.code == code) {
      type = g.type;
      return true;
    }
  return false;
}

// Copies the value out of the untyped payload, which need not be aligned for T. T must be as wide
// as the item's payload, since sizeof(T) bytes are read.
template <class T>
T itemPayload(const void* data) {
  T value{};
  std::memcpy(&value, data, sizeof value);
  return value;
}

// Starts from an all-zero resbuf, so it links to no next group; the caller sets the one value that
// suits the code.
resbuf itemGroupOf(int code) {
  resbuf rb{};
  rb.restype = static_cast<short>(code);
  return rb;
}

// True when the text comes back from a group of the file (code page ANSI_936, \U+XXXX escapes,
// one line) as it went in.
bool carriesExactly(const std::wstring& text) {
  // Printable ASCII without a backslash needs no trial, and neither does an empty text. A
  // backslash can begin an escape, so a text holding one has to prove itself in the round trip
  // below.
  bool plain = true;
  for (wchar_t c : text) plain = plain && c >= 0x20 && c < 0x7F && c != L'\\';
  if (plain) return true;
  // Asked before the codec, because a line break would end the group's line however well its
  // characters encode.
  if (text.find_first_of(L"\r\n") != std::wstring::npos) return false;
  DxfTextCodec codec;
  codec.setCodePage("ANSI_936");
  return codec.decode(DxfTextCodec::encodeAnsi936(text)) == text;
}

// The write-only filer handed to `write`. An item counts as one put call however many groups it
// becomes, so a skipped byte chunk takes one off skip_ and writes none of its lines.
class DxfItemWriter : public AcDbDwgFiler {
 public:
  DxfItemWriter(AcDbDxfFiler* out, std::size_t skip) : out_(out), skip_(skip) {}
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return out_->database(); }

 protected:
  Acad::ErrorStatus putItem(AcDbDwgItemType type, const void* data, std::size_t) override {
    // Skipping comes before the type is looked at, so an item of a type without a group can still
    // be passed over.
    if (skipped()) return Acad::eOk;
    const int code = itemCodeOf(type);
    switch (type) {
      case AcDbDwgItemType::kUInt8: return out_->writeInt16(code, itemPayload<Adesk::UInt8>(data));
      case AcDbDwgItemType::kInt8: return out_->writeInt16(code, itemPayload<Adesk::Int8>(data));
      case AcDbDwgItemType::kBoolean:
        return out_->writeInt16(code, itemPayload<Adesk::UInt8>(data) ? 1 : 0);
      // Unsigned values go out as the signed number with the same bits, and the reader casts them
      // back: a UInt16 of 40000 is written as -25536 and read as 40000 again.
      case AcDbDwgItemType::kInt16:
      case AcDbDwgItemType::kUInt16: return out_->writeInt16(code, itemPayload<Adesk::Int16>(data));
      // As with 16 bits: a UInt32 of 4000000000 is written as -294967296 and cast back when read.
      case AcDbDwgItemType::kInt32:
      case AcDbDwgItemType::kUInt32: return out_->writeInt32(code, itemPayload<Adesk::Int32>(data));
      case AcDbDwgItemType::kInt64:
      case AcDbDwgItemType::kUInt64: {
        resbuf rb = itemGroupOf(code);
        rb.resval.mnInt64 = itemPayload<std::int64_t>(data);
        return out_->writeResBuf(rb);
      }
      case AcDbDwgItemType::kDouble: {
        const double value = itemPayload<double>(data);
        if (std::isfinite(value)) return out_->writeDouble(code, value, kDxfExactPrecision);
        // An infinity or NaN has no decimal text, so its eight bytes travel as a 64-bit integer,
        // which the reader copies back into a double bit for bit.
        resbuf rb = itemGroupOf(kDoubleBitsCode);
        rb.resval.mnInt64 = itemPayload<std::int64_t>(data);
        return out_->writeResBuf(rb);
      }
      case AcDbDwgItemType::kPoint2d:
      case AcDbDwgItemType::kVector2d:
        return out_->writePointGroup(code, static_cast<const double*>(data), 2, kDxfExactPrecision);
      case AcDbDwgItemType::kPoint3d:
      case AcDbDwgItemType::kVector3d:
      case AcDbDwgItemType::kScale3d:
        return out_->writePointGroup(code, static_cast<const double*>(data), 3, kDxfExactPrecision);
      case AcDbDwgItemType::kHandle:
        return out_->writeItem(code, AcDbHandle(itemPayload<std::uint64_t>(data)).text().c_str());
      default: return fail(Acad::eInvalidInput);
    }
  }

  Acad::ErrorStatus putSizedItem(AcDbDwgItemType type, const void* data,
                                 std::size_t size) override {
    if (skipped()) return Acad::eOk;
    if (type == AcDbDwgItemType::kString) {
      std::wstring text;
      const std::string_view utf8(static_cast<const char*>(data), size);
      // A text goes out as group 1 only if it decodes and survives the round trip. "A", a line
      // feed and "B" becomes 96 with the count 3 and one 310 group of three bytes.
      if (utf8ToWide(utf8, text) && carriesExactly(text))
        return out_->writeItem(itemCodeOf(type), text.c_str());
      return binaryLines(kExactTextCode, data, size);
    }
    return binaryLines(itemCodeOf(type), data, size);
  }

  Acad::ErrorStatus putId(AcDbDwgItemType type, AcDbObjectId id) override {
    if (skipped()) return Acad::eOk;
    // A null id owns nothing and is not noted, but its group is still written so that the reader
    // gets the same run of items.
    if (type == AcDbDwgItemType::kHardOwnershipId && !id.isNull()) out_->noteOwned(id);
    return out_->writeObjectId(itemCodeOf(type), id);
  }

  Acad::ErrorStatus getItem(AcDbDwgItemType, void*, std::size_t) override {
    return fail(Acad::eIsWriting);
  }
  Acad::ErrorStatus getSizedItem(AcDbDwgItemType, std::vector<unsigned char>&) override {
    return fail(Acad::eIsWriting);
  }
  Acad::ErrorStatus getId(AcDbDwgItemType, AcDbObjectId*) override {
    return fail(Acad::eIsWriting);
  }

 private:
  // True for an item of the host class's part, which is left out.
  bool skipped() {
    if (skip_ == 0) return false;
    --skip_;
    return true;
  }

  // The byte count, then the bytes in lines.
  Acad::ErrorStatus binaryLines(int countCode, const void* data, std::size_t size) {
    // The count goes out as a signed 32-bit number, so a larger size could not be told to the
    // reader.
    if (size > 0x7FFFFFFF) return fail(Acad::eInvalidInput);
    out_->writeInt32(countCode, static_cast<Adesk::Int32>(size));
    const auto* bytes = static_cast<const char*>(data);
    // 300 bytes go out as groups of 127, 127 and 46; a size of 0 writes the count group alone.
    for (std::size_t at = 0; at < size; at += kItemBytesPerLine) {
      resbuf rb = itemGroupOf(kBinaryLineCode);
      rb.resval.rbinary.clen = static_cast<short>(std::min(kItemBytesPerLine, size - at));
      // The group borrows the caller's bytes, and the cast is only there because resbuf holds a
      // plain char pointer. This resbuf must not be given to releaseValue, since it does not own
      // them.
      rb.resval.rbinary.buf = const_cast<char*>(bytes + at);
      out_->writeResBuf(rb);
    }
    return out_->filerStatus();
  }

  AcDbDxfFiler* out_;
  std::size_t skip_;
};

// Reads DXF groups as items into a tagged buffer.
class ItemReader {
 public:
  ItemReader(AcDbDxfFiler* in, std::vector<unsigned char>& items)
      : in_(in), out_(items, AcDb::kFileFiler, in->database()) {}

  // The end of the object is the only good end. Items filed before a refusal or a deferral are not
  // taken back here, so the caller must not use the buffer unless the result is kRead.
  AcDbDxfItemsRead run(std::wstring& why) {
    for (;;) {
      resbuf group{};
      const Acad::ErrorStatus es = in_->readResBuf(&group);
      if (es == Acad::eEndOfObject) return AcDbDxfItemsRead::kRead;
      if (es != Acad::eOk) return refuse(why, L"its groups end in a fault");
      const AcDbDxfItemsRead read = take(group, why);
      // Released only after take, which reads the string or bytes the group holds.
      AcDbDxfFiler::releaseValue(group);
      if (read != AcDbDxfItemsRead::kRead) return read;
      // Counts items, not groups: a byte chunk with its 310 lines is one. When the fourth item
      // fails, three are taken and `where` says item 4.
      ++taken_;
    }
  }

 private:
  AcDbDxfItemsRead refuse(std::wstring& why, const std::wstring& what) const {
    why = what;
    return AcDbDxfItemsRead::kRefused;
  }
  std::wstring where(int code) const {
    return L"group " + std::to_wstring(code) + L" (item " + std::to_wstring(taken_ + 1) + L")";
  }

  AcDbDxfItemsRead take(const resbuf& group, std::wstring& why) {
    const int code = group.restype;
    // These two codes have no row in the table, so they must be caught before typeOfCode, which
    // would refuse them.
    if (code == kExactTextCode) return exactText(group, why);
    if (code == kDoubleBitsCode) {
      double value = 0;
      std::memcpy(&value, &group.resval.mnInt64, sizeof value);
      out_.writeDouble(value);
      return AcDbDxfItemsRead::kRead;
    }
    AcDbDwgItemType type;
    if (!typeOfCode(code, type)) return refuse(why, where(code) + L" carries no item");
    const double* p = group.resval.rpoint;
    switch (type) {
      case AcDbDwgItemType::kUInt8:
        out_.writeUInt8(static_cast<Adesk::UInt8>(group.resval.rint));
        break;
      case AcDbDwgItemType::kInt8:
        out_.writeInt8(static_cast<Adesk::Int8>(group.resval.rint));
        break;
      case AcDbDwgItemType::kBoolean: out_.writeBoolean(group.resval.rint != 0); break;
      case AcDbDwgItemType::kInt16: out_.writeInt16(group.resval.rint); break;
      case AcDbDwgItemType::kUInt16:
        out_.writeUInt16(static_cast<Adesk::UInt16>(group.resval.rint));
        break;
      case AcDbDwgItemType::kInt32: out_.writeInt32(group.resval.rlong); break;
      case AcDbDwgItemType::kUInt32:
        out_.writeUInt32(static_cast<Adesk::UInt32>(group.resval.rlong));
        break;
      case AcDbDwgItemType::kInt64: out_.writeInt64(group.resval.mnInt64); break;
      case AcDbDwgItemType::kUInt64:
        out_.writeUInt64(static_cast<Adesk::UInt64>(group.resval.mnInt64));
        break;
      case AcDbDwgItemType::kDouble: out_.writeDouble(group.resval.rreal); break;
      case AcDbDwgItemType::kPoint3d: out_.writePoint3d(AcGePoint3d(p[0], p[1], p[2])); break;
      case AcDbDwgItemType::kPoint2d: out_.writePoint2d(AcGePoint2d(p[0], p[1])); break;
      case AcDbDwgItemType::kVector3d: out_.writeVector3d(AcGeVector3d(p[0], p[1], p[2])); break;
      case AcDbDwgItemType::kVector2d: out_.writeVector2d(AcGeVector2d(p[0], p[1])); break;
      case AcDbDwgItemType::kScale3d: out_.writeScale3d(AcGeScale3d(p[0], p[1], p[2])); break;
      case AcDbDwgItemType::kString:
        out_.writeString(group.resval.rstring ? group.resval.rstring : L"");
        break;
      case AcDbDwgItemType::kBinaryChunk:
      case AcDbDwgItemType::kBytes: {
        std::vector<unsigned char> bytes;
        if (!binaryLines(group, bytes, why)) return AcDbDxfItemsRead::kRefused;
        if (type == AcDbDwgItemType::kBytes)
          out_.writeBytes(bytes.data(), bytes.size());
        else
          out_.writeBinaryChunk(bytes.data(), bytes.size());
        break;
      }
      case AcDbDwgItemType::kHandle: {
        AcDbObjectId id;
        if (const AcDbDxfItemsRead read = objectOf(group, id, why); read != AcDbDxfItemsRead::kRead)
          return read;
        // The handle is filed from the object found, not from the group's text; handle 0 is filed
        // as a null handle.
        out_.writeAcDbHandle(id.isNull() ? AcDbHandle() : id.handle());
        break;
      }
      // Only the four id types get here, since typeOfCode yields no type outside the table and the
      // others have their cases above. writeId relies on this when its default takes hard
      // ownership.
      default: {
        AcDbObjectId id;
        if (const AcDbDxfItemsRead read = objectOf(group, id, why); read != AcDbDxfItemsRead::kRead)
          return read;
        writeId(type, id);
      }
    }
    // The results of the write calls above are not looked at one by one; the buffer filer's status
    // is asked once for all of them.
    if (out_.filerStatus() != Acad::eOk) return refuse(why, where(code) + L" does not read");
    return AcDbDxfItemsRead::kRead;
  }

  void writeId(AcDbDwgItemType type, AcDbObjectId id) {
    switch (type) {
      case AcDbDwgItemType::kSoftPointerId: out_.writeSoftPointerId(id); break;
      case AcDbDwgItemType::kHardPointerId: out_.writeHardPointerId(id); break;
      case AcDbDwgItemType::kSoftOwnershipId: out_.writeSoftOwnershipId(id); break;
      default: out_.writeHardOwnershipId(id); break;
    }
  }

  // The object a handle group names: null for handle 0; a handle that names nothing defers the
  // reading when the filer reads the object again, and refuses it otherwise.
  AcDbDxfItemsRead objectOf(const resbuf& group, AcDbObjectId& id, std::wstring& why) {
    AcDbHandle handle;
    const wchar_t* text = group.resval.rstring ? group.resval.rstring : L"";
    const bool isHandle = AcDbHandle::fromText(text, handle);
    AcDbDatabase* db = in_->database();
    // A handle names nothing if the filer says so, or if it parses, is not 0 and finds no object
    // or an erased one; having no database counts as finding none. This is asked before the check
    // for unreadable text, so a handle the filer marks is deferred or refused as a missing object.
    if (in_->lastHandleNamedNothing() ||
        (isHandle && !handle.isNull() &&
         (!db || db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased()))) {
      if (in_->readsAgainLater()) {
        // The filer is told as well as the caller, so that whoever started the reading can keep
        // the record for later.
        in_->deferRead();
        return AcDbDxfItemsRead::kDeferred;
      }
      return refuse(why, where(group.restype) + L" names an object the drawing does not hold");
    }
    if (!isHandle) return refuse(why, where(group.restype) + L" holds no handle");
    if (handle.isNull()) id = AcDbObjectId::kNull;
    return AcDbDxfItemsRead::kRead;
  }

  // The bytes of the 310 groups that follow a count group.
  bool binaryLines(const resbuf& count, std::vector<unsigned char>& bytes, std::wstring& why) {
    const long size = count.resval.rlong;
    if (size < 0) {
      why = where(count.restype) + L" counts fewer than no bytes";
      return false;
    }
    // The buffer grows with the lines that arrive and is not sized from the count, so a damaged,
    // huge count ends at the first group that is not 310. A count of 0 reads no line at all.
    while (bytes.size() < static_cast<std::size_t>(size)) {
      resbuf line{};
      if (in_->readResBuf(&line) != Acad::eOk || line.restype != kBinaryLineCode) {
        AcDbDxfFiler::releaseValue(line);
        why = where(count.restype) + L" counts " + std::to_wstring(size) +
              L" bytes, and fewer follow";
        return false;
      }
      const auto* p = reinterpret_cast<const unsigned char*>(line.resval.rbinary.buf);
      // Lines of any length are taken, not only 127 bytes, and a negative length adds nothing.
      bytes.insert(bytes.end(), p, p + std::max<short>(line.resval.rbinary.clen, 0));
      AcDbDxfFiler::releaseValue(line);
    }
    // The last line may overshoot: with a count of 200, lines of 127 and 73 fit, while 127 and 80
    // make 207 and are refused.
    if (bytes.size() != static_cast<std::size_t>(size)) {
      why = where(count.restype) + L" counts " + std::to_wstring(size) + L" bytes, and more follow";
      return false;
    }
    return true;
  }

  // The group's value is the number of UTF-8 bytes, not of characters; the text is filed as an
  // ordinary string item, so the buffer does not show which form the file used.
  AcDbDxfItemsRead exactText(const resbuf& count, std::wstring& why) {
    std::vector<unsigned char> bytes;
    if (!binaryLines(count, bytes, why)) return AcDbDxfItemsRead::kRefused;
    std::wstring text;
    if (!utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                    text))
      return refuse(why, where(count.restype) + L" holds a text that is no UTF-8");
    out_.writeString(text);
    return AcDbDxfItemsRead::kRead;
  }

  AcDbDxfFiler* in_;
  AcDbBufferFiler out_;
  std::size_t taken_ = 0;
};

}  // namespace

// Each put method adds one whatever the item's size, just as DxfItemWriter takes one off for each
// call, so a count taken here can serve as `skip` there.
Acad::ErrorStatus AcDbItemCounter::putItem(AcDbDwgItemType, const void*, std::size_t) {
  ++count_;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbItemCounter::getItem(AcDbDwgItemType, void*, std::size_t) {
  return fail(Acad::eIsWriting);
}
Acad::ErrorStatus AcDbItemCounter::putSizedItem(AcDbDwgItemType, const void*, std::size_t) {
  ++count_;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbItemCounter::getSizedItem(AcDbDwgItemType, std::vector<unsigned char>&) {
  return fail(Acad::eIsWriting);
}
Acad::ErrorStatus AcDbItemCounter::putId(AcDbDwgItemType type, AcDbObjectId id) {
  ++count_;
  // Null ids are counted as items but not listed, so owned() holds only ids that are set.
  if (type == AcDbDwgItemType::kHardOwnershipId && !id.isNull()) owned_.push_back(id);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbItemCounter::getId(AcDbDwgItemType, AcDbObjectId*) {
  return fail(Acad::eIsWriting);
}

Acad::ErrorStatus acdbDxfOutItems(AcDbDxfFiler* filer,
                                  const std::function<Acad::ErrorStatus(AcDbDwgFiler*)>& write,
                                  std::size_t skip) {
  DxfItemWriter items(filer, skip);
  if (Acad::ErrorStatus es = write(&items); es != Acad::eOk) return es;
  // `write` may return eOk although an item failed, so the item writer's own status is asked
  // before the DXF filer's.
  if (items.filerStatus() != Acad::eOk) return items.filerStatus();
  return filer->filerStatus();
}

AcDbDxfItemsRead acdbDxfInItems(AcDbDxfFiler* filer, std::vector<unsigned char>& items,
                                std::wstring& why) {
  // Items read now would be dropped at the group that names an object further on: the record
  // waits whole for the reading again.
  const auto* groups = dynamic_cast<const DxfGroupFiler*>(filer);
  if (groups && groups->readsAgainLater() && groups->namesObjectNotMade()) {
    filer->deferRead();
    return AcDbDxfItemsRead::kDeferred;
  }
  return ItemReader(filer, items).run(why);
}
