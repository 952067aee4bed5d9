#ifndef BASE_SOUND_CSOUND_H
#define BASE_SOUND_CSOUND_H

#include "File/FileIO.h"

namespace snd
{

// One sound file decoded completely into interleaved PCM, ready for
// alBufferData: m_nFormat, m_pData, m_nDataSize and m_nFrequency are what a
// user uploads. WAV samples are kept as stored (8-bit unsigned or 16-bit
// signed little-endian); Ogg Vorbis is decoded to signed 16-bit in the
// machine's byte order.
//
// Nothing is trusted from the file: sizes and counts are bounded by the bytes
// the file really has before anything is allocated, and a file that breaks
// those bounds is rejected (1) with the sound left without data.
class CSound
{
public:
    enum EType
    {
        TYPE_NONE = 0,
        TYPE_WAV = 1,
        TYPE_OGG = 2
    };

    CSound();
    ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Back to nothing loaded (frees any data).
    void Initialise();

    // Picks the reader by extension, spelled exactly ".wav"/".WAV" or
    // ".ogg"/".OGG"; any other extension gives 1 without opening the file.
    // 0 on success, 1 on failure.
    int Load(const char* path);

    // A RIFF WAVE file: PCM ("fmt " format tag 1) in one or two channels.
    // Another format tag loads with no sample data (0).
    int LoadWAV(const char* path);

    // An Ogg Vorbis file in one or two channels.
    int LoadOGG(const char* path);

    // Frees the sample data; gives 0.
    int Free();

    int m_nType;           // EType
    int m_nFileSize;       // bytes of the source file
    file::TFile m_file;    // the source path
    int m_nFormat;         // AL_FORMAT_MONO8/MONO16/STEREO8/STEREO16
    int m_nBitsPerSample;  // of a WAV file
    int m_nFrequency;      // samples per second
    int m_nChannels;
    int m_nBytesPerSecond; // of a WAV file; 0 for Ogg
    int m_nDataSize;       // bytes of sample data
    unsigned char* m_pData;

private:
    // What both readers do first: reset, open the file and record its path,
    // type and size. 1 for an empty path or a failed open.
    int OpenSource(const char* path, file::EFileType kind, EType type, file::TFileHandle* h);

    // Frees the data and sets the size to 0: what a failed read leaves.
    void DropData();
};

} // namespace snd

#endif
