// Fuzzes the drawing-file record readers of the green land, the paving, the pergola, the water
// surface, the shrub area, the 3D face mesh and the tree: whatever the bytes after the host's own
// data, a read either succeeds or leaves the entity's outlines as they were, and a record read
// whole writes back and reads again to the same record.
#include <cstdint>
#include <vector>

#include "fuzz/plandb_classes.h"
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/pergola.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/entities/landscape/water.h"
#include "record_seed.h"

namespace {

// A three-cornered outline, paired with zeros(3) so that there is one bulge for each vertex; a
// bulge of zero makes a straight side.
AcGePoint2dArray triangle() {
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(10, 0));
  points.append(AcGePoint2d(0, 10));
  return points;
}

AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

// The record as the entity writes it after its base class's data.
template <class E, class Base>
std::vector<unsigned char> recordOf(const E& entity) {
  // The bytes go back exactly as the filer recorded them. readAs hands them to dwgInFields with no
  // prefix, unlike the fuzzed bytes, which first need the base class's data.
  RecordingDwgFiler all;
  if (entity.dwgOutFields(&all) != Acad::eOk) __builtin_trap();
  return all.bytes();
}

// Reads the fuzzed bytes after the base class's own data; `outline` counts what must stay.
template <class E, class Base, class Outline>
void readAs(E& entity, const std::uint8_t* data, std::size_t size, Outline outline) {
  // The qualified call bypasses the entity's override, so only the base class's data is recorded.
  // With that sound prefix in front, the fuzzed bytes begin where the entity's own fields do.
  RecordingDwgFiler base;
  entity.Base::dwgOutFields(&base);
  std::vector<unsigned char> bytes = base.bytes();
  bytes.insert(bytes.end(), data, data + size);
  // Taken before the read, since dwgInFields works on this same entity.
  const int before = outline(entity);
  AcDbBufferFiler reader(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  const Acad::ErrorStatus es = entity.dwgInFields(&reader);
  if (es != Acad::eOk) {
    // A refusal must leave the count as it was, except with eMakeMeProxy, after which the count
    // may differ.
    if (outline(entity) != before && es != Acad::eMakeMeProxy) __builtin_trap();
    return;
  }
  const std::vector<unsigned char> written = recordOf<E, Base>(entity);
  // The copy is a fresh entity, so its counts after the read owe nothing to the triangle set on
  // the first one.
  E copy;
  AcDbBufferFiler back(written.data(), written.size(), AcDb::kFileFiler, nullptr);
  if (copy.dwgInFields(&back) != Acad::eOk) __builtin_trap();
  if (outline(copy) != outline(entity)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The fuzzer calls this once before any input, so the classes and the working drawing are in
  // place for every entity made here and below.
  useEnablerClasses();
  AcdbPxaxgGreen green;
  green.setPline(triangle(), zeros(3));
  writeRecordSeed<AcDbRasterImage>("green", green);
  AcdbPxaxgFrame frame;
  frame.setPline(triangle(), zeros(3));
  writeRecordSeed<AcDbEntity>("pergola", frame);
  AcdbPxaxgTree tree;
  tree.setPline(triangle(), zeros(3));
  writeRecordSeed<AcDbRasterImage>("tree", tree);
  return 0;
}

// The same bytes go to all seven classes, each behind its own base data, so a seed written for one
// class is also tried on the others. Each entity is given its data first, so that a refused read
// has a state to keep.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcdbPxaxgGreen green;
  green.setPline(triangle(), zeros(3));
  readAs<AcdbPxaxgGreen, AcDbRasterImage>(green, data, size, [](const AcdbPxaxgGreen& g) {
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    g.getPline(points, bulges);
    // Packs two counts into one number: 3 points and 3 bulges give 3003. The two cannot be
    // confused while there are fewer than 1000 bulges.
    return points.length() * 1000 + bulges.length();
  });
  AcdbPxaxgGround ground;
  ground.addPline(triangle(), zeros(3));
  readAs<AcdbPxaxgGround, AcDbRasterImage>(ground, data, size,
                                           [](const AcdbPxaxgGround& g) { return g.numPlines(); });
  AcdbPxaxgFrame frame;
  frame.setPline(triangle(), zeros(3));
  readAs<AcdbPxaxgFrame, AcDbEntity>(frame, data, size, [](const AcdbPxaxgFrame& f) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    f.getPline(points, bulges);
    return points.length();
  });
  AcdbPxaxgWater water;
  water.addPline(triangle(), zeros(3));
  readAs<AcdbPxaxgWater, AcDbRasterImage>(water, data, size, [](const AcdbPxaxgWater& w) {
    int vertices = 0;
    // Vertices are summed over all the outlines, so two outlines of 3 and 4 vertices give 2007.
    for (int i = 0; i < w.plineCount(); ++i) vertices += static_cast<int>(w.pline(i)->numVerts());
    return w.plineCount() * 1000 + vertices;
  });
  AcdbPxaxgShrub shrub;
  shrub.addPline(triangle(), zeros(3));
  readAs<AcdbPxaxgShrub, AcDbRasterImage>(shrub, data, size, [](const AcdbPxaxgShrub& s) {
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    s.getMeshData(vertices, coords, faces);
    // Vertices and faces share the lower digits: one outline with 4 vertices and 5 face entries
    // gives 1009.
    return s.plineCount() * 1000 + vertices.length() + faces.length();
  });
  AcdbPxaxgMesh mesh;
  // The mesh starts from empty arrays, so a refused read must not leave vertices or faces behind.
  mesh.setData(AcGePoint3dArray(), AcGePoint3dArray(), AcGeIntArray());
  readAs<AcdbPxaxgMesh, AcDbEntity>(mesh, data, size, [](const AcdbPxaxgMesh& m) {
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    m.getData(vertices, coords, faces);
    return m.plineCount() * 1000 + vertices.length() + faces.length();
  });
  AcdbPxaxgTree tree;
  tree.setPline(triangle(), zeros(3));
  readAs<AcdbPxaxgTree, AcDbRasterImage>(tree, data, size, [](const AcdbPxaxgTree& t) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    t.getPline(points, bulges);
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    t.getMeshData1(vertices, coords, faces);
    // One outline, 3 points, 2 vertices and 4 face entries give 1003006.
    return t.plineCount() * 1000000 + points.length() * 1000 + vertices.length() + faces.length();
  });
  return 0;
}
