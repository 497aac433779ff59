/*
 * Keeps the team's current stadium and an optional StadiumChange, held in m_pendingChange, in
 * step. Setting a new or alternative stadium creates that record when there is none, the date
 * setters only change one that exists, and the getters answer null or the null date without one.
 * The current stadium is held in both places, so SetStadium and ClearStadium deal with each.
 */
#include "world/Team.h"

#include "core/DatabaseTables.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"

// A team's stadium and its pending move, a record of the stadium change
// table that lives from the first new or alternative stadium set until
// both are unset again.

void Team::SetStadium(Stadium* stadium)
{
    m_stadium = stadium;
    if (m_pendingChange != nullptr)
        m_pendingChange->SetCurrentStadium(stadium);
}

void Team::ClearStadium(Stadium* stadium)
{
    if (stadium == nullptr)
        return;
    // The two copies are compared separately, so a pending record that still names the stadium is
    // cleared even when the team itself has another.
    if (m_stadium.Get() == stadium)
        m_stadium = nullptr;
    if (m_pendingChange != nullptr && m_pendingChange->GetCurrentStadium() == stadium)
        m_pendingChange->SetCurrentStadium(nullptr);
}

Stadium* Team::GetNewStadium() const
{
    return m_pendingChange != nullptr ? m_pendingChange->GetNewStadium() : nullptr;
}

Stadium* Team::GetAlternativeStadium() const
{
    return m_pendingChange != nullptr ? m_pendingChange->GetAlternativeStadium() : nullptr;
}

const ShortDate& Team::GetStadiumLeaveDate() const
{
    return m_pendingChange != nullptr ? m_pendingChange->GetFirstDate() : ShortDate::GetNullDate();
}

const ShortDate& Team::GetStadiumStartDate() const
{
    return m_pendingChange != nullptr ? m_pendingChange->GetChangeDate() : ShortDate::GetNullDate();
}

namespace {

// The pending move of a team, created on demand.
StadiumChange* EnsureChange(Team& team, StadiumChange*& change, Stadium* current)
{
    // The parameter is a reference to the team's own m_pendingChange, so the assignment below is
    // what the callers see afterwards.
    if (change == nullptr) {
        change = new StadiumChange(&team, current);
        DatabaseTables::Get()->GetStadiumChangeTable()->AddRecord(change);
    }
    return change;
}

} // namespace

void Team::SetNewStadium(Stadium* stadium)
{
    // Null takes the same path: it may create a record first, which the IsEmpty check then removes
    // again.
    EnsureChange(*this, m_pendingChange, m_stadium)->SetNewStadium(stadium);
    if (m_pendingChange->IsEmpty())
        DeletePendingStadiumChange();
}

void Team::SetAlternativeStadium(Stadium* stadium)
{
    EnsureChange(*this, m_pendingChange, m_stadium)->SetAlternativeStadium(stadium);
    if (m_pendingChange->IsEmpty())
        DeletePendingStadiumChange();
}

// A date given before there is a pending move is dropped, so the new or alternative stadium has to
// be set first.
void Team::SetStadiumLeaveDate(const ShortDate& date)
{
    if (m_pendingChange != nullptr)
        m_pendingChange->SetFirstDate(date);
}

void Team::SetStadiumStartDate(const ShortDate& date)
{
    if (m_pendingChange != nullptr)
        m_pendingChange->SetChangeDate(date);
}

void Team::DeletePendingStadiumChange()
{
    if (m_pendingChange == nullptr)
        return;
    StadiumChange* change = m_pendingChange;
    // Cleared before RemoveRecord, so that anything run by the removal finds no pending change on
    // this team.
    m_pendingChange = nullptr;
    DatabaseTables::Get()->GetStadiumChangeTable()->RemoveRecord(change);
}
