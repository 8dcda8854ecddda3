/*
 * Turns the drawing's terrain points into mesh entities, applies one change to several picked
 * models, and computes the texture coordinates and the picture that colour a model by elevation.
 * Coordinates and picture rely on one convention: v is counted from the bottom, so the lowest
 * vertex gets v 1 and meets the picture's top row, where the first colour starts. Changing the
 * order of either side alone would turn the colours upside down. ChooseElevationColours supplies
 * the colours and extent for these steps. Models are closed before a question or dialog appears.
 */
#include "text/terrain/model/terrain_model.h"

#include <algorithm>

#include "host/db/material.h"
#include "host/db/opened.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/terrain.h"
#include "text/terrain/common/dialogs/podu_colr.h"
#include "text/terrain/common/terrain_pickers.h"
#include "text/terrain/model/model_commands.h"

namespace text {
namespace {

// Rows in one colour band; the picture's side is this times the number of bands, so three colours
// give 60 by 60 pixels.
constexpr int kBandPixels = 30;
constexpr unsigned long kWhite = 0xFFFFFF;

double clamped(double value) { return std::clamp(value, 0.0, 1.0); }

// value ÷ span clamped into 0 … 1, or 0.5 when there is no span.
double share(double value, double span) { return span > 0 ? clamped(value / span) : 0.5; }

// Row 0 is exactly `from`; `to` itself is not reached within the band, as it is row 0 of the next
// one. Channel 0 lands in bits 16 to 23, below the opaque alpha.
std::uint32_t pixelOf(const BYTE from[3], const BYTE to[3], int row) {
  std::uint32_t pixel = 0xFF000000u;
  for (int channel = 0; channel < 3; ++channel) {
    // The bytes promote to int, so the difference may be negative: 10 towards 0 at row 15 gives 5,
    // and adding 0.5 before truncating keeps it 5.
    const double value = from[channel] + (to[channel] - from[channel]) * double(row) / kBandPixels;
    pixel |= std::uint32_t(int(value + 0.5) & 0xFF) << (16 - 8 * channel);
  }
  return pixel;
}

// The question of a change and its answer; false on cancel.
bool askChange(TerrainChange what, AcDbObjectId first, double& scale, int& flag) {
  // The first picked model supplies the defaults offered for all of them.
  Opened<AcdbPxaxgDixin> model(first, AcDb::kForRead);
  if (!model) return false;
  double scaleNow = 5;
  int smooth = 1, coloured = 1;
  model->scale(scaleNow);
  model->viewnurbsflg(smooth);
  model->viewcolorflg(coloured);
  // Closed before the question, so the model is not held open while the user answers.
  model.close();
  switch (what) {
    case TerrainChange::kScale: return M_GetReal(kModelScale, scaleNow, scale, 0) != 0;
    case TerrainChange::kSmooth: return M_GetInt(kSmoothDisplay, smooth, flag, 0) != 0;
    case TerrainChange::kColour: return M_GetInt(kColourDisplay, coloured, flag, 0) != 0;
    case TerrainChange::kNormals: return true;
  }
  return false;
}

}  // namespace

int CreateTerrainEntity(const CString& layer, double scale, int textureChoice) {
  AcGePoint3dArray points;
  M_GetLsdData(points, 0);
  // Three points are the least that span a triangle; returning here also leaves the material
  // uncreated.
  if (points.length() <= 2) return 0;
  AcDbHardPointerId material;
  M_AddDifMat(L"地形", textureChoice != 0 ? kColourTexture : kGrassTexture, 0.002, kWhite, 0, 1,
              material);
  auto* model = new AcdbPxaxgDixin;
  model->setDatabaseDefaults();
  model->setData(points);
  model->setScale(scale);
  model->setViewnurbsflg(1);
  // Only 1 turns the flag on, although every non-zero choice took the colour texture above: 2
  // gives that texture with the flag at 0.
  model->setViewcolorflg(textureChoice == 1 ? 1 : 0);
  model->setMaterialId(material);
  model->setLayer(layer.GetString());
  AcDbObjectId id;
  // The database owns the model once it is appended; after a failure it still belongs to this
  // function and has to be deleted.
  if (!M_Append(model, id)) {
    delete model;
    return 0;
  }
  model->close();
  return 1;
}

int SetMaterialTexture(AcDbObjectId material, const CString& imagePath) {
  Opened<AcDbMaterial> opened(material, AcDb::kForWrite);
  if (!opened) return 0;
  AcGiMaterialColor colour;
  AcGiMaterialMap map;
  // Both values are read first because setDiffuse replaces them together; only the texture inside
  // the map changes.
  opened->diffuse(colour, map);
  AcGiImageFileTexture texture;
  texture.setSourceFileName(imagePath.GetString());
  map.setTexture(texture);
  opened->setDiffuse(colour, map);
  return 1;
}

// Asks once and gives the same answer to each picked model; one that cannot be opened is skipped
// and the rest still change.
void ChangeTerrainEntities(TerrainChange what) {
  AcDbObjectIdArray ids;
  if (!PickTerrainEntities(ids)) return;
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return;
  const CString grass = folder + kGrassTexture;
  const CString coloured = folder + kColourTexture;
  double scale = 1;
  int flag = 0;
  if (!askChange(what, ids[0], scale, flag)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaxgDixin> model(id, AcDb::kForWrite);
    if (!model) continue;
    switch (what) {
      case TerrainChange::kScale: model->setScale(scale); break;
      case TerrainChange::kSmooth: model->setViewnurbsflg(flag); break;
      case TerrainChange::kColour:
        // The flag follows only when the texture was set, so the two stay in step. Models sharing
        // a material all show the new texture, but only the picked ones get the flag.
        if (SetMaterialTexture(model->materialId(), flag != 0 ? coloured : grass))
          model->setViewcolorflg(flag);
        break;
      case TerrainChange::kNormals: model->M_CalNormals(); break;
    }
  }
}

AcGePoint3dArray ImageTextureCoords(const AcGePoint3dArray& vertices,
                                    const AcGeMatrix3d& modelToPixel, double width, double height) {
  AcGePoint3dArray coords;
  for (const AcGePoint3d& vertex : vertices) {
    AcGePoint3d pixel = vertex;
    pixel.transformBy(modelToPixel);
    // Dividing by the last pixel's index makes the border pixels 0 and 1: in a picture 11 by 6,
    // pixel (5, 1) gives u 0.5 and v 0.8.
    const double u = share(pixel.x, width - 1);
    const double v = share(pixel.y, height - 1);
    coords.append(AcGePoint3d(u, 1 - v, 0));
  }
  return coords;
}

AcGePoint3dArray ElevationTextureCoords(const AcGePoint3dArray& vertices, double lowestX,
                                        double highestX, double lowestZ, double highestZ) {
  AcGePoint3dArray coords;
  for (const AcGePoint3d& vertex : vertices) {
    const double u = share(vertex.x - lowestX, highestX - lowestX);
    // With elevations 1 to 9, a vertex at 3 has a share of 0.25 and so v 0.75.
    const double v = share(vertex.z - lowestZ, highestZ - lowestZ);
    coords.append(AcGePoint3d(u, 1 - v, 0));
  }
  return coords;
}

AcGiPicture ElevationTexture(const std::vector<ColourCode>& colours) {
  AcGiPicture picture;
  // Converted before subtracting, so an empty list gives -1 instead of a wrapped unsigned size.
  const int bands = static_cast<int>(colours.size()) - 1;
  if (bands < 1) return picture;
  picture.width = picture.height = std::uint32_t(kBandPixels * bands);
  picture.pixels.reserve(size_t(picture.width) * picture.height);
  for (int band = 0; band < bands; ++band) {
    BYTE from[3], to[3];
    ColourToRgb(colours[band], from[0], from[1], from[2]);
    ColourToRgb(colours[band + 1], to[0], to[1], to[2]);
    // A row has one colour over its whole width, so u has no influence on the colour seen.
    for (int row = 0; row < kBandPixels; ++row)
      picture.pixels.insert(picture.pixels.end(), picture.width, pixelOf(from, to, row));
  }
  return picture;
}

int WriteElevationTexture(const CString& path, const std::vector<double>& levels,
                          const std::vector<ColourCode>& colours, CString& why) {
  // This refusal leaves `why` untouched; only a failed write fills it.
  if (levels.size() < 2 || colours.size() != levels.size()) return 0;
  AcGiPictureEncoding jpeg;
  jpeg.format = AcGiPictureFormat::kJpeg;
  std::wstring reason;
  if (acgiWritePicture(path.GetString(), ElevationTexture(colours), jpeg, &reason)) return 1;
  why = reason.c_str();
  return 0;
}

// The extent is already filled when the dialog opens and stays so after a cancel; levels and
// colours change only on success.
int ChooseElevationColours(AcDbObjectId terrain, std::vector<double>& levels,
                           std::vector<ColourCode>& colours, TerrainExtent& extent) {
  AcGePoint3dArray vertices;
  {
    Opened<AcdbPxaxgDixin> model(terrain, AcDb::kForRead);
    if (!model) return 0;
    AcArray<int> faces;
    model->getData(vertices, faces);
  }
  if (vertices.isEmpty()) return 0;
  // Starts from a real vertex, as zeros would give terrain lying wholly above 0 a false lowest
  // elevation.
  extent = {vertices[0].x, vertices[0].x, vertices[0].y,
            vertices[0].y, vertices[0].z, vertices[0].z};
  for (const AcGePoint3d& p : vertices) {
    extent.lowestX = std::min(extent.lowestX, p.x);
    extent.highestX = std::max(extent.highestX, p.x);
    extent.lowestY = std::min(extent.lowestY, p.y);
    extent.highestY = std::max(extent.highestY, p.y);
    extent.lowestZ = std::min(extent.lowestZ, p.z);
    extent.highestZ = std::max(extent.highestZ, p.z);
  }
  ColourTable table;
  int way = 0;
  if (!AskColourTable(L"按高程设置贴图颜色", TableKind::kElevation, way, 20, extent.lowestZ,
                      extent.highestZ, table) ||
      table.rows() == 0)
    return 0;
  levels = table.minimums;
  colours = table.colours;
  return 1;
}

}  // namespace text
