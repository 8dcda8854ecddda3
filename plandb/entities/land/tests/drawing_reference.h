// Structural references of what a parcel draws and what its explode yields: one line per
// primitive or piece, repeats of a line counted, compared with a text file under reference/.
// PXA_UPDATE_REFERENCES=1 writes the files instead.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/displaylist.h"
#include "host/gi/utf8.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"

namespace landtest {

inline std::string utf8(const std::wstring& text) { return acgiToUtf8(text); }

inline std::string number(double value) {
  std::ostringstream out;
  out << std::round(value * 1000) / 1000;
  return out.str();
}

inline std::string colourText(const AcCmEntityColor& colour) {
  if (colour.isByLayer()) return "bylayer";
  if (colour.isByBlock()) return "byblock";
  if (colour.isByACI()) return "aci " + std::to_string(colour.colorIndex());
  return "rgb " + std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
         std::to_string(colour.blue());
}

// Kind and shape details of one primitive.
struct ShapeText {
  const AcGiDisplayList& list;
  const AcGiPrimitive& primitive;
  std::string operator()(const AcGiPolylinePrimitive&) const { return "polyline"; }
  std::string operator()(const AcGiPolygonPrimitive&) const { return "polygon"; }
  std::string operator()(const AcGiPlinePrimitive& p) const {
    return "pline " + std::to_string(p.points.size()) + (p.closed ? " closed" : " open") +
           " width " + number(p.startWidth(0));
  }
  std::string operator()(const AcGiCirclePrimitive&) const { return "circle"; }
  std::string operator()(const AcGiArcPrimitive&) const { return "arc"; }
  std::string operator()(const AcGiTextRef&) const {
    const AcGiTextPrimitive* text = list.textOf(primitive);
    return "text \"" + utf8(text->text) + "\" height " + number(text->height) + " width factor " +
           number(text->widthFactor) + (text->styled ? " styled" : " plain");
  }
  std::string operator()(const AcGiShellPrimitive& s) const {
    double top = 0;
    for (const AcGePoint3d& v : s.vertices) top = std::max(top, v.z);
    return "shell " + std::to_string(s.vertices.size()) + " vertices top " + number(top);
  }
  std::string operator()(const AcGiMeshPrimitive&) const { return "mesh"; }
  std::string operator()(const AcGiImagePrimitive&) const { return "image"; }
  std::string operator()(const AcGiInfiniteLinePrimitive&) const { return "xline"; }
  std::string operator()(const AcGiInstancePrimitive&) const { return "instance"; }
  std::string operator()(const AcGiSegmentsPrimitive&) const { return "segments"; }
};

// Lines counted: a run of equal lines becomes one line with " x N".
inline std::string counted(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t j = i;
    while (j < lines.size() && lines[j] == lines[i]) ++j;
    out += lines[i] + (j - i > 1 ? " x " + std::to_string(j - i) : "") + "\n";
    i = j;
  }
  return out;
}

// Per primitive: kind, colour, selection marker, fill, and width or text.
inline std::string describe(const AcGiDisplayList& list) {
  std::vector<std::string> lines;
  for (const AcGiPrimitive& p : list.primitives) {
    const AcGiCapturedTraits& t = *p.traits;
    lines.push_back(acgiVisit(ShapeText{list, p}, p.shape) + " | " + colourText(t.color) +
                    " | marker " + std::to_string(t.marker) +
                    (t.fillType == kAcGiFillAlways ? " | filled" : ""));
  }
  return counted(lines);
}

// Names of the xdata applications of an entity, in order.
inline std::vector<std::wstring> xdataApplications(const AcDbEntity* entity) {
  std::vector<std::wstring> names;
  ResbufChain chain(entity->xData());
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == 1001) names.emplace_back(rb->resval.rstring);
  return names;
}

// Per piece: class, layer, colour, width, text, xdata applications (count and the first).
inline std::string describe(const AcDbVoidPtrArray& pieces) {
  std::vector<std::string> lines;
  for (void* item : pieces) {
    const auto* piece = static_cast<const AcDbEntity*>(item);
    std::string line = utf8(piece->isA()->name()) + " | layer " + utf8(piece->layerName()) + " | " +
                       colourText(piece->color());
    if (const auto* pline = AcDbPolyline::cast(piece)) {
      double width = 0;
      pline->getConstantWidth(width);
      line += " | width " + number(width);
    }
    if (const auto* text = AcDbText::cast(piece))
      line += " | \"" + utf8(text->textStringConst()) + "\" height " + number(text->height()) +
              " width factor " + number(text->widthFactor());
    const std::vector<std::wstring> apps = xdataApplications(piece);
    if (!apps.empty())
      line += " | xdata " + std::to_string(apps.size()) + " from " + utf8(apps.front());
    lines.push_back(line);
  }
  return counted(lines);
}

// Compares with <folder>/<name>.txt, the folder given from the top of the source tree (or writes
// the file).
inline void expectReference(const std::string& folder, const std::string& name,
                            const std::string& actual) {
  const std::string path =
      (std::filesystem::path(PXA_SOURCE_DIR) / folder / (name + ".txt")).string();
  if (const char* update = std::getenv("PXA_UPDATE_REFERENCES"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no reference " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "reference " << path;
}

}  // namespace landtest
