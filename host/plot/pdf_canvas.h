// A page of a PDF document as a canvas: the painter's paths, colours, clips, images and glyphs
// become the page's content operators, deflated into the file as they come. Only what changes
// is written: a colour, width, dash or alpha in force is not set again.
#pragma once

#include <string>
#include <vector>

#include "host/plot/canvas.h"
#include "host/plot/pdf_file.h"
#include "host/plot/pdf_resources.h"

class AcPlPdfCanvas : public AcPlCanvas {
 public:
  // Starts the content of a page `pageHeight` points high whose pixels are `pointsPerPixel`
  // points, in the stream open in the file.
  AcPlPdfCanvas(AcPlPdfFile& file, AcPlPdfResources& resources, double pointsPerPixel,
                double pageHeight);
  // Paints the whole page with a shading of the resources.
  void paintShading(const std::string& name);
  // Writes what waits into the stream.
  void finish();

  void save() override;
  void restore() override;
  void setColor(double red, double green, double blue, double alpha) override;
  void setLineWidth(double width) override { lineWidth_ = width; }
  void setDashes(const double* lengths, int count) override;
  void setEvenOdd(bool evenOdd) override { evenOdd_ = evenOdd; }
  void newPath() override { path_.clear(); }
  void newSubPath() override { subPathStarts_ = true; }
  void lineTo(double x, double y) override;
  void closePath() override;
  void rectangle(double x, double y, double width, double height) override;
  void circle(double x, double y, double radius) override;
  void stroke() override;
  void fill(bool keepPath) override;
  void clip() override;
  void image(const AcPlImagePixels& image, const cairo_matrix_t& toDevice) override;
  void glyphs(const AcGiFontFile& font, const cairo_matrix_t& fontMatrix,
              const std::vector<AcPlGlyph>& glyphs) override;

 private:
  // What the page's graphics state holds, as written.
  struct Written {
    double stroke[3] = {0, 0, 0};
    double fill[3] = {0, 0, 0};
    double alpha = 1;
    double lineWidth = 1;
    std::string dashes = "[] 0 d";
  };
  void point(double x, double y);
  void useStrokeState();
  void useFillState();
  void useAlpha();
  // Hands the content to the file once enough of it waits.
  void spill();

  AcPlPdfFile& file_;
  AcPlPdfResources& resources_;
  std::string content_;
  std::string path_;  // the path being built, as operators
  bool subPathStarts_ = true;
  double color_[4] = {0, 0, 0, 1};
  double lineWidth_ = 2;  // cairo's default
  std::string dashes_ = "[] 0 d";
  bool evenOdd_ = false;
  Written written_;
  std::vector<Written> saved_;
};
