/*
 * Checks how HistoryLinkedList stores persons' history lines in three files and what it refuses to
 * read back. The index file pairs a person's unique ID with a slot, the id file gives the offsets
 * of the first and last line for each slot, and the data file holds the lines, each followed by
 * the offset of the next or -1. Offsets count from the end of the nine-byte header. Some tests
 * save from a database and compare the bytes; others plant hand-built files and check the result
 * of the load, often with its failure message. Loads add to persons already in the database,
 * matched by unique ID, so those must exist first.
 */
#include "database/Database.h"
#include "database/HistoryLinkedList.h"
#include "people/ActualPerson.h"
#include "people/NonPlayingHistory.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonTable.h"
#include "people/PlayingHistory.h"
#include "people/PlayingHistoryEntry.h"
#include "people/RetiredPerson.h"

#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the nine bytes each of the three files starts with: two single bytes, a four-byte tag
// from offset 2, the version at offset 6 and a closing byte.
std::vector<uint8_t> Header(uint16_t version)
{
    return ByteBuilder().U8(2).U8(1).U32(0x2E646174).U16(version).U8(0).Get();
}

// A playing line as the current version writes it: 18 bytes.
ByteBuilder& Line(ByteBuilder& bytes, uint16_t year)
{
    // Apart from the year these are the values a new PlayingHistoryEntry is saved with. The link
    // to the next line is not included: callers append it as an I32, for which the builder is
    // returned.
    return bytes.U16(year).U8(0).U8(255).U8(255).I32(-1).I32(-1).I32(-1).U8(0);
}
// Without the four-byte link, so neighbouring lines start 22 bytes apart, at 0, 22, 44 and so on.
constexpr int32_t kLineSize = 18;

// The full contents of the three files, headers included.
struct Trio
{
    std::vector<uint8_t> index;
    std::vector<uint8_t> ids;
    std::vector<uint8_t> data;
};

// The database of every test: actual persons with unique IDs 10, 11 and 12
// and a retired person with 20.
class HistoryFiles : public ::testing::Test
{
protected:
    HistoryFiles()
    {
        // The order of insertion matters: slots are given out in table order, which the tests on
        // saved bytes rely on.
        for (int32_t id : {10, 11, 12}) {
            auto* person = new ActualPerson(2);
            person->SetUniqueID(id);
            database.GetPersonTable()->AddRecord(person);
        }
        auto* retired = new RetiredPerson;
        retired->SetUniqueID(20);
        database.GetPersonTable()->AddRecord(retired);
    }

    // Only for 10, 11 and 12. Person 20 is retired and any other ID is not found, and neither
    // result is checked before it is dereferenced.
    ActualPerson& Person(int32_t id) { return *database.GetPersonTable()->FindByID(id)->AsActualPerson(); }

    void AddLines(int32_t id, std::initializer_list<uint16_t> years)
    {
        // Only the year is set, so that the saved bytes match what Line builds. A failed assertion
        // leaves this helper but not the test that called it.
        for (uint16_t year : years) {
            auto* line = new PlayingHistoryEntry;
            line->SetYear(year);
            ASSERT_TRUE(Person(id).AddPlayingHistoryEntry(line));
        }
    }

    // Years come in list order, so a comparison checks the order of the lines as well as their
    // number.
    std::vector<uint16_t> YearsOf(int32_t id)
    {
        std::vector<uint16_t> years;
        for (size_t i = 0; i < Person(id).GetPlayingHistoryCount(); ++i)
            years.push_back(Person(id).GetPlayingHistoryEntryAt(i)->GetYear());
        return years;
    }

    bool Save(DatabaseProgress* progress = nullptr)
    {
        // Each call makes a new list object, so a later Load depends on the files and the database
        // alone.
        HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &database);
        return list.Save(wxFileName::DirName(folder.Path()), progress);
    }

    bool Load(DatabaseProgress* progress = nullptr)
    {
        HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &database);
        const bool loaded = list.Load(wxFileName::DirName(folder.Path()), progress);
        // Copied out before the list goes out of scope, and on success too, so that a message from
        // an earlier load does not linger.
        failure = list.GetFailure();
        return loaded;
    }

    Trio Files() const
    {
        // The order follows the members of Trio: index, ids, data.
        return {ReadFileBytes(folder / "pl_hist_index.dat"), ReadFileBytes(folder / "pl_hist_id.dat"),
                ReadFileBytes(folder / "pl_hist_dt.dat")};
    }

    void Plant(const Trio& trio) const
    {
        ASSERT_TRUE(WriteFileBytes(folder / "pl_hist_index.dat", trio.index));
        ASSERT_TRUE(WriteFileBytes(folder / "pl_hist_id.dat", trio.ids));
        ASSERT_TRUE(WriteFileBytes(folder / "pl_hist_dt.dat", trio.data));
    }

    // One person listed at slot 0 whose chain starts at first.
    static Trio OnePerson(int32_t id, int32_t first, const std::vector<uint8_t>& data, uint16_t version = 1143)
    {
        // The slot's last-line offset is simply set to the first. Longer chains built this way are
        // still expected to load, so the reader follows the links and does not hold that offset
        // against them. Only the index file takes the given version.
        return {ByteBuilder().Append(Header(version)).I32(1).I32(id).I32(0).Get(),
                ByteBuilder().Append(Header(1)).I32(first).I32(first).Get(),
                ByteBuilder().Append(Header(1)).Append(data).Get()};
    }

    Database database;
    TempFolder folder;
    wxString failure; // what the last Load told
};

} // namespace

TEST_F(HistoryFiles, ThreeLinesOfOnePerson)
{
    // Person 11 is the only one with lines and so gets slot 0. Its lines start at 0, 22 and 44,
    // hence first offset 0, last offset 44, and links 22, 44 and -1.
    AddLines(11, {2001, 2002, 2003});
    ASSERT_TRUE(Save());
    const Trio trio = Files();
    EXPECT_EQ(trio.index, ByteBuilder().Append(Header(1143)).I32(1).I32(11).I32(0).Get());
    EXPECT_EQ(trio.ids, ByteBuilder().Append(Header(1)).I32(0).I32(2 * (kLineSize + 4)).Get());
    ByteBuilder data;
    data.Append(Header(1));
    Line(data, 2001).I32(kLineSize + 4);
    Line(data, 2002).I32(2 * (kLineSize + 4));
    Line(data, 2003).I32(-1);
    EXPECT_EQ(trio.data, data.Get());
}

TEST_F(HistoryFiles, TwoPersonsTakeSlotsInTableOrder)
{
    // Lines are added to 12 before 10, yet 10 comes first in the table and takes slot 0 with
    // offsets 0 and 22. Person 12 takes slot 1, where its single line at 44 is both first and
    // last.
    AddLines(12, {1999});
    AddLines(10, {2000, 2001});
    ASSERT_TRUE(Save());
    const Trio trio = Files();
    EXPECT_EQ(trio.index, ByteBuilder().Append(Header(1143)).I32(2).I32(10).I32(0).I32(12).I32(1).Get());
    const int32_t second = 2 * (kLineSize + 4);
    EXPECT_EQ(trio.ids, ByteBuilder().Append(Header(1)).I32(0).I32(kLineSize + 4).I32(second).I32(second).Get());
}

TEST_F(HistoryFiles, NoLinesGiveHeadersAndACountOfZero)
{
    // All three files are written even with nothing to store, since a load fails when one is
    // missing.
    ASSERT_TRUE(Save());
    const Trio trio = Files();
    EXPECT_EQ(trio.index, ByteBuilder().Append(Header(1143)).I32(0).Get());
    EXPECT_EQ(trio.ids, Header(1));
    EXPECT_EQ(trio.data, Header(1));
}

TEST_F(HistoryFiles, SavedLinesLoadBackIntoTheirPersons)
{
    AddLines(10, {2000, 2001});
    AddLines(12, {1990, 1991, 1992});
    ASSERT_TRUE(Save());
    const Trio saved = Files();

    Database other;
    // The persons are added in the reverse order, so the lines can only reach them by unique ID
    // and not by position.
    for (int32_t id : {12, 10}) {
        auto* person = new ActualPerson(1);
        person->SetUniqueID(id);
        other.GetPersonTable()->AddRecord(person);
    }
    HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &other);
    CountingProgress progress;
    ASSERT_TRUE(list.Load(wxFileName::DirName(folder.Path()), &progress));
    // The announced total is the number of entries in the index, and one step is reported after
    // each person read.
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{2});
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2}));
    ActualPerson* twelve = other.GetPersonTable()->FindByID(12)->AsActualPerson();
    ASSERT_EQ(twelve->GetPlayingHistoryCount(), 3);
    EXPECT_EQ(twelve->GetPlayingHistoryEntryAt(2)->GetYear(), 1992);
    EXPECT_EQ(other.GetPersonTable()->FindByID(10)->AsActualPerson()->GetPlayingHistoryCount(), 2);

    // Written again from the other table order, the files keep their bytes
    // apart from the order of the persons.
    HistoryLinkedList<PlayingHistoryEntry> again("pl_hist", ".dat", &other);
    ASSERT_TRUE(again.Save(wxFileName::DirName(folder.Path()), nullptr));
    // Only the size is compared: five lines of 22 bytes and the header make 119 bytes in either
    // order, while the lines and their links change places.
    EXPECT_EQ(Files().data.size(), saved.data.size());
}

TEST_F(HistoryFiles, RetiredPersonsAndPersonsWithoutLinesAreNotListed)
{
    // Slots are counted over listed persons only, so 12 gets slot 0 although two persons without
    // lines precede it in the table.
    AddLines(12, {2005});
    ASSERT_TRUE(Save());
    EXPECT_EQ(Files().index, ByteBuilder().Append(Header(1143)).I32(1).I32(12).I32(0).Get());
}

TEST_F(HistoryFiles, VersionsOfTheThreeFiles)
{
    struct Case
    {
        uint16_t index;
        uint16_t ids;
        uint16_t data;
        const char* told; // empty: it loads
    };
    // The index file accepts a range, tried at both ends and one step beyond each. The other two
    // files accept exactly 1.
    const Case cases[] = {
        {1016, 1, 1, ""},
        {1143, 1, 1, ""},
        {1015, 1, 1, "pl_hist_index.dat: its data version 1015 is not one this editor reads (1016 to 1143)."},
        {1144, 1, 1, "pl_hist_index.dat: its data version 1144 is not one this editor reads (1016 to 1143)."},
        {1143, 2, 1, "pl_hist_id.dat: its data version 2 is not the one this editor reads (1)."},
        {1143, 1, 2, "pl_hist_dt.dat: its data version 2 is not the one this editor reads (1)."},
        {1143, 0, 1, "pl_hist_id.dat: its data version 0 is not the one this editor reads (1)."},
    };
    for (const Case& c : cases) {
        // A count of zero leaves nothing to read after the headers, so the versions alone decide
        // the result.
        Plant({ByteBuilder().Append(Header(c.index)).I32(0).Get(), Header(c.ids), Header(c.data)});
        EXPECT_EQ(Load(), *c.told == '\0') << c.index << " " << c.ids << " " << c.data;
        EXPECT_EQ(failure, c.told);
    }
}

TEST_F(HistoryFiles, AMissingOrDamagedFileFailsTheLoad)
{
    // The intact set must load first; otherwise the failures below could not be put down to the id
    // file.
    Plant({ByteBuilder().Append(Header(1143)).I32(0).Get(), Header(1), Header(1)});
    ASSERT_TRUE(Load());
    std::vector<uint8_t> wrongTag = Header(1);
    // Offset 2 is the first byte of the four-byte tag.
    wrongTag[2] = 0;
    ASSERT_TRUE(WriteFileBytes(folder / "pl_hist_id.dat", wrongTag));
    EXPECT_FALSE(Load());
    // Three bytes end the file inside the tag, before any version can be read.
    ASSERT_TRUE(WriteFileBytes(folder / "pl_hist_id.dat", {2, 1, 0x74}));
    EXPECT_FALSE(Load());
    RemoveFolderTree(folder / "pl_hist_id.dat");
    EXPECT_FALSE(Load());
}

TEST_F(HistoryFiles, ANegativeCountFailsTheLoad)
{
    // Both ends of the negative range are tried, as a count turned unsigned would become a huge
    // number of entries.
    for (int32_t count : {-1, INT32_MIN}) {
        Plant({ByteBuilder().Append(Header(1143)).I32(count).Get(), Header(1), Header(1)});
        EXPECT_FALSE(Load()) << count;
    }
}

TEST_F(HistoryFiles, UnknownAndRetiredPersonsInTheIndexAreSkipped)
{
    ByteBuilder data;
    Line(data, 2001).I32(-1);
    // Persons 99 (unknown) and 20 (retired) name slots past the id file:
    // their entries are skipped before the slot is looked at.
    const Trio trio{ByteBuilder().Append(Header(1143)).I32(3).I32(99).I32(7).I32(20).I32(8).I32(10).I32(0).Get(),
                    ByteBuilder().Append(Header(1)).I32(0).I32(0).Get(), ByteBuilder().Append(Header(1)).Append(data.Get()).Get()};
    Plant(trio);
    CountingProgress progress;
    ASSERT_TRUE(Load(&progress));
    EXPECT_EQ(YearsOf(10), std::vector<uint16_t>{2001});
    // Skipped entries report no step of their own but still count towards the position, so the one
    // person read, third in the index, reports 3.
    EXPECT_EQ(progress.partValues, std::vector<int32_t>{3});
}

// The lines of a person the database skips are not read, so where they end
// the data file cannot be told: lines of such a person last in the file,
// whichever place the person has in the index, are no bytes after the data.
TEST_F(HistoryFiles, LinesOfSkippedPersonsLastInTheDataFileStillLoad)
{
    const struct
    {
        const char* who;
        int32_t skipped;
        bool listedFirst;
    } cases[] = {
        {"a retired person, listed last", 20, false},
        {"a retired person, listed first", 20, true},
        {"a person not in the database, listed last", 99, false},
        {"a person not in the database, listed first", 99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // Person 10's line first (slot 0), then two of the skipped person's
        // (slot 1), which end the file.
        ByteBuilder data;
        // Person 10's line takes bytes 0 to 21, and the skipped person's two lines start at 22 and
        // 44. After reading only the first, the loader has 44 bytes left that it must not object
        // to.
        Line(data, 2001).I32(-1);
        Line(data, 1990).I32(2 * (kLineSize + 4));
        Line(data, 1991).I32(-1);
        ByteBuilder index;
        index.Append(Header(1143)).I32(2);
        if (c.listedFirst)
            index.I32(c.skipped).I32(1).I32(10).I32(0);
        else
            index.I32(10).I32(0).I32(c.skipped).I32(1);
        Plant({index.Get(),
               ByteBuilder().Append(Header(1)).I32(0).I32(0).I32(kLineSize + 4).I32(2 * (kLineSize + 4)).Get(),
               ByteBuilder().Append(Header(1)).Append(data.Get()).Get()});
        EXPECT_TRUE(Load()) << failure;
        EXPECT_EQ(YearsOf(10), std::vector<uint16_t>{2001});
        // The cases share the fixture's database, so person 10 is emptied again; otherwise the
        // next load would add to the line already there.
        while (Person(10).GetPlayingHistoryCount() > 0)
            Person(10).DeletePlayingHistoryEntry(Person(10).GetPlayingHistoryEntryAt(0));
    }
}

TEST_F(HistoryFiles, LinesFollowTheIndexFilesVersion)
{
    // Version 1020: 13 bytes a line, no competition and no kept byte, while
    // the data file's own header says 1.
    ByteBuilder data;
    // The link is 17 because a line of this version takes 13 bytes and its link 4. A reader that
    // assumed the current 18 bytes would take both the link and the second line from the wrong
    // place.
    data.U16(1998).U8(7).U8(30).U8(4).I32(1000).I32(55).I32(13 + 4);
    data.U16(1999).U8(0).U8(31).U8(5).I32(-1).I32(56).I32(-1);
    Plant(OnePerson(10, 0, data.Get(), 1020));
    ASSERT_TRUE(Load());
    ASSERT_EQ(YearsOf(10), (std::vector<uint16_t>{1998, 1999}));
    // The third byte of the first line, 7, is read as the loan field, and the 31 in the second
    // line as the appearances. This shows that the fields themselves are placed correctly, not
    // just the years.
    EXPECT_TRUE(Person(10).GetPlayingHistoryEntryAt(0)->IsOnLoan());
    EXPECT_EQ(Person(10).GetPlayingHistoryEntryAt(1)->GetApps(), 31);
}

TEST_F(HistoryFiles, UntrustedChainsFailTheLoad)
{
    struct Case
    {
        const char* what;
        int32_t first;
        std::vector<int32_t> next; // the offset after each line
        const char* failure;       // empty when the chain loads
    };
    // A link must be -1 or point at or beyond the end of the current line and its link. From the
    // line at 0 that means 22 or more, so 18, inside its own link, is refused while 44 is accepted
    // and leaves a line unread. Because offsets only grow, a chain cannot loop. A forward offset
    // must also leave room for a whole line: with one line in the file, 22 is already its end.
    const int32_t step = kLineSize + 4;
    const char* const backwards = "pl_hist_dt.dat: a person's lines do not follow one another forward.";
    const char* const outside = "pl_hist_dt.dat: a person's line lies outside the file.";
    // The first line is where the id file says.
    const char* const firstOutside = "pl_hist_id.dat: a person's first line lies outside pl_hist_dt.dat.";
    const Case cases[] = {
        {"a chain of two", 0, {step, -1}, ""},
        {"first offset 0 is the byte after the header", 0, {-1}, ""},
        {"a forward jump over a line", 0, {2 * step, 0, -1}, ""},
        {"an empty chain", -1, {}, ""},
        {"a line that points at itself", 0, {0}, backwards},
        {"a chain that goes back", step, {-1, 0}, backwards},
        {"an offset into the previous line's link", 0, {kLineSize, -1}, backwards},
        {"a negative offset other than -1", 0, {-9}, backwards},
        {"a first offset before the body", -9, {}, firstOutside},
        {"a first offset past the data file", 100000, {}, firstOutside},
        {"an offset past the data file", 0, {100000}, outside},
        {"a chain that runs off the end", 0, {step}, outside},
    };
    for (const Case& c : cases) {
        ByteBuilder data;
        // Line i starts at 22 * i and is followed by the i-th link, so the offsets in the table
        // can be read as positions of these lines.
        for (size_t i = 0; i < c.next.size(); ++i)
            Line(data, static_cast<uint16_t>(2000 + i)).I32(c.next[i]);
        Plant(OnePerson(10, c.first, data.Get()));
        // Each case gets its own database, so lines from a case that loaded cannot affect the
        // next.
        Database fresh;
        auto* person = new ActualPerson(2);
        person->SetUniqueID(10);
        fresh.GetPersonTable()->AddRecord(person);
        HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &fresh);
        EXPECT_EQ(list.Load(wxFileName::DirName(folder.Path()), nullptr), *c.failure == '\0') << c.what;
        EXPECT_EQ(list.GetFailure(), c.failure) << c.what;
    }
}

// Lines shared out between people, which would make every person that
// reaches them hold them all again (a 5.6 KB data file made a 20,000-person
// folder load at eight times its memory), and persons listed twice: the
// load fails, naming the file whose offset or entry reaches the line again.
TEST_F(HistoryFiles, LinesAndPersonsAreListedOnce)
{
    const int32_t step = kLineSize + 4;
    ByteBuilder twoLines;
    // The shared data is one chain from 0 to 22. A slot starting at 22 therefore reaches a line
    // that the slot starting at 0 already holds.
    Line(twoLines, 2000).I32(step);
    Line(twoLines, 2001).I32(-1);
    const std::vector<uint8_t> data = ByteBuilder().Append(Header(1)).Append(twoLines.Get()).Get();
    struct Case
    {
        const char* what;
        std::vector<int32_t> index; // unique ID and slot of each entry
        std::vector<int32_t> firsts; // the first-line offset of each slot
        const char* failure;
    };
    // The repeated persons have a second slot without lines, or no lines in either slot, so the
    // repetition has to be noticed from the index entries and not from a shared line.
    const Case cases[] = {
        {"two people, a line each", {10, 0, 11, 1}, {0, step}, ""},
        {"two slots starting at one line", {10, 0, 11, 1}, {0, 0}, "pl_hist_id.dat: a line belongs to two people."},
        {"a slot starting inside another's chain", {10, 0, 11, 1}, {0, step},
         "pl_hist_id.dat: a line belongs to two people."},
        {"two people given one slot", {10, 0, 11, 0}, {0}, "pl_hist_index.dat: it gives two people one slot."},
        {"a person listed twice", {10, 0, 10, 1}, {0, -1},
         "pl_hist_index.dat: it lists the person with unique ID 10 twice."},
        {"a person listed twice without lines", {12, 0, 12, 1}, {-1, -1},
         "pl_hist_index.dat: it lists the person with unique ID 12 twice."},
    };
    for (const Case& c : cases) {
        ByteBuilder index;
        index.Append(Header(1143)).I32(static_cast<int32_t>(c.index.size() / 2));
        for (int32_t value : c.index)
            index.I32(value);
        ByteBuilder ids;
        ids.Append(Header(1));
        for (int32_t first : c.firsts)
            ids.I32(first).I32(first);
        // The first case splits the two lines between the two people.
        std::vector<uint8_t> lines = data;
        // The first and third cases have the same index and the same offsets. Only the links
        // differ: here both lines end their chain, so each belongs to one person.
        if (*c.failure == '\0') {
            ByteBuilder split;
            Line(split, 2000).I32(-1);
            Line(split, 2001).I32(-1);
            lines = ByteBuilder().Append(Header(1)).Append(split.Get()).Get();
        }
        Plant({index.Get(), ids.Get(), lines});
        Database fresh;
        for (int32_t id : {10, 11, 12}) {
            auto* person = new ActualPerson(2);
            person->SetUniqueID(id);
            fresh.GetPersonTable()->AddRecord(person);
        }
        HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &fresh);
        EXPECT_EQ(list.Load(wxFileName::DirName(folder.Path()), nullptr), *c.failure == '\0') << c.what;
        EXPECT_EQ(list.GetFailure(), c.failure) << c.what;
    }
}

TEST_F(HistoryFiles, SlotsMustLieInsideTheIdFile)
{
    ByteBuilder data;
    Line(data, 2001).I32(-1);
    // The id file holds one slot of eight bytes, so 0 is the only valid number. The large values
    // catch 32-bit overflow in slot * 8: 0x10000000 becomes negative, and INT32_MIN wraps to 0,
    // which would look like the first slot.
    for (int32_t slot : {-1, 1, 0x10000000, INT32_MIN}) {
        Plant({ByteBuilder().Append(Header(1143)).I32(1).I32(10).I32(slot).Get(),
               ByteBuilder().Append(Header(1)).I32(0).I32(0).Get(), ByteBuilder().Append(Header(1)).Append(data.Get()).Get()});
        EXPECT_FALSE(Load()) << slot;
    }
    // A slot cut short by the end of the file.
    Plant({ByteBuilder().Append(Header(1143)).I32(1).I32(10).I32(0).Get(), ByteBuilder().Append(Header(1)).I32(0).Get(),
           ByteBuilder().Append(Header(1)).Append(data.Get()).Get()});
    EXPECT_FALSE(Load());
}

TEST_F(HistoryFiles, AtMost255LinesPerPerson)
{
    // The limit and one past it. Each line links to the next at (i + 1) * 22 and the last holds
    // -1, so the chain is well formed and only its length can fail it.
    for (size_t lines : {255u, 256u}) {
        ByteBuilder data;
        for (size_t i = 0; i < lines; ++i)
            Line(data, 2000).I32(i + 1 < lines ? static_cast<int32_t>((i + 1) * (kLineSize + 4)) : -1);
        Plant(OnePerson(11, 0, data.Get()));
        Database fresh;
        auto* person = new ActualPerson(2);
        person->SetUniqueID(11);
        fresh.GetPersonTable()->AddRecord(person);
        HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", &fresh);
        EXPECT_EQ(list.Load(wxFileName::DirName(folder.Path()), nullptr), lines == 255) << lines;
        EXPECT_EQ(list.GetFailure(), lines == 255 ? "" : "pl_hist_dt.dat: a person has more than 255 lines.");
    }
}

TEST_F(HistoryFiles, AFullListIsWrittenWhole)
{
    for (int i = 0; i < 255; ++i)
        AddLines(10, {static_cast<uint16_t>(1800 + i)});
    auto* extra = new PlayingHistoryEntry;
    // A full list refuses the entry and does not take it over, so the caller still has to delete
    // it.
    EXPECT_FALSE(Person(10).AddPlayingHistoryEntry(extra));
    delete extra;
    ASSERT_TRUE(Save());
    // 255 lines of 22 bytes after the nine-byte header come to 5619 bytes.
    EXPECT_EQ(Files().data.size(), 9u + 255u * (kLineSize + 4));
    // The person is emptied so that the 255 lines counted below can only come from the files.
    Person(10).GetPlayingHistory()->DeleteAll();
    ASSERT_TRUE(Load());
    EXPECT_EQ(Person(10).GetPlayingHistoryCount(), 255);
    EXPECT_EQ(Person(10).GetPlayingHistoryEntryAt(254)->GetYear(), 1800 + 254);
}

TEST_F(HistoryFiles, NonPlayingLinesUseTheirOwnFiles)
{
    auto* line = new NonPlayingHistoryEntry;
    line->SetJob(16);
    ASSERT_TRUE(Person(12).AddNonPlayingHistoryEntry(line));
    HistoryLinkedList<NonPlayingHistoryEntry> list("non_pl_hist", ".dat", &database);
    ASSERT_TRUE(list.Save(wxFileName::DirName(folder.Path()), nullptr));
    // A non-playing line takes 14 bytes, so with the header and one link the file has 27.
    EXPECT_EQ(ReadFileBytes(folder / "non_pl_hist_dt.dat").size(), 9u + 14u + 4u);
    // The index has the same layout and version as for playing lines; only the file names keep the
    // two kinds apart.
    EXPECT_EQ(ReadFileBytes(folder / "non_pl_hist_index.dat"),
              ByteBuilder().Append(Header(1143)).I32(1).I32(12).I32(0).Get());

    Person(12).GetNonPlayingHistory()->DeleteAll();
    ASSERT_TRUE(list.Load(wxFileName::DirName(folder.Path()), nullptr));
    ASSERT_EQ(Person(12).GetNonPlayingHistoryCount(), 1);
    EXPECT_EQ(Person(12).GetNonPlayingHistoryEntryAt(0)->GetJob(), 16);
}

TEST(HistoryLinkedList, WithoutADatabaseNothingIsDone)
{
    TempFolder folder;
    HistoryLinkedList<PlayingHistoryEntry> list("pl_hist", ".dat", nullptr);
    // The refusal comes before any file is created, which the last check confirms for the index
    // file.
    EXPECT_FALSE(list.Save(wxFileName::DirName(folder.Path()), nullptr));
    EXPECT_FALSE(list.Load(wxFileName::DirName(folder.Path()), nullptr));
    EXPECT_FALSE(PathExists(folder / "pl_hist_index.dat"));
}
