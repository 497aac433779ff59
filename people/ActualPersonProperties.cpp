// What the rest of the editor asks of a living person by name or by code:
// names, name matching, property lookup, sections and age.
#include "people/ActualPerson.h"

#include "core/DBSectionArray.h"
#include "core/DatabaseRecordSection.h"
#include "core/DatabaseTables.h"
#include "core/FoldedText.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/SectionCatalogue.h"
#include "people/JobCodes.h"
#include "people/NonPlayer.h"
#include "people/PersonData.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PositionText.h"
#include "world/Club.h"
#include "world/Nation.h"

#include <wx/intl.h>

namespace {

// A reference to no record reads as empty text. SetName depends on this: clearing a slot that is
// already empty compares equal and does nothing.
wxString TextOf(const RecordRef<PersonName>& name)
{
    const PersonName* record = name.Get();
    return record != nullptr ? record->GetText() : wxString();
}

// Pairs a property code with the attribute that answers it, so that GetProperty can serve these
// codes with one loop instead of a case for each.
struct PersonDataCode
{
    uint32_t code;
    PersonData::Attribute attribute;
};

// The order is free, since the search compares codes. A code that also has a case returning from
// the switch in GetProperty would not get as far as this table.
constexpr PersonDataCode kPersonDataCodes[] = {
    {vex::FourCC("adap"), PersonData::kAdaptability},
    {vex::FourCC("ambi"), PersonData::kAmbition},
    {vex::FourCC("loya"), PersonData::kLoyalty},
    {vex::FourCC("pres"), PersonData::kPressure},
    {vex::FourCC("prof"), PersonData::kProfessionalism},
    {vex::FourCC("spor"), PersonData::kSportsmanship},
    {vex::FourCC("temp"), PersonData::kTemperament},
    {vex::FourCC("ctrv"), PersonData::kControversy},
};

} // namespace

wxString ActualPerson::GetFirstName() const
{
    return TextOf(m_firstName);
}

wxString ActualPerson::GetSecondName() const
{
    return TextOf(m_secondName);
}

wxString ActualPerson::GetCommonName() const
{
    return TextOf(m_commonName);
}

// Both build the name in the caller's string, so that a caller asking for
// many names in one string allocates once.
bool ActualPerson::GetName(wxString& name) const
{
    const PersonName* common = m_commonName.Get();
    const PersonName* first = m_firstName.Get();
    const PersonName* second = m_secondName.Get();
    // A common name stands alone in place of the other two. Without it, first name "Ann" and
    // second name "Lee" give "Lee, Ann", and a single name is used without the comma.
    if (common != nullptr) {
        name = common->GetText();
    } else if (first != nullptr && second != nullptr) {
        name = second->GetText();
        name += wxS(", ");
        name += first->GetText();
    } else if (first != nullptr || second != nullptr) {
        name = first != nullptr ? first->GetText() : second->GetText();
    } else {
        // The caller's string still holds what it held before, so the result must be tested before
        // the name is used.
        return false;
    }
    return true;
}

// Puts the first name in front, "Ann Lee", and ignores the common name. With neither name it
// returns false and leaves the string alone, which is what GetFullDisplayName tests for.
bool ActualPerson::GetFirstAndSecondName(wxString& name) const
{
    const PersonName* first = m_firstName.Get();
    const PersonName* second = m_secondName.Get();
    if (first != nullptr && second != nullptr) {
        name = first->GetText();
        name += wxS(' ');
        name += second->GetText();
    } else if (first != nullptr || second != nullptr) {
        name = first != nullptr ? first->GetText() : second->GetText();
    } else {
        return false;
    }
    return true;
}

// The common name is used only when both other names are missing. With no name at all the string
// becomes empty, so text left from an earlier person does not remain.
void ActualPerson::GetFullDisplayName(wxString& name) const
{
    if (!GetFirstAndSecondName(name))
        name = GetCommonName();
}

// Changes which record a slot refers to and leaves the text of the old record as it is. Equal text
// returns early, even if the nation has changed since, which is why SetNation clears each name
// before setting it again.
void ActualPerson::SetName(RecordRef<PersonName>& slot, PersonNameTable& table, const wxString& text)
{
    if (text == TextOf(slot))
        return;
    // The old record has to be released while the slot still refers to it, as the next line
    // overwrites the slot.
    table.Release(slot.Get());
    // Empty text leaves the slot without a record. Otherwise the person's current nation goes into
    // the lookup along with the text.
    slot = text.empty() ? nullptr : table.FindOrAdd(text, GetNation());
}

void ActualPerson::SetFirstName(const wxString& text)
{
    SetName(m_firstName, *DatabaseTables::Get()->GetFirstNameTable(), text);
}

void ActualPerson::SetSecondName(const wxString& text)
{
    SetName(m_secondName, *DatabaseTables::Get()->GetSecondNameTable(), text);
}

void ActualPerson::SetCommonName(const wxString& text)
{
    SetName(m_commonName, *DatabaseTables::Get()->GetCommonNameTable(), text);
}

// The name lookups take the nation as well as the text, so a change of nation has to look up all
// three names again.
void ActualPerson::SetNation(Nation* nation)
{
    if (nation == GetNation())
        return;
    // Must come before the names are set, because SetName passes GetNation() to the table.
    m_nation = nation;
    // The texts are copied out first, since clearing a slot loses the way to its record.
    const wxString first = GetFirstName();
    const wxString second = GetSecondName();
    const wxString common = GetCommonName();
    // Without this clearing step, SetName would find the text unchanged and return before any
    // lookup with the new nation.
    SetFirstName(wxString());
    SetFirstName(first);
    SetSecondName(wxString());
    SetSecondName(second);
    SetCommonName(wxString());
    SetCommonName(common);
}

// The names are folded into one buffer on the stack, never into a wxString:
// a search asks every person. Only forms that differ are tested: the display
// name is the common name when there is one, and a single first or second
// name when there is no other, both tested before it.
bool ActualPerson::MatchesName(const wxString& text) const
{
    const PersonName* common = m_commonName.Get();
    const PersonName* first = m_firstName.Get();
    const PersonName* second = m_secondName.Get();
    FoldedText folded;
    if (common != nullptr) {
        folded.Append(common->GetText());
        if (folded.Contains(text))
            return true;
    }
    if (first != nullptr || second != nullptr) {
        // Emptied between forms, so that a text cannot match across the end of one form and the
        // start of the next.
        folded.Clear();
        if (first != nullptr)
            folded.Append(first->GetText());
        // The space goes in only between two names. A single name is therefore tested by itself,
        // in this same step.
        if (first != nullptr && second != nullptr)
            folded.Append(' ');
        if (second != nullptr)
            folded.Append(second->GetText());
        if (folded.Contains(text))
            return true;
    }
    // The "Lee, Ann" form is what GetName shows for a person with both names and no common name,
    // so a search can use the name as displayed.
    if (common == nullptr && first != nullptr && second != nullptr) {
        folded.Clear();
        folded.Append(second->GetText());
        folded.AppendAscii(", ");
        folded.Append(first->GetText());
        if (folded.Contains(text))
            return true;
    }
    // The full name is a string of the person's own and not a name record. It is tested last, when
    // none of the built forms matched.
    folded.Clear();
    folded.Append(m_fullName);
    return folded.Contains(text);
}

// The age at the start date set by ShortDate, not at today's date. -1 stands for an unknown date
// of birth.
int8_t ActualPerson::GetAge() const
{
    if (m_dateOfBirth.IsNull())
        return -1;
    ShortDate start;
    start.SetToStartDate();
    // With start year 2007 and day 180, a birth in 1980 on day 200 gives 27, then 26, because that
    // year's birthday is still to come. Both years are widened to int first, so the subtraction is
    // signed.
    int age = static_cast<int>(start.GetYear()) - static_cast<int>(m_dateOfBirth.GetYear());
    if (start.GetDay() < m_dateOfBirth.GetDay())
        --age;
    return static_cast<int8_t>(age);
}

// Returns false when there is no value to show. The person's own codes are tried first, then the
// table of attributes, then the player and non-player parts, and last the record base.
bool ActualPerson::GetProperty(uint32_t id, PropertyValue& value) const
{
    // The name is the record base's; a sort by name asks every person, so
    // it skips the person's own codes.
    if (id == vex::FourCC("name"))
        return Person::GetProperty(id, value);
    switch (id) {
    case vex::FourCC("nati"):
        value.SetRecord(GetNation());
        return true;
    case vex::FourCC("club"):
        value.SetRecord(GetContractedClub());
        return true;
    case vex::FourCC("sqnm"): {
        // No number, the -1 of a person without a club contract included.
        const int8_t number = GetSquadNumber();
        if (number < 1)
            return false;
        value.SetInt(number);
        return true;
    }
    case vex::FourCC("cljb"): {
        wxString label;
        if (!GetJobName(m_clubJob, label))
            return false;
        value.SetString(label);
        return true;
    }
    case vex::FourCC("age "):
        // Without a date of birth there is no age: a list shows nothing
        // and sorts the person last, rather than an age of -1.
        if (m_dateOfBirth.IsNull())
            return false;
        value.SetInt(GetAge());
        return true;
    // These four codes read m_caps by position, in the order in which ReadIdentity fills it from
    // the stream.
    case vex::FourCC("inap"): value.SetInt(m_caps[0]); return true;
    case vex::FourCC("ingo"): value.SetInt(m_caps[1]); return true;
    case vex::FourCC("uiap"): value.SetInt(m_caps[2]); return true;
    case vex::FourCC("uigo"): value.SetInt(m_caps[3]); return true;
    case vex::FourCC("dete"): value.SetInt(GetDetermination()); return true;
    // Needs both a player type and a player part, and uses the ratings only if they already exist.
    case vex::FourCC("plpo"): {
        const PlayingData* ratings = IsPlayerType(m_personType) && m_player != nullptr
                                         ? m_player->GetExistingPlayingData()
                                         : nullptr;
        if (ratings == nullptr)
            return false;
        wxString text;
        GetPositionText(*ratings, kPositionTextFull, text);
        value.SetString(text);
        return true;
    }
    default:
        break;
    }
    for (const PersonDataCode& entry : kPersonDataCodes) {
        if (entry.code == id) {
            // A person without PersonData answers 0 and true, unlike a missing age or squad
            // number, which answers false.
            const PersonData* data = m_personData.Get();
            value.SetInt(data != nullptr ? data->GetAttribute(entry.attribute) : 0);
            return true;
        }
    }
    // A player code asked of somebody without a player part ends here with false. It does not go
    // on to the non-player part or the record base.
    if (id != vex::FourCC("dete") && Player::IsPropertyCode(id))
        return IsPlayerType(m_personType) && m_player != nullptr && m_player->GetProperty(id, value);
    if (id != vex::FourCC("dete") && NonPlayer::IsPropertyCode(id))
        return IsNonPlayerType(m_personType) && m_nonPlayer != nullptr && m_nonPlayer->GetProperty(id, value);
    return Person::GetProperty(id, value);
}

// Answers three codes in its own way, for two ratings and the position text, and leaves the others
// to the base.
bool ActualPerson::GetPropertyWithoutAccents(uint32_t id, PropertyValue& value) const
{
    if (id == vex::FourCC("ppta") || id == vex::FourCC("npta")) {
        const bool answered = GetProperty(id, value);
        const int32_t rating = value.AsInt();
        // Moves negative ratings above 200 and reverses their order: -1 becomes 201 and -150
        // becomes 350. Ratings of 0 or more stay as they are.
        if (rating < 0)
            value.SetInt(200 - rating);
        return answered;
    }
    if (id == vex::FourCC("plpo")) {
        const PlayingData* ratings = IsPlayerType(m_personType) && m_player != nullptr
                                         ? m_player->GetExistingPlayingData()
                                         : nullptr;
        if (ratings == nullptr)
            return false;
        wxString text;
        // The same ratings as in GetProperty, but in the sort form of the text instead of the full
        // one.
        GetPositionText(*ratings, kPositionTextSort, text);
        value.SetString(text);
        return true;
    }
    return Person::GetPropertyWithoutAccents(id, value);
}

// Sections are added in a fixed order, and those for a player, a non-player or an official only
// when both the type and the part are there.
bool ActualPerson::GetSections(DBSectionArray& sections) const
{
    // An official without an official part does not count as one here and gets the contract and
    // person data sections instead.
    const bool official = m_personType == kOfficial && m_official != nullptr;
    sections.Add(vex::NewSection(vex::Section::kPersonDetails));
    if (!official) {
        sections.Add(vex::NewSection(vex::Section::kPersonContract));
        sections.Add(vex::NewSection(vex::Section::kPersonData));
    }
    if (IsPlayerType(m_personType) && m_player != nullptr)
        sections.Add(vex::NewSection(vex::Section::kPersonPlayerData));
    if (IsNonPlayerType(m_personType) && m_nonPlayer != nullptr)
        sections.Add(vex::NewSection(vex::Section::kPersonNonPlayerData));
    if (official)
        sections.Add(vex::NewSection(vex::Section::kPersonOfficialData));
    sections.Add(vex::NewSection(vex::Section::kPersonRelationships));
    // The history sections depend on what the database is set to load and not on whether this
    // person has any lines, so an empty history can still be opened.
    const DatabaseTables* database = DatabaseTables::Get();
    if (database->IsLoadPlayingHistories())
        sections.Add(vex::NewSection(vex::Section::kPersonPlayingHistory));
    if (database->IsLoadNonPlayingHistories())
        sections.Add(
            vex::NewSection(vex::Section::kPersonNonPlayingHistory));
    return true;
}

uint32_t ActualPerson::GetDefaultSection() const
{
    return vex::Section::kPersonDetails;
}

uint32_t ActualPerson::GetImageCode() const
{
    return vex::RecordImage::kPerson;
}
