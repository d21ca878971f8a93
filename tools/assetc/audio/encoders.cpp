/*
 * Turns mono samples into the bytes of a sound file, held in memory. A WAV file is built from the
 * inside out, because each chunk states the size of its body before it. For Ogg Vorbis the samples
 * pass through the encoder in pieces: analysis blocks become packets, packets become pages, and
 * the pages are collected in a string. finish() has to come last, as it ends the stream.
 */
#include "assetc/audio/encoders.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace assetc::audio {

namespace {

constexpr int Channels = 1;
constexpr int BytesPerSample = 2;
constexpr float VorbisQuality = 0.2F;
constexpr std::size_t VorbisChunk = 4096;

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // The cast keeps the low byte of each shift: 44100 in 4 bytes is 44 AC 00 00 in hex. Negative
    // samples come out in two's complement, so -2 in 2 bytes is FE FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string riffChunk(const std::string& tag, const std::string& body) {
    std::string bytes = tag;
    appendLittleEndian(bytes, body.size(), 4);
    // RIFF wants a pad byte after a body of odd length. None is needed here, since the format
    // takes 16 bytes and each sample 2.
    return bytes + body;
}

class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, Channels, SampleRate, VorbisQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder does not start");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        // The file holds a single stream, so a fixed serial number will do.
        ogg_stream_init(&stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Vorbis audio must begin on a fresh page, so the headers are flushed even if their last
        // page is not full.
        takePages(ogg_stream_flush);
    }

    // The library's structs point to one another and own memory that the destructor frees, so a
    // copy would free it twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        // Taken down in the reverse order of the set-up, as the later structs refer to the earlier
        // ones.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void write(std::span<const float> sound) {
        const int count = static_cast<int>(sound.size());
        // The library lends one buffer for each channel, and mono has just the first. `sound` must
        // not be empty, for a count of 0 means the end of the stream.
        std::ranges::copy(sound, vorbis_analysis_buffer(&analysis, count)[0]);
        encode(count);
    }

    std::string finish() {
        // Marks the end, which lets the encoder release what it still holds and record the true
        // length in the last page.
        encode(0);
        takePages(ogg_stream_flush);
        return bytes;
    }

private:
    void encode(int count) {
        vorbis_analysis_wrote(&analysis, count);
        // One write can complete several blocks or none; samples short of a block wait inside the
        // encoder.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        takePages(ogg_stream_pageout);
    }

    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // `nextPage` decides whether only full pages come out (pageout) or the remainder too
        // (flush). A page points into the stream's own memory, so its bytes are copied before the
        // next call.
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state analysis;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

std::string encodeWav(const Samples& sound) {
    constexpr int UncompressedFormat = 1;
    std::string format;
    appendLittleEndian(format, UncompressedFormat, 2);
    appendLittleEndian(format, Channels, 2);
    appendLittleEndian(format, SampleRate, 4);
    appendLittleEndian(format, SampleRate * Channels * BytesPerSample, 4);
    appendLittleEndian(format, Channels * BytesPerSample, 2);
    appendLittleEndian(format, 8 * BytesPerSample, 2);

    std::string data;
    // Full scale becomes 32767 or -32767. Anything louder would lose its high bits and wrap round,
    // so the sound must be limited beforehand, as amplify() does.
    for (const float sample : sound) appendLittleEndian(data, std::lround(sample * INT16_MAX), BytesPerSample);
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", data));
}

std::string encodeOgg(const Samples& sound) {
    VorbisEncoder encoder;
    for (std::size_t start = 0; start < sound.size(); start += VorbisChunk) {
        encoder.write(std::span(sound).subspan(start, std::min(VorbisChunk, sound.size() - start)));
    }
    return encoder.finish();
}

}  // namespace assetc::audio
