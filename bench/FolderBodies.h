#ifndef VEX_BENCH_FOLDERBODIES_H
#define VEX_BENCH_FOLDERBODIES_H

#include <cstdint>
#include <string>
#include <vector>

// The compressed pieces of a database folder and what they inflate to: the
// bodies of server_db.dat, people_db.dat and client_db.dat and each language
// block of lang_db.dat. Files stored plain (the histories) count with their
// whole size. The benchmark measures loading and saving against only
// inflating and only deflating exactly these bytes.
class FolderBodies
{
public:
    // Reads and inflates every database file of the folder once.
    bool Read(const std::string& folder);

    // Every decompressed byte of the folder: plain files, headers, the
    // lang_db.dat index and the inflated bodies and blocks.
    uint64_t GetBodyBytes() const { return m_bodyBytes; }

    // Inflates again every piece of the files a load reads (all but
    // client_db.dat); false when one no longer matches.
    bool InflateLoaded() const;
    // Every compressed byte of the pieces as the files hold them.
    uint64_t GetCompressedBytes() const;
    // Deflates every inflated piece in one stream at zlib's default level;
    // bytes becomes the size of all they deflated to.
    bool DeflateAll(uint64_t& bytes) const;

private:
    struct Piece
    {
        std::vector<uint8_t> compressed;
        std::vector<uint8_t> plain;
        bool loaded; // a load reads it
    };

    bool AddCompressed(const std::vector<uint8_t>& file, size_t offset, bool loaded);

    std::vector<Piece> m_pieces;
    uint64_t m_bodyBytes = 0;
};

#endif
