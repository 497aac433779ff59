#ifndef VEX_TESTS_PANELS_WALK_PEOPLEWALKFIXTURE_H
#define VEX_TESTS_PANELS_WALK_PEOPLEWALKFIXTURE_H

#include "core/BaseDatabaseTable.h"
#include "core/RecordTypes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "panels/walk/ControlWalk.h"
#include "panels/walk/ControlWalkFixture.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

#include <functional>
#include <vector>

// The people panels' walks: the living people by type, records of the
// other tables to enter, and targets over a person or a part of one.
class PeopleWalkFixture : public ControlWalkFixture
{
protected:
    using Rule = std::function<bool(const ActualPerson&)>;

    static std::vector<ActualPerson*> People()
    {
        std::vector<ActualPerson*> people;
        const PersonTable* table = Database::Get()->GetPersonTable();
        for (uint32_t i = 0; i < table->GetCount(); ++i)
            if (auto* person = dynamic_cast<ActualPerson*>(table->GetRecord(static_cast<int32_t>(i))))
                people.push_back(person);
        return people;
    }
    static ActualPerson* FirstWith(const Rule& rule)
    {
        for (ActualPerson* person : People())
            if (rule(*person))
                return person;
        return nullptr;
    }
    // A person of the type with every part the type has.
    static Rule OfType(uint8_t type)
    {
        return [type](const ActualPerson& person) {
            return person.GetPersonType() == type && (!ActualPerson::IsPlayerType(type) || person.GetPlayer() != nullptr)
                && (!ActualPerson::IsNonPlayerType(type) || person.GetNonPlayer() != nullptr)
                && (!ActualPerson::IsOfficialType(type) || person.GetOfficial() != nullptr);
        };
    }
    // The record at index of a table of the Database, counted round.
    template <class T> static T* At(const BaseDatabaseTable* table, size_t index)
    {
        if (table == nullptr || table->GetCount() == 0)
            return nullptr;
        return dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(index % table->GetCount())));
    }
    static ShortDate Day(int day, int year) { return ShortDate(static_cast<int16_t>(day), static_cast<uint16_t>(year)); }

    // The person's section panel, made and showing nothing yet.
    DatabaseRecordPanel* PanelOf(uint32_t section)
    {
        DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, section);
        EXPECT_NE(panel, nullptr) << "no panel for the section";
        return panel;
    }
    // The person's own fields through the panel, the whole person's bytes
    // put back after each row.
    static WalkTarget<ActualPerson> PersonTarget(DatabaseRecordPanel* panel, ActualPerson* person)
    {
        WalkTarget<ActualPerson> target;
        target.window = panel;
        target.subject = [person] { return person; };
        target.show = [panel, person] { panel->SetRecord(person); };
        target.image = [person] { return ImageOf(*person); };
        return target;
    }
    // A part of the person (its player, non-player or official part).
    template <class Part>
    static WalkTarget<Part> PartTarget(DatabaseRecordPanel* panel, ActualPerson* person, Part* (ActualPerson::*part)() const)
    {
        WalkTarget<Part> target;
        target.window = panel;
        target.subject = [person, part] { return (person->*part)(); };
        target.show = [panel, person] { panel->SetRecord(person); };
        target.image = [person] { return ImageOf(*person); };
        return target;
    }
    // One row of a grid the panel builds, found by the item its cells carry.
    template <class Item> static WalkTarget<Item> RowTarget(DatabaseRecordPanel* panel, ActualPerson* person, Item* item)
    {
        WalkTarget<Item> target;
        target.window = panel;
        target.subject = [item] { return item; };
        target.show = [panel, person] { panel->SetRecord(person); };
        target.image = [item] { return ImageOf(*item); };
        target.find = [panel, item](const char* name) { return FindInRow(panel, name, item); };
        return target;
    }
};

#endif
