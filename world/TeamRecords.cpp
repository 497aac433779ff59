/*
 * Creates, finds and deletes the records a team lists: debts, season lines, average points and
 * club records. A new record is put in the team's list first and then in its table; removal takes
 * the same order, so the list does not keep a pointer to a record the table has let go. The Attach
 * methods touch the list alone. The budgets are kept in a debt without a source, which SetBudget
 * creates and removes as needed.
 */
#include "world/Team.h"

#include "core/DBRecordArray.h"
#include "core/DatabaseTables.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsArray.h"
#include "world/AveragePointsTable.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtArray.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryArray.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubRecordArray.h"
#include "world/ClubRecordTable.h"
#include "world/OptionalList.h"
#include "world/TableSweep.h"

// A team's debts with its budget entry, its season lines, its average
// points and its club records: records of their own tables that the team
// lists. Deleting them goes through the tables, which own them.

namespace {

template <class List> uint8_t CountOf(const List* list)
{
    // The cast loses nothing as long as a list stays within its 255 entries.
    return list != nullptr ? static_cast<uint8_t>(list->GetCount()) : 0;
}

// Deletes the team's records of one table: those it lists and any other
// that still names it (a list holds at most 255, a file may hold more).
template <class List, class Table> void DeleteAllOf(List*& list, Table& table, const Team* team)
{
    if (list != nullptr) {
        // The list is cleared after the loop, so the indexes stay valid while the table removes
        // the records. With 300 records naming the team and 255 of them listed, the loop takes 255
        // and the sweep below the other 45.
        for (size_t i = 0; i < list->GetCount(); ++i)
            table.RemoveRecord(list->GetAt(i));
        list->Clear();
    }
    vex::RemoveRecordsIf(
        table, [team](const typename Table::RecordType& record) { return record.GetTeam() == team; });
}

} // namespace

size_t Team::GetDebtCount() const
{
    return m_debts != nullptr ? m_debts->GetCount() : 0;
}

ClubDebt* Team::GetDebtAt(size_t index) const
{
    return m_debts != nullptr && index < m_debts->GetCount() ? m_debts->GetAt(index) : nullptr;
}

ClubDebt* Team::AddDebt()
{
    ClubDebtArray& debts = vex::EnsureList(m_debts);
    ClubDebt* debt = new ClubDebt;
    // On either failure the debt is not yet in the table, so it can simply be deleted here.
    if (!debt->CreateNew() || !debts.Add(debt)) {
        delete debt;
        return nullptr;
    }
    // The team is set before the table receives the debt, because DeleteAllOf finds unlisted
    // records by their team.
    debt->SetTeam(this);
    DatabaseTables::Get()->GetClubDebtTable()->AddRecord(debt);
    return debt;
}

void Team::RemoveDebt(ClubDebt* debt)
{
    // A debt that this team does not list is left alone, in the table too.
    if (m_debts == nullptr || debt == nullptr || m_debts->Index(debt) < 0)
        return;
    m_debts->Remove(debt);
    DatabaseTables::Get()->GetClubDebtTable()->RemoveRecord(debt);
}

void Team::AttachDebt(ClubDebt* debt)
{
    vex::EnsureList(m_debts).Add(debt);
}

void Team::DeleteAllDebts()
{
    DeleteAllOf(m_debts, *DatabaseTables::Get()->GetClubDebtTable(), this);
}

ClubDebt* Team::FindBudgetEntry() const
{
    for (size_t i = 0, count = GetDebtCount(); i < count; ++i) {
        ClubDebt* debt = m_debts->GetAt(i);
        // The first debt without a source is the budget entry; later ones are ignored.
        if (debt != nullptr && !debt->HasSource())
            return debt;
    }
    return nullptr;
}

int32_t Team::GetTransferBudget() const
{
    const ClubDebt* entry = FindBudgetEntry();
    return entry != nullptr ? entry->GetTransferBudget() : ClubDebt::kNoBudget;
}

int32_t Team::GetWageBudget() const
{
    const ClubDebt* entry = FindBudgetEntry();
    return entry != nullptr ? entry->GetWageBudget() : ClubDebt::kNoBudget;
}

void Team::SetTransferBudget(int32_t value)
{
    SetBudget(true, value);
}

void Team::SetWageBudget(int32_t value)
{
    SetBudget(false, value);
}

// The budgets live in the first debt of source 0: created when a budget is
// first set, deleted once both budgets are unset again.
void Team::SetBudget(bool transfer, int32_t value)
{
    // Besides saving work, this keeps a team without a budget entry from getting one when
    // kNoBudget is set.
    if (value == (transfer ? GetTransferBudget() : GetWageBudget()))
        return;
    ClubDebt* entry = FindBudgetEntry();
    if (entry == nullptr) {
        entry = AddDebt();
        if (entry == nullptr)
            return;
        // Without this source the next FindBudgetEntry might miss the entry and a second one would
        // be made.
        entry->SetSource(ClubDebt::kBudgetSource);
    }
    if (transfer)
        entry->SetTransferBudget(value);
    else
        entry->SetWageBudget(value);
    // If just a transfer budget was set, unsetting it leaves both at kNoBudget and the entry goes.
    // It must not be used after this.
    if (entry->GetTransferBudget() == ClubDebt::kNoBudget && entry->GetWageBudget() == ClubDebt::kNoBudget)
        RemoveDebt(entry);
}

ClubHistory* Team::AddHistory()
{
    ClubHistoryArray& history = vex::EnsureList(m_history);
    ClubHistory* line = new ClubHistory;
    if (!line->InitForTeam(this) || !history.Add(line)) {
        delete line;
        return nullptr;
    }
    DatabaseTables::Get()->GetClubHistoryTable()->AddRecord(line);
    return line;
}

void Team::DeleteHistory(ClubHistory* line)
{
    if (m_history == nullptr || line == nullptr || m_history->Index(line) < 0)
        return;
    m_history->Remove(line);
    DatabaseTables::Get()->GetClubHistoryTable()->RemoveRecord(line);
}

void Team::GetHistory(DBRecordArray& lines) const
{
    // Earlier contents are discarded, whereas GetPlayers appends to them.
    lines.Clear();
    if (m_history == nullptr)
        return;
    for (size_t i = 0; i < m_history->GetCount(); ++i)
        lines.Add(m_history->GetAt(i));
}

void Team::AttachHistory(ClubHistory* line)
{
    vex::EnsureList(m_history).Add(line);
}

void Team::DeleteAllHistory()
{
    DeleteAllOf(m_history, *DatabaseTables::Get()->GetClubHistoryTable(), this);
}

uint8_t Team::GetHistoryCount() const
{
    return CountOf(m_history);
}

Competition* Team::GetDivisionInYear(uint16_t year) const
{
    if (m_history == nullptr)
        return nullptr;
    for (size_t i = 0; i < m_history->GetCount(); ++i) {
        const ClubHistory* line = m_history->GetAt(i);
        // With two lines for the same year the first one listed decides. Null means no such line
        // or a line without a division.
        if (line != nullptr && line->GetYear() == year)
            return line->GetDivision();
    }
    return nullptr;
}

void Team::AttachAveragePoints(AveragePoints* entry)
{
    vex::EnsureList(m_averagePoints).Add(entry);
}

void Team::DeleteAllAveragePoints()
{
    DeleteAllOf(m_averagePoints, *DatabaseTables::Get()->GetAveragePointsTable(), this);
}

uint8_t Team::GetAveragePointsCount() const
{
    return CountOf(m_averagePoints);
}

ClubRecord* Team::GetClubRecord(int8_t type) const
{
    return FindRecordOfType(m_clubRecords, type);
}

ClubRecord* Team::GetOrCreateClubRecord(int8_t type)
{
    if (ClubRecord* record = GetClubRecord(type))
        return record;
    // The type is fixed at construction, so later lookups by type can find the record.
    ClubRecord* record = new ClubRecord(this, type);
    if (!vex::EnsureList(m_clubRecords).Add(record)) {
        delete record;
        return nullptr;
    }
    DatabaseTables::Get()->GetClubRecordTable()->AddRecord(record);
    return record;
}

void Team::DropClubRecordIfEmpty(ClubRecord* record)
{
    // The record may be gone after this call, so callers must make it their last use of the
    // pointer.
    if (m_clubRecords == nullptr || record == nullptr || !record->IsEmpty()
        || m_clubRecords->Index(record) < 0)
        return;
    m_clubRecords->Remove(record);
    DatabaseTables::Get()->GetClubRecordTable()->RemoveRecord(record);
}

void Team::AttachClubRecord(ClubRecord* record)
{
    vex::EnsureList(m_clubRecords).Add(record);
}

void Team::DeleteAllClubRecords()
{
    // The emptied list stays in place, and the next record setter fills it again through
    // GetOrCreateClubRecord.
    DeleteAllOf(m_clubRecords, *DatabaseTables::Get()->GetClubRecordTable(), this);
}

uint8_t Team::GetClubRecordCount() const
{
    return CountOf(m_clubRecords);
}
