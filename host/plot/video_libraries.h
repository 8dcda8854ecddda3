// The video libraries, loaded when the first video file is opened: few runs write a video, and
// linking them would load them, with the hundred libraries they need, at every start.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// The functions the video files call, each with the library that holds it.
#define PXA_VIDEO_FUNCTIONS(X)                \
  X(avutil, av_frame_alloc)                   \
  X(avutil, av_frame_free)                    \
  X(avutil, av_frame_get_buffer)              \
  X(avutil, av_frame_make_writable)           \
  X(avutil, av_log_set_level)                 \
  X(avutil, av_rescale_q)                     \
  X(avcodec, av_new_packet)                   \
  X(avcodec, av_packet_alloc)                 \
  X(avcodec, av_packet_free)                  \
  X(avcodec, av_packet_new_side_data)         \
  X(avcodec, av_packet_rescale_ts)            \
  X(avcodec, av_packet_unref)                 \
  X(avcodec, avcodec_alloc_context3)          \
  X(avcodec, avcodec_find_encoder)            \
  X(avcodec, avcodec_free_context)            \
  X(avcodec, avcodec_open2)                   \
  X(avcodec, avcodec_parameters_from_context) \
  X(avcodec, avcodec_receive_packet)          \
  X(avcodec, avcodec_send_frame)              \
  X(avformat, av_write_frame)                 \
  X(avformat, av_write_trailer)               \
  X(avformat, avformat_alloc_output_context2) \
  X(avformat, avformat_free_context)          \
  X(avformat, avformat_new_stream)            \
  X(avformat, avformat_write_header)          \
  X(avformat, avio_closep)                    \
  X(avformat, avio_open)                      \
  X(swscale, sws_freeContext)                 \
  X(swscale, sws_getContext)                  \
  X(swscale, sws_scale)

struct VideoLibraries {
#define PXA_VIDEO_POINTER(library, name) decltype(&::name) name = nullptr;
  PXA_VIDEO_FUNCTIONS(PXA_VIDEO_POINTER)
#undef PXA_VIDEO_POINTER
};

// The functions, loaded on the first call and kept for the rest of the run; null, with the
// library's reason in *why, when a library or a function cannot be had.
const VideoLibraries* videoLibraries(std::string* why = nullptr);
