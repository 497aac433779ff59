/*
 * Answers what the editor displays for a club. The name getters all go through
 * GetCurrentLanguageEntry, which looks up the selected language on every call, so a change of
 * language shows at the next call without any refresh. GetProperty answers the club's own codes
 * and leaves the rest to TeamContainer. GetSections builds the navigation from a fixed list
 * followed by one group for each further team.
 */
#include "world/Club.h"

#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/SectionCatalogue.h"
#include "world/ClubFinance.h"
#include "world/ClubLanguageArray.h"
#include "world/Competition.h"
#include "world/Nation.h"
#include "world/OptionalList.h"
#include "world/Team.h"

#include <wx/intl.h>

// What a club shows: its names in the current language, its properties
// and its editor sections.

namespace {

// One shared empty string, built on the first call, lets the name getters answer for a club that
// has no entry in the selected language.
const wxString& EmptyText()
{
    static const wxString empty;
    return empty;
}

// The club's own sections; its other teams follow as groups.
const uint32_t kSections[] = {
    vex::Section::kClubDetails,
    vex::Section::kClubStadium,
    vex::Section::kClubFinances,
    vex::Section::kClubCompetitions,
    vex::Section::kClubTacticalAttributes,
    vex::Section::kKitsAndColours,
    vex::Section::kClubStaffAndPlayers,
    vex::Section::kClubRelationships,
    vex::Section::kClubAffiliatedClubs,
    vex::Section::kClubRecords,
    vex::Section::kClubHistory,
};

} // namespace

size_t Club::GetLanguageCount() const
{
    return m_names != nullptr ? m_names->GetCount() : 0;
}

ClubLang* Club::GetLanguageAt(size_t index) const
{
    return m_names != nullptr ? m_names->GetAt(index) : nullptr;
}

ClubLang* Club::FindLanguageEntry(const Language* language) const
{
    // Null has two causes, no list of names at all or no entry for this language, and callers need
    // not tell them apart.
    return m_names != nullptr ? m_names->FindForLanguage(language) : nullptr;
}

ClubLang* Club::GetCurrentLanguageEntry() const
{
    return FindLanguageEntry(DatabaseTables::Get()->GetSelectedLanguage());
}

ClubLang* Club::CreateLanguageEntry(Language* language)
{
    // Only builds the entry; it is not in m_names until AddLanguage puts it there.
    return new ClubLang(language);
}

ClubLang* Club::AddLanguage(Language* language)
{
    // No search is made for an existing entry, so a caller wanting one entry per language asks
    // FindLanguageEntry first.
    ClubLang* entry = CreateLanguageEntry(language);
    vex::EnsureList(m_names).Add(entry);
    return entry;
}

wxString Club::GetName() const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    // Without an entry the result is empty; no other language is tried in its place.
    return entry != nullptr ? entry->GetName() : EmptyText();
}

wxString Club::GetShortName() const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetShortName() : EmptyText();
}

wxArrayString Club::GetFurtherNames() const
{
    wxArrayString names;
    // The result has three strings in this fixed order, and a missing name stays in as an empty
    // one. A club with only a first nickname gives empty, nickname, empty, so callers can rely on
    // the positions.
    for (const wxString& name : { GetCurrentSixLetterName(), GetCurrentNickname(), GetCurrentNickname2() })
        names.Add(name);
    return names;
}

wxString Club::GetCurrentSixLetterName() const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetSixLetterName() : EmptyText();
}

wxString Club::GetCurrentNickname() const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetNickname() : EmptyText();
}

wxString Club::GetCurrentNickname2() const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetNickname2() : EmptyText();
}

bool Club::MatchesName(const wxString& text) const
{
    const ClubLang* entry = GetCurrentLanguageEntry();
    // A club without a current entry matches nothing, whatever the text is.
    if (entry == nullptr)
        return false;
    return entry->MatchesName(text);
}

bool Club::GetProperty(uint32_t id, PropertyValue& value) const
{
    // May be null. The two division codes then give a null record but still return true, because
    // the property exists and merely has no value.
    const Team* team = GetMainTeam();
    switch (id) {
    case vex::FourCC("attn"):
        value.SetInt(m_attendance);
        return true;
    case vex::FourCC("bkbl"):
        // The finance codes use m_finance without a check, so a club must have its finance object
        // before properties are asked for.
        value.SetInt(m_finance->GetBalance());
        return true;
    case vex::FourCC("divi"):
        value.SetRecord(team != nullptr ? team->GetDivision() : nullptr);
        return true;
    case vex::FourCC("ftri"):
        value.SetInt(m_finance->GetFutureIncome());
        return true;
    case vex::FourCC("hcfp"):
        value.SetInt(m_hardcoreFans);
        return true;
    case vex::FourCC("maat"):
        value.SetInt(m_maximumAttendance);
        return true;
    case vex::FourCC("miat"):
        value.SetInt(m_minimumAttendance);
        return true;
    case vex::FourCC("mora"):
        value.SetInt(m_morale);
        return true;
    case vex::FourCC("nati"):
        value.SetRecord(m_nation.Get());
        return true;
    case vex::FourCC("nxtd"):
        value.SetRecord(team != nullptr ? team->GetNextDivision() : nullptr);
        return true;
    case vex::FourCC("repu"):
        // Reputation and the two budgets go through the club's getters instead of a member, so the
        // property shows the same value as other callers of those getters see.
        value.SetInt(GetReputation());
        return true;
    case vex::FourCC("strn"):
        value.SetInt(m_finance->GetStadiumRental());
        return true;
    case vex::FourCC("trai"):
        value.SetInt(m_training);
        return true;
    case vex::FourCC("trnb"):
        value.SetInt(GetTransferBudget());
        return true;
    case vex::FourCC("wgbg"):
        value.SetInt(GetWageBudget());
        return true;
    case vex::FourCC("yefn"):
        value.SetInt(m_yearFounded);
        return true;
    case vex::FourCC("yost"):
        value.SetInt(m_youthSetup);
        return true;
    default:
        // Codes not listed above belong to the base class, whose result also decides whether the
        // property is known. A code handled above hides the same code there.
        return TeamContainer::GetProperty(id, value);
    }
}

bool Club::GetSections(DBSectionArray& sections) const
{
    // The order of kSections is the order in which the sections are added.
    for (uint32_t code : kSections)
        sections.Add(vex::NewSection(code));
    // Team 0 is the club itself; every other team has a group of its own.
    for (size_t i = 1; i < GetTeamCount(); ++i) {
        Team* team = GetTeam(i);
        // An empty team slot gets no group. With three teams of which the last is null, the result
        // is the eleven sections and one group.
        if (team == nullptr)
            continue;
        DBSectionArray* group = new DBSectionArray(team);
        // The team fills its own group, which is added only once it is complete.
        team->GetSections(*group);
        sections.Add(group);
    }
    return true;
}

uint32_t Club::GetDefaultSection() const
{
    return vex::Section::kClubDetails;
}

uint32_t Club::GetImageCode() const
{
    return vex::RecordImage::kClub;
}
