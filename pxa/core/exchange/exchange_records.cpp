// Serialize of the record classes: the byte layout of the exchange file, field by field. A
// loading record checks each count against the bytes left before it makes room for the items.
#include "pxa/core/exchange/exchange_records.h"

#include <algorithm>

#include "host/db/filer/drawingfile.h"

namespace pxa {
namespace {

// The fewest bytes an item of each array or record can take in a file, for the count checks.
constexpr ULONGLONG kVertexBytes = 5 * 8;
// An x and a y; a 2D polyline keeps no width or bulge for its points.
constexpr ULONGLONG kPointBytes = 2 * 8;
constexpr ULONGLONG kHatchPointBytes = 3 * 8;
// A loop is two integers, its type and the index of its first point.
constexpr ULONGLONG kLoopBytes = 2 * 4;
// Five doubles, the shape number, the flag and a string of at least one byte: 49 bytes.
constexpr ULONGLONG kDashBytes = 5 * 8 + 4 + 4 + 1;
constexpr ULONGLONG kEntityBytes = 1 + 1 + 1 + 4 + 8;  // class name and the base fields, at least

// These overloads let each Serialize list its fields once for both directions, so storing and
// loading keep the same order. The type of the member picks the overload and with it the bytes
// taken, so changing a member's type changes the file layout.
void file(CArchive& ar, double& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}
void file(CArchive& ar, int& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}
void file(CArchive& ar, DWORD& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}
void file(CArchive& ar, CString& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}
void file(CArchive& ar, Point3& p) {
  for (double& c : p) file(ar, c);
}
// A flag is stored as 0 or 1; any value but 0 reads as set.
void fileFlag(CArchive& ar, int& flag) {
  if (ar.IsStoring()) {
    // Stored as a full integer, which is why the minimum sizes count four bytes for a flag.
    ar << (flag ? 1 : 0);
    return;
  }
  ar >> flag;
  flag = flag != 0 ? 1 : 0;
}

// Parallel arrays may be shorter than the one that gives the count; a missing item is stored as
// zero or an empty string. With four items in m_x and none in m_bulge, four bulges of 0 are
// written.
template <class T>
T valueAt(const std::vector<T>& values, std::size_t i) {
  return i < values.size() ? values[i] : T{};
}

// The count of an array: stored from the first array's size, loaded and checked against the
// bytes left (0 for a count of 0 or below), then every array made that size.
int fileCount(CArchive& ar, std::size_t size, ULONGLONG itemBytes) {
  int count = static_cast<int>(size);
  if (ar.IsStoring()) {
    ar << count;
    return count;
  }
  // A refused count becomes 0, so the caller's loops do nothing and no array is sized from it. The
  // readers judge the archive once Serialize returns.
  return ar.readCountOrNone(count, itemBytes) ? count : 0;
}

// Using assign drops what the arrays held before, so loading into a used record leaves no old
// items.
template <class... Arrays>
void sizeAll(std::size_t n, Arrays&... arrays) {
  (arrays.assign(n, typename Arrays::value_type{}), ...);
}

}  // namespace

// Derived records call this first, so these four fields stand at the front of every entity record,
// and kEntityBytes counts on them.
void CPxaEnt::Serialize(CArchive& ar) {
  file(ar, m_layer);
  file(ar, m_linetype);
  file(ar, m_color);
  file(ar, m_ltScale);
}

void CPxaLine::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_start);
  file(ar, m_end);
}

void CPxaArc::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_center);
  file(ar, m_radius);
  file(ar, m_startAngle);
  file(ar, m_endAngle);
}

void CPxaCircle::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_center);
  file(ar, m_radius);
}

void CPxaText::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_position);
  file(ar, m_alignment);
  file(ar, m_height);
  file(ar, m_rotation);
  file(ar, m_widthFactor);
  file(ar, m_oblique);
  fileFlag(ar, m_mirroredX);
  fileFlag(ar, m_mirroredY);
  fileFlag(ar, m_defaultAlignment);
  file(ar, m_horizontalMode);
  file(ar, m_verticalMode);
  file(ar, m_text);
  file(ar, m_style);
}

void CPxaBock::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  // The reference carries only the block's name; the definition has to be in the drawing by the
  // time the entity is built.
  file(ar, m_blockName);
  file(ar, m_position);
  file(ar, m_rotation);
  file(ar, m_scale);
}

void CPxaPolyline::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  // The size of m_x decides how many vertices are stored. On loading, a count of 1000 needs 40000
  // bytes still unread.
  const int n = fileCount(ar, m_x.size(), kVertexBytes);
  // The constant width lies between the count and the vertices, so it must be filed before the
  // loop.
  file(ar, m_constantWidth);
  if (ar.IsLoading()) sizeAll(std::size_t(n), m_x, m_y, m_bulge, m_startWidth, m_endWidth);
  for (std::size_t i = 0; i < std::size_t(n); ++i) {
    // Each vertex passes through locals so that one loop serves both directions: storing writes
    // them out, loading overwrites them and copies them back below.
    double values[5] = {valueAt(m_x, i), valueAt(m_y, i), valueAt(m_bulge, i),
                        valueAt(m_startWidth, i), valueAt(m_endWidth, i)};
    for (double& v : values) file(ar, v);
    if (ar.IsLoading()) {
      m_x[i] = values[0];
      m_y[i] = values[1];
      m_bulge[i] = values[2];
      m_startWidth[i] = values[3];
      m_endWidth[i] = values[4];
    }
  }
  fileFlag(ar, m_closed);
}

void CPxa2dPolyline::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_polyType);
  file(ar, m_defaultStartWidth);
  file(ar, m_defaultEndWidth);
  file(ar, m_elevation);
  file(ar, m_thickness);
  fileFlag(ar, m_closed);
  // Unlike in the lightweight polyline, the count comes after all the single fields, directly
  // before the points.
  const int n = fileCount(ar, m_x.size(), kPointBytes);
  if (ar.IsLoading()) sizeAll(std::size_t(n), m_x, m_y);
  for (std::size_t i = 0; i < std::size_t(n); ++i) {
    double x = valueAt(m_x, i), y = valueAt(m_y, i);
    file(ar, x);
    file(ar, y);
    if (ar.IsLoading()) {
      m_x[i] = x;
      m_y[i] = y;
    }
  }
}

void CPxaHatch::Serialize(CArchive& ar) {
  CPxaEnt::Serialize(ar);
  file(ar, m_patternName);
  file(ar, m_patternType);
  file(ar, m_patternDefinitions);
  file(ar, m_patternAngle);
  file(ar, m_patternSpace);
  file(ar, m_patternScale);
  file(ar, m_elevation);
  fileFlag(ar, m_patternDouble);
  // Both counts precede both arrays in the file, so they are read together before anything is
  // sized.
  const int loops = fileCount(ar, m_loopTypes.size(), kLoopBytes);
  const int points = fileCount(ar, m_x.size(), kHatchPointBytes);
  if (ar.IsLoading()) {
    sizeAll(std::size_t(loops), m_loopTypes, m_firstPoints);
    sizeAll(std::size_t(points), m_x, m_y, m_bulge);
  }
  for (std::size_t i = 0; i < std::size_t(loops); ++i) {
    int type = valueAt(m_loopTypes, i), first = valueAt(m_firstPoints, i);
    file(ar, type);
    file(ar, first);
    if (ar.IsLoading()) {
      m_loopTypes[i] = type;
      m_firstPoints[i] = first;
    }
  }
  for (std::size_t i = 0; i < std::size_t(points); ++i) {
    double x = valueAt(m_x, i), y = valueAt(m_y, i), bulge = valueAt(m_bulge, i);
    file(ar, x);
    file(ar, y);
    file(ar, bulge);
    if (ar.IsLoading()) {
      m_x[i] = x;
      m_y[i] = y;
      m_bulge[i] = bulge;
    }
  }
}

// A loop runs from its first point up to the first point of the next loop, or to the end of the
// points for the last one. With first points 0 and 4 and seven points, the loops are {0, 4} and
// {4, 7}. The indices come from the file, so they are clamped to 0 through the point count before
// use.
std::pair<std::size_t, std::size_t> CPxaHatch::loopRange(std::size_t loop) const {
  const std::size_t count = m_x.size();
  auto clamped = [count](int first) {
    return first < 0 ? std::size_t(0) : std::min<std::size_t>(std::size_t(first), count);
  };
  const std::size_t from = clamped(valueAt(m_firstPoints, loop));
  const std::size_t to =
      loop + 1 < m_firstPoints.size() ? clamped(m_firstPoints[loop + 1]) : count;
  // When the next loop starts earlier than this one, the range is empty rather than reversed:
  // first points 5 and 2 of seven give {5, 5} for loop 0.
  return {from, std::max(from, to)};
}

void CPxaLinetype::Serialize(CArchive& ar) {
  file(ar, m_name);
  file(ar, m_description);
  file(ar, m_description2);
  fileFlag(ar, m_scaledToFit);
  // Here m_dashCount, not an array's size, decides how many dashes are stored; a negative one is
  // stored as 0. On loading the value passed in is replaced by the count read.
  const int dashes = fileCount(ar, std::size_t(std::max(m_dashCount, 0)), kDashBytes);
  // Keeps the member equal to the number of dashes actually filed, also when a loaded count was
  // refused.
  m_dashCount = dashes;
  file(ar, m_patternLength);
  if (ar.IsLoading())
    sizeAll(std::size_t(dashes), m_dashLength, m_shapeRotation, m_shapeScale, m_shapeOffsetX,
            m_shapeOffsetY, m_shapeNumber, m_ucsOriented, m_text);
  for (std::size_t i = 0; i < std::size_t(dashes); ++i) {
    double length = valueAt(m_dashLength, i), rotation = valueAt(m_shapeRotation, i),
           scale = valueAt(m_shapeScale, i), x = valueAt(m_shapeOffsetX, i),
           y = valueAt(m_shapeOffsetY, i);
    int number = valueAt(m_shapeNumber, i), ucs = valueAt(m_ucsOriented, i);
    CString text = valueAt(m_text, i);
    // The order of this list is the order in the file; the shape number, the flag and the text
    // follow for each dash.
    for (double* v : {&length, &rotation, &scale, &x, &y}) file(ar, *v);
    file(ar, number);
    fileFlag(ar, ucs);
    file(ar, text);
    if (ar.IsLoading()) {
      m_dashLength[i] = length;
      m_shapeRotation[i] = rotation;
      m_shapeScale[i] = scale;
      m_shapeOffsetX[i] = x;
      m_shapeOffsetY[i] = y;
      m_shapeNumber[i] = number;
      m_ucsOriented[i] = ucs;
      m_text[i] = text;
    }
  }
}

void CPxaLayer::Serialize(CArchive& ar) {
  file(ar, m_name);
  file(ar, m_linetype);
  file(ar, m_color);
  fileFlag(ar, m_frozen);
  fileFlag(ar, m_locked);
  fileFlag(ar, m_off);
}

void CPxaTextStyle::Serialize(CArchive& ar) {
  file(ar, m_name);
  file(ar, m_bigFont);
  file(ar, m_fontFile);
  file(ar, m_flagBits);
  file(ar, m_textSize);
  file(ar, m_widthFactor);
  file(ar, m_oblique);
  fileFlag(ar, m_vertical);
  fileFlag(ar, m_bold);
  fileFlag(ar, m_italic);
  file(ar, m_priorSize);
  file(ar, m_charset);
  file(ar, m_pitchAndFamily);
  file(ar, m_typeface);
  fileFlag(ar, m_shapeFile);
}

void CPxaBlockRec::Serialize(CArchive& ar) {
  // Entities are appended while loading, so a record used before has to be emptied first.
  if (ar.IsLoading()) {
    m_entities.clear();
    m_unreadable = false;
  }
  file(ar, m_name);
  file(ar, m_base);
  const int count = fileCount(ar, m_entities.size(), kEntityBytes);
  if (ar.IsStoring()) {
    for (const std::unique_ptr<CPxaEnt>& record : m_entities) {
      // The class name goes ahead of each record because loading needs it to choose the type to
      // create.
      ar << CString(record->GetClassName());
      record->Serialize(ar);
    }
    return;
  }
  for (int i = 0; i < count && ar.ok(); ++i) {
    CString className;
    ar >> className;
    // The archive is tested first so that a file ending inside the name counts as cut short, not
    // as an unknown class.
    if (ar.ok() && !ReadEntity(className, ar)) {
      // Records carry no length, so an unknown one cannot be skipped; reading stops here and
      // readSection reports the block as unreadable.
      m_unreadable = true;
      return;
    }
  }
}

// The drawing is filed as a byte count followed by the raw bytes, which stay undecoded until
// ReadDrawing.
void CPxaObjects::Serialize(CArchive& ar) {
  int count = static_cast<int>(m_drawing.size());
  if (ar.IsStoring()) {
    ar << count;
    ar.Write(m_drawing.data(), static_cast<UINT>(m_drawing.size()));
    return;
  }
  m_drawing.clear();
  // An item is one byte, so the count may not exceed the bytes left. A refused count leaves the
  // drawing empty.
  if (!ar.readCount(count, 1)) return;
  m_drawing.resize(static_cast<std::size_t>(count));
  ar.Read(m_drawing.data(), static_cast<UINT>(count));
}

// Decodes the stored bytes into a database the caller supplies; both sinks make a new one for each
// record. Answers 1 only for eOk, and the decoder is handed why for its explanation.
int CPxaObjects::ReadDrawing(AcDbDatabase& db, std::wstring& why) const {
  const Acad::ErrorStatus es =
      AcDbDrawingFileReader(&db).decode(m_drawing.data(), m_drawing.size(), why);
  return es == Acad::eOk ? 1 : 0;
}

int CPxaBlockRec::ReadEntity(const CString& className, CArchive& ar) {
  EntityKind kind;
  // The true refuses a block reference inside a block, which then counts as an unknown class.
  if (!entityKindOf(className, kind, true)) return 0;
  std::unique_ptr<CPxaEnt> record = newEntityRecord(kind);
  record->Serialize(ar);
  // Kept even if the archive failed midway; the loop in Serialize then stops and readSection drops
  // the whole block.
  m_entities.push_back(std::move(record));
  return 1;
}

namespace {

struct KindRow {
  const wchar_t* name;
  EntityKind kind;
  bool insideBlock;
};
// A new kind needs a row here and a case in newEntityRecord. The last column decides whether a
// block record may hold the kind.
constexpr KindRow kKinds[] = {
    {L"CPxaLine", EntityKind::kLine, true},
    {L"CPxaArc", EntityKind::kArc, true},
    {L"CPxaCircle", EntityKind::kCircle, true},
    {L"CPxaText", EntityKind::kText, true},
    {L"CPxaPolyline", EntityKind::kPolyline, true},
    {L"CPxa2dPolyline", EntityKind::kPolyline2d, true},
    {L"CPxaHatch", EntityKind::kHatch, true},
    {L"CPxaBock", EntityKind::kBlock, false},
};

}  // namespace

// Letter case is ignored, so "cpxaline" finds the line. When false is returned, kind is left as it
// was, so callers must not use it.
bool entityKindOf(const CString& className, EntityKind& kind, bool insideBlock) {
  for (const KindRow& row : kKinds)
    if ((row.insideBlock || !insideBlock) && className.CompareNoCase(row.name) == 0) {
      kind = row.kind;
      return true;
    }
  return false;
}

// The caller owns the new record. Both callers use the result without a null test, which holds
// because their kind comes from a successful entityKindOf.
std::unique_ptr<CPxaEnt> newEntityRecord(EntityKind kind) {
  switch (kind) {
    case EntityKind::kLine: return std::make_unique<CPxaLine>();
    case EntityKind::kArc: return std::make_unique<CPxaArc>();
    case EntityKind::kCircle: return std::make_unique<CPxaCircle>();
    case EntityKind::kText: return std::make_unique<CPxaText>();
    case EntityKind::kPolyline: return std::make_unique<CPxaPolyline>();
    case EntityKind::kPolyline2d: return std::make_unique<CPxa2dPolyline>();
    case EntityKind::kHatch: return std::make_unique<CPxaHatch>();
    case EntityKind::kBlock: return std::make_unique<CPxaBock>();
  }
  return nullptr;
}

}  // namespace pxa
