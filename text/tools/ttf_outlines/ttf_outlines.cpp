/*
 * Turns a single-line text into closed polylines along its glyph contours. TtfTextToPlines reads
 * the text and its style, measures its box and makes a corner and two edge vectors of it.
 * TtfOutlineToPlines has GDI record the string as a path, finds the one matrix taking the path's
 * box onto that frame, and cuts the path into figures for MakeTtfPolygon. The text is erased last,
 * and only when a polyline was made, so a failure on the way leaves it in the drawing.
 */
#include "text/tools/ttf_outlines/ttf_outlines.h"

#include <cmath>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/textbox.h"
#include "host/win/gdi_path.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/append_entity.h"
#include "text/common/text_selection.h"

namespace text {
namespace {

// Path coordinates are whole numbers, so the glyphs are recorded large to keep their shape; the
// fit scales them to the text's size afterwards.
constexpr int kCharacterHeight = 1000;
constexpr BYTE kSimplifiedChinese = 134;

struct DeviceContext {
  HDC dc = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  ~DeviceContext() { DeleteDC(dc); }
};
struct Font {
  HFONT font;
  ~Font() { DeleteObject(font); }
};

// The path of the string as the display's font engine records it.
bool recordPath(const CString& typeface, const CString& string, std::vector<POINT>& points,
                std::vector<BYTE>& types) {
  LOGFONTW description;
  description.lfHeight = -kCharacterHeight;
  description.lfWeight = FW_NORMAL;
  description.lfCharSet = kSimplifiedChinese;
  description.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  wcsncpy(description.lfFaceName, typeface.GetString(), LF_FACESIZE - 1);
  // Declared before the context and so destroyed after it: a font should not be deleted while
  // still selected into a context.
  Font font{CreateFontIndirectW(&description)};
  DeviceContext context;
  if (!context.dc || !font.font) return false;
  SelectObject(context.dc, font.font);
  // With an opaque background the path would take in the box behind the text as well, which would
  // spoil the fit.
  SetBkMode(context.dc, TRANSPARENT);
  BeginPath(context.dc);
  TextOutW(context.dc, 0, 0, string.GetString(), string.GetLength());
  EndPath(context.dc);
  // Asked with size 0, GetPath only counts the points: -1 on failure, 0 for a string without
  // contours, such as blanks.
  const int count = GetPath(context.dc, nullptr, nullptr, 0);
  if (count <= 0) return false;
  points.assign(count, POINT{});
  types.assign(count, 0);
  return GetPath(context.dc, points.data(), types.data(), count) == count;
}

AcGePoint2d pointOf(const POINT& p) { return AcGePoint2d(p.x, p.y); }

// The matrix taking the outline's box onto the frame: its bottom-left onto the corner.
AcGeMatrix2d fitting(const std::vector<POINT>& points, const AcGePoint2d& corner,
                     const AcGeVector2d& along, const AcGeVector2d& up) {
  LONG minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const POINT& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  AcGeMatrix2d matrix;
  // Device y grows downwards, so the bottom-left is (minX, maxY) and the up edge is negative. For
  // x from 50 to 650 and y from 200 to 900, (50, 900) lands on corner and (650, 200) on corner +
  // along + up.
  matrix.setToAlignCoordSys(AcGePoint2d(minX, maxY), AcGeVector2d(maxX - minX, 0),
                            AcGeVector2d(0, minY - maxY), corner, along, up);
  return matrix;
}

}  // namespace

void appendBezierSamples(std::vector<AcGePoint2d>& points, const AcGePoint2d& p0,
                         const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
  points.push_back(p0);
  // Adding 0.1 ten times only comes close to 1; the bound 1.01 lets that eleventh sample through
  // and stops before 1.1.
  for (double t = 0; t <= 1.01; t += 0.1) {
    const double s = 1 - t;
    const double b0 = s * s * s, b1 = 3 * t * s * s, b2 = 3 * t * t * s, b3 = t * t * t;
    points.emplace_back(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
                        b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y);
  }
}

int MakeTtfPolygon(const std::vector<AcGePoint2d>& points, const AcGeMatrix2d& matrix,
                   const CString& layer, int colorIndex) {
  if (points.size() < 2) return 0;
  auto* pline = new AcDbPolyline;
  for (unsigned i = 0; i < points.size(); ++i)
    pline->addVertexAt(i, AcGePoint2d(points[i]).transformBy(matrix));
  // Has to precede the layer and colour, which the defaults would overwrite.
  pline->setDatabaseDefaults();
  pline->setConstantWidth(0);
  pline->setLayer(layer.GetString());
  pline->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
  pline->setClosed(true);
  return appendOrDelete(pline) ? 1 : 0;
}

int TtfOutlineToPlines(const CString& layer, int colorIndex, const CString& typeface,
                       const CString& string, const AcGePoint2d& corner, const AcGeVector2d& along,
                       const AcGeVector2d& up) {
  if (typeface.IsEmpty() || string.IsEmpty()) return 0;
  std::vector<POINT> points;
  std::vector<BYTE> types;
  if (!recordPath(typeface, string, points, types)) return 0;
  const AcGeMatrix2d matrix = fitting(points, corner, along, up);
  int made = 0;
  std::vector<AcGePoint2d> figure;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The close flag is set on top of the segment type, so it is masked off; each polyline is
    // closed anyway.
    switch (types[i] & ~PT_CLOSEFIGURE) {
      case PT_MOVETO:
        // A move ends the figure before it. Ahead of the first move the figure is empty and makes
        // nothing; the last figure has no move after it and is made below the loop.
        made |= MakeTtfPolygon(figure, matrix, layer, colorIndex);
        figure.assign(1, pointOf(points[i]));
        break;
      case PT_LINETO: figure.push_back(pointOf(points[i])); break;
      case PT_BEZIERTO:
        // A cubic comes as three points and starts at the one before them: at i = 4 the start is
        // 3, the controls 4 and 5, the end 6, and the loop goes on at 7.
        if (i + 2 < points.size() && i > 0) {
          appendBezierSamples(figure, pointOf(points[i - 1]), pointOf(points[i]),
                              pointOf(points[i + 1]), pointOf(points[i + 2]));
          i += 2;
        }
        break;
      default: break;
    }
  }
  made |= MakeTtfPolygon(figure, matrix, layer, colorIndex);
  return made;
}

void TtfTextToPlines(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity || !isClassNamed(entity.get(), L"AcDbText")) return;
  const auto* text = static_cast<const AcDbText*>(entity.get());
  const CString layer = M_GetEntLayer(text);
  const int colorIndex = text->colorIndex();
  const AcGePoint3d position = text->position();
  const CString string = M_GetEntTextStr(text);
  const double h = text->height(), w = text->widthFactor();
  const double oblique = text->oblique(), rotation = text->rotation();
  CString styleName;
  std::wstring typeface;
  {
    Opened<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
    if (!style) return;
    styleName = M_GetTableName(style.get());
    bool bold, italic;
    int charset, pitch;
    if (style->font(typeface, bold, italic, charset, pitch) != Acad::eOk) return;
  }
  if (styleName.IsEmpty() || string.IsEmpty() || h <= 0) return;
  ResbufChain box(acutBuildList(1, string.GetString(), 40, h, 41, w, 7, styleName.GetString(), 0));
  ads_point p1, p2;
  if (acedTextBox(box.get(), p1, p2) != RTNORM) return;
  const AcGePoint2d origin(position.x, position.y);
  // The box is measured unrotated and relative to the insertion point, so its offset is turned
  // with the text: p1 = (1, 0) at 90° gives origin + (0, 1).
  const AcGePoint2d corner = origin + AcGeVector2d(p1[0], p1[1]).rotateBy(rotation);
  const AcGeVector2d along = AcGeVector2d(p2[0] - p1[0], 0).rotateBy(rotation);
  AcGeVector2d up = AcGeVector2d(0, p2[1] - p1[1]).rotateBy(rotation - oblique);
  // Restores the height lost by leaning: height 10 at 15° gives (2.59, 9.66), which becomes (2.68,
  // 10).
  if (std::cos(oblique) != 0) up /= std::cos(oblique);
  if (TtfOutlineToPlines(layer, colorIndex, typeface.c_str(), string, corner, along, up) == 1)
    entity->erase();
}

}  // namespace text
