// Sheet index blocks: the parcel values of a source model space read as a table, one sheet index
// block filled from the row of its parcel number, and the running parcel numbers.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "plandb/helpers/xdata.h"

class AcDbDatabase;

namespace rgix {

// The xdata applications that carry the parcel number of a sheet index block: filled from the
// master drawing, or from the current drawing.
inline constexpr const wchar_t* kXrefNumberApp = L"TuzeCode";
inline constexpr const wchar_t* kDrawingNumberApp = L"TuzeNewCode";
// The xrecord of pxa_dict holding the handle of the master drawing's external reference.
inline constexpr const wchar_t* kXrefRecord = L"TuzeXref";

inline constexpr int kIndexColumns = plandb::kAttributeSlots;
// The column of the facility list, one facility a line.
inline constexpr int kFacilityColumn = 23;
// The first tag after the 33 parcel captions: where the facility lines go.
inline constexpr int kFirstSequenceTag = 33;

using IndexTags = std::array<CString, kIndexColumns>;

// Rows of kIndexColumns texts, one per block reference of a model space in its order, with the
// first row of each parcel number (column 0, compared without regard to case).
class SheetIndexTable {
 public:
  void appendRow(const IndexTags& values);
  int rows() const { return texts_.GetSize() / kIndexColumns; }
  const CString& at(int row, int column) const { return texts_[row * kIndexColumns + column]; }
  // The first row of the number; -1 when no row has it.
  int find(const CString& number) const;

 private:
  CStringArray texts_;
  std::unordered_map<std::wstring, int> firstRow_;
};

// The 50 tags of a row read: the parcel captions, then empty tags.
IndexTags readingTags();
// The tags a sheet index block is filled by: the parcel captions, then "序号1" ... "序号B".
IndexTags fillingTags();

// Attribute tags match the tags of a list when they name the same caption (case ignored, and the
// other names of a caption, 地块编号 for 地块编码, taken too).
// Appends a row per plain block reference of the database's model space (minserts and other
// kinds passed over); true when at least one was read.
bool M_ReadIndexTable(AcDbDatabase* db, SheetIndexTable& table);
// The table of the model space of the external reference's drawing; false when the reference
// does not open, is no external reference or its drawing is not loaded, or gives no row.
bool M_ReadXrefIndexTable(const ads_name reference, SheetIndexTable& table);
// The table of the master drawing: the reference kept by handle in the xrecord "TuzeXref".
bool readMasterIndexTable(SheetIndexTable& table);
// Fills the block from the row of the parcel number in its xdata of the application: false
// without a number, with the not-found message for an unknown one, else as the values were set.
bool M_FillSheetIndexBlock(const ads_name entity, const SheetIndexTable& table,
                           const CString& layer, const CString& application);
// Puts a plain block reference on the layer (kept when the layer is missing) and gives each
// attribute the value of its tag, clearing those of no tag; true when a text was set.
bool M_SetIndexBlockValues(const ads_name entity, const IndexTags& tags, const IndexTags& values,
                           const CString& layer);

// A selection filter of the inserts on the layer, its name matched literally.
resbuf* insertsOnLayer(const CString& layer);

// The number after a filled block: the last two characters read as a signed integer, plus one,
// written back with at least two digits ("A-09" -> "A-10", "A-99" -> "A-100").
CString nextSheetNumber(const CString& number);

}  // namespace rgix
