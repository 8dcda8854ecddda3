// Raster images and their definitions: placement, clipping, drawing, reactors and filing.
#include "host/db/rasterimage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/opened.h"
#include "host/db/rastervariables.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"
#include "host/gi/picture_file.h"
#include "host/rx/rxclass.h"

// A picture class of a module: its own marker and a group 70 after the picture's groups.
class MarkedImage : public AcDbRasterImage {
 public:
  PXA_RX_DECLARE_MEMBERS(MarkedImage);
  int version = 0;

  // The base class must write first: its groups come before this marker, and the reader below
  // relies on that order.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbRasterImage::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, L"MarkedImage");
    filer->writeInt16(70, 8);
    return filer->filerStatus();
  }
  // The base reader has to stop at this class's marker for the check after it to succeed. Where
  // the marker is absent the call returns the filer's status and version keeps its value.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbRasterImage::dxfInFields(filer); es != Acad::eOk) return es;
    if (!filer->atSubclassData(L"MarkedImage")) return filer->filerStatus();
    // Just one group is read, and it counts only if its code is 70.
    resbuf group{};
    if (filer->readResBuf(&group) == Acad::eOk && group.restype == 70) version = group.resval.rint;
    return filer->filerStatus();
  }
};
PXA_RX_DEFINE_MEMBERS(MarkedImage, AcDbRasterImage, 29, 63, 0, L"TEST_MARKEDIMAGE", L"TESTAPP")

namespace {

namespace fs = std::filesystem;

// PNG numbers have their highest byte first, so 4 is written as 00 00 00 04.
void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The CRC-32 that PNG asks for, one bit at a time. 0u - (crc & 1u) is all ones when the low bit is
// set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. For the header chunk that means a length of 13 and a checksum over 17 bytes.
void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  putBigEndian(out, crc32Of(body));
}

// A zlib stream of one stored (uncompressed) block.
std::string storedZlib(const std::string& raw) {
  // Two bytes of zlib header, then the byte that opens a last, stored block.
  std::string out("\x78\x01\x01", 3);
  // The block's length is 16 bits, low byte first, followed by its complement, so raw may hold at
  // most 65535 bytes. The picture here has 2 * (1 + 4 * 3) = 26 bytes, written as 1A 00 E5 FF.
  out += static_cast<char>(raw.size() & 0xFF);
  out += static_cast<char>(raw.size() >> 8);
  out += static_cast<char>(~raw.size() & 0xFF);
  out += static_cast<char>((~raw.size() >> 8) & 0xFF);
  out += raw;
  // The Adler-32 checksum of the unpacked bytes: a starts at 1 and adds up the bytes, b adds up
  // the values of a. It is written highest byte first, unlike the length above.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

// A 4 x 2 RGB picture: the left half red, the right half blue.
void writePng(const fs::path& path) {
  std::string raw;
  for (int y = 0; y < 2; ++y) {
    raw += '\0';  // no filter
    // The pixel strings are given their length because they contain zero bytes, at which a plain C
    // string would end.
    for (int x = 0; x < 4; ++x)
      raw += x < 2 ? std::string("\xFF\x00\x00", 3) : std::string("\x00\x00\xFF", 3);
  }
  std::string packed = storedZlib(raw);
  std::string header;
  // Width comes before height, four bytes each; with the five bytes after them the header reaches
  // its 13.
  putBigEndian(header, 4);
  putBigEndian(header, 2);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  std::string png("\x89PNG\r\n\x1a\n", 8);
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", "");
  // Binary mode keeps the newline bytes in the signature and the data as they are. The temporary
  // stream closes at the end of the statement, so the file is complete before anything loads it.
  std::ofstream(path, std::ios::binary) << png;
}

// Pixels are held as alpha, red, green, blue from the highest byte down.
constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

// Each test starts with its own folder, drawing, picture definition and one placed image, so a
// test may change or erase them without touching the next.
class RasterImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's files.
    folder = fs::temp_directory_path() /
             ("pxa_image_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    writePng(folder / "plan.png");

    AcDbObjectId dictId;
    ASSERT_EQ(AcDbRasterImageDef::createImageDictionary(&db, dictId), Acad::eOk);
    Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
    auto* def = new AcDbRasterImageDef;
    // The definition must be in the dictionary before it has the id that the image refers to. It
    // stays open afterwards, so it can still be given its file and loaded before it is closed.
    ASSERT_EQ(dict->setAt(L"plan", def, defId), Acad::eOk);
    def->setSourceFileName((folder / "plan.png").wstring().c_str());
    ASSERT_EQ(def->load(), Acad::eOk);
    def->close();

    auto* image = new AcDbRasterImage;
    image->setImageDefId(defId);
    // The two vectors span the whole picture, not one pixel: 4 x 2 pixels over 8 x 4 units make a
    // pixel 2 units wide and high, with the lower-left corner at (10, 20).
    ASSERT_TRUE(image->setOrientation({10, 20, 0}, {8, 0, 0}, {0, 4, 0}));
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(imageId, image), Acad::eOk);
    image->close();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The image is opened for reading here, so the tests that change it first do so in a block that
  // ends before they draw.
  AcGiDisplayList draw(AcDbObjectId id) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    capture.draw(image.get());
    return list;
  }

  fs::path folder;
  AcDbDatabase db;
  AcDbObjectId defId, imageId;
};

TEST_F(RasterImage, DefinitionReadsThePictureAndMissingFilesAreTold) {
  Opened<AcDbRasterImageDef> def(defId, AcDb::kForWrite);
  EXPECT_EQ(def->size().x, 4);
  EXPECT_EQ(def->size().y, 2);
  EXPECT_TRUE(def->isLoaded());
  // The dictionary made by the fixture is found again from the database and is the definition's
  // owner.
  EXPECT_EQ(AcDbRasterImageDef::imageDictionary(&db), def->ownerId());
  def->setSourceFileName((folder / "gone.png").wstring().c_str());
  // A file that is not there and a file that is no picture give different errors, so a caller can
  // tell them apart.
  EXPECT_EQ(def->load(), Acad::eFileNotFound);
  std::ofstream(folder / "bad.png") << "not a picture";
  def->setSourceFileName((folder / "bad.png").wstring().c_str());
  EXPECT_EQ(def->load(), Acad::eInvalidInput);
  // The fixture had loaded this definition with success; a failed load does not leave it counted
  // as loaded.
  EXPECT_FALSE(def->isLoaded());
}

TEST_F(RasterImage, DefinitionReadsEveryPictureFormat) {
  AcGiPicture picture;
  // The size differs from the fixture's 4 x 2, so a size left over from the first load would be
  // noticed. The 18 pixels are 6 * 3.
  picture.width = 6;
  picture.height = 3;
  picture.pixels.assign(18, 0xFF204080u);
  for (AcGiPictureFormat format : {AcGiPictureFormat::kJpeg, AcGiPictureFormat::kTiff,
                                   AcGiPictureFormat::kGif, AcGiPictureFormat::kBmp}) {
    // The name has no extension, so the format can be told only from what the file contains.
    const std::wstring path = (folder / ("site" + std::to_string(int(format)))).wstring();
    ASSERT_TRUE(acgiWritePicture(path.c_str(), picture, {format}));
    Opened<AcDbRasterImageDef> def(defId, AcDb::kForWrite);
    def->setSourceFileName(path.c_str());
    ASSERT_EQ(def->load(), Acad::eOk) << path;
    EXPECT_EQ(def->size().x, 6) << path;
    EXPECT_EQ(def->size().y, 3) << path;
  }
}

TEST_F(RasterImage, ClipBoundaryFromDrawingPointsCutsVerticesAndExtents) {
  Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
  AcGeMatrix3d toModel;
  // Pixel coordinates start at the upper-left corner and y runs down, so pixel (x, y) lies at (10
  // + 2x, 24 - 2y) in the drawing.
  ASSERT_EQ(image->getPixelToModelTransform(toModel), Acad::eOk);
  AcGePoint3d corner(0, 0, 0);
  EXPECT_TRUE(corner.transformBy(toModel).isEqualTo({10, 24, 0}));  // the upper-left corner

  // As a clip by a curve does: drawing points through the inverse into pixels.
  AcGeMatrix3d toPixels = toModel.inverse();
  AcGePoint2dArray polygon;
  // The inverse turns (10, 20) into pixel (0, 2), (18, 20) into (4, 2) and (10, 24) into (0, 0).
  // The first point is repeated to close the triangle.
  for (AcGePoint3d p : {AcGePoint3d(10, 20, 0), AcGePoint3d(18, 20, 0), AcGePoint3d(10, 24, 0),
                        AcGePoint3d(10, 20, 0)}) {
    p.transformBy(toPixels);
    polygon.append(AcGePoint2d(p.x, p.y));
  }
  ASSERT_EQ(image->setClipBoundary(AcDbRasterImage::kPoly, polygon), Acad::eOk);
  EXPECT_TRUE(image->isClipped());
  AcGePoint3dArray vertices;
  ASSERT_EQ(image->getVertices(vertices), Acad::eOk);
  // Three corners and the first one again, given back in drawing coordinates.
  ASSERT_EQ(vertices.length(), 4);
  EXPECT_TRUE(vertices[1].isEqualTo({18, 20, 0}));
  EXPECT_TRUE(vertices[3].isEqualTo(vertices[0]));
  AcDbExtents ext;
  image->getGeomExtents(ext);
  // The triangle cuts off the corner (18, 24), but the extents still reach it: one vertex gives
  // the largest x and another the largest y.
  EXPECT_TRUE(ext.maxPoint().isEqualTo({18, 24, 0}));

  struct Bad {
    AcDbRasterImage::ClipBoundaryType type;
    AcGePoint2dArray points;
  };
  // In turn: two points enclose nothing, a rectangle with equal corners has no size, the four
  // points form a bow tie whose sides cross at (1, 1), and the type itself is not a usable one.
  for (const Bad& bad :
       {Bad{AcDbRasterImage::kPoly, {AcGePoint2d(0, 0), AcGePoint2d(1, 1)}},
        Bad{AcDbRasterImage::kRect, {AcGePoint2d(1, 1), AcGePoint2d(1, 1)}},
        Bad{AcDbRasterImage::kPoly,
            {AcGePoint2d(0, 0), AcGePoint2d(2, 2), AcGePoint2d(2, 0), AcGePoint2d(0, 2)}},
        Bad{AcDbRasterImage::kInvalid, {AcGePoint2d(0, 0), AcGePoint2d(2, 2)}}})
    EXPECT_EQ(image->setClipBoundary(bad.type, bad.points), Acad::eInvalidInput) << bad.type;
  // Four points were given above and three are kept, so the boundary is stored without its closing
  // point.
  EXPECT_EQ(image->clipBoundary().length(), 3);  // the good boundary stays

  AcGeVector2d size;
  // The call also hands back the picture's size in pixels.
  ASSERT_EQ(image->setClipBoundaryToWholeImage(size), Acad::eOk);
  EXPECT_EQ(size.x, 4);
  // Emptied first, so that the count and the order checked next come from this call alone.
  vertices.setLogicalLength(0);
  image->getVertices(vertices);
  ASSERT_EQ(vertices.length(), 5);
  EXPECT_TRUE(
      vertices[0].isEqualTo({10, 20, 0}));  // lower-left, upper-left, upper-right, lower-right
  EXPECT_TRUE(vertices[2].isEqualTo({18, 24, 0}));
  EXPECT_TRUE(vertices[3].isEqualTo({18, 20, 0}));
}

TEST_F(RasterImage, DrawsFrameAndPixelsUnderItsClip) {
  {
    Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
    // Two opposite corners in pixels give the left half of the picture, which is x from 10 to 14
    // and y from 20 to 24 in the drawing.
    image->setClipBoundary(AcDbRasterImage::kRect, {AcGePoint2d(0, 0), AcGePoint2d(2, 2)});
  }
  AcGiDisplayList list = draw(imageId);
  // The frame comes first and the pixels second; the lines below rely on that order.
  ASSERT_EQ(list.primitives.size(), 2u);
  const auto& frame = acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[0].shape);
  // The frame follows the clip, not the picture: its third vertex is the upper-right corner of the
  // left half.
  EXPECT_TRUE(frame.points[2].isEqualTo({14, 24, 0}));
  const auto& picture = acgiShapeAs<AcGiImagePrimitive>(list.primitives[1].shape);
  EXPECT_EQ(picture.width, 4u);
  // All eight pixels are passed on, the blue ones outside the clip included. The cutting is left
  // to the clip that goes with the primitive.
  EXPECT_EQ(picture.pixels,
            (std::vector<std::uint32_t>{kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue}));
  EXPECT_TRUE(picture.u.isEqualTo({8, 0, 0}));
  // The clip is an index into the list's clips, so it must not be negative before it is used as
  // one.
  ASSERT_GE(list.primitives[1].clip, 0);
  // Taking the smallest and largest coordinates keeps the check independent of the corner the clip
  // polygon starts at and of its direction.
  AcGePoint3d lo = list.clips[list.primitives[1].clip].polygon[0], hi = lo;
  for (const AcGePoint3d& p : list.clips[list.primitives[1].clip].polygon) {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), 0);
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), 0);
  }
  EXPECT_TRUE(lo.isEqualTo({10, 20, 0}));
  EXPECT_TRUE(hi.isEqualTo({14, 24, 0}));

  {
    Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
    // At 100 nothing of the picture's colour is left, so the red first pixel must come out white.
    image->setFade(100);
  }
  list = draw(imageId);
  EXPECT_EQ(acgiShapeAs<AcGiImagePrimitive>(list.primitives[1].shape).pixels[0],
            0xFFFFFFFFu);  // faded to white

  {
    Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
    image->setDisplayOpt(AcDbRasterImage::kShow, false);
  }
  EXPECT_EQ(draw(imageId).primitives.size(), 1u);  // the frame only
}

TEST_F(RasterImage, ScanLinesAreFourBytesAPixel) {
  Opened<AcDbRasterImage> image(imageId, AcDb::kForRead);
  // One line holds 4 pixels * 4 bytes = 16 bytes, so the fourth pixel starts at byte 12.
  Adesk::UInt8* lines = image->getScanLines(1, 1);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines[0], 0x00);  // blue, green, red, alpha of a red pixel
  EXPECT_EQ(lines[2], 0xFF);
  EXPECT_EQ(lines[12], 0xFF);  // the fourth pixel is blue
  // The buffer goes back through the image that handed it out, not through delete.
  image->freeScanLines(lines);
  EXPECT_EQ(image->getScanLines(1, 2), nullptr);
}

TEST_F(RasterImage, ReactorLinksImageToDefinitionAndGoesWithTheImage) {
  AcDbObjectId reactorId;
  {
    Opened<AcDbRasterImage> image(imageId, AcDb::kForRead);
    // The fixture never makes a reactor itself; it came from linking the image to its definition
    // and adding it to the drawing.
    reactorId = image->reactorId();
  }
  ASSERT_FALSE(reactorId.isNull());
  {
    Opened<AcDbRasterImageDef> def(defId, AcDb::kForRead);
    // The link has two ends: the definition notifies the reactor, and the image owns it.
    EXPECT_TRUE(def->hasPersistentReactor(reactorId));
    Opened<AcDbRasterImageDefReactor> reactor(reactorId, AcDb::kForRead);
    EXPECT_EQ(reactor->ownerId(), imageId);
  }
  Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
  ASSERT_EQ(image->erase(), Acad::eOk);
  // The image is still open here, so the reactor is erased along with it at once and not only when
  // the image closes.
  EXPECT_TRUE(reactorId.isErased());
}

TEST_F(RasterImage, SurvivesDrawingFileAndDxf) {
  {
    Opened<AcDbRasterImage> image(imageId, AcDb::kForWrite);
    image->setClipBoundary(AcDbRasterImage::kPoly,
                           {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(0, 2)});
    // Brightness and contrast get different values, so a reader that swaps the two would fail.
    image->setBrightness(70);
    image->setContrast(30);
  }
  // The same checks serve the image from the drawing file and the one from DXF. A failed ASSERT
  // inside leaves only the lambda.
  auto expectSame = [](const AcDbRasterImage& image) {
    AcGePoint3d origin;
    AcGeVector3d u, v;
    image.getOrientation(origin, u, v);
    EXPECT_TRUE(origin.isEqualTo({10, 20, 0}));
    EXPECT_TRUE(u.isEqualTo({8, 0, 0}));
    EXPECT_TRUE(v.isEqualTo({0, 4, 0}));
    EXPECT_EQ(image.brightness(), 70);
    EXPECT_EQ(image.contrast(), 30);
    EXPECT_EQ(image.clipBoundaryType(), AcDbRasterImage::kPoly);
    ASSERT_EQ(image.clipBoundary().length(), 3);
    EXPECT_TRUE(image.clipBoundary()[1].isEqualTo({4, 0}));
    EXPECT_TRUE(image.isClipped());
  };

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectId loadedImage;
  // An object's id belongs to its own database, but its handle is filed with it, so the handle
  // finds the loaded counterpart.
  ASSERT_EQ(loaded.getAcDbObjectId(loadedImage, false, imageId.handle()), Acad::eOk);
  {
    Opened<AcDbRasterImage> image(loadedImage, AcDb::kForRead);
    ASSERT_TRUE(image);
    expectSame(*image.get());
    Opened<AcDbRasterImageDef> def(image->imageDefId(), AcDb::kForRead);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->size().x, 4);
    EXPECT_EQ(AcDbRasterImageDef::imageDictionary(&loaded), def->ownerId());
  }
  AcGiDisplayList list = draw(loadedImage);
  ASSERT_EQ(list.primitives.size(), 2u);  // the loaded drawing finds the picture again

  Opened<AcDbRasterImage> original(imageId, AcDb::kForRead);
  AcDbRasterImage fromDxf;
  std::string text;
  // The database is passed along so that the handle in the text can be turned back into the
  // definition's id.
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  expectSame(fromDxf);
  EXPECT_EQ(fromDxf.imageDefId(), defId);
  // A handle that names no image definition here is not taken for one.
  std::wstring defText = defId.handle().text();
  // The newlines on both sides make the search match a whole group 340 and not part of a longer
  // handle.
  std::string defHandle = "\n340\n" + std::string(defText.begin(), defText.end()) + "\n";
  std::wstring spaceHandle = db.modelSpaceId().handle().text();
  std::size_t at = text.find(defHandle);
  ASSERT_NE(at, std::string::npos);
  // Model space exists in this database, so the new handle does resolve, but to an object of the
  // wrong class.
  text.replace(at, defHandle.size(),
               "\n340\n" + std::string(spaceHandle.begin(), spaceHandle.end()) + "\n");
  AcDbRasterImage misled;
  ASSERT_EQ(dxfReadText(text, &misled, &db), Acad::eOk);
  // The reading itself still succeeds; only the link is left null.
  EXPECT_TRUE(misled.imageDefId().isNull());

  Opened<AcDbRasterImageDef> def(defId, AcDb::kForRead);
  AcDbRasterImageDef defFromDxf;
  ASSERT_EQ(dxfRoundTrip(def.get(), &defFromDxf, &db, text), Acad::eOk);
  EXPECT_STREQ(defFromDxf.sourceFileName(), def->sourceFileName());
  EXPECT_EQ(defFromDxf.size().y, 2);
}

TEST_F(RasterImage, FrameFollowsTheDrawingsRasterVariablesFiledWithIt) {
  // The frame is the only polyline an image draws, so counting polylines tells whether the frame
  // is shown.
  auto frames = [&](AcDbObjectId id) {
    int count = 0;
    for (const auto& p : draw(id).primitives)
      count += acgiHolds<AcGiPolylinePrimitive>(p.shape) ? 1 : 0;
    return count;
  };
  // The drawing has no variables object yet, so this is the answer given in its absence.
  EXPECT_EQ(acdbRasterImageFrame(&db), AcDbRasterVariables::kImageFrameAbove);
  EXPECT_EQ(frames(imageId), 1);  // a drawing without variables shows frames
  {
    AcDbRasterVariables* vars = nullptr;
    // Opening for writing provides the object where the drawing had none. It comes back as a plain
    // open pointer, so it has to be closed by hand before the drawing is drawn or filed.
    ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForWrite, &db), Acad::eOk);
    EXPECT_EQ(vars->imageQuality(), AcDbRasterVariables::kImageQualityHigh);
    // The value lies outside the enumeration, so it takes a cast to pass it, and the setter
    // refuses it.
    EXPECT_EQ(vars->setImageFrame(static_cast<AcDbRasterVariables::FrameSettings>(3)),
              Acad::eInvalidInput);
    EXPECT_EQ(vars->setImageFrame(AcDbRasterVariables::kImageFrameOff), Acad::eOk);
    EXPECT_EQ(vars->setImageQuality(AcDbRasterVariables::kImageQualityDraft), Acad::eOk);
    vars->close();
  }
  EXPECT_EQ(frames(imageId), 0);
  EXPECT_EQ(draw(imageId).primitives.size(), 1u);  // the picture alone

  // Both settings were moved off the values seen earlier, so a drawing that merely falls back on
  // those would not pass.
  auto expectKept = [](AcDbDatabase& drawing) {
    AcDbRasterVariables* vars = nullptr;
    ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForRead, &drawing), Acad::eOk);
    EXPECT_EQ(vars->imageFrame(), AcDbRasterVariables::kImageFrameOff);
    EXPECT_EQ(vars->imageQuality(), AcDbRasterVariables::kImageQualityDraft);
    vars->close();
  };
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  {
    // Both calls of expectKept fail at the same lines; the trace tells which of the two readings
    // was at fault.
    SCOPED_TRACE("drawing file");
    expectKept(loaded);
  }
  // Unlike the database above, this one is built with its default contents before the DXF is read
  // into it.
  AcDbDatabase fromDxf;
  ASSERT_EQ(dxfDrawingRoundTrip(db, fromDxf), Acad::eOk);
  SCOPED_TRACE("dxf");
  expectKept(fromDxf);

  std::string text;
  AcDbRasterVariables* vars = nullptr;
  ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForRead, &db), Acad::eOk);
  // The object is also read back on its own, outside a drawing, from just its own groups.
  AcDbRasterVariables copy;
  ASSERT_EQ(dxfRoundTrip(vars, &copy, &db, text), Acad::eOk);
  vars->close();
  EXPECT_EQ(copy.imageFrame(), AcDbRasterVariables::kImageFrameOff);
}

TEST_F(RasterImage, SizeComesFromTheDefinitionUnlessTheCacheIsAsked) {
  AcDbRasterImage image;
  // The cached size of an image never linked to a definition is kept as the reference for the last
  // check.
  AcGeVector2d cached = image.imageSize(true);
  image.setImageDefId(defId);
  EXPECT_EQ(image.imageSize().x, 4);
  EXPECT_EQ(image.imageSize(true).x, 4);  // setting the definition caches its size
  AcDbRasterImage unlinked;
  // With no definition to ask, the size falls back on the cached one.
  EXPECT_EQ(unlinked.imageSize().x, cached.x);
}

// The picture's reader stops at a derived class's marker: its groups are the derived class's.
TEST_F(RasterImage, DerivedClassReadsTheGroupsAfterItsMarker) {
  // A static's initialiser runs once, so the class is registered a single time even when the test
  // is repeated in one process. The hierarchy is built after rxInit so that it takes in the new
  // class.
  static const bool registered = [] {
    MarkedImage::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  MarkedImage original, back;
  std::string text;
  ASSERT_EQ(dxfRoundTrip(&original, &back, &db, text), Acad::eOk);
  // The group 70 must follow the marker directly, since the reader looks at only the one group
  // after it.
  EXPECT_NE(text.find("100\nMarkedImage\n 70\n8\n"), std::string::npos) << text;
  // A new MarkedImage has version 0, so the 8 can only have come from the text.
  EXPECT_EQ(back.version, 8);
  EXPECT_FALSE(back.isSetDisplayOpt(AcDbRasterImage::kTransparent));  // its 70 is not the picture's
}

}  // namespace
