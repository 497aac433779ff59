/*
 * Builds server, people and language database files as byte vectors, value by value in file order,
 * from the fixture's fields. The version decides which optional values appear and whether data is
 * compressed, so one fixture can stand for several formats. The server and people bodies go
 * through File, which adds the header; the language file is put together separately because its
 * index stays uncompressed. WriteTo stores the three results, and Inflate turns compressed data
 * back into plain bytes.
 */
#include "DatabaseFixture.h"

#include "ByteBuilder.h"
#include "TempFolder.h"

#include <zlib.h>

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& plain)
{
    // compressBound gives the largest size the result can need. compress2 then replaces size with
    // the real length, and the resize below cuts the buffer to it.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        return {};
    out.resize(size);
    return out;
}

namespace {

// The null date as the header stores it: extra byte, day 0, year 1900.
ByteBuilder& NullDate(ByteBuilder& b)
{
    return b.U8(0).I16(0).U16(1900);
}

std::vector<uint8_t> File(uint16_t version, uint32_t tag, uint8_t reserved, const std::vector<uint8_t>& body)
{
    ByteBuilder file;
    file.Append(FileHeader(version, tag, reserved));
    // From version 1141 on the body is one zlib stream. The header stays plain, since the version
    // in it has to be read first.
    file.Append(version >= 1141 ? Deflate(body) : body);
    return file.Get();
}

} // namespace

std::vector<uint8_t> FileHeader(uint16_t version, uint32_t tag, uint8_t reserved)
{
    return ByteBuilder().U8(2).U8(1).U32(tag).U16(version).U8(reserved).Get();
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& compressed)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    std::vector<uint8_t> plain;
    uint8_t chunk[4096];
    z.next_in = const_cast<Bytef*>(compressed.data());
    z.avail_in = static_cast<uInt>(compressed.size());
    int result = Z_OK;
    // inflate returns Z_OK while there is more to do. A finished stream gives Z_STREAM_END; input
    // that is cut short, empty or damaged gives another code, and both cases end the loop.
    while (result == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        // Only the part of the chunk filled in this round is copied: with 96 bytes left over, 4000
        // are added.
        plain.insert(plain.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    }
    inflateEnd(&z);
    // Bytes unpacked before an error are dropped, so a caller does not get half a result.
    return result == Z_STREAM_END ? plain : std::vector<uint8_t>();
}

std::vector<uint8_t> DatabaseFixture::ServerDb() const
{
    ByteBuilder body;
    body.I32(selectedLanguage);
    NullDate(body);
    NullDate(body);
    body.U8(bodyReserved);
    NullDate(body);
    NullDate(body);
    body.U8(0); // position weightings
    // The version checks follow the order of the file. A value written for the wrong version would
    // shift everything after it.
    if (version >= 1018)
        body.U8(0); // job weightings
    if (version >= 1044)
        body.I32(reservedInts[0]).I32(reservedInts[1]);
    for (int i = 0; i < 8; ++i) // awards to media sources
        body.I32(0);
    body.I32(static_cast<int32_t>(languageRecords.size()));
    for (size_t i = 0; i < languageRecords.size(); ++i) {
        body.U8(0).U32(languageNameCount);                                      // kind, name
        body.I8(0).I32(0).I8(0).I8(0).I16(0).I16(0).I16(0).I32(-1);              // body, nation
        // The index counts from 0 in table order, while the unique ID comes from the fixture and
        // can be any number.
        body.I32(static_cast<int32_t>(i)).I32(languageRecords[i]);              // index, unique ID
    }
    for (int i = 0; i < 5; ++i) // nations to regions
        body.I32(0);
    if (version >= 1106)
        body.I32(0); // local regions
    body.U32(serverMarkers[0]);
    for (int i = 0; i < 19; ++i) // stadiums to retirements
        body.I32(0);
    body.U32(serverMarkers[1]);
    body.I32(0).I32(0); // monthly installments, club records
    body.U32(serverMarkers[2]);
    body.U32(0).U32(0).U32(0); // the link tables
    // The closing marker exists only up to version 1140, the last version with an uncompressed
    // body.
    if (version <= 1140)
        body.U32(closingMarker);
    for (size_t i = 0; i < extraServerBytes; ++i)
        body.U8(0);
    return File(version, serverTag, headerReserved, body.Get());
}

std::vector<uint8_t> DatabaseFixture::PeopleDb() const
{
    // A people version of its own lets this file disagree with the server file; 0 means they
    // match.
    const uint16_t v = peopleVersion != 0 ? peopleVersion : version;
    ByteBuilder body;
    for (uint32_t count : peopleCounts)
        body.U32(count);
    body.I32(0).I32(0).I32(0);        // person, playing and non-playing data
    body.U32(peopleMarkers[0]).U32(peopleMarkers[1]);
    if (v <= 1140)
        body.U32(closingMarker);
    return File(v, 0x2E646174, 0, body.Get());
}

std::vector<uint8_t> DatabaseFixture::LangDb() const
{
    const uint16_t v = langVersion != 0 ? langVersion : version;
    ByteBuilder sections;
    for (int i = 0; i < (v >= 1106 ? 13 : 12); ++i)
        sections.I32(0);
    // Here each language block is compressed by itself from version 1141 on, so a reader can go to
    // one block by its offset.
    const std::vector<uint8_t> block = v >= 1141 ? Deflate(sections.Get()) : sections.Get();

    ByteBuilder body;
    body.U8(static_cast<uint8_t>(languages.size()));
    const size_t indexSize = 1 + 8 * languages.size();
    for (size_t i = 0; i < languages.size(); ++i) {
        // Offsets count from the start of the body, after the nine header bytes. Two languages at
        // version 1140 have an index of 1 + 2 * 8 = 17 bytes and blocks of 13 * 4 = 52, so the
        // offsets are 17 and 69.
        int64_t offset = static_cast<int64_t>(indexSize + i * block.size());
        if (i < offsetOverride.size() && offsetOverride[i] >= 0)
            offset = offsetOverride[i];
        body.I32(languages[i]).U32(static_cast<uint32_t>(offset));
    }
    for (size_t i = 0; i < languages.size(); ++i)
        body.Append(block);
    ByteBuilder file;
    file.Append(FileHeader(v)).Append(body.Get());
    return file.Get();
}

bool DatabaseFixture::WriteTo(const std::string& folder) const
{
    return WriteFileBytes(folder + "/server_db.dat", ServerDb()) &&
           WriteFileBytes(folder + "/people_db.dat", PeopleDb()) && WriteFileBytes(folder + "/lang_db.dat", LangDb());
}

bool WriteEmptyHistoryFiles(const std::string& folder, const std::string& base)
{
    // Only the index file carries a count, which is zero. The other two are bare headers with
    // version 1.
    return WriteFileBytes(folder + "/" + base + "_index.dat", ByteBuilder().Append(FileHeader(1143)).I32(0).Get()) &&
           WriteFileBytes(folder + "/" + base + "_id.dat", FileHeader(1)) &&
           WriteFileBytes(folder + "/" + base + "_dt.dat", FileHeader(1));
}
