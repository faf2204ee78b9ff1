#include "content/audio/Clip.h"

#include "content/core/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace content {

namespace {

constexpr double kQuality = 0.45;
// The encoder keeps each write on the stack.
constexpr std::size_t kFramesPerWrite = 4096;

constexpr std::size_t kPageSerialAt = 14;
constexpr std::size_t kPageChecksumAt = 22;
constexpr std::size_t kPageHeaderSize = 27;
constexpr std::uint32_t kStreamSerial = 1;

sf_count_t bytesWritten(void* file)
{
    return static_cast<sf_count_t>(static_cast<std::string*>(file)->size());
}

SF_VIRTUAL_IO appendingIo()
{
    SF_VIRTUAL_IO io{};
    io.get_filelen = bytesWritten;
    io.tell = bytesWritten;
    io.seek = [](sf_count_t, int, void* file) { return bytesWritten(file); };
    io.read = [](void*, sf_count_t, void*) { return sf_count_t{0}; };
    io.write = [](const void* bytes, sf_count_t count, void* file) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
        return count;
    };
    return io;
}

std::uint32_t pageChecksum(std::string_view page)
{
    constexpr std::uint32_t kPolynomial = 0x04c11db7;
    std::uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ ((sum >> 31) * kPolynomial);
    }
    return sum;
}

void storeLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The library draws the stream's serial number from the clock.
void fixSerialNumber(std::string& file)
{
    for (std::size_t page = 0; page + kPageHeaderSize <= file.size();) {
        const std::size_t segments = static_cast<unsigned char>(file[page + kPageHeaderSize - 1]);
        std::size_t size = kPageHeaderSize + segments;
        for (const unsigned char length : std::string_view(file).substr(page + kPageHeaderSize, segments))
            size += length;
        storeLittleEndian(file, page + kPageSerialAt, kStreamSerial);
        storeLittleEndian(file, page + kPageChecksumAt, 0);
        storeLittleEndian(file, page + kPageChecksumAt, pageChecksum(std::string_view(file).substr(page, size)));
        page += size;
    }
}

} // namespace

std::string encodeVorbis(const Clip& clip)
{
    SF_INFO format{};
    format.samplerate = kSampleRate;
    format.channels = static_cast<int>(clip.channels);
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

    std::string bytes;
    SF_VIRTUAL_IO io = appendingIo();
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
    if (!file)
        fail("the Vorbis encoder", "{}", sf_strerror(nullptr));
    double quality = kQuality;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t frame = 0; frame < clip.frames(); frame += kFramesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, clip.frames() - frame));
        if (sf_writef_float(file.get(), &clip.samples[frame * clip.channels], count) != count)
            fail("the Vorbis encoder", "{}", sf_strerror(file.get()));
    }
    file.reset();
    fixSerialNumber(bytes);
    return bytes;
}

} // namespace content
