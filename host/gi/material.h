// What a render material is made of: colours with their method and factor, and maps (an image
// file laid on faces by a mapper).
#pragma once

#include <string>

#include "host/gi/color.h"
#include "host/gi/mapper.h"

// A material colour: inherited from the object drawn, or the material's own (override).
class AcGiMaterialColor {
 public:
  enum Method { kInherit = 0, kOverride = 1 };

  Method method() const { return method_; }
  void setMethod(Method method) { method_ = method; }
  double factor() const { return factor_; }
  void setFactor(double factor) { factor_ = factor; }
  const AcCmEntityColor& color() const { return color_; }
  void setColor(const AcCmEntityColor& color) { color_ = color; }
  bool operator==(const AcGiMaterialColor& other) const {
    return method_ == other.method_ && factor_ == other.factor_ &&
           color_.color() == other.color_.color();
  }

 private:
  Method method_ = kInherit;
  double factor_ = 1.0;
  AcCmEntityColor color_;
};

// A texture read from an image file.
class AcGiImageFileTexture {
 public:
  const std::wstring& sourceFileName() const { return fileName_; }
  void setSourceFileName(const std::wstring& fileName) { fileName_ = fileName; }

 private:
  std::wstring fileName_;
};

// A map of a material channel: where its texture comes from, how much it blends, how it is laid.
class AcGiMaterialMap {
 public:
  enum Source { kScene = 0, kFile = 1, kProcedural = 2 };

  Source source() const { return source_; }
  void setSource(Source source) { source_ = source; }
  // The image file of a file map; empty for none.
  const std::wstring& sourceFileName() const { return texture_.sourceFileName(); }
  void setSourceFileName(const std::wstring& fileName) { texture_.setSourceFileName(fileName); }
  const AcGiImageFileTexture& texture() const { return texture_; }
  // The map takes its texture from an image file.
  void setTexture(const AcGiImageFileTexture& texture) {
    texture_ = texture;
    source_ = kFile;
  }
  double blendFactor() const { return blendFactor_; }
  void setBlendFactor(double factor) { blendFactor_ = factor; }
  const AcGiMapper& mapper() const { return mapper_; }
  void setMapper(const AcGiMapper& mapper) { mapper_ = mapper; }
  bool operator==(const AcGiMaterialMap& other) const {
    return source_ == other.source_ &&
           texture_.sourceFileName() == other.texture_.sourceFileName() &&
           blendFactor_ == other.blendFactor_ && mapper_ == other.mapper_;
  }

 private:
  Source source_ = kScene;
  AcGiImageFileTexture texture_;
  double blendFactor_ = 1.0;
  AcGiMapper mapper_;
};
