#include "assets/SoundFileCheck.hpp"

#include "assets/AssetFileLayout.hpp"
#include "assets/FileBytes.hpp"
#include "series/LibraryLines.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>

namespace
{
// OpenAL has sample formats for these channel counts only.
constexpr std::array<unsigned, 6> PlayableChannelCounts = {1, 2, 4, 6, 7, 8};
// Real recordings use 8 kHz (telephone) to 192 kHz (studio). A music buffers one second of
// samples, so an absurd rate would cost gigabytes.
constexpr unsigned MinSampleRate = 1000;
constexpr unsigned MaxSampleRate = 192000;

// The library's WAV reader walks the chunks from the header until the "data" chunk, and takes the
// fields of a "fmt " chunk whatever length the chunk declares.
constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;
// The extensible format's sub-format that means integer PCM.
constexpr unsigned char PcmSubformat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::array<unsigned, 4> ReadableSampleBits = {8, 16, 24, 32};

// The signatures of the sound formats that every series of the library reads; the game ships WAV
// and Ogg Vorbis. Some series read more (MP3) with readers that do not survive a damaged file.
constexpr std::string_view OggSignature = "OggS";
constexpr std::string_view FlacSignature = "fLaC";

// The Vorbis identification packet up to its sample rate: the stream's shape.
constexpr std::size_t VorbisShapeSize = OggLayout::VorbisRate.offset + OggLayout::VorbisRate.width;

std::optional<std::string> FindShapeFault(unsigned channels, std::uint64_t sampleRate)
{
    if (!IsOneOf(channels, PlayableChannelCounts))
        return std::to_string(channels) + " channels: the audio library plays 1, 2, 4, 6, 7 or 8";
    if (sampleRate < MinSampleRate || sampleRate > MaxSampleRate)
        return "a sample rate of " + std::to_string(sampleRate) + " Hz, outside " + std::to_string(MinSampleRate) +
               " to " + std::to_string(MaxSampleRate) + " Hz";
    return std::nullopt;
}

// A "fmt " chunk's fields as the WAV reader takes them; on success, the bytes of one frame.
std::optional<std::string> FindFormatFault(const std::string& format, unsigned& bytesPerFrame)
{
    if (format.size() < WavLayout::PcmFormatSize)
        return "its \"fmt \" chunk is too short";
    const std::uint32_t tag = ReadField(format, WavLayout::Format);
    const std::uint32_t bits = ReadField(format, WavLayout::SampleBits);
    if (tag != PcmFormat && tag != ExtensibleFormat)
        return "format " + std::to_string(tag) + ", not integer PCM";
    if (!IsOneOf(static_cast<unsigned>(bits), ReadableSampleBits))
        return std::to_string(bits) + " bits per sample: the audio library reads 8, 16, 24 or 32";
    if (tag == ExtensibleFormat &&
        (format.size() < WavLayout::ExtensibleFormatSize || ReadField(format, WavLayout::ValidSampleBits) != bits ||
         std::memcmp(format.data() + WavLayout::SubformatOffset, PcmSubformat, sizeof PcmSubformat) != 0))
        return "an extensible format that is not plain integer PCM";
    const std::uint32_t channels = ReadField(format, WavLayout::Channels);
    if (const std::optional<std::string> fault = FindShapeFault(channels, ReadField(format, WavLayout::SampleRate)))
        return fault;
    // Some of the library's readers take the frame's size from the header, others work it out.
    const std::uint32_t blockAlign = ReadField(format, WavLayout::BlockAlign);
    if (blockAlign != channels * (bits / 8))
        return "frames of " + std::to_string(blockAlign) + " bytes, where " + std::to_string(channels) +
               " channels of " + std::to_string(bits) + " bits take " + std::to_string(channels * (bits / 8));
    bytesPerFrame = blockAlign;
    return std::nullopt;
}

std::optional<std::string> FindWavFault(std::ifstream& file)
{
    const std::uint64_t size = FileSize(file);
    unsigned bytesPerFrame = 0;
    for (std::uint64_t position = WavLayout::RiffHeaderSize;;)
    {
        const std::string chunk = ReadAt(file, position, WavLayout::ChunkHeaderSize);
        if (chunk.size() < WavLayout::ChunkHeaderSize)
            return "the file ends before its \"data\" chunk";
        const bool isFormat = chunk.compare(0, 4, "fmt ") == 0;
        const bool isData = chunk.compare(0, 4, "data") == 0;
        const std::uint64_t length = ReadField(chunk, WavLayout::ChunkLength);
        position += WavLayout::ChunkHeaderSize;
        const std::uint64_t left = size - position;
        if (isData && length > left)
            return "its \"data\" chunk declares " + std::to_string(length) + " bytes, the file holds " +
                   std::to_string(left);
        if (length > left)
            return "a chunk runs past the end of the file";
        if (isFormat)
        {
            const std::string format =
                ReadAt(file, position, std::min<std::uint64_t>(length, WavLayout::ExtensibleFormatSize));
            if (const std::optional<std::string> fault = FindFormatFault(format, bytesPerFrame))
                return fault;
        }
        else if (isData)
        {
            // The reader divides the data's length by the sizes it took from "fmt ", and OpenAL
            // refuses samples that end inside a frame, silently for the player.
            if (bytesPerFrame == 0)
                return "no \"fmt \" chunk before its data";
            if (length < bytesPerFrame)
                return "no samples";
            if (length % bytesPerFrame != 0)
                return "its data of " + std::to_string(length) + " bytes ends inside a frame of " +
                       std::to_string(bytesPerFrame) + " bytes";
            return std::nullopt;
        }
        position += length;
    }
}

// Some of the library's Vorbis readers stop the whole program on a channel count that they have no
// speaker layout for, so an Ogg Vorbis file's shape is read before the library opens it. A page or
// packet cut short, or another codec, is left to the library.
std::optional<std::string> FindVorbisFault(std::ifstream& file)
{
    const std::string page = ReadAt(file, 0, OggLayout::PageHeaderSize);
    if (page.size() < OggLayout::PageHeaderSize)
        return std::nullopt;
    const std::uint64_t packet = OggLayout::PageHeaderSize + ReadField(page, OggLayout::SegmentCount);
    const std::string identification = ReadAt(file, packet, VorbisShapeSize);
    if (identification.size() < VorbisShapeSize ||
        identification.compare(0, OggLayout::VorbisIdentification.size(), OggLayout::VorbisIdentification) != 0)
        return std::nullopt;
    return FindShapeFault(ReadField(identification, OggLayout::VorbisChannels),
                          ReadField(identification, OggLayout::VorbisRate));
}

// Any other format that the library recognises by its content (Ogg Vorbis, FLAC): opening it reads
// only its headers. What the library says meanwhile becomes the reason of our one line.
std::optional<std::string> FindStreamFault(const std::string& path, SoundUse use)
{
    sf::InputSoundFile file;
    if (std::optional<std::string> reason = OpenSoundFile(file, path))
        return reason;
    if (const std::optional<std::string> fault = FindShapeFault(file.getChannelCount(), file.getSampleRate()))
        return fault;
    if (file.getSampleCount() == 0)
        return "no samples";
    // Only the file's header says how many samples follow; the library sizes an effect by it.
    if (use == SoundUse::Held && file.getSampleCount() > MaxEffectSamples)
        return "it declares " + std::to_string(file.getSampleCount()) + " samples, where an effect holds at most " +
               std::to_string(MaxEffectSamples);
    return std::nullopt;
}

}

std::optional<std::string> FindSoundFileFault(const std::string& path, SoundUse use)
{
    // The library would take a directory for a file of endless length and probe it for ever.
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown))
        return "it is a directory";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return FindStreamFault(path, use);  // the library says why it cannot read the file
    const std::string start = ReadAt(file, 0, WavLayout::RiffHeaderSize);
    if (start.size() == WavLayout::RiffHeaderSize && start.compare(0, 4, "RIFF") == 0 &&
        start.compare(8, 4, "WAVE") == 0)
        return FindWavFault(file);
    if (start.compare(0, OggSignature.size(), OggSignature) == 0)
    {
        if (std::optional<std::string> fault = FindVorbisFault(file))
            return fault;
        return FindStreamFault(path, use);
    }
    if (start.compare(0, FlacSignature.size(), FlacSignature) == 0)
        return FindStreamFault(path, use);
    return std::string("neither a WAV, an Ogg nor a FLAC file");
}

bool MayOpenSoundFile(const std::string& path, SoundUse use)
{
    const std::optional<std::string> fault = FindSoundFileFault(path, use);
    if (fault)
        sf::err() << SoundFileLineStart(path) << *fault << ")" << std::endl;
    return !fault;
}
