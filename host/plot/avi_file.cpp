/*
 * Turns bitmap frames into an AVI file through FFmpeg's libraries. Opening only empties the file,
 * and creating or compressing a stream only records settings; the accepted frame format builds the
 * muxer, the encoder if there is one and the file header, so it must come before the first write.
 * Each write then takes one frame, either flipped and stored as it is or converted and passed
 * through the encoder. Streams hold counted references to their file, and a compressed stream also
 * to its source, so the file is finished only when the last of them is gone.
 */
#include "host/plot/avi_file.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/plot/video_libraries.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"

// Positions matter: codecOf tests the entries by index, and the chooser uses the index both as
// list row and as its default, 2. Reordering the table means changing those too.
const PxaVideoCodec kPxaVideoCodecs[3] = {
    {mmioFOURCC('M', 'S', 'V', 'C'), L"Microsoft Video 1"},
    {mmioFOURCC('M', 'J', 'P', 'G'), L"Motion JPEG"},
    {mmioFOURCC('D', 'I', 'B', ' '), L"全帧(非压缩的)"},
};

namespace {
// The video functions; a file exists only once AVIFileOpen has loaded them.
const VideoLibraries& av() { return *videoLibraries(); }
}  // namespace

class PxaAviFile {
 public:
  std::string path;
  // One for the opener and one more for each stream. With a source stream and one compressed
  // stream made from it the count is 3, and the trailer waits for all three releases.
  int references = 1;
  AVFormatContext* format = nullptr;  // from the first frame format on
  bool headerWritten = false;

  // The trailer needs a written header and an output that is still open, so closing comes second,
  // and the context that holds pb is freed last.
  ~PxaAviFile() {
    if (!format) return;
    if (headerWritten) av().av_write_trailer(format);
    av().avio_closep(&format->pb);
    av().avformat_free_context(format);
  }
};

class PxaAviStream {
 public:
  PxaAviFile* file = nullptr;
  PxaAviStream* source = nullptr;  // of a compressed stream
  int references = 1;
  AVISTREAMINFO header;
  // Stays 0 for a stream made without compression, which codecOf reads as uncompressed.
  DWORD codec = 0;  // FourCC of a compressed stream
  AVICOMPRESSOPTIONS options;

  // From the frame format on.
  BITMAPINFOHEADER frame;
  std::vector<std::uint32_t> palette;  // 0xAARRGGBB
  AVStream* stream = nullptr;
  AVRational timeBase{1, 15};         // of the header's scale and rate
  AVCodecContext* encoder = nullptr;  // null for uncompressed frames
  SwsContext* scaler = nullptr;
  AVFrame* picture = nullptr;

  // The encoder may still hold packets, and flushing them writes through file->format. The
  // reference to the file is therefore given up last, since that may delete the file and write its
  // trailer.
  ~PxaAviStream() {
    if (encoder) {
      drain(nullptr);
      av().avcodec_free_context(&encoder);
    }
    av().sws_freeContext(scaler);
    av().av_frame_free(&picture);
    if (source) AVIStreamRelease(source);
    AVIFileRelease(file);
  }

  // Hands the encoder a frame (null: the end) and writes the packets it gives.
  bool drain(AVFrame* frame) {
    // A null frame puts the encoder into its draining state; it then gives out what it held back
    // and accepts no more frames.
    if (av().avcodec_send_frame(encoder, frame) < 0) return false;
    AVPacket* packet = av().av_packet_alloc();
    bool ok = true;
    // One frame can yield no packet or several, so this reads until the encoder wants more input
    // or has ended.
    while (av().avcodec_receive_packet(encoder, packet) == 0) {
      packet->stream_index = stream->index;
      av().av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
      // The write stands before ok in the condition, so later packets are still written after a
      // failure while the failure is remembered.
      ok = av().av_write_frame(file->format, packet) >= 0 && ok;
      av().av_packet_unref(packet);
    }
    av().av_packet_free(&packet);
    return ok;
  }
};

namespace {

AVCodecID codecOf(DWORD fourcc) {
  if (fourcc == kPxaVideoCodecs[0].fourcc) return AV_CODEC_ID_MSVIDEO1;
  if (fourcc == kPxaVideoCodecs[1].fourcc) return AV_CODEC_ID_MJPEG;
  // A FourCC of zero, as in options left at their defaults, counts as uncompressed.
  if (fourcc == kPxaVideoCodecs[2].fourcc || fourcc == 0) return AV_CODEC_ID_RAWVIDEO;
  return AV_CODEC_ID_NONE;
}

// Asked only for the two encoded codecs: Microsoft Video 1 takes 15-bit RGB, Motion JPEG
// full-range YUV.
AVPixelFormat encoderFormatOf(AVCodecID codec) {
  return codec == AV_CODEC_ID_MSVIDEO1 ? AV_PIX_FMT_RGB555LE : AV_PIX_FMT_YUVJ420P;
}

// The chooser: the codecs in a list, the preset one chosen.
class CompressionChooser : public CDialog {
 public:
  enum : int { kCodecs = 1001 };
  static const DialogTemplate kTemplate;
  int chosen = 2;

  explicit CompressionChooser(CWnd* owner) : CDialog(kTemplate, owner) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kCodecs, codecs_);
    for (const PxaVideoCodec& codec : kPxaVideoCodecs) codecs_.AddString(codec.name);
    codecs_.SetCurSel(chosen);
    return TRUE;
  }
  void OnOK() override {
    // The strings were added in table order to an unsorted list, so the row is the index into
    // kPxaVideoCodecs. With nothing selected the result is negative, and OK then ends as a cancel.
    chosen = codecs_.GetCurSel();
    EndDialog(chosen >= 0 ? IDOK : IDCANCEL);
  }

 private:
  CComboBox codecs_;
};

const DialogTemplate CompressionChooser::kTemplate{
    30801,
    L"视频压缩",
    {
        {IDC_STATIC, ControlKind::Static, L"压缩程序:"},
        {kCodecs, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// The stream of the file for the frame format: an encoder, or uncompressed frames as they are.
HRESULT openStream(PxaAviStream& s, const BITMAPINFOHEADER& frame) {
  PxaAviFile& file = *s.file;
  // Creates the muxer in the file object, not the stream; from here on AVIStreamSetFormat refuses
  // another format for this file.
  if (av().avformat_alloc_output_context2(&file.format, nullptr, "avi", file.path.c_str()) < 0)
    return AVIERR_MEMORY;
  const AVCodecID id = codecOf(s.codec);
  // The time base is the length of one frame: scale 1 and rate 25 give 1/25 second. If either is
  // zero the default of 1/15 stays, which also avoids a zero denominator.
  if (s.header.dwScale && s.header.dwRate)
    s.timeBase = AVRational{int(s.header.dwScale), int(s.header.dwRate)};
  const AVRational timeBase = s.timeBase;
  s.stream = av().avformat_new_stream(file.format, nullptr);
  if (!s.stream) return AVIERR_MEMORY;
  s.stream->time_base = timeBase;
  s.stream->avg_frame_rate = av_inv_q(timeBase);
  AVCodecParameters* par = s.stream->codecpar;
  if (id == AV_CODEC_ID_RAWVIDEO) {
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = id;
    par->width = frame.biWidth;
    par->height = frame.biHeight;
    // Raw 8-bit frames go out as palette indices, with their colours attached to each packet by
    // writeUncompressed.
    par->format = frame.biBitCount == 8 ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_BGRA;
    par->bits_per_coded_sample = frame.biBitCount;
  } else {
    const AVCodec* codec = av().avcodec_find_encoder(id);
    if (!codec || !(s.encoder = av().avcodec_alloc_context3(codec))) return AVIERR_UNSUPPORTED;
    s.encoder->width = frame.biWidth;
    s.encoder->height = frame.biHeight;
    s.encoder->time_base = timeBase;
    s.encoder->framerate = av_inv_q(timeBase);
    s.encoder->pix_fmt = encoderFormatOf(id);
    // Without a key frame distance every frame becomes a key frame.
    s.encoder->gop_size = s.options.dwKeyFrameEvery ? int(s.options.dwKeyFrameEvery) : 1;
    if (id == AV_CODEC_ID_MJPEG) {
      const DWORD quality = s.options.dwQuality ? s.options.dwQuality : 7500;
      s.encoder->flags |= AV_CODEC_FLAG_QSCALE;
      // Maps quality 10000 to the finest quantizer, 2, and lower qualities to coarser ones: the
      // default 7500 gives 2 + 2500 * 29 / 10000 = 2 + 7 = 9, as the division drops the fraction.
      s.encoder->global_quality = FF_QP2LAMBDA * int(2 + (10000 - quality) * 29 / 10000);
    }
    if (av().avcodec_open2(s.encoder, codec, nullptr) < 0 ||
        av().avcodec_parameters_from_context(par, s.encoder) < 0)
      return AVIERR_BADFORMAT;
    // BGR0 makes the scaler ignore the fourth byte of 32-bit pixels.
    const AVPixelFormat from = frame.biBitCount == 8 ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_BGR0;
    // Source and target have the same size, so the scaler only converts the pixel format.
    s.scaler =
        av().sws_getContext(frame.biWidth, frame.biHeight, from, frame.biWidth, frame.biHeight,
                            s.encoder->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr);
    s.picture = av().av_frame_alloc();
    if (!s.scaler || !s.picture) return AVIERR_MEMORY;
    s.picture->format = s.encoder->pix_fmt;
    s.picture->width = frame.biWidth;
    s.picture->height = frame.biHeight;
    // The buffer is sized from the format, width and height, so these must be set first.
    if (av().av_frame_get_buffer(s.picture, 0) < 0) return AVIERR_MEMORY;
  }
  par->codec_tag = id == AV_CODEC_ID_RAWVIDEO ? 0 : s.codec;
  // The header goes through pb, so the output has to be opened before avformat_write_header.
  if (av().avio_open(&file.format->pb, file.path.c_str(), AVIO_FLAG_WRITE) < 0)
    return AVIERR_FILEOPEN;
  if (av().avformat_write_header(file.format, nullptr) < 0) return AVIERR_BADFORMAT;
  // Lets the file's destructor write the trailer; after a failed setup it only closes and frees.
  file.headerWritten = true;
  return AVIERR_OK;
}

HRESULT writeUncompressed(PxaAviStream& s, LONG start, const void* buffer, LONG size) {
  AVPacket* packet = av().av_packet_alloc();
  if (!packet || av().av_new_packet(packet, size) < 0) {
    av().av_packet_free(&packet);
    return AVIERR_MEMORY;
  }
  // The file keeps uncompressed rows top-down (its header says so): the last row first.
  const int rowBytes = pxaFrameRowBytes(s.frame.biBitCount, s.frame.biWidth);
  const auto* rows = static_cast<const std::uint8_t*>(buffer);
  // In a frame of 3 rows, output row 0 comes from buffer row 2, row 1 from row 1 and row 2 from
  // row 0.
  for (int row = 0; row < s.frame.biHeight; ++row)
    std::memcpy(packet->data + std::size_t(row) * rowBytes,
                rows + std::size_t(s.frame.biHeight - 1 - row) * rowBytes, std::size_t(rowBytes));
  if (!s.palette.empty()) {
    std::uint8_t* colors =
        av().av_packet_new_side_data(packet, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
    if (colors) std::memcpy(colors, s.palette.data(), AVPALETTE_SIZE);
  }
  packet->stream_index = s.stream->index;
  // The muxer may change the stream's time base when it writes the header, so the frame number is
  // converted from the header's ticks: with ticks of 1/15 second, sample 30 lies at 2 seconds
  // whatever the stream's unit.
  packet->pts = packet->dts = av().av_rescale_q(start, s.timeBase, s.stream->time_base);
  // An uncompressed frame depends on no other, so each is a key frame.
  packet->flags |= AV_PKT_FLAG_KEY;
  const bool written = av().av_write_frame(s.file->format, packet) >= 0;
  // av_write_frame leaves the packet with its caller, so it is freed here whether or not the write
  // succeeded.
  av().av_packet_free(&packet);
  return written ? AVIERR_OK : AVIERR_FILEWRITE;
}

HRESULT writeEncoded(PxaAviStream& s, LONG start, const void* buffer) {
  const int rowBytes = pxaFrameRowBytes(s.frame.biBitCount, s.frame.biWidth);
  // The rows come bottom-up: start at the last and step back.
  const std::uint8_t* rows[4] = {
      static_cast<const std::uint8_t*>(buffer) + std::size_t(rowBytes) * (s.frame.biHeight - 1),
      s.palette.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(s.palette.data()),
      nullptr, nullptr};
  // The negative stride makes the scaler walk up the buffer, which turns the picture over without
  // a copy. Plane 1 carries the palette for 8-bit frames and needs no stride.
  const int strides[4] = {-rowBytes, 0, 0, 0};
  // The encoder may still refer to the last picture's buffer; this gives the frame a buffer of its
  // own before it is overwritten.
  if (av().av_frame_make_writable(s.picture) < 0) return AVIERR_MEMORY;
  av().sws_scale(s.scaler, rows, strides, 0, s.frame.biHeight, s.picture->data,
                 s.picture->linesize);
  // Counted in the encoder's time base of one frame a tick, so the sample number serves as it is;
  // drain converts it for the file.
  s.picture->pts = start;
  return s.drain(s.picture) ? AVIERR_OK : AVIERR_FILEWRITE;
}

}  // namespace

void AVIFileInit() {}
void AVIFileExit() {}

HRESULT AVIFileOpen(PAVIFILE* file, const wchar_t* path, UINT mode, void*) {
  if (!file || !path || !(mode & OF_WRITE)) return AVIERR_BADPARAM;
  *file = nullptr;
  // The one check that the libraries are loaded: the other functions reach av() through a file or
  // stream, which cannot exist without passing here.
  if (!videoLibraries()) return AVIERR_UNSUPPORTED;
  av().av_log_set_level(AV_LOG_ERROR);  // the libraries' notes are not the planner's
  const std::string native = nativePath(path);
  // The file exists, empty, from here on.
  FILE* created = std::fopen(native.c_str(), "wb");
  if (!created) return AVIERR_FILEOPEN;
  std::fclose(created);
  *file = new PxaAviFile;
  (*file)->path = native;
  return AVIERR_OK;
}

HRESULT AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* header) {
  if (!file || !stream || !header || header->fccType != streamtypeVIDEO) return AVIERR_BADPARAM;
  *stream = new PxaAviStream;
  (*stream)->file = file;
  (*stream)->header = *header;
  ++file->references;
  return AVIERR_OK;
}

BOOL AVISaveOptions(CWnd* owner, UINT, int count, PAVISTREAM*, AVICOMPRESSOPTIONS** options) {
  if (count < 1 || !options || !options[0]) return FALSE;
  CompressionChooser chooser(owner);
  // A FourCC not in the table, zero included, leaves the chooser's default, uncompressed.
  for (int i = 0; i < int(std::size(kPxaVideoCodecs)); ++i)
    if (kPxaVideoCodecs[i].fourcc == options[0]->fccHandler) chooser.chosen = i;
  if (chooser.DoModal() != IDOK) return FALSE;
  // Only the type and codec are replaced; quality and key frame distance stay as the caller set
  // them.
  options[0]->fccType = streamtypeVIDEO;
  options[0]->fccHandler = kPxaVideoCodecs[chooser.chosen].fourcc;
  return TRUE;
}

HRESULT AVISaveOptionsFree(int, AVICOMPRESSOPTIONS**) { return AVIERR_OK; }

HRESULT AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source,
                                const AVICOMPRESSOPTIONS* options, void*) {
  if (!compressed || !source || !options) return AVIERR_BADPARAM;
  *compressed = nullptr;
  if (codecOf(options->fccHandler) == AV_CODEC_ID_NONE) return AVIERR_UNSUPPORTED;
  auto* stream = new PxaAviStream;
  stream->file = source->file;
  stream->source = source;
  stream->header = source->header;
  stream->codec = options->fccHandler;
  stream->options = *options;
  // The new stream's destructor gives back both references, so the caller may release the source
  // before the compressed stream.
  ++source->references;
  ++source->file->references;
  *compressed = stream;
  return AVIERR_OK;
}

HRESULT AVIStreamSetFormat(PAVISTREAM stream, LONG, const void* format, LONG size) {
  if (!stream || !format || size < LONG(sizeof(BITMAPINFOHEADER))) return AVIERR_BADPARAM;
  if (stream->stream || stream->file->format) return AVIERR_UNSUPPORTED;  // set once
  std::memcpy(&stream->frame, format, sizeof(BITMAPINFOHEADER));
  const BITMAPINFOHEADER& frame = stream->frame;
  // A negative height would mean rows from the top; it is refused because both writers count on
  // bottom-up rows.
  if (frame.biWidth <= 0 || frame.biHeight <= 0 ||
      (frame.biBitCount != 8 && frame.biBitCount != 32))
    return AVIERR_BADFORMAT;
  if (frame.biBitCount == 8) {
    // All 256 colours must be present, since the palette is read and later copied at full size.
    if (size < LONG(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD))) return AVIERR_BADFORMAT;
    const auto* colors = reinterpret_cast<const RGBQUAD*>(static_cast<const BYTE*>(format) +
                                                          sizeof(BITMAPINFOHEADER));
    // Packs each colour as opaque: red 255, green 128, blue 0 becomes 0xFFFF8000.
    for (int i = 0; i < 256; ++i)
      stream->palette.push_back(0xFF000000u | std::uint32_t(colors[i].rgbRed) << 16 |
                                std::uint32_t(colors[i].rgbGreen) << 8 | colors[i].rgbBlue);
  }
  return openStream(*stream, frame);
}

HRESULT AVIStreamWrite(PAVISTREAM stream, LONG start, LONG samples, const void* buffer, LONG size,
                       DWORD, LONG* samplesWritten, LONG* bytesWritten) {
  // Cleared before the checks, so a caller reads zero counts after any failure.
  if (samplesWritten) *samplesWritten = 0;
  if (bytesWritten) *bytesWritten = 0;
  if (!stream || !stream->stream || !buffer || samples != 1 || start < 0) return AVIERR_BADPARAM;
  const LONG frameBytes =
      pxaFrameRowBytes(stream->frame.biBitCount, stream->frame.biWidth) * stream->frame.biHeight;
  // A larger buffer is accepted, but only the bytes of one frame are used and reported.
  if (size < frameBytes) return AVIERR_BADPARAM;
  const HRESULT result = stream->encoder ? writeEncoded(*stream, start, buffer)
                                         : writeUncompressed(*stream, start, buffer, frameBytes);
  if (result == AVIERR_OK) {
    if (samplesWritten) *samplesWritten = 1;
    if (bytesWritten) *bytesWritten = frameBytes;
  }
  return result;
}

ULONG AVIStreamRelease(PAVISTREAM stream) {
  if (!stream) return 0;
  const ULONG left = ULONG(--stream->references);
  if (left == 0) delete stream;
  return left;
}

ULONG AVIFileRelease(PAVIFILE file) {
  if (!file) return 0;
  const ULONG left = ULONG(--file->references);
  if (left == 0) delete file;
  return left;
}
