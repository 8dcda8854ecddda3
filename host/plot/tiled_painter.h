// Painting large pictures on several threads: the rectangle painted is cut into narrow bands of
// rows, each with a cairo surface over its rows of the image and a painter of its own, dealt to
// the threads in turn, so that lists captured in one part of the picture keep every thread busy.
// Threads only read the display lists and the traits resolver; nothing else is shared.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/plot/painter.h"

// A rectangle of pixels of a picture.
struct AcPlPixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

class AcPlTiledPainter {
 public:
  // Paints into rect of the image surface (ARGB32) as the view shows it, on as many threads as the
  // rectangle is worth (one band for small ones: no thread is started then).
  AcPlTiledPainter(cairo_surface_t* image, const AcPlPixelRect& rect, const AcPlPictureView& view,
                   const AcPlPictureOptions& options);
  // Waits for the threads to end.
  ~AcPlTiledPainter();
  AcPlTiledPainter(const AcPlTiledPainter&) = delete;
  AcPlTiledPainter& operator=(const AcPlTiledPainter&) = delete;

  // Takes what the list holds (leaving it empty, with its traits set) and hands it to every
  // thread, which paints the primitives that land in its bands when it has painted the lists
  // before; the first thread to reach a list sorts its primitives into the bands for all. Waits
  // only while eight lists or more wait and they hold at least a share of the primitives handed
  // so far.
  void take(AcGiDisplayList& list);
  // Paints the faces that wait (AcPlPainter::finish) in every band and waits until all threads
  // have painted everything.
  void finish();
  int skipped() const;
  // Whether the surface could be painted: false when cairo could not make a band's context.
  bool ok() const;

 private:
  struct Band;
  // A list to paint, or (null) the end: finish and stop.
  struct Job {
    AcGiDisplayList list;
    // The primitives of the list that land in each band, as AcPlPainter::paint takes them;
    // written by the thread that sorts the list, read by every thread after that.
    mutable std::vector<std::vector<std::uint32_t>> picks;
  };
  void hand(std::shared_ptr<const Job> job);
  // A job to fill: one done before, emptied with its storage kept, or a new one.
  std::shared_ptr<Job> emptyJob();
  void work(std::size_t thread);
  // Sorts the primitives of a job's list into the bands they land in, measured once, in the
  // picture's order, so that paths are numbered as for the whole picture.
  void sortIntoBands(const Job& job);

  std::vector<std::unique_ptr<Band>> bands_;
  int top_ = 0, bandRows_ = 1;  // the first band's first row; rows of a band but the last
  std::vector<std::vector<std::size_t>> bandsOf_;  // the bands each thread paints
  AcPlSurface measuringPixel_{nullptr, &cairo_surface_destroy};
  // A painter on a pixel of its own that only measures, for every list in turn.
  std::unique_ptr<Band> measuring_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable handed_, taken_;
  std::deque<std::shared_ptr<const Job>> jobs_;
  std::vector<std::shared_ptr<const Job>> done_;   // done by every thread, to be freed here
  std::vector<std::shared_ptr<const Job>> spare_;  // done, to be emptied here and filled again
  std::uint64_t firstJob_ = 0;                     // the number of the job at the front of jobs_
  std::size_t waitingPrimitives_ = 0;              // the primitives of the jobs in jobs_
  std::size_t handedPrimitives_ = 0;               // the primitives of all jobs handed
  std::vector<std::uint64_t> next_;                // the number of the job each thread does next
  std::uint64_t sorted_ = 0;                       // jobs sorted into the bands so far
  bool sorting_ = false;                           // a thread is sorting the next job
  bool finished_ = false;
};

// The threads a picture is painted on: the processors, at most eight.
int acplPaintingThreads();
