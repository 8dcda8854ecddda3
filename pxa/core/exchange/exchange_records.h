// The record classes of the exchange file (.pxa): one class for each kind of entity and table
// record that travels. Each files its fields in one operation, Serialize, whose order is the
// file format; the conversions to and from the drawing's objects are in record_*.cpp.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/cobject.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbLine;
class AcDbArc;
class AcDbCircle;
class AcDbText;
class AcDbBlockReference;
class AcDbPolyline;
class AcDb2dPolyline;
class AcDbHatch;
class AcDbBlockTableRecord;
class AcDbLayerTableRecord;
class AcDbTextStyleTableRecord;
class AcDbLinetypeTableRecord;

namespace pxa {

using Point3 = std::array<double, 3>;

// The four fields every entity record starts with.
class CPxaEnt : public CObject {
 public:
  CString m_layer;
  CString m_linetype;    // as the host names it, by-layer and by-block included
  DWORD m_color = 0;     // the host colour object's packed value
  double m_ltScale = 1.0;

  void Serialize(CArchive& ar) override;
  virtual const wchar_t* GetClassName() const { return L"CPxaEnt"; }
  int GetProperties(const AcDbEntity* entity);
  int SetProperties(AcDbEntity* entity) const;
};

class CPxaLine : public CPxaEnt {
 public:
  Point3 m_start{}, m_end{};
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaLine"; }
  int FromEntity(const AcDbLine* line);
  int ToEntity(AcDbLine* line) const;
};

class CPxaArc : public CPxaEnt {
 public:
  Point3 m_center{};
  double m_radius = 0, m_startAngle = 0, m_endAngle = 0;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaArc"; }
  int FromEntity(const AcDbArc* arc);
  int ToEntity(AcDbArc* arc) const;
};

class CPxaCircle : public CPxaEnt {
 public:
  Point3 m_center{};
  double m_radius = 0;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaCircle"; }
  int FromEntity(const AcDbCircle* circle);
  int ToEntity(AcDbCircle* circle) const;
};

class CPxaText : public CPxaEnt {
 public:
  Point3 m_position{}, m_alignment{};
  double m_height = 0, m_rotation = 0, m_widthFactor = 0, m_oblique = 0;
  int m_mirroredX = 0, m_mirroredY = 0, m_defaultAlignment = 0;  // flags
  int m_horizontalMode = 0, m_verticalMode = 0;
  CString m_text, m_style;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaText"; }
  int FromEntity(const AcDbText* text);
  int ToEntity(AcDbText* text) const;
};

// A block reference ("CPxaBock" is the class name the file carries).
class CPxaBock : public CPxaEnt {
 public:
  CString m_blockName;
  Point3 m_position{};
  double m_rotation = 0;
  Point3 m_scale{};
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaBock"; }
  int FromEntity(const AcDbBlockReference* reference);
  // 0 when the drawing has no block of the name (the reference is then left without one).
  int ToEntity(AcDbBlockReference* reference) const;
};

// A lightweight polyline; vertices in the polyline's own plane.
class CPxaPolyline : public CPxaEnt {
 public:
  double m_constantWidth = 0;
  std::vector<double> m_x, m_y, m_bulge, m_startWidth, m_endWidth;
  int m_closed = 0;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaPolyline"; }
  int FromEntity(const AcDbPolyline* polyline);
  int ToEntity(AcDbPolyline* polyline) const;
};

// A 2D polyline: its fit vertices' x and y, without bulges, widths or control vertices.
class CPxa2dPolyline : public CPxaEnt {
 public:
  int m_polyType = 0;  // 0 simple, 1 curve-fit, 2 quadratic, 3 cubic spline
  double m_defaultStartWidth = 0, m_defaultEndWidth = 0, m_elevation = 0, m_thickness = 0;
  int m_closed = 0;
  std::vector<double> m_x, m_y;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxa2dPolyline"; }
  int FromEntity(const AcDb2dPolyline* polyline);
  int ToEntity(AcDb2dPolyline* polyline) const;
};

// A hatch by its pattern's name and its loops as points with bulges, loop after loop.
class CPxaHatch : public CPxaEnt {
 public:
  CString m_patternName;
  int m_patternType = 0;
  int m_patternDefinitions = 0;  // filed, not applied
  double m_patternAngle = 0, m_patternSpace = 0, m_patternScale = 0, m_elevation = 0;
  int m_patternDouble = 0;
  std::vector<int> m_loopTypes, m_firstPoints;
  std::vector<double> m_x, m_y, m_bulge;
  void Serialize(CArchive& ar) override;
  const wchar_t* GetClassName() const override { return L"CPxaHatch"; }
  // Reads the loops through temporary boundary entities of the current space, erased again.
  int FromEntity(const AcDbHatch* hatch);
  int ToEntity(AcDbHatch* hatch) const;
  // The points of loop i, from its first point up to the next loop's, kept inside the list.
  std::pair<std::size_t, std::size_t> loopRange(std::size_t loop) const;
};

class CPxaLinetype : public CObject {
 public:
  CString m_name, m_description, m_description2;
  int m_scaledToFit = 0;
  int m_dashCount = 0;  // the size of every dash array
  double m_patternLength = 0;
  std::vector<double> m_dashLength, m_shapeRotation, m_shapeScale, m_shapeOffsetX, m_shapeOffsetY;
  std::vector<int> m_shapeNumber, m_ucsOriented;
  std::vector<CString> m_text;
  void Serialize(CArchive& ar) override;
  const CString& GetName() const { return m_name; }
  int FromRecord(const AcDbLinetypeTableRecord* record);
  int ToRecord(AcDbLinetypeTableRecord* record) const;
};

class CPxaLayer : public CObject {
 public:
  CString m_name, m_linetype;
  DWORD m_color = 0;
  int m_frozen = 0, m_locked = 0, m_off = 0;
  void Serialize(CArchive& ar) override;
  const CString& GetName() const { return m_name; }
  int FromRecord(const AcDbLayerTableRecord* record);
  int ToRecord(AcDbLayerTableRecord* record) const;
};

class CPxaTextStyle : public CObject {
 public:
  CString m_name, m_bigFont, m_fontFile;
  int m_flagBits = 0;
  double m_textSize = 0, m_widthFactor = 0, m_oblique = 0;
  int m_vertical = 0, m_bold = 0, m_italic = 0;
  double m_priorSize = 0;
  int m_charset = 0, m_pitchAndFamily = 0;
  CString m_typeface;
  int m_shapeFile = 0;
  void Serialize(CArchive& ar) override;
  const CString& GetName() const { return m_name; }
  int FromRecord(const AcDbTextStyleTableRecord* record);
  int ToRecord(AcDbTextStyleTableRecord* record) const;
};

// A block definition with the entity records of the seven kinds that stand inside one.
class CPxaBlockRec : public CObject {
 public:
  CString m_name;
  Point3 m_base{};
  std::vector<std::unique_ptr<CPxaEnt>> m_entities;  // in file order
  // Set while loading when an entity's class name was none of the seven: the rest of the file
  // cannot be read.
  bool m_unreadable = false;

  void Serialize(CArchive& ar) override;
  const CString& GetName() const { return m_name; }
  // A new record of the class the name gives (case ignored), read from the archive and appended;
  // 0 for another name, with nothing read.
  int ReadEntity(const CString& className, CArchive& ar);
  // A record of the entity's kind when it is one of the seven; 0 for any other entity.
  int AddEntity(const AcDbEntity* entity);
  // A new entity of the record's kind in the block; 0 for a record of another class.
  int CreateEntity(const CPxaEnt& record, AcDbBlockTableRecord* block) const;
  // 1 when at least one entity record was added.
  int FromRecord(const AcDbBlockTableRecord* block);
  // 1 when at least one entity was created; the block must be in the drawing already.
  int ToRecord(AcDbBlockTableRecord* block) const;
};

// The selected objects that no entity record carries (parcels, street blocks, tables), as the
// bytes of a drawing file whose model space holds them with the layers, styles and blocks they
// name (the parcels' index blocks whole). Written once, after the entity records, so that a
// reader that knows only the eight classes stops at it having read everything else.
class CPxaObjects : public CObject {
 public:
  static constexpr const wchar_t* kClassName = L"CPxaObjects";
  std::vector<BYTE> m_drawing;  // an int32 byte count, then the bytes
  void Serialize(CArchive& ar) override;
  // A drawing, written from the working drawing, whose model space holds copies of the
  // entities; 0, with why, when it cannot be made.
  int FromEntities(const std::vector<AcDbObjectId>& ids, std::wstring& why);
  // The record's drawing read into `db`, which must be empty; 0, with why, when it does not
  // read whole.
  int ReadDrawing(AcDbDatabase& db, std::wstring& why) const;
};

// The kinds of entity records, in the order the file's readers compare class names.
enum class EntityKind { kLine, kArc, kCircle, kText, kPolyline, kPolyline2d, kHatch, kBlock };

// The kind a class name names (case ignored) among the eight top-level ones, or among the
// seven of a block record; false for another name.
bool entityKindOf(const CString& className, EntityKind& kind, bool insideBlock);
// A new, empty record of the kind.
std::unique_ptr<CPxaEnt> newEntityRecord(EntityKind kind);

}  // namespace pxa
