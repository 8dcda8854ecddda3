// Drawing-file payloads for the fuzz targets that read drawing files: the input taken as the
// payload behind a valid header (with its checksum), so that the fuzzer reaches the object
// records behind the checksum, and the payloads of sample drawings as seeds: a new drawing, a
// drawing of every entity kind, and the drawings that the shared DXF files (PXA_FUZZ_DXF_DIR)
// make.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/material.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"

namespace drawing_payload {

inline void putLittleEndian(std::vector<unsigned char>& out, std::size_t at, std::uint64_t value,
                            int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

inline std::vector<unsigned char> withHeader(const std::uint8_t* payload, std::size_t size) {
  using namespace AcDbDrawingFile;
  std::vector<unsigned char> file(kHeaderSize + size, 0);
  std::memcpy(file.data(), kMagic, sizeof kMagic);
  putLittleEndian(file, 8, kFormatVersion, 4);
  putLittleEndian(file, 16, size, 8);
  if (size) std::memcpy(file.data() + kHeaderSize, payload, size);
  putLittleEndian(file, 24, checksum(file.data() + kHeaderSize, size), 4);
  return file;
}

inline void writePayload(AcDbDatabase& db, const std::string& folder, const std::string& name) {
  std::vector<unsigned char> bytes;
  std::wstring error;
  if (AcDbDrawingFileWriter(&db).encode(bytes, error) != Acad::eOk) return;
  writeFuzzSeed(
      folder, name,
      std::string_view(reinterpret_cast<const char*>(bytes.data()) + AcDbDrawingFile::kHeaderSize,
                       bytes.size() - AcDbDrawingFile::kHeaderSize));
}

// Entities of the common kinds and a material with its maps.
inline void fillDrawing(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto add = [&](AcDbEntity* entity) {
    if (space->appendAcDbEntity(entity) == Acad::eOk)
      entity->close();
    else
      delete entity;
  };
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
  add(new AcDbCircle(AcGePoint3d(3, 3, 0), AcGeVector3d::kZAxis, 2));
  add(new AcDbText(AcGePoint3d(1, 1, 0), L"地块 A-1", AcDbObjectId::kNull, 2.5));
  auto* outline = new AcDbPolyline;
  for (int i = 0; i < 4; ++i)
    outline->addVertexAt(i, AcGePoint2d(i % 3 * 4.0, i / 2 * 4.0), i == 1 ? 0.5 : 0);
  outline->setClosed(true);
  add(outline);
  space.close();
  AcDbDictionary* materials = nullptr;
  if (db.getMaterialDictionary(materials, AcDb::kForWrite) != Acad::eOk) return;
  auto* material = new AcDbMaterial;
  material->setName(L"grass");
  AcGiMaterialMap map;
  map.setSourceFileName(L"grass.jpg");
  map.setSource(AcGiMaterialMap::kFile);
  AcGiMaterialColor color;
  material->setDiffuse(color, map);
  AcDbObjectId id;
  if (materials->setAt(L"grass", material, id) == Acad::eOk)
    material->close();
  else
    delete material;
  materials->close();
}

inline void writeSeeds(const std::string& folder) {
  AcDbDatabase empty;
  writePayload(empty, folder, "new");
  AcDbDatabase filled;
  fillDrawing(filled);
  writePayload(filled, folder, "entities");
  const char* dxfFolder = std::getenv("PXA_FUZZ_DXF_DIR");
  std::error_code ec;
  if (!dxfFolder || !std::filesystem::is_directory(dxfFolder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(dxfFolder, ec)) {
    AcDbDatabase db;
    DxfReadReport report;
    if (acdbReadDxfFile(&db, entry.path().wstring(), report) == Acad::eOk)
      writePayload(db, folder, entry.path().filename().string() + ".payload");
  }
}

}  // namespace drawing_payload
