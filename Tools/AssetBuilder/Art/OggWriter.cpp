/*
 * Encodes mono float samples into an Ogg Vorbis stream in memory and hands the finished bytes to
 * ReplaceFile. WriteOggVorbisMono calls Init and then Encode once on a fresh VorbisEncoder. Encode
 * queues the three header packets, feeds the samples in chunks and lets Drain move finished
 * packets through the Ogg stream into the output. A failure while encoding returns before the file
 * is touched.
 */
#include "Art/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "Formats/ReplaceFile.h"

namespace art
{

    namespace
    {

        // Owns the encoder's state so every exit path releases it.
        class VorbisEncoder
        {
        public:
            VorbisEncoder() = default;
            ~VorbisEncoder()
            {
                // Released in the reverse order of Init, since the block refers to the dsp state
                // and that to m_info. The flags skip whatever Init didn't reach.
                if (m_streamReady)
                {
                    ogg_stream_clear(&m_stream);
                }
                if (m_blockReady)
                {
                    vorbis_block_clear(&m_block);
                }
                if (m_dspReady)
                {
                    vorbis_dsp_clear(&m_dsp);
                }
                // These two need no flag, because Init sets them up before its first step that can
                // fail.
                vorbis_comment_clear(&m_comment);
                vorbis_info_clear(&m_info);
            }
            // A copy would release the same library state twice, and m_dsp would still point to
            // the m_info of the original.
            VorbisEncoder(const VorbisEncoder&) = delete;
            VorbisEncoder& operator=(const VorbisEncoder&) = delete;

            bool Init(int sampleRate, float quality)
            {
                vorbis_info_init(&m_info);
                vorbis_comment_init(&m_comment);
                if (vorbis_encode_init_vbr(&m_info, 1, sampleRate, quality) != 0)
                {
                    return false;
                }
                vorbis_comment_add_tag(&m_comment, "ENCODER", "flitwing assetbuilder");
                if (vorbis_analysis_init(&m_dsp, &m_info) != 0)
                {
                    return false;
                }
                m_dspReady = true;
                if (vorbis_block_init(&m_dsp, &m_block) != 0)
                {
                    return false;
                }
                m_blockReady = true;
                // A fixed serial number keeps the files reproducible build to build.
                if (ogg_stream_init(&m_stream, 0x466c7477) != 0)
                {
                    return false;
                }
                m_streamReady = true;
                return true;
            }

            // Needs a successful Init and can run only once per object, since it ends the stream.
            // Pages are appended to out.
            bool Encode(const std::vector<float>& samples, std::vector<unsigned char>& out)
            {
                ogg_packet header;
                ogg_packet comments;
                ogg_packet codebooks;
                if (vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &comments, &codebooks) != 0)
                {
                    return false;
                }
                ogg_stream_packetin(&m_stream, &header);
                ogg_stream_packetin(&m_stream, &comments);
                ogg_stream_packetin(&m_stream, &codebooks);
                ogg_page page;
                // Flushing forces the headers out even if the page isn't full, so audio starts on
                // a new page, as Vorbis in Ogg requires.
                while (ogg_stream_flush(&m_stream, &page) != 0)
                {
                    Append(page, out);
                }
                constexpr size_t kChunk = 4096;
                for (size_t start = 0; start < samples.size(); start += kChunk)
                {
                    // 10000 samples give chunks of 4096, 4096 and 1808. The count is never 0 here,
                    // which matters because writing 0 samples means end of stream.
                    const size_t count = std::min(kChunk, samples.size() - start);
                    float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(count));
                    for (size_t i = 0; i < count; ++i)
                    {
                        buffer[0][i] = std::clamp(samples[start + i], -1.0f, 1.0f);
                    }
                    vorbis_analysis_wrote(&m_dsp, static_cast<int>(count));
                    Drain(out);
                }
                vorbis_analysis_wrote(&m_dsp, 0); // end of stream
                // Fetches the remaining blocks. The last packet carries the end mark, which makes
                // ogg_stream_pageout release even a partly filled page.
                Drain(out);
                return true;
            }

        private:
            static void Append(const ogg_page& page, std::vector<unsigned char>& out)
            {
                // The page only points into the stream's own memory, so it must be copied before
                // the next call on the stream.
                out.insert(out.end(), page.header, page.header + page.header_len);
                out.insert(out.end(), page.body, page.body + page.body_len);
            }

            void Drain(std::vector<unsigned char>& out)
            {
                while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1)
                {
                    // No packet is passed because packets come from the bitrate calls below.
                    vorbis_analysis(&m_block, nullptr);
                    vorbis_bitrate_addblock(&m_block);
                    ogg_packet packet;
                    while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1)
                    {
                        ogg_stream_packetin(&m_stream, &packet);
                        ogg_page page;
                        // Returns 0 until enough data has gathered for a page; packets wait in
                        // m_stream between calls to Drain.
                        while (ogg_stream_pageout(&m_stream, &page) != 0)
                        {
                            Append(page, out);
                            if (ogg_page_eos(&page))
                            {
                                break;
                            }
                        }
                    }
                }
            }

            vorbis_info m_info{};
            vorbis_comment m_comment{};
            vorbis_dsp_state m_dsp{};
            vorbis_block m_block{};
            ogg_stream_state m_stream{};
            // Each flag turns true only after its init call has succeeded.
            bool m_dspReady = false;
            bool m_blockReady = false;
            bool m_streamReady = false;
        };

    } // namespace

    bool WriteOggVorbisMono(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality)
    {
        if (samples.empty() || sampleRate <= 0)
        {
            return false;
        }
        std::vector<unsigned char> bytes;
        {
            // The inner scope frees the encoder before the file is written.
            VorbisEncoder encoder;
            if (!encoder.Init(sampleRate, quality) || !encoder.Encode(samples, bytes))
            {
                return false;
            }
        }
        return gen::ReplaceFile(path, bytes);
    }

} // namespace art
