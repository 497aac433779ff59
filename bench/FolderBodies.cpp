/*
 * Reads a folder's database files into memory once and then repeats the bare zlib work on them
 * without touching the disk. Read has to come first: it fills the list of pieces, each kept both
 * compressed and inflated, and the byte total. InflateLoaded then works from the compressed copies
 * and DeflateAll from the inflated ones; neither changes the object, so both can be repeated. With
 * nothing read, both succeed at once.
 */
#include "bench/FolderBodies.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr size_t kHeaderSize = 9;

bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Built byte by byte, so the host's byte order does not matter: 10 27 00 00 gives 10000. The
// caller makes sure that four bytes are there.
uint32_t Little32(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Low byte first: 75 04 gives 0x0475, which is 1141. Read checks for a whole header before calling
// it.
uint16_t VersionOf(const std::vector<uint8_t>& bytes)
{
    return static_cast<uint16_t>(bytes[6] | bytes[7] << 8);
}

// Inflates one zlib stream starting at data; answers the bytes it used.
bool Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& plain, size_t& used)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    plain.clear();
    uint8_t chunk[1 << 16];
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    // Each round empties the chunk into plain. Input that ends too early stops the loop as well,
    // since zlib answers Z_BUF_ERROR once it can make no progress.
    while (result == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        plain.insert(plain.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    }
    // What follows the stream stays unread in avail_in, so used is the length of this stream
    // alone.
    used = size - z.avail_in;
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

} // namespace

// The compressed length is learnt by inflating, so a piece ends where its stream ends, whatever
// follows it in the file. A failure adds nothing.
bool FolderBodies::AddCompressed(const std::vector<uint8_t>& file, size_t offset, bool loaded)
{
    if (offset >= file.size())
        return false;
    Piece piece;
    piece.loaded = loaded;
    size_t used = 0;
    if (!Inflate(file.data() + offset, file.size() - offset, piece.plain, used))
        return false;
    piece.compressed.assign(file.begin() + static_cast<std::ptrdiff_t>(offset),
                            file.begin() + static_cast<std::ptrdiff_t>(offset + used));
    m_bodyBytes += piece.plain.size();
    m_pieces.push_back(std::move(piece));
    return true;
}

// May be called again, as it starts afresh. After a false, the pieces and bytes gathered until
// then remain.
bool FolderBodies::Read(const std::string& folder)
{
    m_pieces.clear();
    m_bodyBytes = 0;
    for (const char* name : {"server_db.dat", "people_db.dat", "client_db.dat"}) {
        std::vector<uint8_t> file;
        if (!ReadWhole(folder + "/" + name, file) || file.size() < kHeaderSize)
            return false;
        m_bodyBytes += kHeaderSize;
        // From this version on the body is one zlib stream; an older body is plain, so it only
        // adds its size and makes no piece.
        if (VersionOf(file) >= 1141) {
            if (!AddCompressed(file, kHeaderSize, std::strcmp(name, "client_db.dat") != 0))
                return false;
        } else {
            m_bodyBytes += file.size() - kHeaderSize;
        }
    }

    std::vector<uint8_t> lang;
    if (!ReadWhole(folder + "/lang_db.dat", lang) || lang.size() < kHeaderSize + 1)
        return false;
    const size_t entries = lang[kHeaderSize];
    // A count byte follows the header, then eight bytes an entry: 3 entries end at 9 + 1 + 24 =
    // 34.
    const size_t indexEnd = kHeaderSize + 1 + entries * 8;
    if (indexEnd > lang.size())
        return false;
    m_bodyBytes += indexEnd;
    for (size_t i = 0; i < entries; ++i) {
        // The offset is the second half of the entry and counts from the end of the header: 25
        // means byte 34 of the file.
        const size_t offset = Little32(lang, kHeaderSize + 1 + i * 8 + 4);
        if (!AddCompressed(lang, kHeaderSize + offset, true))
            return false;
    }

    for (const char* base : {"pl_hist", "non_pl_hist"}) {
        for (const char* suffix : {"_index", "_id", "_dt"}) {
            std::vector<uint8_t> file;
            // A history file that cannot be read is passed over, and the folder still counts as
            // read.
            if (ReadWhole(folder + "/" + base + suffix + ".dat", file))
                m_bodyBytes += file.size();
        }
    }
    return true;
}

bool FolderBodies::InflateLoaded() const
{
    std::vector<uint8_t> plain;
    for (const Piece& piece : m_pieces) {
        if (!piece.loaded)
            continue;
        // Straight into a buffer of the known size: the least work there is.
        plain.resize(piece.plain.size() + 1);
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return false;
        z.next_in = const_cast<Bytef*>(piece.compressed.data());
        z.avail_in = static_cast<uInt>(piece.compressed.size());
        z.next_out = plain.data();
        z.avail_out = static_cast<uInt>(plain.size());
        const int result = inflate(&z, Z_FINISH);
        const size_t produced = plain.size() - z.avail_out;
        inflateEnd(&z);
        // The buffer has one byte more than expected, so a stream that inflates to more than
        // before shows up here.
        if (result != Z_STREAM_END || produced != piece.plain.size())
            return false;
    }
    return true;
}

// Headers, the language index and plain files are left out, which makes this comparable with the
// size DeflateAll gives.
uint64_t FolderBodies::GetCompressedBytes() const
{
    uint64_t bytes = 0;
    for (const Piece& piece : m_pieces)
        bytes += piece.compressed.size();
    return bytes;
}

bool FolderBodies::DeflateAll(uint64_t& bytes) const
{
    bytes = 0;
    std::vector<uint8_t> out;
    for (const Piece& piece : m_pieces) {
        z_stream z{};
        if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
            return false;
        // deflateBound gives the worst case, so a single call with Z_FINISH can complete the
        // stream.
        out.resize(deflateBound(&z, static_cast<uLong>(piece.plain.size())));
        z.next_in = const_cast<Bytef*>(piece.plain.data());
        z.avail_in = static_cast<uInt>(piece.plain.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        const int result = deflate(&z, Z_FINISH);
        bytes += z.total_out;
        deflateEnd(&z);
        if (result != Z_STREAM_END)
            return false;
    }
    return true;
}
