/*
 * Turns bottom-up RGB pictures into PNG files and back, and measures how far two pictures differ.
 * Writing flips the rows to top-down order, wraps them in stored deflate blocks and adds the
 * checksums. Reading joins the IDAT data, inflates it, undoes the row filters from the top row
 * down and flips the rows back. The reader decodes compressed blocks as well, so it also takes
 * pictures that were not written here. While inflating, the block decoders share one bit position
 * and one failure flag that stays set.
 */
#include "Image.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

Rgb Image::At(int x, int y) const
{
    // The cast comes first so that the product is computed in size_t. With width 4, pixel (1, 2)
    // starts at byte (2 * 4 + 1) * 3 = 27. Both coordinates must lie inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace {

const std::array<std::uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    // Inverting here undoes the inversion of a returned checksum, so passing an earlier result as
    // crc continues it over more data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so neither can overflow. For the
        // single byte 97 both end at 98, giving 0x00620062.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t GetBigEndian(const std::uint8_t* in)
{
    return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) | in[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length field, because a chunk's CRC covers its type and data but not its
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// PNG rows run top to bottom, each behind filter byte 0.
std::vector<std::uint8_t> ScanLines(const Image& image)
{
    std::vector<std::uint8_t> lines;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    // Row 0 of the image is the bottom one, so the walk starts at the last row. A 2 by 2 picture
    // gives 2 * (1 + 6) = 14 bytes.
    for (int y = image.height - 1; y >= 0; --y) {
        lines.push_back(0);
        const auto row = image.rgb.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        lines.insert(lines.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return lines;
}

// Reads a zlib stream: stored, fixed and dynamic Huffman deflate blocks.
class Inflater {
public:
    explicit Inflater(const std::vector<std::uint8_t>& in) : in(in) {}

    bool Run(std::vector<std::uint8_t>& out)
    {
        position = 2 * 8;  // the zlib header
        for (bool last = false; !last;) {
            // Each block opens with a final-block bit and a two-bit type. Type 3 matches no
            // branch, leaves ok false and ends the run as a failure.
            last = Bits(1) == 1;
            const int type = Bits(2);
            bool ok = false;
            if (type == 0) {
                ok = Stored(out);
            } else if (type == 1) {
                ok = FixedBlock(out);
            } else if (type == 2) {
                ok = DynamicBlock(out);
            }
            if (!ok || failed) {
                return false;
            }
        }
        return true;
    }

private:
    // A canonical code needs only the number of codes of each length and the symbols sorted by
    // length, then by value. Decode works out the code values from these.
    struct Huffman {
        std::array<int, 16> counts{};
        std::vector<int> symbols;
    };

    // Takes bits from the low end of each byte, the first one read becoming the lowest bit of the
    // result. A count of 0 yields 0 and moves nothing. Running out of input sets failed and
    // returns 0, so callers must look at the flag before trusting a value.
    int Bits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (position / 8 >= in.size()) {
                failed = true;
                return 0;
            }
            value |= ((in[position / 8] >> (position % 8)) & 1) << i;
            ++position;
        }
        return value;
    }

    bool Stored(std::vector<std::uint8_t>& out)
    {
        // Stored data begins on a byte boundary. Bit position 11 moves up to 16, while 16 stays
        // where it is.
        position = (position + 7) / 8 * 8;
        const std::size_t at = position / 8;
        if (at + 4 > in.size()) {
            return false;
        }
        // The length is little-endian. The data starts four bytes on, behind the length and its
        // complement.
        const std::size_t length = in[at] | (in[at + 1] << 8);
        if (at + 4 + length > in.size()) {
            return false;
        }
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(at + 4),
                   in.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        position = (at + 4 + length) * 8;
        return true;
    }

    // Sorts the symbols by counting. Lengths {2, 1, 0, 2} give one code of length 1 and two of
    // length 2, so symbols becomes {1, 0, 3, 0}, whose last entry is unused. Each length must be
    // from 0 to 15.
    static Huffman Build(const int* lengths, int count)
    {
        Huffman h;
        for (int i = 0; i < count; ++i) {
            ++h.counts[lengths[i]];
        }
        // Length 0 marks a symbol without a code. Left in, the count would shift all the offsets.
        h.counts[0] = 0;
        std::array<int, 16> offsets{};
        for (int length = 1; length < 16; ++length) {
            offsets[length] = offsets[length - 1] + h.counts[length - 1];
        }
        h.symbols.assign(count, 0);
        for (int i = 0; i < count; ++i) {
            if (lengths[i] != 0) {
                h.symbols[offsets[lengths[i]]++] = i;
            }
        }
        return h;
    }

    int Decode(const Huffman& h)
    {
        int code = 0, first = 0, index = 0;
        for (int length = 1; length < 16; ++length) {
            // Huffman codes arrive highest bit first, the reverse of what Bits assembles, so they
            // are read one bit at a time.
            code |= Bits(1);
            const int count = h.counts[length];
            // Here first is the lowest code of this length and index the place of its symbol. With
            // the table from lengths {2, 1, 0, 2}, bits 1, 1 miss at length 1, then code 3 meets
            // first 2 and index 1, giving symbols[2] = 3.
            if (code - count < first) {
                return h.symbols[index + (code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        failed = true;
        return -1;
    }

    bool Codes(std::vector<std::uint8_t>& out, const Huffman& literals, const Huffman& distances)
    {
        static const int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int distanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int distanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            const int symbol = Decode(literals);
            // Since failed is never cleared, input that ran out while the previous length or
            // distance was being read is caught here too.
            if (failed || symbol < 0) {
                return false;
            }
            if (symbol < 256) {
                out.push_back(static_cast<std::uint8_t>(symbol));
            } else if (symbol == 256) {
                return true;
            } else {
                const int l = symbol - 257;
                // Symbols 286 and 287 have codes in the fixed table but no length, so they are
                // refused before the tables are indexed.
                if (l >= 29) {
                    return false;
                }
                // Symbol 266 gives l = 9, base 13 and one extra bit, hence a length of 13 or 14.
                const int length = lengthBase[l] + Bits(lengthExtra[l]);
                const int d = Decode(distances);
                if (d < 0 || d >= 30) {
                    return false;
                }
                const std::size_t distance = static_cast<std::size_t>(distanceBase[d] + Bits(distanceExtra[d]));
                // The output itself is the history window, so a match may reach into earlier
                // blocks but not before the first byte.
                if (distance > out.size()) {
                    return false;
                }
                // Copied byte by byte because source and target may overlap: distance 1 and length
                // 4 repeat the last byte four times.
                for (int i = 0; i < length; ++i) {
                    out.push_back(out[out.size() - distance]);
                }
            }
        }
    }

    bool FixedBlock(std::vector<std::uint8_t>& out)
    {
        int lengths[288 + 30];
        for (int i = 0; i < 288; ++i) {
            // All 288 lengths are needed, even for the two unusable symbols, because the 9-bit
            // codes are numbered after all the 8-bit ones.
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        }
        for (int i = 0; i < 30; ++i) {
            lengths[288 + i] = 5;
        }
        return Codes(out, Build(lengths, 288), Build(lengths + 288, 30));
    }

    bool DynamicBlock(std::vector<std::uint8_t>& out)
    {
        static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        const int literalCount = Bits(5) + 257;
        const int distanceCount = Bits(5) + 1;
        const int codeCount = Bits(4) + 4;
        // Holds the largest possible sum, 288 literal and 32 distance lengths. Starting at zero
        // matters because code lengths not sent below count as unused.
        int lengths[320] = {};
        for (int i = 0; i < codeCount; ++i) {
            lengths[order[i]] = Bits(3);
        }
        // The table is built before the loop reuses lengths, which then overwrites these 19
        // entries with the real code lengths.
        const Huffman codeLengths = Build(lengths, 19);
        // Literal and distance lengths form one sequence, so a repeat may run across the border
        // between them.
        for (int i = 0; i < literalCount + distanceCount;) {
            const int symbol = Decode(codeLengths);
            if (failed || symbol < 0) {
                return false;
            }
            if (symbol < 16) {
                lengths[i++] = symbol;
                continue;
            }
            int value = 0;
            int repeat = 0;
            // Symbol 16 repeats the previous length and so cannot come first. The other two repeat
            // zero, 3 to 10 times for 17 and 11 to 138 times for 18.
            if (symbol == 16) {
                if (i == 0) {
                    return false;
                }
                value = lengths[i - 1];
                repeat = 3 + Bits(2);
            } else if (symbol == 17) {
                repeat = 3 + Bits(3);
            } else {
                repeat = 11 + Bits(7);
            }
            if (i + repeat > literalCount + distanceCount) {
                return false;
            }
            while (repeat-- > 0) {
                lengths[i++] = value;
            }
        }
        return Codes(out, Build(lengths, literalCount), Build(lengths + literalCount, distanceCount));
    }

    const std::vector<std::uint8_t>& in;
    std::size_t position = 0;
    bool failed = false;
};

bool Inflate(const std::vector<std::uint8_t>& zlib, std::vector<std::uint8_t>& out)
{
    return Inflater(zlib).Run(out);
}

// Picks the neighbour closest to left + up - upLeft, with ties going to left, then up. For 10, 20
// and 12 the estimate is 18, so up wins with a distance of 2.
int Paeth(int left, int up, int upLeft)
{
    const int p = left + up - upLeft;
    const int pa = std::abs(p - left);
    const int pb = std::abs(p - up);
    const int pc = std::abs(p - upLeft);
    return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
}

// Undoes a PNG row filter in place; previous is the row above, already undone.
bool Unfilter(int filter, std::uint8_t* line, const std::uint8_t* previous, std::size_t bytes)
{
    constexpr std::size_t pixelBytes = 3;
    for (std::size_t i = 0; i < bytes; ++i) {
        // The neighbour is the same channel one pixel back and must already be undone, which is
        // why the loop runs forwards. Before the first pixel it counts as 0.
        const int left = i >= pixelBytes ? line[i - pixelBytes] : 0;
        const int up = previous[i];
        const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int predictor = 0;
        switch (filter) {
            case 0:
                predictor = 0;
                break;
            case 1:
                predictor = left;
                break;
            case 2:
                predictor = up;
                break;
            case 3:
                predictor = (left + up) / 2;
                break;
            case 4:
                predictor = Paeth(left, up, upLeft);
                break;
            default:
                return false;
        }
        // The sum wraps modulo 256 as the filters require: 250 plus a predictor of 10 gives 4.
        line[i] = static_cast<std::uint8_t>(line[i] + predictor);
    }
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image)
{
    const std::vector<std::uint8_t> lines = ScanLines(image);
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    // A stored block has a 16-bit length, so 65535 bytes is its limit. 70000 bytes become blocks
    // of 65535 and 4465.
    for (std::size_t offset = 0; offset < lines.size(); offset += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, lines.size() - offset);
        // The low bit marks the last block, and the zero bits above it are the stored type and the
        // padding to a byte boundary.
        zlib.push_back(offset + length == lines.size() ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), lines.begin() + static_cast<std::ptrdiff_t>(offset),
                    lines.begin() + static_cast<std::ptrdiff_t>(offset + length));
    }
    // The zlib trailer is a checksum of the uncompressed rows, not of the blocks around them.
    PutBigEndian(zlib, Adler32(lines));

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace

    std::vector<std::uint8_t> file(pngSignature.begin(), pngSignature.end());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", zlib);
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Also false when the file could not be opened, since writing to a failed stream leaves its
    // error state set.
    return static_cast<bool>(out);
}

bool ReadPng(const std::string& path, Image& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || !std::equal(pngSignature.begin(), pngSignature.end(), file.begin())) {
        error = path + " is not a PNG file";
        return false;
    }
    std::vector<std::uint8_t> zlib;
    bool sawHeader = false;
    // The 12 bytes are the length, type and CRC fields, four each, that surround the data of a
    // chunk.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = GetBigEndian(&file[at]);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (at + 12 + length > file.size()) {
            error = path + " is truncated";
            return false;
        }
        const std::uint8_t* data = &file[at + 8];
        if (type == "IHDR") {
            if (length != 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) {
                error = path + " is not an 8-bit RGB PNG without interlacing";
                return false;
            }
            image.width = static_cast<int>(GetBigEndian(data));
            image.height = static_cast<int>(GetBigEndian(data + 4));
            sawHeader = true;
        } else if (type == "IDAT") {
            // The IDAT chunks are slices of one zlib stream, cut at arbitrary places, so they are
            // joined before inflating. Other chunk types are passed over.
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    // Two header bytes and a four-byte checksum are the least a zlib stream can have around its
    // blocks.
    if (!sawHeader || zlib.size() < 6) {
        error = path + " has no image data";
        return false;
    }

    std::vector<std::uint8_t> lines;
    if (!Inflate(zlib, lines)) {
        error = path + " holds a broken deflate stream";
        return false;
    }

    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    // Each row carries one filter byte besides its pixels. This check keeps the row pointers below
    // inside the buffer.
    if (lines.size() != (rowBytes + 1) * image.height) {
        error = path + " holds the wrong amount of image data";
        return false;
    }
    image.rgb.assign(rowBytes * image.height, 0);
    // The filters treat the row above the first one as all zeros.
    std::vector<std::uint8_t> previous(rowBytes, 0);
    for (int row = 0; row < image.height; ++row) {
        std::uint8_t* line = &lines[row * (rowBytes + 1)];
        if (!Unfilter(line[0], line + 1, previous.data(), rowBytes)) {
            error = path + " uses an unknown row filter";
            return false;
        }
        std::copy(line + 1, line + 1 + rowBytes,
                  image.rgb.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - row) * rowBytes));
        // Filters refer to the restored bytes of the row above, so this copy has to come after
        // Unfilter.
        previous.assign(line + 1, line + 1 + rowBytes);
    }
    return true;
}

ImageDifference Compare(const Image& expected, const Image& actual, int tolerance)
{
    ImageDifference difference;
    difference.picture.width = actual.width;
    difference.picture.height = actual.height;
    difference.picture.rgb.assign(actual.rgb.size(), 0);
    for (std::size_t pixel = 0; pixel < actual.rgb.size(); pixel += 3) {
        bool differs = false;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int d = std::abs(expected.rgb[pixel + channel] - actual.rgb[pixel + channel]);
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, d);
            // A pixel counts once however many channels are off, and a difference equal to the
            // tolerance still passes.
            differs = differs || d > tolerance;
            // Scaled so that small differences become visible: 5 shows as 40, and anything from 32
            // up is capped at 255.
            difference.picture.rgb[pixel + channel] = static_cast<std::uint8_t>(std::min(255, d * 8));
        }
        difference.differingPixels += differs ? 1 : 0;
    }
    return difference;
}
