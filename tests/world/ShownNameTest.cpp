// A record with several names is shown (the 'name' the sections tree, the
// recent items, the window title and every list show) by the first of its
// names it holds: a club made by the editor and given only its long name
// shows that name, not "No Name"; so does every other kind.
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/StageName.h"
#include "people/StageNameLang.h"
#include "world/Award.h"
#include "world/AwardLang.h"
#include "world/Club.h"
#include "world/ClubLang.h"
#include "world/Competition.h"
#include "world/CompetitionLang.h"
#include "world/Continent.h"
#include "world/ContinentLang.h"
#include "world/Injury.h"
#include "world/InjuryLang.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceLang.h"
#include "world/Nation.h"
#include "world/NationLang.h"
#include "world/Team.h"

#include "support/TwoLanguageDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class ShownName : public TwoLanguageDatabase
{
protected:
    static wxString Shown(const DatabaseRecord& record)
    {
        PropertyValue value;
        EXPECT_TRUE(record.GetProperty(vex::FourCC("name"), value));
        return value.AsString();
    }
};

// A record of a kind standing alone, with an entry in the selected language
// named by the case, shown as the case expects.
template <class Record, class Entry> struct Named
{
    const char* what;
    std::function<void(Entry&)> name;
    const char* shown;
};

template <class Record, class Entry>
void ExpectShown(Language* language, std::initializer_list<Named<Record, Entry>> cases)
{
    for (const Named<Record, Entry>& c : cases) {
        auto record = std::make_unique<Record>();
        Entry* entry = record->AddLanguage(language);
        ASSERT_NE(entry, nullptr) << c.what;
        c.name(*entry);
        PropertyValue value;
        EXPECT_TRUE(record->GetProperty(vex::FourCC("name"), value)) << c.what;
        EXPECT_EQ(value.AsString(), wxString::FromUTF8(c.shown)) << c.what;
    }
}

} // namespace

// A club made by the editor has an entry in every language with no name;
// Edit Name gives it its long name alone. Its teams follow it: the main
// team bears the club's name, the B team the name decorated.
TEST_F(ShownName, ACreatedClubNamedOnlyByItsLongNameIsShownByIt)
{
    Club* club = m_database->CreateClub();
    ASSERT_NE(club, nullptr);
    Team* b = m_database->CreateTeamForClub(club);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Shown(*club), "No Name");

    ClubLang* english = club->FindLanguageEntry(m_english);
    english->SetName("Rovers");
    EXPECT_EQ(Shown(*club), "Rovers");
    EXPECT_EQ(Shown(*club->GetMainTeam()), "Rovers");
    EXPECT_EQ(Shown(*b), "Rovers B");
    // The names stored are left as they are: only the shown one falls back.
    EXPECT_EQ(club->GetShortName(), "");
    EXPECT_EQ(b->GetDisplayShortName(), "B");

    // The short name, once given, is the one shown again.
    english->SetShortName("Rov");
    EXPECT_EQ(Shown(*club), "Rov");
    EXPECT_EQ(Shown(*b), "Rov B");
    // In a language where it has no name at all, the club has none.
    m_database->SetSelectedLanguage(m_danish);
    EXPECT_EQ(Shown(*club), "No Name");
}

TEST_F(ShownName, EveryKindShowsTheFirstNameItHolds)
{
    // The kind's usual name is shown first: the short name of clubs and
    // nations, the name of the others.
    ExpectShown<Club, ClubLang>(m_english,
        { { "short and long",
              [](ClubLang& e) {
                  e.SetShortName("Rov");
                  e.SetName("Rovers");
              },
              "Rov" },
            { "long", [](ClubLang& e) { e.SetName("Rovers"); }, "Rovers" },
            { "long and six letters",
                [](ClubLang& e) {
                    e.SetName("Rovers");
                    e.SetSixLetterName("ROVERS");
                },
                "Rovers" },
            { "six letters and nickname",
                [](ClubLang& e) {
                    e.SetSixLetterName("ROVERS");
                    e.SetNickname("Rs");
                },
                "ROVERS" },
            { "second nickname", [](ClubLang& e) { e.SetNickname2("The Blues"); }, "The Blues" },
            { "none", [](ClubLang&) {}, "No Name" } });
    ExpectShown<Nation, NationLang>(m_english,
        { { "short and long",
              [](NationLang& e) {
                  e.SetShortName("Danmark");
                  e.SetName("Kongeriget");
              },
              "Danmark" },
            { "long", [](NationLang& e) { e.SetName("Kongeriget Danmark"); }, "Kongeriget Danmark" },
            { "three letters and nationality",
                [](NationLang& e) {
                    e.SetThreeLetterName("DEN");
                    e.SetNationalityName("Danish");
                },
                "DEN" },
            { "nationality", [](NationLang& e) { e.SetNationalityName("Danish"); }, "Danish" } });
    ExpectShown<Competition, CompetitionLang>(m_english,
        { { "name and short",
              [](CompetitionLang& e) {
                  e.SetName("Superliga");
                  e.SetShortName("SL");
              },
              "Superliga" },
            { "short", [](CompetitionLang& e) { e.SetShortName("SL"); }, "SL" },
            { "three letters", [](CompetitionLang& e) { e.SetThreeLetterName("DSL"); }, "DSL" } });
    ExpectShown<Award, AwardLang>(
        m_english, { { "short", [](AwardLang& e) { e.SetShortName("Golden Boot"); }, "Golden Boot" } });
    ExpectShown<MediaSource, MediaSourceLang>(m_english,
        { { "long and short",
              [](MediaSourceLang& e) {
                  e.SetLongName("Danmarks Radio");
                  e.SetShortName("DR");
              },
              "Danmarks Radio" },
            { "short", [](MediaSourceLang& e) { e.SetShortName("DR"); }, "DR" } });
    ExpectShown<Injury, InjuryLang>(m_english,
        { { "sentence", [](InjuryLang& e) { e.SetSentenceName("a broken leg"); }, "a broken leg" } });
    ExpectShown<Continent, ContinentLang>(m_english,
        { { "three letters", [](ContinentLang& e) { e.SetThreeLetterName("EUR"); }, "EUR" },
            { "federation", [](ContinentLang& e) { e.SetFederationName("Union"); }, "Union" } });
    ExpectShown<StageName, StageNameLang>(m_english,
        { { "short", [](StageNameLang& e) { e.SetShortName("Group"); }, "Group" },
            { "plural", [](StageNameLang& e) { e.SetPluralName("Groups"); }, "Groups" } });
}
