#ifndef VEX_TESTS_FILTERS_DISTINCTRECORDS_H
#define VEX_TESTS_FILTERS_DISTINCTRECORDS_H

#include "core/BaseDatabaseTable.h"
#include "support/BuiltFolder.h"
#include "support/TableRecords.h"

#include <cstdint>
#include <functional>

class ActualPerson;
class Award;
class City;
class Club;
class Competition;
class Database;
class Injury;
class Language;
class MediaSource;
class Nation;
class Stadium;

// A suite over a built database whose records' fields hold values distinct
// from their neighbours' (the control walk's fixtures), loaded afresh for
// each test as the one Database: what a property, a rule or a sort key
// reads can only be its own field's value.
class DistinctRecords : public BuiltFolderSuite<60, 49>
{
protected:
    void SetUp() override;
    void TearDown() override;

    Database& Db() const;

    // The first record of the table the test accepts; null when none.
    template <class T> static T* First(const BaseDatabaseTable* table, const std::function<bool(const T&)>& accept)
    {
        for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i)
            if (auto* record = dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(i))); record && accept(*record))
                return record;
        return nullptr;
    }
    // The record at index of the table, counted round.
    template <class T> static T* At(const BaseDatabaseTable* table, size_t index) { return RecordAt<T>(table, index); }

    // A player who is staff too, with every part, a club and a national
    // team, whose nation, second nation and contracted nation differ, and
    // whose ratings all differ from each other and from the person's other
    // numbers (the panels' values repeat from one group of ratings to the
    // next).
    ActualPerson* DistinctPerson();

    // A record of each world kind with a filter, every link it answers set
    // to a record of its own and its numbers apart.
    struct World
    {
        Nation* nation = nullptr;
        City* city = nullptr;
        Competition* competition = nullptr;
        Stadium* stadium = nullptr;
        Injury* injury = nullptr;
        MediaSource* source = nullptr;
        Language* language = nullptr;
        Award* award = nullptr;
    };
    World DistinctWorld();

    // The club every part of which the fixture fills: its main team's
    // current, last, next and other divisions differ.
    Club* m_club = nullptr;
};

#endif
