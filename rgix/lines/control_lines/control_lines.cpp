/*
 * Draws control lines from prompted points, or turns selected curves into them. The prompt loop
 * feeds points to a growing polyline, which enters the drawing at its second point and is then
 * reopened for each change, while keywords change the settings, step back, close the line or hand
 * over to the conversion. Both ways build the polyline through the same helper and take the
 * linetype from the same text. Text and width are settled before the first point, because later
 * prompts offer only U and C.
 */
#include "rgix/lines/control_lines/control_lines.h"

#include <cwctype>
#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/control_lines/control_lines_commands.h"

namespace rgix {
namespace {

// Bounds the prompt loop, since an unexpected prompt status or unknown keyword just asks again.
constexpr int kMostPrompts = 10000;

// A control line on the layer: database defaults, constant width, linetype scale 1.
std::unique_ptr<AcDbPolyline> controlLine(const CString& layer, double width,
                                          AcDbObjectId linetype) {
  auto line = std::make_unique<AcDbPolyline>();
  line->setDatabaseDefaults();
  line->setElevation(0);
  line->setConstantWidth(width);
  line->setLayer(layer.GetString());
  // A null linetype means no text was set; the line then keeps the one from the database defaults.
  if (!linetype.isNull()) line->setLinetype(linetype);
  line->setLinetypeScale(1.0);
  return line;
}

// The line being drawn point by point: in the drawing from its second point on.
class GrowingLine {
 public:
  // The text and width are read when the line is made at its second point.
  GrowingLine(const CString& layer, const CString& text, const double& width)
      : layer_(layer), text_(text), width_(width) {}

  bool exists() const { return !id_.isNull(); }
  // Takes the next point; false when the line could not be added to the drawing.
  bool add(const AcGePoint3d& point) {
    // The first point is only held, so ending after one point leaves nothing in the drawing.
    if (!havePoint_) {
      first_ = point;
      havePoint_ = true;
      return true;
    }
    if (!exists()) return create(point);
    Opened<AcDbPolyline> line(id_, AcDb::kForWrite);
    if (line) line->addVertexAt(line->numVerts(), point.convert2d());
    return true;
  }
  // Removes the last vertex of a line of more than one; the new last vertex, or false.
  bool removeLast(AcGePoint3d& last) {
    Opened<AcDbPolyline> line(id_, AcDb::kForWrite);
    // With two vertices the second goes and one stays; a further U then changes nothing.
    if (!line || line->numVerts() <= 1) return false;
    line->removeVertexAt(line->numVerts() - 1);
    line->getPointAt(line->numVerts() - 1, last);
    return true;
  }
  void close() {
    if (Opened<AcDbPolyline> line(id_, AcDb::kForWrite); line) line->setClosed(true);
  }

 private:
  bool create(const AcGePoint3d& second) {
    AcDbObjectId linetype;
    // The result can be ignored: for an empty text or "." the id stays null, which controlLine
    // accepts.
    M_ControlLineType(text_, linetype);
    auto line = controlLine(layer_, width_, linetype);
    line->addVertexAt(0, first_.convert2d());
    line->addVertexAt(1, second.convert2d());
    // On failure the unique_ptr still owns the polyline and deletes it. On success the database
    // owns it, so it must be released, not deleted, and closed for later opens to work.
    if (!M_Append(line.get(), id_)) return false;
    line.release()->close();
    return true;
  }

  // References to the caller's values: this object is built before the L and W answers, which must
  // still reach the line. The values must outlive it.
  const CString& layer_;
  const CString& text_;
  const double& width_;
  bool havePoint_ = false;
  AcGePoint3d first_;
  AcDbObjectId id_;
};

// The keyword of the last prompt, upper case; 0 when none.
wchar_t keyword() {
  wchar_t word[32] = {};
  // A zero matches no case in the caller's switch, so the prompt is simply repeated.
  if (acedGetInput(word, 32) != RTNORM) return 0;
  return static_cast<wchar_t>(std::towupper(word[0]));
}

}  // namespace

bool M_ControlLineType(const CString& text, AcDbObjectId& linetype) {
  if (text.IsEmpty() || text == L".") return false;
  return M_MakeTextLinetype(text, AcDbObjectId::kNull, 15.0, 1.0, linetype) == 1;
}

int M_DrawControlLine(CString layer, CString lineName, CString& text, double& width) {
  GrowingLine line(layer, text, width);
  bool started = false;
  // The last point taken, from which the next prompt draws its rubber band.
  ads_point base = {0, 0, 0};
  for (int prompt = 0; prompt < kMostPrompts; ++prompt) {
    ads_point picked;
    int status;
    if (!started) {
      acedInitGet(0, L"O o L l W w");
      status = acedGetPoint(nullptr, kLineFirstPoint, picked);
    } else {
      acedInitGet(0, L"U u C c");
      status = acedGetPoint(base, kLineNextPoint, picked);
    }
    if (status == RTNORM) {
      AcGePoint3d point;
      M_ads_pt(picked, point);
      if (!line.add(point)) return 0;
      started = true;
      // The base is kept as picked, while the line receives the converted point.
      for (int i = 0; i < 3; ++i) base[i] = picked[i];
      continue;
    }
    if (status != RTKWORD) {
      // Enter and Escape both finish the command and keep the vertices drawn so far.
      if (status == RTNONE || status == RTCAN) return line.exists() ? 1 : 0;
      continue;
    }
    switch (keyword()) {
      case L'U': {
        AcGePoint3d last;
        // The base moves back with the line, or the next rubber band would start at the removed
        // vertex.
        if (line.exists() && line.removeLast(last)) M_pt_ads(last, base);
        break;
      }
      case L'C':
        if (line.exists()) line.close();
        return line.exists() ? 1 : 0;
      case L'O': return M_ConvertToControlLines(layer, text, width);
      case L'L': {
        CString question, answer;
        question.Format(L"输入城市%s文字字型的字符串(输入\".\"表示无)", lineName.GetString());
        // Giving up here loses no geometry, as L and W are offered only before the first point.
        if (!M_GetStr(question, text, answer, 0)) return 0;
        text = answer;
        break;
      }
      case L'W': {
        double answer = width;
        if (!M_GetReal(L"输入线条宽度", width, answer, 0)) return 0;
        // A negative answer is stored as 0: -2 gives a line without width.
        width = answer < 0 ? 0 : answer;
        break;
      }
      default: break;
    }
  }
  return line.exists() ? 1 : 0;
}

int M_ConvertToControlLines(CString layer, CString text, double width) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择曲线实体:", false,
                   acutBuildList(RTDXF0, L"line,arc,circle,POLYLINE,SPLINE,ELLIPSE,LWPOLYLINE", 0),
                   ids) != RTNORM)
    return 0;
  // Found once before the loop, so the converted lines share one linetype.
  AcDbObjectId linetype;
  M_ControlLineType(text, linetype);
  int converted = 0;
  for (AcDbObjectId id : ids) {
    // Opened for write because the source is erased at the end of the pass.
    Opened<AcDbCurve> source(id, AcDb::kForWrite);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!source || !M_GetCurve2dPts(source.get(), points, bulges)) continue;
    auto line = controlLine(layer, width, linetype);
    // The bulge list may be shorter than the point list; segments beyond it are straight.
    for (int i = 0; i < points.length(); ++i)
      line->addVertexAt(i, points[i], i < bulges.length() ? bulges[i] : 0);
    line->setColor(source->color());
    ResbufChain xdata(source->xData());
    if (xdata) line->setXData(xdata.get());
    // Runs the linetype pattern through the vertices, so the text does not restart on each short
    // segment.
    line->setPlinegen(true);
    if (!M_Append(line.get())) continue;
    line.release()->close();
    // Erased only after the new line is in the drawing; a failed append leaves the source in
    // place.
    source->erase();
    // A flag, not a count: three converted curves still give 1.
    converted = 1;
  }
  return converted;
}

}  // namespace rgix
