#include "framework/AssetFileCheck.hpp"

#include "framework/AssetFileLayout.hpp"
#include "framework/ErrorStreamCapture.hpp"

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

// An effect's samples are all decoded into memory as it loads, as many as the file declares, before
// a single one is read: the game's effects last under a second, and 32 Mi samples (64 MiB of 16 bits,
// over six minutes of 44.1 kHz stereo) keep one damaged file within what it may cost.
constexpr std::uint64_t MaxHeldSamples = 32 * 1024 * 1024;

// The signatures of the sound formats that every series of the library reads; the game ships WAV
// and Ogg Vorbis. Some series read more (MP3) with readers that do not survive a damaged file.
constexpr std::string_view OggSignature = "OggS";
constexpr std::string_view FlacSignature = "fLaC";

// The Vorbis identification packet up to its sample rate: the stream's shape.
constexpr std::size_t VorbisShapeSize = OggLayout::VorbisRate.offset + OggLayout::VorbisRate.width;

// The info header lengths by which the picture decoder recognises a BMP whatever the file is called.
constexpr std::array<std::uint32_t, 5> BmpInfoHeaderSizes = {BmpLayout::CoreInfoHeaderSize, 40, 56, 108, 124};
// Run-length encoded BMPs the decoder refuses itself; every other kind it reads as rows of pixels.
constexpr std::array<std::uint32_t, 2> RunLengthCompressions = {1, 2};
// The pixel sizes whose rows the decoder reads; a row of 0 bits would hold any number of pixels.
constexpr std::array<std::uint64_t, 6> ReadableBmpBits = {1, 4, 8, 16, 24, 32};
// The decoder allocates every declared pixel, four bytes each, before it reads one, and as much
// again for a PNG's unpacked rows; a picture takes the whole window at 640 x 480. 8 Mi pixels
// (32 MiB) keep one damaged file within what it may cost.
constexpr std::uint64_t MaxPicturePixels = 8 * 1024 * 1024;

// The library's own first lines about a sound file that it cannot open, in SFML 2 (the path in
// quotes, which our line keeps) and in SFML 3 (the path on lines of its own), up to the reason.
const std::string SoundLineStart = "Failed to open sound file ";
const std::string SoundReasonStart = "(";
// The library's own line about a picture that it cannot read, up to the path, and from the path's
// end up to the reason.
const std::string PictureLineStart = "Failed to load image ";
const std::string PictureReasonStart = "Reason: ";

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

std::string Quoted(const std::string& path)
{
    return '"' + path + '"';
}

// The reason in the library's own words: its usual first line gives it in brackets, after the
// path in SFML 2 and before the path's own lines in SFML 3; other lines are taken whole.
std::string LibraryReason(const std::string& said, const std::string& path)
{
    std::string reason = said.substr(0, said.find('\n'));
    for (const std::string& usual : {SoundFileLineStart(path), SoundLineStart + SoundReasonStart})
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
    {
        const ErrorStreamCapture said;
        if (!file.openFromFile(path))
            return LibraryReason(said.Text(), path);
    }
    if (const std::optional<std::string> fault = FindShapeFault(file.getChannelCount(), file.getSampleRate()))
        return fault;
    if (file.getSampleCount() == 0)
        return "no samples";
    // Only the file's header says how many samples follow; the library sizes an effect by it.
    if (use == SoundUse::Held && file.getSampleCount() > MaxHeldSamples)
        return "it declares " + std::to_string(file.getSampleCount()) + " samples, where an effect holds at most " +
               std::to_string(MaxHeldSamples);
    return std::nullopt;
}

std::optional<std::string> FindPixelCountFault(std::uint64_t width, std::uint64_t height)
{
    if (width * height > MaxPicturePixels)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels are more than the " +
               std::to_string(MaxPicturePixels) + " a picture may have";
    return std::nullopt;
}

// Pixel rows of a BMP as the decoder reads them, each padded to four bytes, from the offset that
// the file header gives.
std::optional<std::string> FindBmpFault(const std::string& header, std::uint64_t size)
{
    const bool isCore = ReadField(header, BmpLayout::InfoHeaderSize) == BmpLayout::CoreInfoHeaderSize;
    if (header.size() < (isCore ? BmpLayout::CoreHeaderSize : BmpLayout::HeaderSize))
        return std::string("the file ends inside its header");
    const std::uint64_t width = ReadField(header, isCore ? BmpLayout::CoreWidth : BmpLayout::Width);
    const std::int64_t signedHeight =
        isCore ? static_cast<std::int64_t>(ReadField(header, BmpLayout::CoreHeight))
               : static_cast<std::int64_t>(static_cast<std::int32_t>(ReadField(header, BmpLayout::Height)));
    const std::uint64_t height = static_cast<std::uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
    // The library makes no texture of no pixels, and its line about it names no file.
    if (width == 0 || height == 0)
        return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (!isCore && IsOneOf(ReadField(header, BmpLayout::Compression), RunLengthCompressions))
        return std::nullopt;
    if (std::optional<std::string> fault = FindPixelCountFault(width, height))
        return fault;
    const std::uint64_t bits = ReadField(header, isCore ? BmpLayout::CoreBits : BmpLayout::Bits);
    if (!IsOneOf(bits, ReadableBmpBits))
        return std::to_string(bits) + " bits per pixel: the decoder reads 1, 4, 8, 16, 24 or 32";
    const std::uint64_t rowBytes = (bits * width + 31) / 32 * 4;
    const std::uint64_t offset = ReadField(header, BmpLayout::PixelOffset);
    const std::uint64_t held = size > offset ? size - offset : 0;
    if (height > held / rowBytes)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels run past the end of the file";
    return std::nullopt;
}

// A PNG's size, and its chunks, each of which the decoder reads whole into a buffer of the length
// its header declares before it looks at the bytes.
std::optional<std::string> FindPngFault(std::ifstream& file)
{
    const std::string header = ReadAt(file, 0, PngLayout::HeaderSize);
    if (header.size() < PngLayout::HeaderSize)
        return std::string("the file ends inside its header");
    if (std::optional<std::string> fault = FindPixelCountFault(ReadBigEndianField(header, PngLayout::Width),
                                                                ReadBigEndianField(header, PngLayout::Height)))
        return fault;
    const std::uint64_t size = FileSize(file);
    for (std::uint64_t position = PngLayout::Signature.size();;)
    {
        const std::string chunk = ReadAt(file, position, PngLayout::ChunkHeaderSize);
        if (chunk.size() < PngLayout::ChunkHeaderSize)
            return std::string("the file ends before its \"IEND\" chunk");
        const std::uint64_t length = ReadBigEndianField(chunk, PngLayout::ChunkLength);
        position += PngLayout::ChunkHeaderSize + length + PngLayout::ChunkChecksumSize;
        if (position > size)
            return "a chunk of " + std::to_string(length) + " bytes runs past the end of the file";
        if (chunk.compare(PngLayout::ChunkType.offset, PngLayout::ChunkType.width, "IEND") == 0)
            return std::nullopt;
    }
}
}

std::string SoundFileLineStart(const std::string& path)
{
    return SoundLineStart + Quoted(path) + " " + SoundReasonStart;
}

std::string PictureFileLineStart(const std::string& path)
{
    return PictureLineStart + Quoted(path) + ". " + PictureReasonStart;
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

std::optional<std::string> FindPictureFileFault(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;  // the decoder says why it cannot read the file
    const std::string header = ReadAt(file, 0, BmpLayout::HeaderSize);
    if (header.size() < BmpLayout::SignatureSize || header.compare(0, 2, "BM") != 0 ||
        !IsOneOf(ReadField(header, BmpLayout::InfoHeaderSize), BmpInfoHeaderSizes))
    {
        // The game ships PNG and BMP; the decoder's other formats allocate whatever they declare.
        if (header.compare(0, PngLayout::Signature.size(), PngLayout::Signature) == 0)
            return FindPngFault(file);
        return std::string("neither a PNG nor a BMP picture");
    }
    return FindBmpFault(header, FileSize(file));
}

bool MayOpenSoundFile(const std::string& path, SoundUse use)
{
    const std::optional<std::string> fault = FindSoundFileFault(path, use);
    if (fault)
        sf::err() << SoundFileLineStart(path) << *fault << ")" << std::endl;
    return !fault;
}

// The library words a picture that it cannot read differently from one series to the next, and
// over several lines in SFML 3; whatever it says, the one line names the file and gives its reason.
bool LoadPicture(sf::Texture& texture, const std::string& path)
{
    std::optional<std::string> fault = FindPictureFileFault(path);
    if (!fault)
    {
        bool loaded = false;
        std::string words;
        {
            const ErrorStreamCapture capture;
            loaded = texture.loadFromFile(path);
            words = capture.Text();
        }
        const std::size_t reason = words.find(PictureReasonStart);
        if (loaded || reason == std::string::npos)
        {
            sf::err() << words << std::flush;
            return loaded;
        }
        const std::size_t start = reason + PictureReasonStart.size();
        fault = words.substr(start, words.find('\n', start) - start);
    }
    sf::err() << PictureFileLineStart(path) << *fault << std::endl;
    return false;
}
