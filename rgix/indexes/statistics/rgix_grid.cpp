/*
 * Draws the control-index table as single text and line entities in a block table record.
 * M_OrderRgixGridRows reads and sorts the blocks first; M_MakeRgixGrid then draws head, rows and
 * foot from the result. Places come from fixed coordinates with the origin at the top left and y
 * running downwards into the negative, and a row's index alone sets its height. Every entity
 * passes through append, which hands it to the database.
 */
#include "rgix/indexes/statistics/rgix_grid.h"

#include <algorithm>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/indexes/statistics/index_rows.h"

namespace rgix {
namespace {

constexpr double kRight = 123.5727;
constexpr double kTop = -4.9704, kGroupLine = -7.4097, kHeadBottom = -10.9776;
constexpr double kGroupFrom = 5.801, kGroupTo = 113.2459;
// Row l lies l steps below the first: for l = 2 the text stands at -12.585 - 3.568 = -16.153 and
// the line under it at -16.3296.
constexpr double kRowStep = 1.78398058, kFirstText = -12.585, kFirstBottom = -12.7616;
// One row step below kFirstBottom (-12.7616 - 1.784), which leaves room for the total row under
// the last data row.
constexpr double kTableBottom = -14.5456;
constexpr double kFirstCaption = -9.017, kSecondCaption = -10.801, kOneCaption = -9.8422;
constexpr double kUpperCaption = -6.9053, kGroupCaption = -6.8447;

// A column: its text x, its caption (a second line, or none for a one-line caption; `upper`
// when the first line stands in the group band) and the caption index of its value.
struct Column {
  double x;
  const wchar_t *first, *second;
  bool upper;
  int value;
};
// Texts are centred on x, so x belongs near the middle of its column: the first runs from 0 to
// 5.801 and has 2.9005. The value indexes follow attributeCaptions, not the drawing order; the
// height (6) is drawn before the green ratio (5), for example.
constexpr Column kColumns[] = {{2.9005, L"地块", L"编码", true, 0},
                               {8.0458, L"用地性", L"质代码", false, 1},
                               {13.0212, L"容积率", nullptr, false, 3},
                               {18.4824, L"建筑密", L"度 (%)", false, 4},
                               {23.9435, L"建筑限", L"高(米)", false, 6},
                               {29.4047, L"绿地率", L"(%)", false, 5},
                               {36.3707, L"总面积", L"(平方米)", false, 7},
                               {44.0649, L"用地面积", L"(平方米)", false, 8},
                               {50.9824, L"绿地面积", L"(平方米)", false, 10},
                               {57.8998, L"道路面积", L"(平方米)", false, 9},
                               {65.0479, L"建筑面积", L"(平方米)", false, 11},
                               {71.7409, L"户数", L"(户)", false, 13},
                               {77.9302, L"人数", L"(人)", false, 14},
                               {83.8465, L"出入口", L"方位", false, 12},
                               {89.0346, L"自行", L"车位", false, 19},
                               {93.4945, L"机动", L"车位", false, 20},
                               {96.7712, L"东", L"E", false, 15},
                               {99.3198, L"南", L"S", false, 16},
                               {101.8683, L"西", L"W", false, 17},
                               {104.4168, L"北", L"N", false, 18},
                               {107.4103, L"一类", L"用地", false, 21},
                               {111.0556, L"二类", L"用地", false, 22},
                               {118.4334, L"配套公共", L"服务设施", true, 23}};

struct GroupCaption {
  double x;
  const wchar_t* text;
};
constexpr GroupCaption kGroups[] = {{19.2105, L"土地使用强度控制"}, {50.4363, L"土地使用控制"},
                                    {74.9265, L"居住人口"},         {88.3064, L"交 通 控 制"},
                                    {100.594, L"后退道路红线"},     {109.612, L"土地相容性"}};

// Borders of the caption groups, drawn from the top of the head. Together with kColumnVerticals
// they make the 24 lines that 23 columns need, so a new column needs a line in one of the two
// lists as well as an entry in kColumns.
constexpr double kFullVerticals[] = {0,       5.801,    32.1353,  68.7372, 81.1159,
                                     95.4969, 105.6911, 113.2459, kRight};
// Borders inside a group start below the group captions, so as not to cut through them.
constexpr double kColumnVerticals[] = {10.2906, 15.7518, 21.213,  26.6741,  40.6062,
                                       47.5236, 54.4411, 61.3586, 74.7445,  86.577,
                                       91.4921, 98.0455, 100.594, 103.1426, 109.281};

void append(AcDbBlockTableRecord* record, AcDbEntity* entity, const CString& layer) {
  // The defaults include the database's current layer, so the wanted layer has to be set after
  // them.
  entity->setDatabaseDefaults(record->database());
  entity->setLayer(layer);
  // Takes over the entity. If appending fails the database does not own it and it must be deleted
  // here; afterwards the database owns it, so it is closed and must not be deleted.
  if (record->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->close();
}

// The handle text right-aligned in 8 characters, zeros on the left.
CString paddedHandle(AcDbObjectId id) {
  // Equal width makes text order agree with number order: 9F comes before 100 as 0000009F and
  // 00000100, while unpadded it would come after. Longer handles are kept whole.
  CString handle = id.handle().text();
  while (handle.GetLength() < 8) handle = L"0" + handle;
  return handle;
}

}  // namespace

std::vector<RgixGridRow> M_OrderRgixGridRows(const AcDbObjectIdArray& blocks) {
  CStringArray captions;
  for (const CString& caption : attributeCaptions()) captions.Add(caption);
  std::vector<RgixGridRow> rows;
  for (int i = 0; i < blocks.length(); ++i) {
    RgixGridRow& row = rows.emplace_back();
    row.block = blocks[i];
    // Parcels with the same code are ordered by handle. A block that cannot be read keeps an empty
    // key, which sorts to the front and is the sign by which M_MakeRgixGrid passes over it.
    if (M_ReadBlockTagValues(blocks[i], captions, row.values))
      row.key = row.values[0] + paddedHandle(blocks[i]);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const RgixGridRow& a, const RgixGridRow& b) {
    return a.key.Compare(b.key) < 0;
  });
  return rows;
}

void M_AddGridText(const CString& layer, const CString& text, double x, double y,
                   AcDbBlockTableRecord* record, AcDbObjectId style) {
  auto* entity = new AcDbText;
  entity->setDatabaseDefaults(record->database());
  entity->setTextString(text);
  entity->setHeight(1);
  entity->setTextStyle(style);
  // With these modes the alignment point decides the place: x is the middle of the text and y its
  // bottom.
  entity->setHorizontalMode(AcDb::kTextCenter);
  entity->setVerticalMode(AcDb::kTextBottom);
  entity->setPosition({x, y, 0});
  entity->setAlignmentPoint({x, y, 0});
  append(record, entity, layer);
}

void M_AddGridLine(const CString& layer, double x1, double y1, double x2, double y2,
                   AcDbBlockTableRecord* record) {
  append(record, new AcDbLine({x1, y1, 0}, {x2, y2, 0}), layer);
}

void M_DrawRgixGridHead(const CString& layer, AcDbBlockTableRecord* record, AcDbObjectId style) {
  M_AddGridText(layer, L"控制指标一览表", 61.7864, -2.1238, record, style);
  for (const Column& c : kColumns) {
    // Three layouts: an upper caption has its first line level with the group captions and its
    // second in the middle of the head, a single line takes that middle alone, and the rest put
    // two lines below the group line.
    if (c.upper) {
      M_AddGridText(layer, c.first, c.x, kUpperCaption, record, style);
      M_AddGridText(layer, c.second, c.x, kOneCaption, record, style);
    } else if (!c.second) {
      M_AddGridText(layer, c.first, c.x, kOneCaption, record, style);
    } else {
      M_AddGridText(layer, c.first, c.x, kFirstCaption, record, style);
      M_AddGridText(layer, c.second, c.x, kSecondCaption, record, style);
    }
  }
  for (const GroupCaption& g : kGroups)
    M_AddGridText(layer, g.text, g.x, kGroupCaption, record, style);
  M_AddGridLine(layer, 0, kTop, kRight, kTop, record);
  // Spans only the grouped columns, so the first and last columns keep a head of full height.
  M_AddGridLine(layer, kGroupFrom, kGroupLine, kGroupTo, kGroupLine, record);
  M_AddGridLine(layer, 0, kHeadBottom, kRight, kHeadBottom, record);
}

void M_DrawRgixGridRow(const CString& layer, const CStringArray& values, int l,
                       AcDbBlockTableRecord* record, AcDbObjectId style) {
  // A value list shorter than the caption index gives an empty text in that column instead of a
  // read past the end.
  for (const Column& c : kColumns)
    M_AddGridText(layer, c.value < values.GetSize() ? values[c.value] : CString(), c.x,
                  kFirstText - l * kRowStep, record, style);
  const double y = kFirstBottom - l * kRowStep;
  M_AddGridLine(layer, 0, y, kRight, y, record);
}

void M_DrawRgixGridFoot(const CString& layer, AcDbBlockTableRecord* record, int last,
                        AcDbObjectId style) {
  M_AddGridText(layer, L"总计", kColumns[0].x, kFirstText - (last + 1) * kRowStep, record, style);
  // With last = 2 the bottom is -14.5456 - 3.568 = -18.1136, just under the total's text at
  // -17.937. With no rows last is -1, and the total moves up into the place of the first row,
  // closed at -12.7616.
  const double bottom = kTableBottom - last * kRowStep;
  // The verticals can be drawn only now, because their length depends on the number of rows.
  for (double x : kFullVerticals) M_AddGridLine(layer, x, kTop, x, bottom, record);
  for (double x : kColumnVerticals) M_AddGridLine(layer, x, kGroupLine, x, bottom, record);
  M_AddGridLine(layer, 0, bottom, kRight, bottom, record);
}

// The record must be open for writing and stays the caller's to close. Head and foot are drawn
// even without rows; the answer tells whether a data row was.
int M_MakeRgixGrid(AcDbBlockTableRecord* record, AcDbObjectId style, const CString& layer,
                   const std::vector<RgixGridRow>& rows) {
  M_DrawRgixGridHead(layer, record, style);
  int drawn = 0;
  for (int l = 0; l < int(rows.size()); ++l) {
    // Skipped rows still count in l, so their places stay blank and the foot, which takes the last
    // index, fits below the others.
    if (rows[l].key.IsEmpty()) continue;
    M_DrawRgixGridRow(layer, rows[l].values, l, record, style);
    drawn = 1;
  }
  M_DrawRgixGridFoot(layer, record, int(rows.size()) - 1, style);
  return drawn;
}

}  // namespace rgix
