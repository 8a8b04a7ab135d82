/*
 * Turns an Ogg Vorbis file held in memory into interleaved 16-bit samples, or only finds its
 * format and length. Decode hands the whole file to libogg, which splits it into pages and
 * packets; three header packets set up libvorbis, and the packets after them yield float samples
 * that ToShort converts. Measure and MeasureEnds skip all that: OggVorbisHeaders reads the facts
 * and Measured checks them and fills the result. In each path out is written only once everything
 * has passed.
 */
#include "platform/audio/VorbisDecoder.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/audio/OggVorbisHeaders.h"
#include "platform/audio/WavDecoder.h"
#include "platform/log/Format.h"

namespace quorb::platform {
namespace {

// A Vorbis stream begins with three header packets: identification, comment, setup.
constexpr int kHeaderPackets = 3;

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Every libogg and libvorbis state of one decode, each cleared if it was set up, however the
// decode ends.
struct Decoder {
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  // These three states are set up midway through a decode, so the destructor needs to know which
  // of them exist.
  bool streamOpen = false, dspOpen = false, blockOpen = false;

  Decoder() {
    ogg_sync_init(&sync);
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Clears in reverse order of dependence: the block refers to the dsp state, and the dsp state to
  // info.
  ~Decoder() {
    if (blockOpen) vorbis_block_clear(&block);
    if (dspOpen) vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (streamOpen) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

// Samples beyond full scale are clamped, so 1.5 gives 32767 and -1.0 gives -32767; -32768 never
// occurs. NaN passes through clamp and has no integer value, hence the test before it.
std::int16_t ToShort(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

// libvorbis and libogg directly, as their own decoder example does: the file helper library on
// top (libvorbisfile) leaks a little on every malformed header it refuses.
bool VorbisDecoder::Decode(std::string_view bytes, DecodedAudio& out, std::string* error) {
  if (bytes.empty()) return Fail(error, "empty file");
  // libogg takes sizes as long, which may be 32 bits wide.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(error, "file too large");
  Decoder d;
  // The whole file goes in at once, so the page loop never has to supply more bytes.
  char* buffer = ogg_sync_buffer(&d.sync, static_cast<long>(bytes.size()));
  if (!buffer) return Fail(error, "out of memory");
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&d.sync, static_cast<long>(bytes.size()));

  std::vector<std::int16_t> samples;
  int headers = 0, channels = 0;
  long rate = 0;
  bool ended = false;
  ogg_page page;
  ogg_packet packet;
  // Only the first logical stream is read; pages of any other are passed over.
  while (!ended && ogg_sync_pageout(&d.sync, &page) == 1) {
    if (!d.streamOpen) {
      if (ogg_stream_init(&d.stream, ogg_page_serialno(&page)) != 0) return Fail(error, "out of memory");
      d.streamOpen = true;
    }
    if (ogg_page_serialno(&page) != d.stream.serialno) continue;
    if (ogg_stream_pagein(&d.stream, &page) != 0) continue;
    // Noted before the packets are taken out, so the last page is still drained before the outer
    // loop ends.
    ended = ogg_page_eos(&page) != 0;
    for (;;) {
      const int got = ogg_stream_packetout(&d.stream, &packet);
      // No whole packet is left; one that continues on the next page stays in the stream until
      // that page is added.
      if (got == 0) break;
      if (got < 0) continue;  // a gap in the stream: go on with the next packet
      if (headers < kHeaderPackets) {
        if (vorbis_synthesis_headerin(&d.info, &d.comment, &packet) != 0)
          return Fail(error, headers == 0 ? "not an Ogg Vorbis stream" : "a damaged Vorbis header");
        // The third header falls through to the format checks and the synthesis setup, which must
        // be done before the first audio packet.
        if (++headers < kHeaderPackets) continue;
        channels = d.info.channels;
        rate = d.info.rate;
        if (channels < 1 || channels > 2) return Fail(error, Format("{0} channels (only mono and stereo)", channels));
        if (rate < WavDecoder::MIN_SAMPLE_RATE || rate > WavDecoder::MAX_SAMPLE_RATE)
          return Fail(error, Format("sample rate {0} out of range", rate));
        if (vorbis_synthesis_init(&d.dsp, &d.info) != 0) return Fail(error, "a damaged Vorbis setup");
        d.dspOpen = true;
        if (vorbis_block_init(&d.dsp, &d.block) != 0) return Fail(error, "out of memory");
        d.blockOpen = true;
        continue;
      }
      // A packet that does not decode is skipped, as players do.
      if (vorbis_synthesis(&d.block, &packet) != 0 || vorbis_synthesis_blockin(&d.dsp, &d.block) != 0) continue;
      float** pcm = nullptr;
      int frames = 0;
      // One packet may give several runs of frames or none; the first audio packet gives none, as
      // Vorbis overlaps each block with the one before.
      while ((frames = vorbis_synthesis_pcmout(&d.dsp, &pcm)) > 0) {
        const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
        // Checked before growing, so a long file cannot take memory past the limit. Samples are
        // counted over all channels: 1024 stereo frames add 2048.
        if (samples.size() + count > MAX_SAMPLES)
          return Fail(error, Format("more than {0} samples (ten minutes of stereo)", MAX_SAMPLES));
        const std::size_t at = samples.size();
        samples.resize(at + count);
        // libvorbis keeps one array per channel. In stereo, frame 3 of the second channel lands at
        // offset 3 * 2 + 1 = 7 of this run.
        for (int f = 0; f < frames; ++f)
          for (int c = 0; c < channels; ++c)
            samples[at + static_cast<std::size_t>(f * channels + c)] = ToShort(pcm[c][f]);
        // Marks the frames as consumed; without it pcmout would return the same ones forever.
        vorbis_synthesis_read(&d.dsp, frames);
      }
    }
  }
  if (headers < kHeaderPackets) return Fail(error, headers == 0 ? "not an Ogg Vorbis stream" : "the Vorbis headers are cut short");
  if (samples.empty()) return Fail(error, "no samples");
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  out.samples = std::move(samples);
  return true;
}

bool VorbisDecoder::Measure(std::string_view bytes, DecodedAudio& out, std::string* error) {
  OggVorbisHeaders::Facts facts;
  return OggVorbisHeaders::Read(bytes, facts, error) && Measured(facts, out, error);
}

// A false result with incomplete unset is final, whether the pages or the limits in Measured
// refused the file. Only with incomplete set is it worth trying again with the whole file.
bool VorbisDecoder::MeasureEnds(std::string_view head, std::string_view tail, std::uint64_t size, DecodedAudio& out,
                                std::string* error, bool* incomplete) {
  OggVorbisHeaders::Facts facts;
  return OggVorbisHeaders::ReadEnds(head, tail, size, facts, error, incomplete) && Measured(facts, out, error);
}

// Applies the same channel and rate limits as Decode. A rate too large for int arrives here as -1
// and is left to the range check.
bool VorbisDecoder::Measured(const OggVorbisHeaders::Facts& facts, DecodedAudio& out, std::string* error) {
  if (facts.channels < 1 || facts.channels > 2)
    return Fail(error, Format("{0} channels (only mono and stereo)", facts.channels));
  if (facts.sampleRate < WavDecoder::MIN_SAMPLE_RATE || facts.sampleRate > WavDecoder::MAX_SAMPLE_RATE)
    return Fail(error, Format("sample rate {0} out of range", facts.sampleRate));
  if (facts.frames > WavDecoder::MAX_FRAMES) return Fail(error, "longer than a sound may be");
  out.channels = facts.channels;
  out.sampleRate = facts.sampleRate;
  // frames() uses measuredFrames only while samples is empty, so leftovers from an earlier decode
  // would hide the measured length.
  out.samples.clear();
  out.measuredFrames = static_cast<std::size_t>(facts.frames);
  return true;
}

}  // namespace quorb::platform
