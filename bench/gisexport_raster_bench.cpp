// The raster route of the GIS exports: one 4,000 × 3,000 photograph placed turned in the drawing,
// rectified into a GeoTIFF and loaded into a GeoPackage's raster catalog with all its pyramid
// levels (aim below 3 s).
#include <benchmark/benchmark.h>
#include <cstdint>

#include "gisexport/common/layer_classes.h"
#include "gisexport/common/rasters/image_loading.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/gi/picture_file.h"
#include "host/gis/feature_class.h"
#include "host/gis/workspace.h"

namespace {

// A photograph-like picture: smooth shades with a fine texture that compresses as a photo does.
bool writeRasterBenchPhoto(const CString& path, int width, int height) {
  AcGiPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(std::size_t(width) * height);
  // A fixed start value gives the same picture in every run, so the times can be compared.
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The unsigned product wraps at 32 bits, which is well defined. The grain, 0 to 31, is taken
      // from bit 16 upwards because the low bits of such a generator repeat after a few steps.
      noise = noise * 1103515245u + 12345u;
      const std::uint32_t grain = (noise >> 16) & 0x1F;
      // Pixels are opaque, with red rising along x, green along y and blue along the diagonal. Red
      // and green reach at most 199 + 31 = 230, so the mask never cuts a shade off.
      picture.pixels[std::size_t(y) * width + x] =
          0xFF000000u | ((x * 200 / width + grain) & 0xFF) << 16 |
          ((y * 200 / height + grain) & 0xFF) << 8 | ((x + y) / 40 & 0xFF);
    }
  AcGiPictureEncoding encoding;
  encoding.format = AcGiPictureFormat::kJpeg;
  return acgiWritePicture(path.GetString(), picture, encoding);
}

AcDbObjectId placeRasterBenchPhoto(AcDbDatabase& db, const CString& path) {
  AcDbObjectId dictionary, definition, id;
  // The image dictionary must exist before the definition can be stored in it.
  AcDbRasterImageDef::createImageDictionary(&db, dictionary);
  {
    Opened<AcDbDictionary> dict(dictionary, AcDb::kForWrite);
    auto* def = new AcDbRasterImageDef;
    // Storing the definition yields the id by which the image refers to it.
    dict->setAt(L"photo", def, definition);
    def->setSourceFileName(path.GetString());
    // The file name is set first, because loading reads the picture from that file.
    def->load();
    def->close();
  }
  // The side vectors given below are 400 and 300 long and at right angles, so each pixel of the
  // 4,000 by 3,000 photograph covers 0.1 by 0.1 units.
  auto* image = new AcDbRasterImage;
  image->setDatabaseDefaults(&db);
  image->setImageDefId(definition);
  // 400 m by 300 m, turned by 30 degrees: the warp resamples every pixel.
  image->setOrientation(AcGePoint3d(500000, 3000000, 0), AcGeVector3d(346.41, 200, 0),
                        AcGeVector3d(-150, 259.81, 0));
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(id, image);
  image->close();
  return id;
}

void BM_PhotoRectifiedAndLoaded(benchmark::State& state) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  TemporaryFolder folder{L"raster-bench"};
  const CString photo = joinPath(folder.path(), L"photo.jpg");
  if (!writeRasterBenchPhoto(photo, 4000, 3000)) {
    state.SkipWithError("the photograph cannot be written");
    return;
  }
  AcDbObjectIdArray ids;
  ids.append(placeRasterBenchPhoto(db, photo));
  int round = 0;
  for (auto _ : state) {
    CString name, error;
    // The folder serves all the rounds, so each round's file needs a name of its own.
    name.Format(L"images%d.gpkg", round++);
    GisWorkspace::CreateGeoPackage(folder.path(), name, error);
    auto workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                                joinPath(folder.path(), name), error);
    std::unique_ptr<GisRasterCatalog> catalog;
    // The workspace is tested first, so a null one is never dereferenced; any result other than 1
    // counts as a failure.
    if (!workspace || gisexport::CreateLayerRasterCatalog(*workspace, L"TIFFDX", catalog) != 1) {
      state.SkipWithError("the catalog cannot be made");
      break;
    }
    // One image was placed, so exactly one must be loaded. Nothing pauses the timer, so making the
    // GeoPackage and the catalog is measured too.
    const int loaded = gisexport::RectifyAndLoadImages(ids, *catalog, folder.path());
    if (loaded != 1) {
      state.SkipWithError("the photograph was not loaded");
      break;
    }
  }
  // The local database is withdrawn from the services before it is destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_PhotoRectifiedAndLoaded)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
