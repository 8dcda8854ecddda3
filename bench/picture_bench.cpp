// Capture and render 100,000 mixed entities to a 2000 x 1500 PNG.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>

#include "host/gi/capture.h"
#include "host/gi/polyline.h"
#include "host/gi/textstyle.h"
#include "host/plot/picture.h"

namespace {

// Linetypes of our file by id 1..n; layers are all on and drawn in colour 7.
class Resolver : public AcGiTraitsResolver {
 public:
  Resolver() { acgiLoadLinetypeFile(PXA_SOURCE_DIR "/dist/sys64/cad2012/acadiso.lin", file_); }
  bool layerTraits(AcGiObjectId, AcCmEntityColor& color, AcGiObjectId& linetypeId,
                   AcGiLineWeight& lineWeight) const override {
    color.setColorIndex(7);
    linetypeId = AcGiObjectId();
    lineWeight = kLnWtByLwDefault;
    return true;
  }
  bool isByLayerLinetype(AcGiObjectId) const override { return false; }
  // Ids count from 1: id 1 gives the first entry of file_ and id n the last, while 0 or an id past
  // the end gives null. The pointer leads into file_, so it holds only while this resolver lives
  // and file_ is left alone.
  const AcGiLinetype* linetype(AcGiObjectId id) const override {
    return id.value() > 0 && id.value() <= file_.linetypes.size() ? &file_.linetypes[id.value() - 1]
                                                                  : nullptr;
  }

 private:
  AcGiLinetypeFile file_;
};

// One entity of a random kind, drawn with its own colour, linetype and lineweight.
class Entity : public AcGiDrawable, public AcGiPolyline {
 public:
  // All randomness comes from the caller's generator, and the number of draws varies between
  // entities, so adding, removing or reordering a draw here changes this entity and those built
  // after it. The style is kept by reference and must outlive the entity.
  Entity(std::mt19937& random, const AcGiTextStyle& style) : style_(style) {
    std::uniform_real_distribution<double> place(0, 4000), size(2, 40), unit(0, 1);
    kind_ = static_cast<int>(random() % 6);
    color_ = static_cast<std::uint16_t>(1 + random() % 254);
    // About a quarter of the entities get an id from 1 to 20; the rest keep 0, for which
    // Resolver::linetype returns null.
    linetype_ = random() % 4 == 0 ? 1 + random() % 20 : 0;
    weight_ = random() % 3 == 0 ? kLnWt050 : kLnWt018;
    // Scaling y by 0.75 brings it to 0..3000, so the starting corners fill the 4000 x 3000 window
    // rendered below. The points may lie up to 40 beyond its top and right edges.
    const double x = place(random), y = place(random) * 0.75, s = size(random);
    // The same four points are stored twice, in points_ for the calls that take a plain array and
    // in data_ for pline, which gets them through getPlineData.
    for (int i = 0; i < 4; ++i) {
      points_.emplace_back(x + s * unit(random), y + s * unit(random), 0);
      // The third value is non-zero for about three vertices in ten, and only those make a second
      // draw for it.
      data_.vertices.push_back(
          {points_.back().x, points_.back().y, unit(random) < 0.3 ? unit(random) : 0.0, 0, 0});
    }
    data_.closed = unit(random) < 0.5;
  }

  void getPlineData(AcGiPolylineData& data) const override { data = data_; }

  // The traits are set before the switch because they apply to the geometry drawn after them. One
  // of six shapes follows, picked by kind_.
  bool worldDraw(AcGiWorldDraw* draw) override {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setColor(color_);
    traits.setLineType(AcGiObjectId(linetype_));
    traits.setLineWeight(weight_);
    AcGiWorldGeometry& geometry = draw->geometry();
    const AcGePoint3d& p = points_[0];
    switch (kind_) {
      case 0: geometry.polyline(static_cast<std::uint32_t>(points_.size()), points_.data()); break;
      case 1:
        // Adding 1 keeps the radius above zero even if the two random points coincide.
        geometry.circle(p, points_[0].distanceTo(points_[1]) + 1, AcGeVector3d::kZAxis);
        break;
      case 2:
        geometry.circularArc(p, points_[0].distanceTo(points_[2]) + 1, AcGeVector3d::kZAxis,
                             AcGeVector3d::kXAxis, std::numbers::pi * 1.25);
        break;
      case 3: geometry.pline(*this); break;
      case 4:
        traits.setFillType(kAcGiFillAlways);
        geometry.polygon(static_cast<std::uint32_t>(points_.size()), points_.data());
        break;
      default:
        // The default takes kind 5, the one value of random() % 6 without a case of its own.
        geometry.text(p, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"R2 居住用地", -1, false,
                      style_);
        break;
    }
    return true;
  }

 private:
  const AcGiTextStyle& style_;
  int kind_ = 0;
  std::uint16_t color_ = 7;
  std::uintptr_t linetype_ = 0;
  AcGiLineWeight weight_ = kLnWt018;
  std::vector<AcGePoint3d> points_;
  AcGiPolylineData data_;
};

void CaptureAndRenderToPng(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Declared before the entities, which hold references to it, so it is destroyed after them.
  AcGiTextStyle style;
  style.setFileName(L"宋体");
  style.setTextSize(6);
  // The fixed seed gives the same mix of entities on each run, so timings can be compared.
  std::mt19937 random(2004);
  std::vector<std::unique_ptr<Entity>> entities;
  for (int i = 0; i < count; ++i) entities.push_back(std::make_unique<Entity>(random, style));
  Resolver resolver;
  AcPlPictureOptions options;
  options.resolver = &resolver;
  // 4000 / 2000 and 3000 / 1500 both give 2 drawing units a pixel, so the picture is not
  // stretched.
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {4000, 3000}, 2000, 1500);
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_picture_bench.png").string();
  for (auto _ : state) {
    // A new list each pass keeps primitives from piling up; the entities are built once, outside
    // the timing.
    AcGiDisplayList list;
    AcGiCapture capture(list);
    for (const auto& entity : entities) capture.draw(entity.get());
    if (acplWritePicture({&list}, view, path, options) != Acad::eOk)
      state.SkipWithError("picture not written");
  }
  std::filesystem::remove(path);
  state.counters["entities/s"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CaptureAndRenderToPng)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
