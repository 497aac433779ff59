#include "database/HistoryLinkedList.h"

#include "core/CheckedFileOutputStream.h"
#include "core/DatabaseInputFile.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/VexDataOutputFile.h"
#include "database/Database.h"
#include "people/HistoryLineTraits.h"
#include "people/PersonTable.h"

#include <wx/intl.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

constexpr uint16_t kOldestIndexVersion = 1016;
constexpr uint16_t kIndexVersion = 1143;
constexpr uint16_t kLineFileVersion = 1;
constexpr int32_t kEndOfChain = -1;
constexpr wxFileOffset kSlotSize = 8;
// A person's list counts its lines in one byte.
constexpr size_t kMaxLinesPerPerson = 255;
// Offsets on file are int32.
constexpr wxFileOffset kLargestOffset = INT32_MAX;

// One file being written: the checked descriptor and the header writer
// over it.
struct OutputFile
{
    bool Open(const wxFileName& folder, const wxString& name, uint16_t version, bool swapped)
    {
        const wxString path = wxFileName(folder.GetPath(), name).GetFullPath();
        // A planted link is never written through.
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            openError = errno;
            return false;
        }
        stream.reset(new CheckedFileOutputStream(fd));
        file.reset(new VexDataOutputFile(*stream, VexDataInputFile::kFileTag, version,
                                         swapped ? VexDataOutputFile::kBigEndian : VexDataOutputFile::kLittleEndian));
        return stream->IsOk();
    }

    // Everything reached the disk.
    bool Finish()
    {
        const bool flushed = file->Flush();
        file.reset();
        return stream->Close() && flushed;
    }

    // What went wrong with the file, when something did.
    int GetErrorNumber() const { return stream ? stream->GetErrorNumber() : openError; }

    std::unique_ptr<CheckedFileOutputStream> stream;
    std::unique_ptr<VexDataOutputFile> file;
    int openError = 0;
};

// The lines of the data file read so far, by where they start. Every line
// with its next-line offset takes more than 16 bytes, so two lines never
// start in one cell of 8 bytes unless they overlap: one bit per cell tells a
// line reached a second time, which a damaged or hostile index or chain
// could make every person read again.
class ReadLines
{
public:
    explicit ReadLines(wxFileOffset bodyLength)
        : m_cells(static_cast<size_t>(std::max<wxFileOffset>(bodyLength, 0) / kCellBytes + 1))
    {
    }

    // Notes a line starting at offset (inside the file); false when one was
    // read there already.
    bool Note(int32_t offset)
    {
        const size_t cell = static_cast<size_t>(offset) / kCellBytes;
        if (m_cells[cell])
            return false;
        m_cells[cell] = true;
        return true;
    }

private:
    static constexpr size_t kCellBytes = 8;
    std::vector<bool> m_cells;
};

// The persons an index has listed so far, by their place in the table (a
// set for any whose place is not known).
class ListedPersons
{
public:
    explicit ListedPersons(const PersonTable& people)
        : m_people(people), m_byPlace(people.GetCount())
    {
    }

    // False when the person was listed already.
    bool Note(const Person* person)
    {
        const int32_t place = person->GetTableIndex();
        if (place >= 0 && static_cast<size_t>(place) < m_byPlace.size() && m_people.GetAt(place) == person) {
            if (m_byPlace[static_cast<size_t>(place)])
                return false;
            m_byPlace[static_cast<size_t>(place)] = true;
            return true;
        }
        return m_others.insert(person).second;
    }

private:
    const PersonTable& m_people;
    std::vector<bool> m_byPlace;
    std::unordered_set<const Person*> m_others;
};

// Follows one person's chain through the data file from its first line
// (inside the file and noted by the caller). Each further line must start
// inside the file, no earlier than the end of the previous line's next-line
// offset, so the walk always moves forward and ends, and be no other
// person's. Answers what was wrong, empty when the chain was whole.
template <class T>
wxString ReadChain(ActualPerson& person, int32_t offset, DatabaseInputFile& data, ReadLines& read,
                   wxFileOffset& chainEnd)
{
    VexDataInputFile& file = data.File();
    wxFileOffset earliest = 0;
    for (bool first = true; offset != kEndOfChain; first = false) {
        if (offset < earliest)
            return _("a person's lines do not follow one another forward");
        if (offset >= data.GetBodyLength())
            return _("a person's line lies outside the file");
        if (!first && !read.Note(offset))
            return _("a line belongs to two people");
        if (file.SeekI(offset) != offset)
            return _("the file cannot be read");
        std::unique_ptr<T> line(new T);
        if (!line->Read(file))
            return vex::ReadFailureReason(file, nullptr);
        // The list takes the line unless it already holds all it can.
        if (!HistoryLineTraits<T>::Add(person, line.get()))
            return wxString::Format(_("a person has more than %zu lines"), kMaxLinesPerPerson);
        line.release();
        if (!file.ReadInt32(offset))
            return vex::ReadFailureReason(file, nullptr);
        earliest = file.TellI();
    }
    chainEnd = earliest;
    return wxString();
}

} // namespace

template <class T> bool HistoryLinkedList<T>::Fail(const wxString& suffix, const wxString& reason)
{
    m_failure = vex::FileFailure(GetFileName(suffix), reason);
    return false;
}

template <class T> bool HistoryLinkedList<T>::Load(const wxFileName& folder, DatabaseProgress* progress)
{
    m_failure.clear();
    if (m_database == nullptr)
        return false;
    DatabaseInputFile index;
    DatabaseInputFile ids;
    DatabaseInputFile data;
    auto badVersion = [](uint16_t version, uint16_t oldest, uint16_t newest) {
        if (oldest == newest)
            return wxString::Format(_("its data version %u is not the one this editor reads (%u)"),
                                    unsigned{version}, unsigned{oldest});
        return wxString::Format(_("its data version %u is not one this editor reads (%u to %u)"), unsigned{version},
                                unsigned{oldest}, unsigned{newest});
    };
    if (!index.Open(folder, GetFileName("_index")))
        return Fail("_index", index.GetError());
    if (index.GetDataVersion() < kOldestIndexVersion || index.GetDataVersion() > kIndexVersion)
        return Fail("_index", badVersion(index.GetDataVersion(), kOldestIndexVersion, kIndexVersion));
    if (!ids.Open(folder, GetFileName("_id")))
        return Fail("_id", ids.GetError());
    if (ids.GetDataVersion() != kLineFileVersion)
        return Fail("_id", badVersion(ids.GetDataVersion(), kLineFileVersion, kLineFileVersion));
    if (!data.Open(folder, GetFileName("_dt")))
        return Fail("_dt", data.GetError());
    if (data.GetDataVersion() != kLineFileVersion)
        return Fail("_dt", badVersion(data.GetDataVersion(), kLineFileVersion, kLineFileVersion));
    // The lines are laid out as the index file's version says.
    data.File().SetDataVersion(index.GetDataVersion());

    int32_t count = 0;
    if (!index.File().ReadInt32(count) || count < 0)
        return Fail("_index", vex::ReadFailureReason(index.File(), nullptr));
    if (progress != nullptr)
        progress->BeginPart(count);
    const PersonTable& people = *m_database->GetPersonTable();
    // Each person is listed once and each line is one person's: files that
    // share lines out would make a small folder load and save as a huge one.
    ListedPersons listed(people);
    std::vector<bool> slotsGiven(static_cast<size_t>(ids.GetBodyLength() / kSlotSize));
    ReadLines read(data.GetBodyLength());
    // How far the slots named and the lines read reach: the files end there,
    // as this editor writes them, and bytes after would be dropped by the
    // next save. The lines of a person skipped are not read, so the data
    // file's end is judged only when no one was.
    wxFileOffset slotsEnd = 0;
    wxFileOffset linesEnd = 0;
    bool skipped = false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t uniqueId = -1;
        int32_t slot = -1;
        if (!index.File().ReadInt32(uniqueId) || !index.File().ReadInt32(slot))
            return Fail("_index", vex::ReadFailureReason(index.File(), nullptr));
        if (slot >= 0)
            slotsEnd = std::max(slotsEnd, (static_cast<wxFileOffset>(slot) + 1) * kSlotSize);
        Person* person = people.FindByID(uniqueId);
        if (person == nullptr || !person->IsActualPerson()) {
            skipped = true;
            continue;
        }
        if (!listed.Note(person))
            return Fail("_index", wxString::Format(_("it lists the person with unique ID %d twice"), uniqueId));
        const wxFileOffset slotOffset = static_cast<wxFileOffset>(slot) * kSlotSize;
        if (slot < 0 || slotOffset + kSlotSize > ids.GetBodyLength())
            return Fail("_index", wxString::Format(_("a person's slot lies outside %s"), GetFileName("_id")));
        if (slotsGiven[static_cast<size_t>(slot)])
            return Fail("_index", _("it gives two people one slot"));
        slotsGiven[static_cast<size_t>(slot)] = true;
        int32_t first = kEndOfChain;
        if (ids.File().SeekI(slotOffset) != slotOffset || !ids.File().ReadInt32(first))
            return Fail("_id", vex::ReadFailureReason(ids.File(), nullptr));
        // The first line is where the id file says: damage there is the id
        // file's.
        if (first != kEndOfChain && (first < 0 || first >= data.GetBodyLength()))
            return Fail("_id", wxString::Format(_("a person's first line lies outside %s"), GetFileName("_dt")));
        if (first != kEndOfChain && !read.Note(first))
            return Fail("_id", _("a line belongs to two people"));
        wxFileOffset chainEnd = 0;
        const wxString chainFailure = ReadChain<T>(*person->AsActualPerson(), first, data, read, chainEnd);
        if (!chainFailure.empty())
            return Fail("_dt", chainFailure);
        linesEnd = std::max(linesEnd, chainEnd);
        if (progress != nullptr)
            progress->SetPartValue(i + 1);
    }
    if (!index.File().AtEnd())
        return Fail("_index", _("more data follows its last entry"));
    if (ids.GetBodyLength() > slotsEnd)
        return Fail("_id", _("more data follows its last slot"));
    if (!skipped && data.GetBodyLength() > linesEnd)
        return Fail("_dt", _("more data follows its last line"));
    return true;
}

template <class T> bool HistoryLinkedList<T>::Save(const wxFileName& folder, DatabaseProgress* progress)
{
    using Traits = HistoryLineTraits<T>;
    m_failure.clear();
    if (m_database == nullptr)
        return false;
    OutputFile index;
    OutputFile ids;
    OutputFile data;
    // The first of the three files that failed on the disk; the data file
    // when none did (a line that would not fit the format).
    auto failed = [&]() {
        const OutputFile* files[] = {&index, &ids, &data};
        const char* suffixes[] = {"_index", "_id", "_dt"};
        for (int i = 0; i < 3; ++i) {
            if (files[i]->GetErrorNumber() != 0)
                return Fail(suffixes[i], vex::WriteFailureReason(files[i]->GetErrorNumber()));
        }
        return Fail("_dt", vex::WriteFailureReason(0));
    };
    const bool swapped = m_database->IsSaveSwapped();
    if (!index.Open(folder, GetFileName("_index"), kIndexVersion, swapped) ||
        !ids.Open(folder, GetFileName("_id"), kLineFileVersion, swapped) ||
        !data.Open(folder, GetFileName("_dt"), kLineFileVersion, swapped))
        return failed();

    const PersonTable& people = *m_database->GetPersonTable();
    const int32_t n = static_cast<int32_t>(people.GetCount());
    // The lines a person lists, all of them: a list never holds more than a
    // chain can be read back with, and nothing is cut off here.
    auto linesOf = [&people](int32_t i) -> const typename Traits::List* {
        const Person* person = people.GetAt(i);
        const ActualPerson* actual = person != nullptr ? person->AsActualPerson() : nullptr;
        const typename Traits::List* list = actual != nullptr ? Traits::GetList(*actual) : nullptr;
        return list != nullptr && list->GetCount() > 0 ? list : nullptr;
    };

    // The count comes first, so all three files are written front to back.
    int32_t listed = 0;
    for (int32_t i = 0; i < n; ++i)
        listed += linesOf(i) != nullptr ? 1 : 0;
    if (!index.file->WriteInt32(listed))
        return failed();

    if (progress != nullptr)
        progress->BeginPart(n);
    int32_t slot = 0;
    for (int32_t i = 0; i < n; ++i) {
        const typename Traits::List* lines = linesOf(i);
        if (lines == nullptr)
            continue;
        if (lines->GetCount() > kMaxLinesPerPerson)
            return Fail("_dt", wxString::Format(_("a person has more than %zu lines"), kMaxLinesPerPerson));
        VexDataOutputFile& out = *data.file;
        if (!index.file->WriteInt32(people.GetAt(i)->GetUniqueID()) || !index.file->WriteInt32(slot) ||
            !ids.file->WriteInt32(static_cast<int32_t>(out.TellO())))
            return failed();
        wxFileOffset last = 0;
        for (size_t j = 0; j < lines->GetCount(); ++j) {
            last = out.TellO();
            if (last > kLargestOffset)
                return failed();
            T* line = lines->GetAt(j);
            if (line == nullptr || !line->Write(out))
                return failed();
            const bool more = j + 1 < lines->GetCount();
            const wxFileOffset next = out.TellO() + 4;
            if (more && next > kLargestOffset)
                return failed();
            if (!out.WriteInt32(more ? static_cast<int32_t>(next) : kEndOfChain))
                return failed();
        }
        if (!ids.file->WriteInt32(static_cast<int32_t>(last)))
            return failed();
        ++slot;
        if (progress != nullptr)
            progress->SetPartValue(i + 1);
    }
    if (progress != nullptr)
        progress->SetPartValue(n);
    const bool indexDone = index.Finish();
    const bool idsDone = ids.Finish();
    return (data.Finish() && idsDone && indexDone) || failed();
}

template class HistoryLinkedList<PlayingHistoryEntry>;
template class HistoryLinkedList<NonPlayingHistoryEntry>;
