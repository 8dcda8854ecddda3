// The 3D terrain model (PXAXGDIXIN): made from the drawing's terrain points with the material
// "地形", draped with an image or with an elevation-coloured texture, and adjusted afterwards.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/gi/picture_file.h"
#include "text/terrain/common/colour_table.h"

namespace text {

// The stock textures below the image folder: the plain one and the one of colour by elevation.
inline constexpr const wchar_t* kGrassTexture = L"草地/草地000.jpg";
inline constexpr const wchar_t* kColourTexture = L"其它/其它000.jpg";

// A new model of the terrain points on the layer; 1 when it was added.
int CreateTerrainEntity(const CString& layer, double scale, int textureChoice);

// The material's diffuse map takes the image file; its colour and mapper stay. 0 when the
// material cannot be opened.
int SetMaterialTexture(AcDbObjectId material, const CString& imagePath);

// What ChangeTerrainEntities changes.
enum class TerrainChange { kScale = 0, kSmooth = 1, kColour = 2, kNormals = 3 };
void ChangeTerrainEntities(TerrainChange what);

// The image's texture coordinates per vertex: the vertex mapped to pixels, clamped into the
// picture, v counted from the bottom; 0.5 across a picture one pixel wide or high.
AcGePoint3dArray ImageTextureCoords(const AcGePoint3dArray& vertices,
                                    const AcGeMatrix3d& modelToPixel, double width, double height);
// u along x from the lowest to the highest x, v from the highest elevation (0) to the lowest (1);
// 0.5 for all when the elevations are one.
AcGePoint3dArray ElevationTextureCoords(const AcGePoint3dArray& vertices, double lowestX,
                                        double highestX, double lowestZ, double highestZ);

// The texture of n colours: 30 (n − 1) pixels square, band i filling rows 30i … 30i + 29 from
// the top with the colours from c(i) towards c(i + 1). Empty for fewer than two colours.
AcGiPicture ElevationTexture(const std::vector<ColourCode>& colours);
// Saved as JPEG; 0 (the reason in `why`) unless there are two rows and a colour per level.
int WriteElevationTexture(const CString& path, const std::vector<double>& levels,
                          const std::vector<ColourCode>& colours, CString& why);

// The extent of a model's vertices.
struct TerrainExtent {
  double lowestX = 0, highestX = 0, lowestY = 0, highestY = 0, lowestZ = 0, highestZ = 0;
};
// The dialog "按高程设置贴图颜色" over the model's elevations; 1 on OK with at least one row.
int ChooseElevationColours(AcDbObjectId terrain, std::vector<double>& levels,
                           std::vector<ColourCode>& colours, TerrainExtent& extent);

}  // namespace text
