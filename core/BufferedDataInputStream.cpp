/*
 * Keeps a window of the parent stream in m_buffer and serves reads from it. Bytes from m_pos to
 * m_end are unread, and m_origin is the parent position of the first one in the buffer, so
 * m_origin + m_pos is the logical position that seeks work with. Reads that outrun the window go
 * through Refill, which replaces it. Text reads are built on the typed reads, so they share their
 * byte order and failure state.
 */
#include "core/BufferedDataInputStream.h"

#include <algorithm>
#include <string>

BufferedDataInputStream::BufferedDataInputStream(wxInputStream& parent, size_t bufferSize)
    : m_parent(parent)
    , m_buffer(new uint8_t[bufferSize > 16 ? bufferSize : 16])
    , m_capacity(bufferSize > 16 ? bufferSize : 16)
{
    // A parent that cannot tell its position is counted from 0.
    const wxFileOffset start = parent.TellI();
    m_origin = start == wxInvalidOffset ? 0 : start;
}

BufferedDataInputStream::~BufferedDataInputStream() = default;

size_t BufferedDataInputStream::Refill()
{
    // The old m_end has to be added before it is cleared, and callers refill only when m_pos
    // equals m_end, as unread bytes would be lost. After a read that yields nothing m_end is 0, so
    // trying again leaves the position unchanged.
    m_origin += static_cast<wxFileOffset>(m_end);
    m_pos = 0;
    m_end = 0;
    m_parent.Read(m_buffer.get(), m_capacity);
    m_end = m_parent.LastRead();
    return m_end;
}

bool BufferedDataInputStream::ReadSlow(void* target, size_t count)
{
    auto* out = static_cast<uint8_t*>(target);
    while (count > 0) {
        // With 1 byte left of a 4-byte value, the loop copies that byte, refills and copies the
        // other 3. Short reads of the parent just take more rounds. On failure the bytes already
        // copied stay consumed.
        if (m_pos == m_end && Refill() == 0) {
            m_failure = Failure::InputEnded;
            return false;
        }
        const size_t chunk = std::min(count, m_end - m_pos);
        std::memcpy(out, m_buffer.get() + m_pos, chunk);
        m_pos += chunk;
        out += chunk;
        count -= chunk;
    }
    return true;
}

bool BufferedDataInputStream::Skip(size_t count)
{
    while (count > 0) {
        if (m_pos == m_end && Refill() == 0) {
            m_failure = Failure::InputEnded;
            return false;
        }
        const size_t chunk = std::min(count, m_end - m_pos);
        m_pos += chunk;
        count -= chunk;
    }
    return true;
}

size_t BufferedDataInputStream::ReadAvailable(void* buffer, size_t count)
{
    if (count == 0 || (m_pos == m_end && Refill() == 0))
        return 0;
    const size_t chunk = std::min(count, m_end - m_pos);
    std::memcpy(buffer, m_buffer.get() + m_pos, chunk);
    m_pos += chunk;
    return chunk;
}

bool BufferedDataInputStream::AtEnd()
{
    // May pull in the next buffer, but consumes nothing and, unlike a failed read, leaves
    // m_failure alone.
    return m_pos == m_end && Refill() == 0;
}

wxFileOffset BufferedDataInputStream::SeekI(wxFileOffset offset, wxSeekMode mode)
{
    // Offsets can come from a file: an out-of-range sum is refused, not
    // wrapped.
    wxFileOffset target = offset;
    // Uses Position rather than the virtual TellI, which a derived class may shift.
    if (mode == wxFromCurrent) {
        if (__builtin_add_overflow(Position(), offset, &target))
            return wxInvalidOffset;
    } else if (mode == wxFromEnd) {
        const wxFileOffset length = m_parent.GetLength();
        if (length == wxInvalidOffset || __builtin_add_overflow(length, offset, &target))
            return wxInvalidOffset;
    }
    if (target < 0)
        return wxInvalidOffset;

    // Inside what the buffer holds: no call to the parent.
    if (target >= m_origin && target <= m_origin + static_cast<wxFileOffset>(m_end)) {
        // A target just past the last buffered byte is accepted too: m_pos then equals m_end and
        // the next read refills.
        m_pos = static_cast<size_t>(target - m_origin);
        return target;
    }
    // A forward move over a stream that cannot seek (a decompressor) reads
    // and discards.
    if (!m_parent.IsSeekable()) {
        const wxFileOffset here = Position();
        if (target < here || !Skip(static_cast<size_t>(target - here)))
            return wxInvalidOffset;
        return Position();
    }
    // Clears an end-of-file state left by an earlier read, so that the parent can be moved again.
    m_parent.Reset();
    const wxFileOffset reached = m_parent.SeekI(target, wxFromStart);
    // The parent may have moved, so the buffered bytes no longer match its position and are
    // dropped, even when the seek failed.
    m_pos = 0;
    m_end = 0;
    if (reached == wxInvalidOffset) {
        const wxFileOffset now = m_parent.TellI();
        m_origin = now == wxInvalidOffset ? m_origin : now;
        return wxInvalidOffset;
    }
    m_origin = reached;
    return reached;
}

template <class Push> bool BufferedDataInputStream::ReadStringUnits(uint32_t count, Push push)
{
    uint16_t pendingHigh = 0;
    bool complete = true;
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t unit = 0;
        if (!ReadUInt16(unit)) {
            complete = false;
            break;
        }
        if (pendingHigh != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // For example 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                push(0x10000u + ((pendingHigh - 0xD800u) << 10) + (unit - 0xDC00u));
                pendingHigh = 0;
                continue;
            }
            // The high surrogate had no partner, so it goes out alone; the current unit is then
            // judged afresh and may itself open a pair.
            push(pendingHigh);
            pendingHigh = 0;
        }
        if (sizeof(wchar_t) >= 4 && unit >= 0xD800 && unit <= 0xDBFF)
            pendingHigh = unit;
        else
            push(unit);
    }
    // The last unit read was a high surrogate, with nothing after it to join.
    if (pendingHigh != 0)
        push(pendingHigh);
    if (!complete)
        return false;
    // The result is ignored: a text whose units all arrived counts as complete even if the input
    // ends before the terminator.
    uint16_t terminator = 0;
    ReadUInt16(terminator);
    return true;
}

bool BufferedDataInputStream::RefuseTextLength(uint32_t count)
{
    m_failure = Failure::TextTooLong;
    m_refusedTextLength = count;
    return false;
}

bool BufferedDataInputStream::ReadString(wxString& value)
{
    uint32_t count = 0;
    if (!ReadUInt32(count) || count == 0)
        return true;
    if (count > vex::kMaxTextLength)
        return RefuseTextLength(count);

    // The count comes from the file: never reserve more than a modest amount
    // up front, the text grows as its units actually arrive.
    std::wstring text;
    text.reserve(std::min<uint32_t>(count, 1024));
    const bool complete = ReadStringUnits(count, [&](uint32_t c) { text.push_back(static_cast<wchar_t>(c)); });
    // Units that arrived before the input broke off are kept in the target, although the answer is
    // false.
    value.append(text.data(), text.size());
    return complete;
}

bool BufferedDataInputStream::ReadString(CompactString& value)
{
    uint32_t count = 0;
    if (!ReadUInt32(count) || count == 0)
        return true;
    if (count > vex::kMaxTextLength)
        return RefuseTextLength(count);

    // One scratch text serves every read; like the wxString form it grows
    // only as units arrive, and a very long one is not kept afterwards.
    std::string& text = m_stringScratch;
    // Starts from the target's present bytes because the whole scratch text is assigned back
    // below.
    text.assign(value.Data(), value.ByteLength());
    const bool complete = ReadStringUnits(count, [&](uint32_t c) {
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else {
            char form[CompactString::kMaxCharBytes];
            text.append(form, CompactString::EncodeChar(c, form));
        }
    });
    value.AssignBytes(text.data(), text.size());
    if (text.capacity() > 64 * 1024)
        std::string().swap(text);
    return complete;
}
