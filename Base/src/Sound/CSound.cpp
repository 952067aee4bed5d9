#include "Sound/CSound.h"

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Core/CoreFunctions.h"
#include "Core/Endian.h"

namespace snd
{

namespace
{
// ---- WAV ----------------------------------------------------------------

const unsigned long RIFF_HEADER_SIZE = 12;
const unsigned long CHUNK_HEADER_SIZE = 8;
const unsigned long FORMAT_FIELDS_SIZE = 16;
const unsigned int FORMAT_TAG_PCM = 1;

std::uint32_t ReadLE16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t ReadLE32(const unsigned char* p)
{
    return ReadLE16(p) | (ReadLE16(p + 2) << 16);
}

// RIFF chunks are padded to an even size.
std::int64_t RoundUpEven(std::int64_t size)
{
    return (size + 1) & ~std::int64_t(1);
}

bool ReadExact(void* buffer, unsigned long size, file::TFileHandle* h)
{
    return file::FileRead(buffer, size, h) == static_cast<int>(size);
}

// The "fmt " chunk: records a PCM format in one or two channels; any other
// format tag records nothing. Gives 1 for a chunk too short for its fields,
// a block alignment of 0 (no whole sample frame could be read), a channel
// count OpenAL has no format for, or rates that do not fit the fields.
int ReadFormatChunk(CSound& sound, std::uint32_t chunkSize, std::uint32_t* blockAlign,
                    file::TFileHandle* h)
{
    unsigned char fields[FORMAT_FIELDS_SIZE];
    if (chunkSize < FORMAT_FIELDS_SIZE || !ReadExact(fields, FORMAT_FIELDS_SIZE, h))
    {
        return 1;
    }
    const std::uint32_t formatTag = ReadLE16(fields);
    const std::uint32_t channels = ReadLE16(fields + 2);
    const std::uint32_t sampleRate = ReadLE32(fields + 4);
    const std::uint32_t byteRate = ReadLE32(fields + 8);
    const std::uint32_t align = ReadLE16(fields + 12);
    const std::uint32_t bits = ReadLE16(fields + 14);
    if (formatTag != FORMAT_TAG_PCM)
    {
        return 0;
    }
    if (channels < 1 || channels > 2 || align == 0 || sampleRate > INT32_MAX || byteRate > INT32_MAX)
    {
        return 1;
    }
    const bool eightBit = (bits == 8);
    if (channels == 1)
    {
        sound.m_nFormat = eightBit ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    }
    else
    {
        sound.m_nFormat = eightBit ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    }
    sound.m_nBitsPerSample = static_cast<int>(bits);
    sound.m_nFrequency = static_cast<int>(sampleRate);
    sound.m_nChannels = static_cast<int>(channels);
    sound.m_nBytesPerSecond = static_cast<int>(byteRate);
    *blockAlign = align;
    return 0;
}

// The "data" chunk, whose size the caller has bounded by the file: whole
// sample frames are read; bytes of a trailing partial frame stay zero.
int ReadDataChunk(CSound& sound, std::uint32_t chunkSize, std::uint32_t blockAlign,
                  file::TFileHandle* h)
{
    sound.m_nDataSize = static_cast<int>(chunkSize);
    if (chunkSize == 0)
    {
        return 0;
    }
    sound.m_pData = static_cast<unsigned char*>(std::calloc(chunkSize, 1));
    if (sound.m_pData == nullptr)
    {
        return 1;
    }
    const unsigned long frameBytes = (chunkSize / blockAlign) * blockAlign;
    if (frameBytes > 0 && !ReadExact(sound.m_pData, frameBytes, h))
    {
        return 1;
    }
    return 0;
}

// Walks the RIFF chunks after the 12-byte header. Every chunk is passed over
// in full, pad byte included. A chunk whose body runs past the end of the
// file ends the walk as the file's end would (nothing after it is in the
// file) and what was read is kept; only a format or data chunk that would be
// read from bytes the file lacks rejects the file.
int ReadRiff(CSound& sound, file::TFileHandle* h)
{
    unsigned char header[RIFF_HEADER_SIZE];
    if (!ReadExact(header, RIFF_HEADER_SIZE, h))
    {
        return 1;
    }
    const std::int64_t fileSize = file::FileSize(h);
    const std::int64_t bodySize = ReadLE32(header + 4);
    std::int64_t remaining = RoundUpEven(bodySize) - 4;
    std::int64_t position = RIFF_HEADER_SIZE;
    std::uint32_t blockAlign = 0; // non-zero once a PCM format is recorded
    bool haveData = false;

    while (remaining > 0)
    {
        unsigned char chunk[CHUNK_HEADER_SIZE];
        if (!ReadExact(chunk, CHUNK_HEADER_SIZE, h))
        {
            break;
        }
        const std::uint32_t chunkSize = ReadLE32(chunk + 4);
        // Once the samples are read, a later "fmt " chunk cannot relabel them.
        const bool isFormat = std::memcmp(chunk, "fmt ", 4) == 0 && !haveData;
        const bool isData = std::memcmp(chunk, "data", 4) == 0 && blockAlign != 0 && !haveData;
        if (position + std::int64_t(CHUNK_HEADER_SIZE) + chunkSize > fileSize)
        {
            return (isFormat || isData) ? 1 : 0;
        }
        int result = 0;
        if (isFormat)
        {
            result = ReadFormatChunk(sound, chunkSize, &blockAlign, h);
        }
        else if (isData)
        {
            // A later "data" chunk is passed over: the first one is the sound.
            result = ReadDataChunk(sound, chunkSize, blockAlign, h);
            haveData = true;
        }
        if (result != 0)
        {
            return result;
        }
        const std::int64_t span = std::int64_t(CHUNK_HEADER_SIZE) + RoundUpEven(chunkSize);
        position += span;
        remaining -= span;
        if (remaining > 0 && file::FileSeek(static_cast<long>(position), file::FILE_SEEK_SET, h) != 0)
        {
            return 1;
        }
    }
    return 0;
}

// ---- Ogg Vorbis ----------------------------------------------------------

const int OGG_READ_BYTES = 16384;
const int OGG_WORD_BYTES = 2;

// Whole-file decoding is meant for sound effects; this keeps a hostile
// stated length from asking for an unbounded buffer.
const std::int64_t OGG_MAX_DATA_BYTES = 64 * 1024 * 1024;

// Every Vorbis audio packet costs at least one byte of the file and decodes
// to at most 4096 sample frames (half the largest block size), so a real
// stream never states more frames than this many per file byte.
const std::int64_t OGG_MAX_FRAMES_PER_FILE_BYTE = 4096;

int DecodeVorbis(CSound& sound, OggVorbis_File* vf)
{
    const vorbis_info* info = ov_info(vf, -1);
    if (info == nullptr)
    {
        return 1;
    }
    ov_comment(vf, -1);
    if (info->channels < 1 || info->channels > 2)
    {
        return 1;
    }
    sound.m_nFormat = (info->channels == 1) ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    sound.m_nFrequency = static_cast<int>(info->rate);
    sound.m_nChannels = info->channels;
    sound.m_nBytesPerSecond = 0;

    const ogg_int64_t frames = ov_pcm_total(vf, -1);
    const std::int64_t frameBytes = std::int64_t(info->channels) * OGG_WORD_BYTES;
    if (frames < 0 || frames > std::int64_t(sound.m_nFileSize) * OGG_MAX_FRAMES_PER_FILE_BYTE ||
        frames > OGG_MAX_DATA_BYTES / frameBytes)
    {
        return 1;
    }
    const std::int64_t size = frames * frameBytes;
    sound.m_nDataSize = static_cast<int>(size);
    if (size == 0)
    {
        return 0;
    }
    // Zeroed: a stream that ends before its stated length leaves silence.
    sound.m_pData = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(size), 1));
    if (sound.m_pData == nullptr)
    {
        return 1;
    }
    const int bigEndian = (core::eMachineEndian == core::ENDIAN_BIG) ? 1 : 0;
    std::int64_t offset = 0;
    while (offset < size)
    {
        const int want = static_cast<int>(std::min<std::int64_t>(OGG_READ_BYTES, size - offset));
        int bitstream = 0;
        const long got = ov_read(vf, reinterpret_cast<char*>(sound.m_pData + offset), want, bigEndian,
                                 OGG_WORD_BYTES, 1, &bitstream);
        if (got < 0)
        {
            return 1;
        }
        if (got == 0)
        {
            break;
        }
        offset += got;
    }
    return 0;
}

} // namespace

CSound::CSound() : m_pData(nullptr)
{
    Initialise();
}

CSound::~CSound()
{
    Free();
}

void CSound::Initialise()
{
    Free();
    m_nType = TYPE_NONE;
    m_nFileSize = 0;
    m_file.Clear();
    m_nFormat = 0;
    m_nBitsPerSample = 0;
    m_nFrequency = 0;
    m_nChannels = 0;
    m_nBytesPerSecond = 0;
    m_nDataSize = 0;
}

int CSound::Free()
{
    std::free(m_pData);
    m_pData = nullptr;
    return 0;
}

void CSound::DropData()
{
    Free();
    m_nDataSize = 0;
}

int CSound::Load(const char* path)
{
    char ext[core::PATH_PART_SIZE] = {0};
    core::SplitPath(path, nullptr, nullptr, nullptr, ext);
    if (std::strcmp(ext, ".WAV") == 0 || std::strcmp(ext, ".wav") == 0)
    {
        return LoadWAV(path);
    }
    if (std::strcmp(ext, ".OGG") == 0 || std::strcmp(ext, ".ogg") == 0)
    {
        return LoadOGG(path);
    }
    return 1;
}

int CSound::OpenSource(const char* path, file::EFileType kind, EType type, file::TFileHandle* h)
{
    if (core::IsEmptyString(path))
    {
        return 1;
    }
    Initialise();
    if (file::FileOpen(path, kind, h) == 0)
    {
        return 1;
    }
    file::CreateFileStructure(path, &m_file);
    m_nType = type;
    m_nFileSize = file::FileSize(h);
    return 0;
}

int CSound::LoadWAV(const char* path)
{
    file::TFileHandle h;
    if (OpenSource(path, file::FILE_STREAM_READ, TYPE_WAV, &h) != 0)
    {
        return 1;
    }
    const int result = ReadRiff(*this, &h);
    file::FileClose(&h);
    if (result != 0)
    {
        DropData();
    }
    return result;
}

int CSound::LoadOGG(const char* path)
{
    file::TFileHandle h;
    if (OpenSource(path, file::FILE_READ_BINARY, TYPE_OGG, &h) != 0)
    {
        return 1;
    }
    OggVorbis_File vf;
    if (ov_open(h.pFile, &vf, nullptr, 0) < 0)
    {
        file::FileClose(&h);
        return 1;
    }
    // The decoder owns the stream from here: ov_clear closes it.
    h.bIsOpen = 0;
    h.pFile = nullptr;

    const int result = DecodeVorbis(*this, &vf);
    ov_clear(&vf);
    if (result != 0)
    {
        DropData();
    }
    return result;
}

} // namespace snd
