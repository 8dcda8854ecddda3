/*
 * Compares the drawing's layers with the standard layer table and looks for texts that stand on
 * layers not meant for text. CheckLayer and CheckLayerColor both read the layers and the standard
 * rows afresh and match them by name, ignoring case; the first lists names without a row, the
 * second lists names whose colour differs from their row. CheckText selects the texts and leaves
 * the verdict on each to CheckTextLayer, which also collects the offending strings for the finding
 * line.
 */
#include "vexo/checks/audit/layer_checks.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>

#include "host/db/database.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/gi/color.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "vexo/checks/audit/audit_reading.h"
#include "vexo/checks/audit/finding_lists.h"

namespace vexo {
namespace {

// The keys of the layers texts may stand on.
constexpr const wchar_t* kTextLayerKeys[] = {
    L"0",      L"DL-HDM", L"DM-POD", L"DX-DIX", L"DX-LSD", L"DX-PMT", L"GX-DLX",
    L"GX-DXX", L"GX-GSX", L"GX-PSX", L"GX-RLX", L"GX-RQX", L"GX-WSX", L"GX-YSX",
    L"TF-BH",  L"TX-COD", L"TX-DL",  L"TX-DM",  L"TX-DMF", L"TX-GID", L"TX-SHO",
    L"TX-TUK", L"TX-TUL", L"TX-TUZ", L"TX-TXT", L"TX-ZBW", L"XG-FLR", L"YD-CODE"};
// Keeps the key list at its expected length, so a key added or dropped by accident stops the
// build.
static_assert(std::size(kTextLayerKeys) == 28);

constexpr int kMostTexts = 100;
constexpr int kLongestTextList = 1000;

struct DrawingLayer {
  CString name;
  std::uint32_t colour;  // the packed colour
};

// The drawing's layers in table order; none when the table does not open.
std::optional<std::vector<DrawingLayer>> drawingLayers() {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbLayerTable* raw = nullptr;
  if (!db || db->getLayerTable(raw, AcDb::kForRead) != Acad::eOk) return std::nullopt;
  Opened<AcDbLayerTable> table(raw);
  AcDbLayerTable::Iterator* it = nullptr;
  if (table->newIterator(it) != Acad::eOk) return std::nullopt;
  // newIterator hands over an iterator the caller must delete; the unique_ptr does so on every way
  // out.
  std::unique_ptr<AcDbLayerTable::Iterator> owned(it);
  std::vector<DrawingLayer> layers;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    // A record that gives no id or does not open is skipped, so it is missing from the layer total
    // as well.
    if (it->getRecordId(id) != Acad::eOk) continue;
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForRead);
    if (!record) continue;
    layers.push_back({M_GetTableName(record.get()), record->color().color()});
  }
  return layers;
}

struct StandardRow {
  CString name;
  std::uint32_t colour;  // the packed colour
};

// The table's colour number as a packed colour: an index when its top byte is 0, else the
// packed colour itself.
std::uint32_t packedColour(unsigned long number) {
  // Both forms end up in the packed form that drawingLayers stores, so colours can be compared
  // with a plain !=. 7 >> 24 is 0, so 7 is taken as colour index 7; 0xC3000007 >> 24 is 0xC3, so
  // that value is set as it is.
  AcCmColor colour;
  if (number >> 24)
    colour.setColor(static_cast<std::uint32_t>(number));
  else
    colour.setColorIndex(static_cast<std::int16_t>(number & 0xFFFF));
  return colour.color();
}

// The rows of the standard layer table; none when it is missing or unreadable.
std::vector<StandardRow> standardRows() {
  CStringArray strings;
  CDWordArray colours;
  std::vector<StandardRow> rows;
  if (!M_ReadLayFile(strings, colours)) return rows;
  // Each row takes three strings and one colour, with the name in the second string. The smaller
  // count wins, so incomplete rows are left out: 7 strings and 3 colours give 2 rows.
  const int count = std::min<int>(strings.GetSize() / 3, colours.GetSize());
  for (int row = 0; row < count; ++row)
    rows.push_back({strings[row * 3 + 1], packedColour(colours[row])});
  return rows;
}

// The first row of that layer name, case ignored.
const StandardRow* rowNamed(const std::vector<StandardRow>& rows, const CString& name) {
  for (const StandardRow& row : rows)
    if (row.name.CompareNoCase(name) == 0) return &row;
  return nullptr;
}

bool isExempt(const CString& name) {
  for (const wchar_t* exempt : {L"Defpoints", L"0", L"定义点"})
    if (name.CompareNoCase(exempt) == 0) return true;
  // The search starts at index 1, so at least one character has to precede the suffix: "A-边框" is
  // found at 1 and exempt, a layer named just "-边框" is not. Text after the suffix does not matter.
  return name.Find(L"-边框", 1) >= 1;
}

}  // namespace

void CheckLayer(CStringArray& results) {
  const std::optional<std::vector<DrawingLayer>> layers = drawingLayers();
  if (!layers) return;
  const std::vector<StandardRow> rows = standardRows();
  std::vector<CString> listed;
  // With no standard rows every layer that is not exempt ends up listed. The total in the finding
  // counts all layers read, exempt ones included.
  for (const DrawingLayer& layer : *layers)
    if (!rowNamed(rows, layer.name) && !isExempt(layer.name)) listed.push_back(layer.name);
  if (listed.empty()) {
    results.Add(L"图层：符合要求。");
    return;
  }
  CString line;
  line.Format(L"图层：总计%d个图层，不符合标准的图层有%d个，分别是：",
              static_cast<int>(layers->size()), static_cast<int>(listed.size()));
  results.Add(line + AuditNameList(listed));
}

void CheckLayerColor(CStringArray& results) {
  const std::optional<std::vector<DrawingLayer>> layers = drawingLayers();
  if (!layers) return;
  const std::vector<StandardRow> rows = standardRows();
  std::vector<CString> listed;
  for (const DrawingLayer& layer : *layers) {
    const StandardRow* row = rowNamed(rows, layer.name);
    // A layer without a standard row is passed over, as there is no colour to compare it with.
    if (row && layer.colour != row->colour) listed.push_back(layer.name);
  }
  if (listed.empty()) {
    results.Add(L"颜色：图层颜色符合要求。");
    return;
  }
  CString line;
  line.Format(L"颜色：颜色不符合要求的图层有%d个，分别是：", static_cast<int>(listed.size()));
  results.Add(line + AuditNameList(listed));
}

int CheckTextLayer(AcDbObjectId entity, const std::vector<CString>& textLayers,
                   std::vector<CString>& texts) {
  CString layer, text;
  if (Opened<AcDbText> single(entity, AcDb::kForRead); single) {
    layer = M_GetEntLayer(single.get());
    text = single->textStringConst();
  } else if (Opened<AcDbMText> multi(entity, AcDb::kForRead); multi) {
    layer = M_GetEntLayer(multi.get());
    text = AcDbMText::plainText(multi->contentsConst()).c_str();
  } else {
    return 0;
  }
  // The layer decides first; the content is looked at only for texts on a layer outside the list.
  for (const CString& allowed : textLayers)
    if (allowed.CompareNoCase(layer) == 0) return 0;
  // Blanks are removed from a copy, so the finding quotes the text with its spaces intact.
  CString bare = text;
  bare.Remove(L' ');
  if (bare.IsEmpty()) return 0;
  texts.push_back(text);
  return 1;
}

void CheckText(CStringArray& results) {
  std::vector<CString> textLayers;
  for (const wchar_t* key : kTextLayerKeys) textLayers.push_back(AuditLayerOf(key));
  const ResbufChain filter(acutBuildList(RTDXF0, L"text,mtext", 0));
  std::vector<CString> texts;
  int count = 0;
  for (AcDbObjectId id : AuditSelectAll(filter.get())) {
    count += CheckTextLayer(id, textLayers, texts);
    // Tested after counting, so collection stops at the 101st offending text and the reported
    // count never exceeds 101.
    if (count > kMostTexts) break;
  }
  if (count == 0) {
    results.Add(L"文字：文字图层符合要求。");
    return;
  }
  CString line;
  line.Format(L"文字：图层不符合要求的文字共计有%d个，分别是", count);
  const CString list = AuditTextList(texts);
  // Lists over 1000 characters are cut, possibly in the middle of a quoted text, and end in "..."
  // in place of the full stop; one of exactly 1000 is kept whole.
  if (list.GetLength() > kLongestTextList)
    line += list.Left(kLongestTextList) + L"...";
  else
    line += list + L"。";
  results.Add(line);
}

}  // namespace vexo
