/*
 * Hands out names for the alpha states, images and shadings that page content uses, and later
 * writes what the names stand for. Images are the ones with two steps: image copies the pixels and
 * reserves an object, and writeImages writes the streams when no other is open. Write then lists
 * everything named so far, with the fonts, in one dictionary, so it belongs after the last request
 * for a name.
 */
#include "host/plot/pdf_resources.h"

#include "host/plot/pdf_numbers.h"

namespace {

// Red, green and blue from 0 to 1, each followed by a space: 0x80 becomes 0.502.
void appendShadingColor(std::string& out, std::uint32_t rgb) {
  for (int shift : {16, 8, 0}) acplAppendNumber(out, ((rgb >> shift) & 0xFF) / 255.0, 4);
}

}  // namespace

std::string AcPlPdfResources::alphaState(double alpha) {
  // Equal alphas share one state; the comparison is exact. The count before the insertion makes
  // the name, so the first is A0.
  auto it = alphaStates_.find(alpha);
  if (it == alphaStates_.end())
    it = alphaStates_.emplace(alpha, "A" + std::to_string(alphaStates_.size())).first;
  return it->second;
}

std::string AcPlPdfResources::image(const AcPlImagePixels& pixels) {
  WaitingImage image;
  // Reserved now, so that the dictionary entry can name the object before its stream exists.
  image.object = file_.reserve();
  image.width = pixels.width;
  image.height = pixels.height;
  // Widened before multiplying, so that a large picture does not overflow int.
  const std::size_t count = std::size_t(pixels.width) * pixels.height;
  image.colors.reserve(3 * count);
  bool opaque = true;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = pixels.pixels[i];
    image.colors += char(pixel >> 16 & 0xFF);
    image.colors += char(pixel >> 8 & 0xFF);
    image.colors += char(pixel & 0xFF);
    opaque = opaque && (pixel >> 24) == 0xFF;
  }
  if (!opaque) {
    image.alphas.reserve(count);
    for (std::size_t i = 0; i < count; ++i) image.alphas += char(pixels.pixels[i] >> 24);
  }
  const std::string name = "I" + std::to_string(imageCount_++);
  images_ += "/" + name + " " + std::to_string(image.object) + " 0 R ";
  waiting_.push_back(std::move(image));
  return name;
}

std::string AcPlPdfResources::verticalShading(std::uint32_t top, std::uint32_t bottom,
                                              double height) {
  // The axis runs from y = 0, the top colour, to y = height, the bottom one; N 1 blends evenly
  // between them, and Extend carries the end colours on beyond.
  std::string dictionary = "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 0 ";
  acplAppendNumber(dictionary, height, 3);
  dictionary += "] /Function << /FunctionType 2 /Domain [0 1] /C0 [";
  appendShadingColor(dictionary, top);
  dictionary += "] /C1 [";
  appendShadingColor(dictionary, bottom);
  dictionary += "] /N 1 >> /Extend [true true] >>";
  const std::string name = "S" + std::to_string(shadings_.size());
  shadings_.emplace_back(name, dictionary);
  return name;
}

void AcPlPdfResources::writeImages() {
  for (const WaitingImage& image : waiting_) {
    std::string entries = "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) +
                          " /Height " + std::to_string(image.height) +
                          " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate true";
    if (!image.alphas.empty()) {
      // The mask's stream is complete before the image's begins, as the two cannot be open
      // together.
      const int mask = file_.reserve();
      entries += " /SMask " + std::to_string(mask) + " 0 R";
      file_.stream(mask,
                   "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) +
                       " /Height " + std::to_string(image.height) +
                       " /ColorSpace /DeviceGray /BitsPerComponent 8 /Interpolate true",
                   image.alphas);
    }
    file_.stream(image.object, entries, image.colors);
  }
  // A later call writes only newer images, while images_ keeps the entries of all for the
  // dictionary.
  waiting_.clear();
}

// Only lists the images; their streams come from writeImages. Kinds of resources without an entry
// are left out.
void AcPlPdfResources::write(int number) {
  const std::string fonts = fonts_.write();
  std::string dictionary = "<< /ProcSet [/PDF /Text /ImageB /ImageC]";
  if (!fonts.empty()) dictionary += " /Font << " + fonts + ">>";
  if (!images_.empty()) dictionary += " /XObject << " + images_ + ">>";
  if (!alphaStates_.empty()) {
    dictionary += " /ExtGState << ";
    for (const auto& [alpha, name] : alphaStates_) {
      std::string value;
      acplAppendNumber(value, alpha, 4);
      dictionary += "/" + name + " << /CA " + value + "/ca " + value + ">> ";
    }
    dictionary += ">>";
  }
  if (!shadings_.empty()) {
    dictionary += " /Shading << ";
    for (const auto& [name, shading] : shadings_) dictionary += "/" + name + " " + shading + " ";
    dictionary += ">>";
  }
  file_.object(number, dictionary + " >>");
}
