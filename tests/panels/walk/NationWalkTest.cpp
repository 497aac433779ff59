// Every control of a nation's details, information and tactics against its
// own field, and the coefficient total shown again after a change.
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "panels/walk/WorldWalkFixture.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Region.h"
#include "world/RegionTable.h"
#include "world/Stadium.h"

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;
using N = Nation;

// Each test asks for the nation again instead of keeping it in a member, because SetUp replaces
// the Database and every record in it.
class NationWalkTest : public WorldWalkFixture
{
protected:
    // A nation with teams, so that its main team's stadium is stored.
    static Nation* Walked() { return At<Nation>(Database::Get()->GetNationTable(), 2); }
};

// The season is a template argument so that each one yields a plain function taking only the
// nation, which is what a row's getter must be. The cast makes the value a decimal, the same kind
// as the literals entered, such as 70.5.
template <size_t Season> WalkValue Coefficient(const N& nation)
{
    return static_cast<double>(nation.GetUEFACoefficient(Season));
}

// Works as Coefficient does: one function per style, fixed at compile time, so the style needs no
// capture.
template <TeamContainer::Style Style> WalkValue StyleOf(const N& nation) { return nation.GetStyle(Style); }

} // namespace

TEST_F(NationWalkTest, Details)
{
    Database* db = Database::Get();
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationDetails);
    ASSERT_NE(panel, nullptr);
    // Continent and region are compared by record pointer to find one the nation does not have: a
    // nation in continent 3 is given 4, any other is given 3, and likewise 1 and 2 for the region.
    // Both choices are made before the walk changes anything. The negative league standard also
    // checks that the control takes a sign.
    const std::vector<WalkRow<N>> rows = {
        { "CapitalCity", "capital city", &N::GetCapitalCity, At<City>(db->GetCityTable(), 8) },
        { "Continent", "continent", &N::GetContinent,
            At<Continent>(db->GetContinentTable(), nation->GetContinent() == At<Continent>(db->GetContinentTable(), 3) ? 4 : 3) },
        { "Region", "region", &N::GetRegion,
            At<Region>(db->GetRegionTable(), nation->GetRegion() == At<Region>(db->GetRegionTable(), 1) ? 2 : 1) },
        { "Reputation", "reputation", &N::GetReputation, 9123 },
        { "LeagueStandard", "league standard", &N::GetLeagueStandard, -37 },
    };
    // ExpectShown comes before the walk, so the nation has to be put into the panel here.
    panel->SetRecord(nation);
    // These five controls are compared with their fields but nothing is entered in them, which is
    // why they stay out of the rows. Each lambda builds the WalkValue itself, four from names and
    // one from a stadium record.
    ExpectShown<N>(panel, *nation,
        { { "Name", [](const N& n) { return WalkValue(n.GetName()); } },
            { "ShortName", [](const N& n) { return WalkValue(n.GetShortName()); } },
            { "ThreeLetterName", [](const N& n) { return WalkValue(n.GetCurrentThreeLetterName()); } },
            { "NationalityName", [](const N& n) { return WalkValue(n.GetCurrentNationalityName()); } },
            { "Stadium", [](const N& n) { return WalkValue(n.GetStadium()); } } });
    WalkControls(RecordTarget(panel, nation), rows);
}

TEST_F(NationWalkTest, Information)
{
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationInformation);
    ASSERT_NE(panel, nullptr);
    // kMayBeAlike only lifts the check that the starting values differ. The value a row enters
    // must still be held by no other field of the table, so 3 and 4 would be refused if another
    // number here held them. The flags enter the opposite of what the nation holds now. The
    // coefficients end in .5, which binary floating point stores exactly, so they compare equal
    // after the round trip.
    const std::vector<WalkRow<N>> rows = {
        { "EconomicFactor", "economic factor", &N::GetEconomicFactor, -9 },
        { "YearsToGainNationality", "years to gain nationality", &N::GetYearsToGainNationality, 17 },
        { "NationStateOfDevelopment", "state of development", &N::GetStateOfDevelopment, 3,
            kMayBeAlike },
        { "NationGameImportance", "game importance", &N::GetGameImportance, 4, kMayBeAlike },
        { "NationGroupMembership", "group membership", &N::IsGroupMember, !nation->IsGroupMember() },
        { "FifaFullMember", "FIFA full member", &N::IsFIFAFullMember, !nation->IsFIFAFullMember() },
        { "FIFARankingPoints", "FIFA ranking points", &N::GetFIFARankingPoints, 1789 },
        { "UEFACoefficient0", "coefficient 0", &Coefficient<0>, 70.5 },
        { "UEFACoefficient1", "coefficient 1", &Coefficient<1>, 71.5 },
        { "UEFACoefficient2", "coefficient 2", &Coefficient<2>, 72.5 },
        { "UEFACoefficient3", "coefficient 3", &Coefficient<3>, 73.5 },
        { "UEFACoefficient4", "coefficient 4", &Coefficient<4>, 74.5 },
        { "UEFACoefficient5", "coefficient 5", &Coefficient<5>, 75.5 },
    };
    WalkControls(RecordTarget(panel, nation), rows);
}

// Each coefficient typed shows the total again.
TEST_F(NationWalkTest, ACoefficientShowsTheTotalAgain)
{
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationInformation);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(nation);
    // Worked out at each call, so the expected text follows the change just made. It has five
    // decimals and a point whatever the locale, and the control must show exactly that text.
    const auto total = [nation] {
        return WalkValue(wxString::FromCDouble(static_cast<double>(nation->GetTotalUEFACoefficient()), 5));
    };
    // Takes the first, a middle and the last of the six coefficients. Nothing is put back between
    // them, so the changes add up, and each pass compares with the total as it then stands.
    for (const char* name : { "UEFACoefficient0", "UEFACoefficient3", "UEFACoefficient5" }) {
        SCOPED_TRACE(name);
        const double old = ShownValue(FindNamed(panel, name), WalkValue::kDecimal).GetDecimal();
        // Adding to the value shown ensures a real change: 10 would become 12.25 and raise a plain
        // sum by 2.25. SetRecord is not called afterwards, so the total can be right only if the
        // panel refreshes it in answer to the edit.
        ASSERT_TRUE(EnterValue(FindNamed(panel, name), WalkValue(old + 2.25)));
        EXPECT_EQ(ShownValue(FindNamed(panel, "TotalUEFACoefficient"), WalkValue::kText), total())
            << "the total was not shown again";
    }
}

// The thirteen styles hold 1 to 13 in the fixture; a value of 19 is none
// of theirs.
TEST_F(NationWalkTest, TacticalAttributes)
{
    Nation* nation = Walked();
    ASSERT_NE(nation, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kNation, S::kNationTacticalAttributes);
    ASSERT_NE(panel, nullptr);
    using C = TeamContainer;
    // Gives a code the formation does not hold: 21 becomes 22, and anything else, say 5, becomes
    // 21. Both lie above the styles' 1 to 13 and apart from the 19 entered for them.
    const auto other = [](uint8_t code) { return code == 21 ? 22 : 21; };
    // One value, 19, can serve all thirteen styles because the walk puts each old value back
    // before it starts the next row. The formations are not marked alike, so their starting codes
    // must differ from each other and from the styles, and a row fails if another formation
    // already holds the code it enters.
    const std::vector<WalkRow<N>> rows = {
        { "Attacking", "attacking", &StyleOf<C::kAttacking>, 19 },
        { "Depth", "depth", &StyleOf<C::kDepth>, 19 },
        { "Directness", "directness", &StyleOf<C::kDirectness>, 19 },
        { "Flamboyancy", "flamboyancy", &StyleOf<C::kFlamboyancy>, 19 },
        { "Flexibility", "flexibility", &StyleOf<C::kFlexibility>, 19 },
        { "FreeRoles", "free roles", &StyleOf<C::kFreeRoles>, 19 },
        { "Marking", "marking", &StyleOf<C::kMarking>, 19 },
        { "Offside", "offside", &StyleOf<C::kOffside>, 19 },
        { "Pressing", "pressing", &StyleOf<C::kPressing>, 19 },
        { "SittingBack", "sitting back", &StyleOf<C::kSittingBack>, 19 },
        { "Tempo", "tempo", &StyleOf<C::kTempo>, 19 },
        { "UseOfPlayMaker", "use of playmaker", &StyleOf<C::kUseOfPlayMaker>, 19 },
        { "Width", "width", &StyleOf<C::kWidth>, 19 },
        { "PreferredFormation", "preferred formation", &N::GetPreferredFormation,
            other(nation->GetPreferredFormation()) },
        { "SecondPreferredFormation", "second preferred formation", &N::GetSecondPreferredFormation,
            other(nation->GetSecondPreferredFormation()) },
        { "DefensiveFormation", "defensive formation", &N::GetDefensiveFormation,
            other(nation->GetDefensiveFormation()) },
        { "AttackingFormation", "attacking formation", &N::GetAttackingFormation,
            other(nation->GetAttackingFormation()) },
    };
    WalkControls(RecordTarget(panel, nation), rows);
}
