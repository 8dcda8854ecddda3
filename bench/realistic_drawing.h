// A drawing as a plan holds it, for the memory, picture and window benchmarks beside the
// planning drawing's one-cell dots: kerb and road lines, building outlines with arcs, circles,
// Chinese labels of six heights in two text styles (the standard font and a TrueType Song face),
// 2 to 7 pixels high in the extents picture of a million entities, hatches one entity in twenty
// over parcels of a few cells (half user-defined lines, half patterns of the pattern file) and
// inserts of three blocks, scaled and turned, on six layers. One entity to a unit cell of a
// square grid, as in planning_drawing.h; what each cell holds comes from a hash of its number, so
// kinds and sizes are mixed but the same on every run.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "bench/planning_drawing.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

namespace realistic_drawing {

using planning_drawing::sideOf;

// What a cell holds: a kind in a hundred, and fractions for its size, turn and variant.
struct Cell {
  int kind = 0;
  double a = 0, b = 0, c = 0;
  std::uint64_t bits = 0;
};

inline Cell cellOf(std::int64_t i) {
  std::uint64_t h = static_cast<std::uint64_t>(i) + 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  const auto fraction = [h](int shift) {
    return static_cast<double>((h >> shift) & 0xFFFF) / 65536;
  };
  return {static_cast<int>(h % 100), fraction(8), fraction(24), fraction(40), h >> 56};
}

// The ids the entities use: layers, text styles and blocks.
struct Tables {
  std::array<AcDbObjectId, 6> layers;  // roads, buildings, green, labels, parcels, symbols
  AcDbObjectId songStyle;              // the second text style; the first is the standard one
  std::array<AcDbObjectId, 3> blocks;  // tree, shrub, lamp
};

inline AcDbObjectId addLayer(AcDbLayerTable& table, const wchar_t* name, Adesk::UInt16 color) {
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor colour;
  colour.setColorIndex(color);
  layer->setColor(colour);
  AcDbObjectId id;
  table.add(id, layer);
  layer->close();
  return id;
}

inline AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name,
                             std::initializer_list<AcDbEntity*> entities) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  AcDbObjectId id;
  blocks->add(id, block);
  for (AcDbEntity* entity : entities) {
    block->appendAcDbEntity(entity);
    entity->close();
  }
  block->close();
  return id;
}

// A shrub: a cloud of six arcs.
inline AcDbEntity* newShrubOutline() {
  auto* cloud = new AcDbPolyline(6);
  for (unsigned k = 0; k < 6; ++k) {
    const double angle = k * std::numbers::pi / 3;
    cloud->addVertexAt(k, {0.3 * std::cos(angle), 0.3 * std::sin(angle)}, 0.6);
  }
  cloud->setClosed(true);
  return cloud;
}

inline Tables makeTables(AcDbDatabase& db) {
  Tables tables;
  {
    Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
    const wchar_t* names[] = {L"道路", L"建筑", L"绿化", L"文字", L"用地", L"符号"};
    const Adesk::UInt16 colors[] = {1, 7, 3, 2, 4, 6};
    for (std::size_t k = 0; k < tables.layers.size(); ++k)
      tables.layers[k] = addLayer(*layers.get(), names[k], colors[k]);
  }
  {
    Opened<AcDbTextStyleTable> styles(db.textStyleTableId(), AcDb::kForWrite);
    auto* song = new AcDbTextStyleTableRecord;
    song->setName(L"HZ");
    song->setFileName(L"simsun.ttc");
    song->setXScale(0.8);
    styles->add(tables.songStyle, song);
    song->close();
  }
  tables.blocks[0] = planning_drawing::makeTreeBlock(db);
  tables.blocks[1] = addBlock(db, L"SHRUB", {newShrubOutline()});
  tables.blocks[2] = addBlock(
      db, L"LAMP",
      {new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 0.15),
       new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 0.05),
       new AcDbLine({-0.25, 0, 0}, {0.25, 0, 0}), new AcDbLine({0, -0.25, 0}, {0, 0.25, 0})});
  return tables;
}

// A parcel of a few cells from its lower-left corner, hatched with user lines or a pattern.
inline AcDbEntity* newParcelHatch(double x, double y, const Cell& cell) {
  auto* hatch = new AcDbHatch;
  const double w = 2 + 3 * cell.a, h = 1.5 + 2.5 * cell.b;
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + w, y), AcGePoint2d(x + w, y + h),
                               AcGePoint2d(x + 0.4 * w, y + h), AcGePoint2d(x, y + 0.7 * h)})
    corners.append(p);
  hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
  if (cell.bits % 2 == 0) {
    hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
    hatch->setPatternAngle(cell.bits % 4 == 0 ? std::numbers::pi / 4 : 0);
    hatch->setPatternSpace(0.2 + 0.4 * cell.c);
    hatch->setPatternDouble(cell.bits % 8 == 2);
    return hatch;
  }
  // The patterns and scales that put their lines some tenths of a cell apart.
  struct Pattern {
    const wchar_t* name;
    double scale;
  };
  constexpr Pattern kPatterns[] = {
      {L"GRASS", 0.4}, {L"AR-SAND", 0.3}, {L"NET", 2.0}, {L"ANSI33", 1.5}};
  const Pattern& pattern = kPatterns[(cell.bits / 2) % 4];
  if (hatch->setPattern(AcDbHatch::kPreDefined, pattern.name) != Acad::eOk)
    throw std::runtime_error("the pattern file was not found or lacks a pattern");
  hatch->setPatternScale(pattern.scale);
  return hatch;
}

// A building: a turned rectangle of up to two and a half cells, half of them with an arc.
inline AcDbEntity* newBuilding(double x, double y, const Cell& cell) {
  const double w = 0.5 + 2 * cell.a, h = 0.5 + 1.5 * cell.b, turn = (cell.c - 0.5) * 0.6;
  const AcGeVector2d u(std::cos(turn), std::sin(turn)), v(-u.y, u.x);
  const AcGePoint2d o(x + 0.1, y + 0.1);
  auto* pl = new AcDbPolyline(4);
  pl->addVertexAt(0, o);
  pl->addVertexAt(1, o + u * w, cell.bits % 2 ? 0.3 : 0);
  pl->addVertexAt(2, o + u * w + v * h);
  pl->addVertexAt(3, o + v * h);
  pl->setClosed(true);
  return pl;
}

// A line: most a short kerb piece in any direction, some a road edge of four to twelve cells.
inline AcDbEntity* newLine(double x, double y, const Cell& cell) {
  if (cell.kind < 6) {
    const double length = 4 + 8 * cell.a;
    return cell.bits % 2 ? new AcDbLine({x, y + 0.5, 0}, {x + length, y + 0.5, 0})
                         : new AcDbLine({x + 0.5, y, 0}, {x + 0.5, y + length, 0});
  }
  const double angle = 2 * std::numbers::pi * cell.a, length = 0.3 + 0.7 * cell.b;
  return new AcDbLine({x + 0.5, y + 0.5, 0},
                      {x + 0.5 + length * std::cos(angle), y + 0.5 + length * std::sin(angle), 0});
}

inline AcDbEntity* newLabel(double x, double y, const Cell& cell, const Tables& tables) {
  constexpr const wchar_t* kLabels[] = {L"R2", L"绿地",   L"B1商业", L"道路",
                                        L"S1", L"G1公园", L"R2-07",  L"A33学校"};
  // The heights a plan's labels take, 1.5 to 4.5 units: 2 to 7 pixels in the extents picture of
  // a million entities.
  constexpr double kHeights[] = {1.5, 2, 2.5, 3, 3.5, 4.5};
  const double height = kHeights[static_cast<int>(cell.a * 6)];
  auto* text = new AcDbText(AcGePoint3d(x, y, 0), kLabels[cell.bits % 8],
                            cell.bits % 2 ? tables.songStyle : AcDbObjectId::kNull, height,
                            cell.b < 0.2 ? std::numbers::pi / 2 : 0);
  return text;
}

inline AcDbEntity* newInsert(double x, double y, const Cell& cell, const Tables& tables) {
  auto* insert =
      new AcDbBlockReference(AcGePoint3d(x + 0.5, y + 0.5, 0), tables.blocks[cell.bits % 3]);
  const double scale = 0.6 + cell.a;
  insert->setScaleFactors(AcGeScale3d(scale, scale, scale));
  insert->setRotation(2 * std::numbers::pi * cell.b);
  return insert;
}

// Entity i in cell i, of the kind its hash gives, on the layer of its kind.
inline AcDbEntity* newEntity(std::int64_t i, std::int64_t side, const Tables& tables) {
  const double x = static_cast<double>(i % side), y = static_cast<double>(i / side);
  const Cell cell = cellOf(i);
  AcDbEntity* entity = nullptr;
  std::size_t layer = 0;
  if (cell.kind < 34) {
    entity = newLine(x, y, cell);
  } else if (cell.kind < 60) {
    entity = newBuilding(x, y, cell);
    layer = 1;
  } else if (cell.kind < 73) {
    entity =
        new AcDbCircle(AcGePoint3d(x + 0.5, y + 0.5, 0), AcGeVector3d::kZAxis, 0.1 + 0.5 * cell.a);
    layer = 2;
  } else if (cell.kind < 80) {
    entity = newLabel(x, y, cell, tables);
    layer = 3;
  } else if (cell.kind < 85) {
    entity = newParcelHatch(x, y, cell);
    layer = 4;
  } else {
    entity = newInsert(x, y, cell, tables);
    layer = 5;
  }
  entity->setLayer(tables.layers[layer]);
  return entity;
}

inline void fill(AcDbDatabase& db, std::int64_t count) {
  const Tables tables = makeTables(db);
  const std::int64_t side = sideOf(count);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    AcDbEntity* entity = newEntity(i, side, tables);
    space->appendAcDbEntity(entity);
    entity->close();
  }
}

// The drawing of `count` entities, made once and kept to the end of the program (as
// planning_drawing::drawingOf).
inline AcDbDatabase& drawingOf(std::int64_t count) {
  static auto* drawings = new std::map<std::int64_t, std::unique_ptr<AcDbDatabase>>;
  std::unique_ptr<AcDbDatabase>& db = (*drawings)[count];
  if (db) return *db;
  db = std::make_unique<AcDbDatabase>();
  fill(*db, count);
  return *db;
}

// The drawing of that many entities, made once (planning_drawing::drawingOf or this one's).
using DrawingOf = AcDbDatabase& (*)(std::int64_t);

}  // namespace realistic_drawing

// Defines the benchmark `name` doing step on the planning drawing and `name`Realistic doing it on
// the realistic one; step takes the state and the drawing's DrawingOf.
#define ON_BOTH_DRAWINGS(name, step)                                                \
  void name(benchmark::State& state) { step(state, &planning_drawing::drawingOf); } \
  void name##Realistic(benchmark::State& state) { step(state, &realistic_drawing::drawingOf); }
