/*
 * Loads, saves, links and edits an award, and keeps its list of history records in step with the
 * history table. Read accepts several body layouts chosen by data version, while Write produces
 * just the newest. LinkUp then resolves the continent, nation and competition. The rule setters
 * clear fields that no longer apply, but Read fills the fields directly and clears nothing.
 * History records are owned by the table and the award only lists them, so adding and deleting
 * must touch both.
 */
#include "world/Award.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryArray.h"
#include "world/AwardHistoryTable.h"
#include "world/Competition.h"
#include "world/Continent.h"
#include "world/Nation.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Award, 1400)
VEX_IMPLEMENT_POOLED(AwardLanguageArray, 1024)
VEX_IMPLEMENT_POOLED(AwardHistoryArray, 1024)

namespace {

// Data versions at which the body changed.
constexpr uint16_t kLastWithOldReserved = 1072;
// From this version on, seven rule bytes replace one expected number, and the minimum age and
// position follow later in the body.
constexpr uint16_t kFirstWithRules = 1106;

// Built on the first call, so no wxString is constructed during static initialisation.
const wxString& EmptyName()
{
    static const wxString empty;
    return empty;
}

} // namespace

// The history records belong to their table; only the list goes.
Award::~Award()
{
    delete m_history;
}

// Types 1 to 4, 6 and 7 keep their age limits; 0, 5 and negative codes do not, so
// SetRecipientType(5) zeroes both ages.
bool Award::RecipientHasAgeRules(int8_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

bool Award::GetName(wxString& name) const
{
    const AwardLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    name = entry->GetName();
    // An award given only its short name is shown by it.
    if (name.empty())
        name = entry->GetShortName();
    // True even when both names are empty; false means only that the current language has no
    // entry.
    return true;
}

bool Award::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadInt8(m_firstByte) || !stream.ReadInt8(m_secondByte) || !stream.ReadInt8(m_voting) ||
        !m_colours.Read(stream) || !stream.ReadUInt16(m_reputation) || !stream.ReadUInt16(m_nationalReputation) ||
        !stream.ReadInt8(m_awardType) || !stream.ReadInt8(m_dateRule) || !m_awardDate.Read(stream) ||
        !m_continent.Read(stream) || !m_nation.Read(stream) || !stream.ReadInt8(m_runBy) ||
        !stream.ReadUInt8(m_formation) || !stream.ReadInt8(m_maximumAge) ||
        !stream.ReadUInt8(m_winnerHomeReputation) || !stream.ReadUInt8(m_winnerWorldReputation) ||
        !m_competition.Read(stream) || !stream.ReadInt8(m_based) || !stream.ReadInt8(m_sideRule))
        return false;
    // Two version limits give three layouts: up to 1072, 1073 to 1105, and 1106 onwards. Fields
    // that an older layout lacks keep the values they had before the read.
    if (version < kFirstWithRules) {
        if (!stream.ReadExpectedInt32(2, true))
            return false;
    } else if (!stream.ReadInt8(m_statsScope) || !stream.ReadInt8(m_thirdByte) || !stream.ReadInt8(m_ruleFlags) ||
               !stream.ReadInt8(m_allowPreviousWinner) || !stream.ReadInt8(m_recipientType) ||
               !stream.ReadInt8(m_votingFormat) || !stream.ReadInt8(m_minimumPercentage)) {
        return false;
    }
    // Version 1072 still has eight numbers and three bytes here; 1073 and later have a single zero
    // byte, the one Write puts out.
    if (version <= kLastWithOldReserved) {
        for (int i = 0; i < 8; ++i) {
            if (!stream.ReadExpectedInt32(-1, true))
                return false;
        }
        if (!stream.ReadExpectedUInt8(3, true) || !stream.ReadExpectedUInt8(2, true) ||
            !stream.ReadExpectedUInt8(17, true))
            return false;
    } else if (!stream.ReadExpectedUInt8(0, false)) {
        return false;
    }
    if (version >= kFirstWithRules && (!stream.ReadInt8(m_minimumAge) || !stream.ReadUInt16(m_position)))
        return false;
    return DatabaseRecord::Read(stream);
}

// The same newest body in server_db.dat and client_db.dat.
bool Award::Write(BufferedDataOutputStream& stream)
{
    // Field order must match Read's branch for version 1106 onwards, including the zero byte
    // between the minimum percentage and the minimum age. The competition is written as an index
    // here, not as a unique ID as in AveragePoints, and LinkUp resolves it accordingly.
    return stream.WriteInt8(m_firstByte) && stream.WriteInt8(m_secondByte) && stream.WriteInt8(m_voting) &&
           m_colours.Write(stream) && stream.WriteUInt16(m_reputation) && stream.WriteUInt16(m_nationalReputation) &&
           stream.WriteInt8(m_awardType) && stream.WriteInt8(m_dateRule) && m_awardDate.Write(stream) &&
           m_continent.WriteIndex(stream) && m_nation.WriteIndex(stream) && stream.WriteInt8(m_runBy) &&
           stream.WriteUInt8(m_formation) && stream.WriteInt8(m_maximumAge) &&
           stream.WriteUInt8(m_winnerHomeReputation) && stream.WriteUInt8(m_winnerWorldReputation) &&
           m_competition.WriteIndex(stream) && stream.WriteInt8(m_based) && stream.WriteInt8(m_sideRule) &&
           stream.WriteInt8(m_statsScope) && stream.WriteInt8(m_thirdByte) && stream.WriteInt8(m_ruleFlags) &&
           stream.WriteInt8(m_allowPreviousWinner) && stream.WriteInt8(m_recipientType) &&
           stream.WriteInt8(m_votingFormat) && stream.WriteInt8(m_minimumPercentage) && stream.WriteUInt8(0) &&
           stream.WriteInt8(m_minimumAge) && stream.WriteUInt16(m_position) && DatabaseRecord::Write(stream);
}

void Award::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Award.continent", m_continent);
    visitor.Write("Award.nation", m_nation);
    visitor.Write("Award.competition", m_competition);
    visitor.Hold("Award.histories", m_history);
}

bool Award::LinkUp(DatabaseTables& database)
{
    // The histories are not gathered here; they join through AttachHistory. The result is true
    // whether or not a reference resolves.
    database.ResolveContinentPointer(m_continent);
    database.ResolveNationPointer(m_nation);
    database.ResolveCompetitionPointer(m_competition);
    return true;
}

bool Award::MatchesName(const wxString& text) const
{
    const AwardLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->MatchesName(text);
}

bool Award::GetProperty(uint32_t id, PropertyValue& value) const
{
    // Codes listed here are answered before the base record sees them, so a base property with the
    // same code would be hidden.
    if (id == vex::FourCC("cont"))
        value.SetRecord(m_continent.Get());
    else if (id == vex::FourCC("divi"))
        value.SetRecord(m_competition.Get());
    else if (id == vex::FourCC("nati"))
        value.SetRecord(m_nation.Get());
    else if (id == vex::FourCC("repu"))
        value.SetUInt(m_reputation);
    else if (id == vex::FourCC("ntrp"))
        value.SetUInt(m_nationalReputation);
    else if (id == vex::FourCC("wnhr"))
        value.SetUInt(m_winnerHomeReputation);
    else if (id == vex::FourCC("wnwr"))
        value.SetUInt(m_winnerWorldReputation);
    else
        return DatabaseRecord::GetProperty(id, value);
    return true;
}

bool Award::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kAwardDetails));
    sections.Add(vex::NewSection(vex::Section::kAwardRules));
    sections.Add(vex::NewSection(vex::Section::kAwardHistory));
    return true;
}

wxString Award::GetCurrentName() const
{
    // No fallback here: an award with only a short name gives an empty string, where GetName would
    // give the short name.
    const AwardLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetName() : EmptyName();
}

wxString Award::GetCurrentShortName() const
{
    const AwardLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetShortName() : EmptyName();
}

// Without voting there is no own player to vote for and no voting format.
void Award::SetVoting(int8_t voting)
{
    m_voting = voting;
    // HasVoting compares as unsigned: 0 and 1 mean no voting, 2 and above mean voting, and -1
    // becomes 255 and so counts as voting.
    if (!HasVoting(voting)) {
        SetRuleFlag(kCanVoteForOwnPlayer, false);
        m_votingFormat = 0;
    }
}

void Award::SetRecipientType(int8_t type)
{
    // The three groups are cleared independently. Going from type 6 to 7 keeps the ages but drops
    // position and side rule; going from 7 to 6 keeps the ages but drops the formation and the
    // substitutes flag.
    m_recipientType = type;
    if (!RecipientHasAgeRules(type)) {
        m_minimumAge = 0;
        m_maximumAge = 0;
    }
    if (!RecipientHasPositionRules(type)) {
        m_position = 0;
        m_sideRule = 0;
    }
    if (!RecipientIsSquad(type)) {
        // Clears just this bit: flags 0x03 become 0x02, so the own-player vote setting survives.
        SetRuleFlag(kUseSubsForTeamAward, false);
        m_formation = 0;
    }
}

void Award::SetDateRule(int8_t rule)
{
    m_dateRule = rule;
    // Only rule 6 keeps the date. Switching to another rule and back does not restore it.
    if (!IsSpecifiedDateRule(rule))
        m_awardDate = ShortDate::GetNullDate();
}

size_t Award::GetHistoryCount() const
{
    // The list does not exist until the first AttachHistory, so a null pointer simply means no
    // records.
    return m_history != nullptr ? m_history->GetCount() : 0;
}

AwardHistory* Award::GetHistoryAt(size_t index) const
{
    // The index is passed on unchecked here; callers should keep it below GetHistoryCount.
    return m_history != nullptr ? m_history->GetAt(index) : nullptr;
}

void Award::GetHistories(DBRecordArray& list) const
{
    list.Clear();
    // GetHistoryCount gives 0 without a list, so the body never runs with a null m_history.
    for (size_t i = 0; i < GetHistoryCount(); ++i)
        list.Add(m_history->GetAt(i));
}

AwardHistory* Award::AddHistory()
{
    auto* history = new AwardHistory(this);
    // The table takes the record over; the list then holds just a pointer to it.
    // DatabaseTables::Get must already lead to the database in use.
    DatabaseTables::Get()->GetAwardHistoryTable()->AddRecord(history);
    AttachHistory(history);
    return history;
}

// Only a record of this award's list goes: another award's record would
// stay in that award's list after it was deleted.
void Award::DeleteHistory(AwardHistory* history)
{
    if (history == nullptr || m_history == nullptr)
        return;
    // Index is signed so that a negative result can mean absent; the cast below is valid only
    // after that test.
    const int at = m_history->Index(history);
    if (at < 0)
        return;
    // The list entry goes first, because removing the record from the table deletes it and would
    // leave the list pointing at freed memory.
    m_history->RemoveAt(static_cast<size_t>(at));
    DatabaseTables::Get()->GetAwardHistoryTable()->RemoveRecord(history);
}

void Award::DeleteAllHistories()
{
    DeleteAllHistories(*DatabaseTables::Get()->GetAwardHistoryTable());
}

void Award::DeleteAllHistories(AwardHistoryTable& table)
{
    if (m_history == nullptr)
        return;
    // The list is left whole during the loop so that the indexes stay steady. Until Clear runs it
    // points at deleted records, so nothing may read a record through it in between.
    for (size_t i = 0; i < m_history->GetCount(); ++i)
        table.RemoveRecord(m_history->GetAt(i));
    m_history->Clear();
}

void Award::AttachHistory(AwardHistory* history)
{
    // Created on first use, so an award without history carries no list. No duplicate test is made
    // here, so attach each record once.
    if (m_history == nullptr)
        m_history = new AwardHistoryArray;
    m_history->Add(history);
}
