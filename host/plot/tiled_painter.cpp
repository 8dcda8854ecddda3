#include "host/plot/tiled_painter.h"

#include <algorithm>

#include "host/gi/displaylist_parts.h"

namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Bands of fewer pixels than this are not worth a thread of their own; a strip that a pan of the
// window brings in is worth a few, painted beside its capture.
constexpr long kLeastBandPixels = 16 * 1024;
constexpr int kMostThreads = 8;
// What waits for the slowest band: memory stays bounded. Eight lists may always wait; more while
// they hold no more than an eighth of the primitives handed so far, so that a band that falls
// behind for a moment holds back the capture less, and what waits stays a small share of what the
// picture holds.
constexpr std::size_t kMostWaitingLists = 8;
constexpr std::size_t kWaitingShare = 8;
constexpr std::size_t kMostPerJob = 1 << 16;  // primitives of a part of expanded content

// At least one band, at most a row each and a thread each.
int bandCount(const AcPlPixelRect& rect) {
  const long worth = long(rect.width) * rect.height / kLeastBandPixels;
  const long most = std::min(acplPaintingThreads(), rect.height);
  return static_cast<int>(std::max(1L, std::min(worth, most)));
}

}  // namespace

int acplPaintingThreads() {
  const unsigned processors = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(processors), 1, kMostThreads);
}

// A band's rows of the image as a surface of their own, in the picture's pixel coordinates.
struct AcPlTiledPainter::Band {
  Band(cairo_surface_t* image, const AcPlPixelRect& rect, int top, int height,
       const AcPlPictureView& view, const AcPlPictureOptions& options)
      : surface(cairo_image_surface_create_for_data(
                    cairo_image_surface_get_data(image) +
                        std::size_t(top) * cairo_image_surface_get_stride(image),
                    CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image), height,
                    cairo_image_surface_get_stride(image)),
                &cairo_surface_destroy),
        cr(cairo_create(surface.get()), &cairo_destroy) {
    cairo_translate(cr.get(), 0, -top);
    cairo_rectangle(cr.get(), rect.left, top, rect.width, height);
    cairo_clip(cr.get());
    painter = std::make_unique<AcPlPainter>(cr.get(), view, options);
    painter->setDeviceWindow(rect.left, top, rect.left + rect.width, top + height);
  }
  ~Band() { cairo_surface_flush(surface.get()); }

  AcPlSurface surface;
  Context cr;
  std::unique_ptr<AcPlPainter> painter;
};

AcPlTiledPainter::AcPlTiledPainter(cairo_surface_t* image, const AcPlPixelRect& rect,
                                   const AcPlPictureView& view, const AcPlPictureOptions& options) {
  cairo_surface_flush(image);
  const int count = bandCount(rect);
  for (int i = 0; i <= count; ++i)
    bandTops_.push_back(rect.top + int(long(rect.height) * i / count));
  for (int i = 0; i < count; ++i)
    bands_.push_back(std::make_unique<Band>(image, rect, bandTops_[i],
                                            bandTops_[i + 1] - bandTops_[i], view, options));
  next_.assign(bands_.size(), 0);
  if (bands_.size() < 2) return;
  measuringPixel_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  measuring_ = std::make_unique<Band>(measuringPixel_.get(), AcPlPixelRect{0, 0, 1, 1}, 0, 1,
                                      view, options);
  measuring_->painter->setDeviceWindow(rect.left, rect.top, rect.left + rect.width,
                                       rect.top + rect.height);
  for (std::size_t i = 0; i < bands_.size(); ++i) threads_.emplace_back([this, i] { work(i); });
}

AcPlTiledPainter::~AcPlTiledPainter() {
  if (!finished_) finish();
  for (std::thread& thread : threads_) thread.join();
}

void AcPlTiledPainter::work(std::size_t band) {
  AcPlPainter& painter = *bands_[band]->painter;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A band waits for its next job, and for it to be sorted while another band sorts it.
    handed_.wait(lock, [&] {
      return next_[band] < firstJob_ + jobs_.size() && (next_[band] < sorted_ || !sorting_);
    });
    std::shared_ptr<const Job> job = jobs_[next_[band] - firstJob_];
    const bool end = !job;
    const bool sorts = !end && next_[band] == sorted_;
    if (sorts) sorting_ = true;
    lock.unlock();
    if (sorts) {
      sortIntoBands(*job);
      lock.lock();
      ++sorted_;
      sorting_ = false;
      handed_.notify_all();
      lock.unlock();
    }
    if (end)
      painter.finish();
    else
      painter.paint(job->list, job->picks[band]);
    lock.lock();
    job.reset();
    ++next_[band];
    // The slowest band hands back the jobs that every band has done: the thread that made them
    // frees them, as its allocator likes best.
    const std::uint64_t slowest = *std::min_element(next_.begin(), next_.end());
    for (; firstJob_ < slowest; ++firstJob_) {
      if (jobs_.front()) waitingPrimitives_ -= jobs_.front()->list.primitives.size();
      done_.push_back(std::move(jobs_.front()));
      jobs_.pop_front();
    }
    taken_.notify_all();
    if (end) return;
  }
}

void AcPlTiledPainter::hand(std::shared_ptr<const Job> job) {
  std::vector<std::shared_ptr<const Job>> done;
  std::unique_lock<std::mutex> lock(mutex_);
  taken_.wait(lock, [&] {
    return jobs_.size() < kMostWaitingLists ||
           waitingPrimitives_ < handedPrimitives_ / kWaitingShare;
  });
  if (job) {
    waitingPrimitives_ += job->list.primitives.size();
    handedPrimitives_ += job->list.primitives.size();
  }
  jobs_.push_back(std::move(job));
  done.swap(done_);
  handed_.notify_all();
  lock.unlock();
  for (std::shared_ptr<const Job>& finished : done)
    if (finished && spare_.size() < kMostWaitingLists) spare_.push_back(std::move(finished));
}

std::shared_ptr<AcPlTiledPainter::Job> AcPlTiledPainter::emptyJob() {
  // Every band let go of a job done, so that only this thread holds it now.
  while (!spare_.empty()) {
    std::shared_ptr<Job> job = std::const_pointer_cast<Job>(std::move(spare_.back()));
    spare_.pop_back();
    if (job.use_count() != 1) continue;
    job->list.clear();
    return job;
  }
  return std::make_shared<Job>();
}

void AcPlTiledPainter::take(AcGiDisplayList& list) {
  if (threads_.empty()) {  // one band: painted here and now
    bands_.front()->painter->paint(list);
    return;
  }
  // Content drawn many times goes in parts, so that the lists waiting hold little of it.
  std::size_t primitives = 0, texts = 0;
  acgiExpandInParts(list, kMostPerJob, [&](AcGiDisplayList& part) {
    // The part takes the storage of a job done, so that what is captured next fills it again.
    std::shared_ptr<Job> job = emptyJob();
    job->list.traitsSet = part.traitsSet;
    job->list.primitives.swap(part.primitives);
    job->list.texts.swap(part.texts);
    job->list.clips.swap(part.clips);
    primitives = std::max(primitives, job->list.primitives.size());
    texts = std::max(texts, job->list.texts.size());
    hand(std::move(job));
  });
  list.clear();
  // The next list is likely as long.
  list.primitives.reserve(primitives);
  list.texts.reserve(texts);
}

void AcPlTiledPainter::sortIntoBands(const Job& job) {
  const AcGiDisplayList& list = job.list;
  job.picks.resize(bands_.size());
  for (std::vector<std::uint32_t>& picks : job.picks) picks.clear();
  AcPlPainter& measure = *measuring_->painter;
  // The path each band strokes last: a primitive of another starts a new one.
  std::vector<std::uint64_t> lastStroke(bands_.size(), ~std::uint64_t{0});
  const std::size_t last = bands_.size() - 1;
  for (std::uint32_t i = 0; i < list.primitives.size(); ++i) {
    AcPlPainter::DeviceBox box;
    std::uint64_t stroke = 0;
    const AcPlPainter::Landing landing = measure.landingOf(list, list.primitives[i], box, stroke);
    if (landing == AcPlPainter::Landing::kNowhere) continue;
    for (std::size_t band = 0; band <= last; ++band) {
      // The rows the box reaches; the first and last bands take what reaches past the rect.
      if (landing == AcPlPainter::Landing::kInBox &&
          ((band > 0 && box.bottom < bandTops_[band]) ||
           (band < last && box.top >= bandTops_[band + 1])))
        continue;
      job.picks[band].push_back(lastStroke[band] == stroke ? i : i | AcPlPainter::kNewStroke);
      lastStroke[band] = stroke;
    }
  }
}

void AcPlTiledPainter::finish() {
  if (finished_) return;
  finished_ = true;
  if (threads_.empty()) {
    bands_.front()->painter->finish();
    return;
  }
  hand(nullptr);
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t end = firstJob_ + jobs_.size();
  taken_.wait(lock, [&] {
    return std::all_of(next_.begin(), next_.end(), [end](std::uint64_t n) { return n >= end; });
  });
}

int AcPlTiledPainter::skipped() const {
  // Bands count what they cannot draw of what they paint (texts of linetypes); the measuring
  // painter meets each text seen edge-on once.
  int skipped = measuring_ ? measuring_->painter->skipped() : 0;
  for (const std::unique_ptr<Band>& band : bands_) skipped += band->painter->skipped();
  return skipped;
}

bool AcPlTiledPainter::ok() const {
  return std::all_of(bands_.begin(), bands_.end(), [](const std::unique_ptr<Band>& band) {
    return cairo_status(band->cr.get()) == CAIRO_STATUS_SUCCESS;
  });
}
