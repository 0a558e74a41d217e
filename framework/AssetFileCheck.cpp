#include "framework/AssetFileCheck.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

namespace
{
// OpenAL has sample formats for these channel counts only.
constexpr std::array<unsigned, 6> PlayableChannelCounts = {1, 2, 4, 6, 7, 8};
// Real recordings use 8 kHz (telephone) to 192 kHz (studio). A music buffers one second of
// samples, so an absurd rate would cost gigabytes.
constexpr unsigned MinSampleRate = 1000;
constexpr unsigned MaxSampleRate = 192000;

// The WAV layout as the library's reader walks it: a RIFF/WAVE header, then chunks of a four-letter
// id and a length, each read from where the previous one ends, until the "data" chunk.
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
// The reader takes these fields of a "fmt " chunk, whatever length the chunk declares.
constexpr std::size_t PcmFormatSize = 16;
constexpr std::size_t ExtensibleFormatSize = 40;
constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;
// The extensible format's sub-format that means integer PCM.
constexpr unsigned char PcmSubformat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::array<unsigned, 4> ReadableSampleBits = {8, 16, 24, 32};

// An Ogg Vorbis file opens with a page that holds only the stream's identification packet: a page
// header with its number of segments at its end, then "\x01vorbis", a version of four bytes, the
// channel count (one byte) and the sample rate.
constexpr std::size_t OggPageHeaderSize = 27;
constexpr std::size_t OggSegmentCountOffset = 26;
const std::string VorbisIdentification("\x01vorbis", 7);
constexpr std::size_t VorbisChannelsOffset = 11;
constexpr std::size_t VorbisRateOffset = 12;
constexpr std::size_t VorbisShapeSize = VorbisRateOffset + 4;

// The BMP header fields that the picture decoder trusts (up to the compression, or the bits per
// pixel of the oldest kind), and the info header lengths by which it recognises a BMP whatever the
// file is called.
constexpr std::size_t BmpSignatureSize = 18;
constexpr std::size_t BmpHeaderSize = 34;
constexpr std::size_t CoreBmpHeaderSize = 26;
constexpr std::array<std::uint32_t, 5> BmpInfoHeaderSizes = {12, 40, 56, 108, 124};
constexpr std::uint32_t CoreInfoHeaderSize = 12;
// Run-length encoded BMPs the decoder refuses itself; every other kind it reads as rows of pixels.
constexpr std::array<std::uint32_t, 2> RunLengthCompressions = {1, 2};

// Where the library's own message about a picture that it cannot read gives the reason.
const std::string LibraryPictureReason = "Reason: ";

template <typename Value, std::size_t Count>
bool IsOneOf(Value value, const std::array<Value, Count>& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The bytes at offset: fewer than count where the file ends first.
std::string ReadAt(std::ifstream& file, std::uint64_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

std::uint64_t FileSize(std::ifstream& file)
{
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}

// The unsigned little-endian number of width bytes at offset; the caller has read that far.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = width; i > 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i - 1]);
    return value;
}

std::optional<std::string> FindShapeFault(unsigned channels, std::uint64_t sampleRate)
{
    if (!IsOneOf(channels, PlayableChannelCounts))
        return std::to_string(channels) + " channels: the audio library plays 1, 2, 4, 6, 7 or 8";
    if (sampleRate < MinSampleRate || sampleRate > MaxSampleRate)
        return "a sample rate of " + std::to_string(sampleRate) + " Hz, outside " + std::to_string(MinSampleRate) +
               " to " + std::to_string(MaxSampleRate) + " Hz";
    return std::nullopt;
}

// A "fmt " chunk's fields as the WAV reader takes them; on success, the bytes of one sample.
std::optional<std::string> FindFormatFault(const std::string& format, unsigned& bytesPerSample)
{
    if (format.size() < PcmFormatSize)
        return "its \"fmt \" chunk is too short";
    const std::uint32_t tag = LittleEndian(format, 0, 2);
    const std::uint32_t bits = LittleEndian(format, 14, 2);
    if (tag != PcmFormat && tag != ExtensibleFormat)
        return "format " + std::to_string(tag) + ", not integer PCM";
    if (!IsOneOf(static_cast<unsigned>(bits), ReadableSampleBits))
        return std::to_string(bits) + " bits per sample: the audio library reads 8, 16, 24 or 32";
    if (tag == ExtensibleFormat && (format.size() < ExtensibleFormatSize || LittleEndian(format, 18, 2) != bits ||
                                    std::memcmp(format.data() + 24, PcmSubformat, sizeof PcmSubformat) != 0))
        return "an extensible format that is not plain integer PCM";
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    if (const std::optional<std::string> fault = FindShapeFault(channels, LittleEndian(format, 4, 4)))
        return fault;
    // Some of the library's readers take the frame's size from the header, others work it out.
    const std::uint32_t blockAlign = LittleEndian(format, 12, 2);
    if (blockAlign != channels * (bits / 8))
        return "frames of " + std::to_string(blockAlign) + " bytes, where " + std::to_string(channels) +
               " channels of " + std::to_string(bits) + " bits take " + std::to_string(channels * (bits / 8));
    bytesPerSample = bits / 8;
    return std::nullopt;
}

std::optional<std::string> FindWavFault(std::ifstream& file)
{
    const std::uint64_t size = FileSize(file);
    unsigned bytesPerSample = 0;
    for (std::uint64_t position = RiffHeaderSize;;)
    {
        const std::string chunk = ReadAt(file, position, ChunkHeaderSize);
        if (chunk.size() < ChunkHeaderSize)
            return "the file ends before its \"data\" chunk";
        const bool isFormat = chunk.compare(0, 4, "fmt ") == 0;
        const bool isData = chunk.compare(0, 4, "data") == 0;
        const std::uint64_t length = LittleEndian(chunk, 4, 4);
        position += ChunkHeaderSize;
        const std::uint64_t left = size - position;
        if (isData && length > left)
            return "its \"data\" chunk declares " + std::to_string(length) + " bytes, the file holds " +
                   std::to_string(left);
        if (length > left)
            return "a chunk runs past the end of the file";
        if (isFormat)
        {
            const std::string format = ReadAt(file, position, std::min<std::uint64_t>(length, ExtensibleFormatSize));
            if (const std::optional<std::string> fault = FindFormatFault(format, bytesPerSample))
                return fault;
        }
        else if (isData)
        {
            // The reader divides the data's length by the sample size it took from "fmt ".
            if (bytesPerSample == 0)
                return "no \"fmt \" chunk before its data";
            if (length < bytesPerSample)
                return "no samples";
            return std::nullopt;
        }
        position += length;
    }
}

// The reason in the library's own words: its usual first line, 'Failed to open sound file "<path>"
// (<reason>)' in SFML 2 or 'Failed to open sound file (<reason>)' in SFML 3, followed by the path
// on lines of its own, gives it in brackets; other lines are taken whole.
std::string LibraryReason(const std::string& said, const std::string& path)
{
    std::string reason = said.substr(0, said.find('\n'));
    for (const std::string& usual : {"Failed to open sound file \"" + path + "\" (", std::string("Failed to open sound file (")})
    {
        if (reason.rfind(usual, 0) == 0 && reason.back() == ')')
            return reason.substr(usual.size(), reason.size() - usual.size() - 1);
    }
    return reason.empty() ? "unreadable" : reason;
}

// Some of the library's Vorbis readers stop the whole program on a channel count that they have no
// speaker layout for, so an Ogg Vorbis file's shape is read before the library opens it. A page or
// packet cut short, or another codec, is left to the library.
std::optional<std::string> FindVorbisFault(std::ifstream& file)
{
    const std::string page = ReadAt(file, 0, OggPageHeaderSize);
    if (page.size() < OggPageHeaderSize)
        return std::nullopt;
    const std::uint64_t packet = OggPageHeaderSize + static_cast<unsigned char>(page[OggSegmentCountOffset]);
    const std::string identification = ReadAt(file, packet, VorbisShapeSize);
    if (identification.size() < VorbisShapeSize ||
        identification.compare(0, VorbisIdentification.size(), VorbisIdentification) != 0)
        return std::nullopt;
    return FindShapeFault(static_cast<unsigned char>(identification[VorbisChannelsOffset]),
                          LittleEndian(identification, VorbisRateOffset, 4));
}

// Any other format that the library recognises by its content (Ogg Vorbis, FLAC): opening it reads
// only its headers. What the library says meanwhile becomes the reason of our one line.
std::optional<std::string> FindStreamFault(const std::string& path)
{
    std::ostringstream said;
    std::streambuf* const errors = sf::err().rdbuf(said.rdbuf());
    sf::InputSoundFile file;
    const bool opened = file.openFromFile(path);
    sf::err().rdbuf(errors);
    if (!opened)
        return LibraryReason(said.str(), path);
    if (const std::optional<std::string> fault = FindShapeFault(file.getChannelCount(), file.getSampleRate()))
        return fault;
    if (file.getSampleCount() == 0)
        return "no samples";
    return std::nullopt;
}

// Pixel rows of a BMP as the decoder reads them, each padded to four bytes, from the offset that
// the file header gives.
std::optional<std::string> FindBmpFault(const std::string& header, std::uint64_t size)
{
    const bool isCore = LittleEndian(header, 14, 4) == CoreInfoHeaderSize;
    if (header.size() < (isCore ? CoreBmpHeaderSize : BmpHeaderSize))
        return std::string("the file ends inside its header");
    if (!isCore && IsOneOf(LittleEndian(header, 30, 4), RunLengthCompressions))
        return std::nullopt;
    const std::uint64_t width = LittleEndian(header, 18, isCore ? 2 : 4);
    // A negative height means rows from the top down.
    const std::int64_t signedHeight =
        isCore ? static_cast<std::int64_t>(LittleEndian(header, 20, 2))
               : static_cast<std::int64_t>(static_cast<std::int32_t>(LittleEndian(header, 22, 4)));
    const std::uint64_t height = static_cast<std::uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
    const std::uint64_t bits = LittleEndian(header, isCore ? 24 : 28, 2);
    const std::uint64_t rowBytes = (bits * width + 31) / 32 * 4;
    const std::uint64_t offset = LittleEndian(header, 10, 4);
    const std::uint64_t held = size > offset ? size - offset : 0;
    if (rowBytes != 0 && height > held / rowBytes)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels run past the end of the file";
    return std::nullopt;
}
}

std::optional<std::string> FindSoundFileFault(const std::string& path)
{
    // The library would take a directory for a file of endless length and probe it for ever.
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown))
        return "it is a directory";
    std::ifstream file(path, std::ios::binary);
    const std::string start = ReadAt(file, 0, RiffHeaderSize);
    if (start.size() == RiffHeaderSize && start.compare(0, 4, "RIFF") == 0 && start.compare(8, 4, "WAVE") == 0)
        return FindWavFault(file);
    if (start.compare(0, 4, "OggS") == 0)
    {
        if (std::optional<std::string> fault = FindVorbisFault(file))
            return fault;
    }
    return FindStreamFault(path);
}

std::optional<std::string> FindPictureFileFault(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string header = ReadAt(file, 0, BmpHeaderSize);
    if (header.size() < BmpSignatureSize || header.compare(0, 2, "BM") != 0 ||
        !IsOneOf(LittleEndian(header, 14, 4), BmpInfoHeaderSizes))
        return std::nullopt;  // not a BMP: the decoder checks the other formats itself
    return FindBmpFault(header, FileSize(file));
}

bool MayOpenSoundFile(const std::string& path)
{
    const std::optional<std::string> fault = FindSoundFileFault(path);
    if (fault)
        sf::err() << "Failed to open sound file \"" << path << "\" (" << *fault << ")" << std::endl;
    return !fault;
}

// The library words a picture that it cannot read differently from one series to the next, and
// over several lines in SFML 3; whatever it says, the one line names the file and gives its reason.
bool LoadPicture(sf::Texture& texture, const std::string& path)
{
    std::optional<std::string> fault = FindPictureFileFault(path);
    if (!fault)
    {
        std::ostringstream said;
        std::streambuf* const errors = sf::err().rdbuf(said.rdbuf());
        const bool loaded = texture.loadFromFile(path);
        sf::err().rdbuf(errors);
        const std::string words = said.str();
        const std::size_t reason = words.find(LibraryPictureReason);
        if (loaded || reason == std::string::npos)
        {
            sf::err() << words << std::flush;
            return loaded;
        }
        const std::size_t start = reason + LibraryPictureReason.size();
        fault = words.substr(start, words.find('\n', start) - start);
    }
    sf::err() << "Failed to load image \"" << path << "\". Reason: " << *fault << std::endl;
    return false;
}
