// Every control of a nation's lists (languages, famous players, friendlies)
// against its own field, for every entry of the list selected.
#include "core/PropertiedArray.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "panels/walk/RelationshipWalk.h"
#include "panels/walk/WorldWalkFixture.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/InternationalFriendly.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationLanguage.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayer.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;

class NationListsWalkTest : public WorldWalkFixture
{
protected:
    // At counts round, so index 2 gives the third nation of a table of three or more and still
    // gives one from a shorter table. The pointer is good for one test only, since each test loads
    // the Database again.
    static Nation* Walked() { return At<Nation>(Database::Get()->GetNationTable(), 2); }

    // An entry of the nation's list through the panel: the nation shown,
    // the entry selected.
    template <class Entry>
    static WalkTarget<Entry> EntryTarget(DatabaseRecordPanel* panel, Nation* nation, Entry* entry, const char* list)
    {
        // The target works on one entry, not on the nation: the walk reads its fields from the
        // entry, while the nation and the list's name serve only to bring that entry into the
        // controls. The lambdas keep copies of the pointers, so the panel, the nation and the
        // entry must all outlive the walk.
        WalkTarget<Entry> target;
        target.window = panel;
        target.subject = [entry] { return entry; };
        // The walk calls this once before the rows and twice for each row, so it must work from
        // any state. The nation is set first, as the entry can be selected only in the list that
        // shows it. A failed ASSERT_NE leaves just this lambda, which therefore returns nothing;
        // the walk itself goes on.
        target.show = [panel, nation, entry, list] {
            panel->SetRecord(nation);
            auto* entries = dynamic_cast<BasePropertiedListCtrl*>(FindNamed(panel, list));
            ASSERT_NE(entries, nullptr);
            entries->SelectObject(entry);
        };
        // Only this entry's bytes are compared once the old value is back, so a change to the
        // nation or to a neighbouring entry would not show here.
        target.image = [entry] { return ImageOf(*entry); };
        return target;
    }
    // Copies one of the nation's lists into typed pointers. The list is chosen by a pointer to the
    // Nation getter that fills an array, so one helper serves languages, players and friendlies.
    // An item of another type becomes null rather than being dropped, which keeps the indexes and
    // the count those of the list.
    template <class Entry> static std::vector<Entry*> Entries(const Nation& nation, void (Nation::*list)(PropertiedArray&) const)
    {
        PropertiedArray listed;
        (nation.*list)(listed);
        std::vector<Entry*> entries;
        for (size_t i = 0; i < listed.GetCount(); ++i)
            entries.push_back(dynamic_cast<Entry*>(listed.Item(static_cast<int>(i))));
        return entries;
    }
};

} // namespace

TEST_F(NationListsWalkTest, Languages)
{
    Database* db = Database::Get();
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationLanguages);
    ASSERT_NE(panel, nullptr);
    const std::vector<NationLanguage*> entries = Entries<NationLanguage>(*nation, &Nation::GetNationLanguages);
    // With a single entry, a panel that ignored the selection and showed the first one would still
    // pass.
    ASSERT_GE(entries.size(), 2U) << "the fixture gives the nation two languages";
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(wxString::Format("entry %zu", i).utf8_string());
        // The values move with the entry: entry 0 is given language 20 and 91, entry 1 language 21
        // and 90. The index is cast before the subtraction so that the result is a signed int like
        // the other numbers entered.
        const std::vector<WalkRow<NationLanguage>> rows = {
            { "Language", "language", &NationLanguage::GetLanguage, At<Language>(db->GetLanguageTable(), 20 + i) },
            { "Percentage", "percentage", &NationLanguage::GetPercentage, 91 - static_cast<int>(i) },
        };
        WalkControls(EntryTarget(panel, nation, entries[i], "Languages"), rows);
    }
}

TEST_F(NationListsWalkTest, FamousPlayers)
{
    Database* db = Database::Get();
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationFamousPlayers);
    ASSERT_NE(panel, nullptr);
    using W = NationWorldclassPlayer;
    const std::vector<W*> entries = Entries<W>(*nation, &Nation::GetWorldclassPlayers);
    ASSERT_GE(entries.size(), 2U) << "the fixture gives the nation two famous players";
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(wxString::Format("entry %zu", i).utf8_string());
        // The walk refuses a value the field already holds, so height and description step aside:
        // a height of 3 gets 2 and any other gets 3, a description of 46 gets 45 and any other
        // gets 46. The two pairs do not overlap, so neither row enters what the other may enter.
        const std::vector<WalkRow<W>> rows = {
            { "Player", "player", &W::GetPlayer, At<Person>(db->GetPersonTable(), 40 + i) },
            { "Height", "height", &W::GetHeight, entries[i]->GetHeight() == 3 ? 2 : 3 },
            { "Description", "description", &W::GetPlayerType, entries[i]->GetPlayerType() == 46 ? 45 : 46 },
        };
        WalkControls(EntryTarget(panel, nation, entries[i], "Players"), rows);
    }
}

// A friendly is seen from the nation shown: its opponent and whether the
// nation plays at home.
TEST_F(NationListsWalkTest, Friendlies)
{
    Database* db = Database::Get();
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationFriendlies);
    ASSERT_NE(panel, nullptr);
    using F = InternationalFriendly;
    const std::vector<F*> entries = Entries<F>(*nation, &Nation::GetFriendlies);
    ASSERT_GE(entries.size(), 2U) << "the fixture gives the nation two friendlies";
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(wxString::Format("entry %zu", i).utf8_string());
        F* friendly = entries[i];
        // Opponent and home side depend on which nation asks, so those getters are lambdas holding
        // the nation shown. The flag to enter is worked out here, before the walk touches the
        // friendly, and stays the opposite of the starting value. Dates run on with the entry: 77
        // for entry 0, 78 for entry 1.
        const std::vector<WalkRow<F>> rows = {
            { "Opposition", "opposition", [nation](const F& f) { return f.GetOpponent(nation); },
                At<Nation>(db->GetNationTable(), 30 + i) },
            { "AtHome", "at home", [nation](const F& f) { return f.IsAtHome(nation); }, !friendly->IsAtHome(nation) },
            { "Date", "date", &F::GetDate, Day(77 + static_cast<int>(i), 2009) },
            { "Stadium", "stadium", &F::GetStadium, At<Stadium>(db->GetStadiumTable(), 7 + i) },
        };
        WalkControls(EntryTarget(panel, nation, friendly, "Friendlies"), rows);
    }
}

// Each of the three relationship editors shows the nation's relationship of
// its own type, its target and level its own.
TEST_F(NationListsWalkTest, Relationships)
{
    Database* db = Database::Get();
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    // The two person editors get different people, 50 and 51, so that one showing the other's
    // target can be told apart.
    WalkRelationshipEditors(PanelOf(T::kNation, S::kNationRelationships), nation, *nation,
        {
            { "RivalClubs", 5, At<Club>(db->GetClubTable(), 17) },
            { "FavouritePeople", 1, At<Person>(db->GetPersonTable(), 50) },
            { "DislikedPeople", 2, At<Person>(db->GetPersonTable(), 51) },
        });
}
