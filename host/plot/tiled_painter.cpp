#include "host/plot/tiled_painter.h"

#include <algorithm>
#include <cmath>

#include "host/gi/displaylist_parts.h"

namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Fewer pixels than this are not worth a thread of their own; a strip that a pan of the window
// brings in is worth a few, painted beside its capture.
constexpr long kLeastThreadPixels = 16 * 1024;
constexpr int kMostThreads = 8;
// Bands are narrow beside what one list holds, so that the lists of a capture that runs down the
// picture (entities drawn row after row) keep every thread busy, and wide beside most primitives,
// so that few are painted in two bands.
constexpr int kMostBandRows = 24;
// What waits for the slowest thread: memory stays bounded. Eight lists may always wait; more
// while they hold no more than an eighth of the primitives handed so far, so that a thread that
// falls behind for a moment holds back the capture less, and what waits stays a small share of
// what the picture holds.
constexpr std::size_t kMostWaitingLists = 8;
constexpr std::size_t kWaitingShare = 8;
constexpr std::size_t kMostPerJob = 1 << 16;  // primitives of a part of expanded content

// At least one thread, at most one for each row.
int threadCount(const AcPlPixelRect& rect) {
  const long worth = long(rect.width) * rect.height / kLeastThreadPixels;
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
                                   const AcPlPictureView& view, const AcPlPictureOptions& options)
    : top_(rect.top) {
  cairo_surface_flush(image);
  const int threads = threadCount(rect);
  // One thread paints the rect as one band; more share bands enough for each.
  bandRows_ = threads < 2 ? std::max(rect.height, 1)
                          : std::min(kMostBandRows, (rect.height + threads - 1) / threads);
  bandsOf_.resize(threads);
  for (int top = rect.top; top < rect.top + rect.height || bands_.empty(); top += bandRows_) {
    const int rows = std::min(bandRows_, rect.top + rect.height - top);
    bandsOf_[bands_.size() % threads].push_back(bands_.size());
    bands_.push_back(std::make_unique<Band>(image, rect, top, rows, view, options));
  }
  next_.assign(threads, 0);
  if (threads < 2) return;
  measuringPixel_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  measuring_ =
      std::make_unique<Band>(measuringPixel_.get(), AcPlPixelRect{0, 0, 1, 1}, 0, 1, view, options);
  measuring_->painter->setDeviceWindow(rect.left, rect.top, rect.left + rect.width,
                                       rect.top + rect.height);
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(i); });
}

AcPlTiledPainter::~AcPlTiledPainter() {
  if (!finished_) finish();
  for (std::thread& thread : threads_) thread.join();
}

void AcPlTiledPainter::work(std::size_t thread) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A thread waits for its next job, and for it to be sorted while another thread sorts it.
    handed_.wait(lock, [&] {
      return next_[thread] < firstJob_ + jobs_.size() && (next_[thread] < sorted_ || !sorting_);
    });
    std::shared_ptr<const Job> job = jobs_[next_[thread] - firstJob_];
    const bool end = !job;
    const bool sorts = !end && next_[thread] == sorted_;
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
    for (std::size_t band : bandsOf_[thread]) {
      AcPlPainter& painter = *bands_[band]->painter;
      if (end)
        painter.finish();
      else if (!job->picks[band].empty())
        painter.paint(job->list, job->picks[band]);
    }
    lock.lock();
    job.reset();
    ++next_[thread];
    // The slowest thread hands back the jobs that every thread has done: the thread that made
    // them frees them, as its allocator likes best.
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
  // Every thread let go of a job done, so that only this thread holds it now.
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
  const double last = double(bands_.size() - 1);
  // The band that holds a row; the first and last bands take what reaches past the rect.
  const auto bandAt = [&](double row) {
    return std::size_t(std::clamp(std::floor((row - top_) / bandRows_), 0.0, last));
  };
  for (std::uint32_t i = 0; i < list.primitives.size(); ++i) {
    AcPlPainter::DeviceBox box;
    std::uint64_t stroke = 0;
    const AcPlPainter::Landing landing = measure.landingOf(list, list.primitives[i], box, stroke);
    if (landing == AcPlPainter::Landing::kNowhere) continue;
    const bool anywhere = landing == AcPlPainter::Landing::kAnywhere;
    const std::size_t first = anywhere ? 0 : bandAt(box.top);
    const std::size_t end = anywhere ? bands_.size() : bandAt(box.bottom) + 1;
    for (std::size_t band = first; band < end; ++band) {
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
