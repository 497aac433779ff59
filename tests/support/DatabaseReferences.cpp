#include "support/DatabaseReferences.h"

#include "core/BaseDatabaseTable.h"
#include "core/ClubLinkTable.h"
#include "core/DBRecordArray.h"
#include "core/Database.h"
#include "core/PersonLanguageTable.h"
#include "core/PropertiedArray.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/Contract.h"
#include "people/ContractList.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/MLSPlayerData.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/Official.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingHistoryEntry.h"
#include "people/PersonPreferences.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "people/TeamBlendArray.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryTable.h"
#include "world/AlternativeStadium.h"
#include "world/AveragePoints.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/Ban.h"
#include "world/BanTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLink.h"
#include "world/ClubRecord.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/Competition.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeam.h"
#include "world/CompetitionRegisteredTeamArray.h"
#include "world/CompetitionTable.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/InternationalFriendly.h"
#include "world/InternationalFriendlyTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NationTransferPreference.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationWorldclassPlayer.h"
#include "world/PersonClubTransferInfo.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamContainer.h"
#include "world/TeamTable.h"
#include "world/TransferInfo.h"
#include "world/TransferInfoList.h"

namespace {

template <class Table, class Visit> void ForEach(const Table& table, Visit visit)
{
    for (uint32_t i = 0; i < table.GetCount(); ++i)
        visit(*table.GetAt(static_cast<int32_t>(i)));
}

template <class Array, class Visit> void ForEachItem(const Array* items, Visit visit)
{
    for (size_t i = 0; items != nullptr && i < items->GetCount(); ++i)
        visit(*items->GetAt(i));
}

} // namespace

DatabaseReferences::DatabaseReferences(const Database& database)
{
    Tables(database);
    People(database);
    PersonLinkRecords(database);
    ClubsAndTeams(database);
    TeamRecords(database);
    Nations(database);
    WorldRecords(database);
}

size_t DatabaseReferences::Count(const void* target) const
{
    return target == nullptr ? 0 : m_refs.count(target);
}

std::string DatabaseReferences::Holders(const void* target) const
{
    std::string holders;
    if (target == nullptr)
        return holders;
    auto range = m_refs.equal_range(target);
    for (auto it = range.first; it != range.second; ++it)
        holders += it->second + "; ";
    return holders;
}

void DatabaseReferences::Note(const void* target, const char* holder)
{
    if (target != nullptr)
        m_refs.emplace(target, holder);
}

void DatabaseReferences::Tables(const Database& db)
{
    for (const BaseDatabaseTable* table : db.GetRecordTables()) {
        for (uint32_t i = 0; i < table->GetCount(); ++i)
            Note(table->GetRecord(static_cast<int32_t>(i)), "its table");
    }
}

namespace {

void NoteRelationships(const RelationshipContainer& container, std::multimap<const void*, std::string>& refs,
                       const char* holder)
{
    for (uint8_t r = 0; r < container.GetRelationshipCount(); ++r) {
        const Relationship* relationship = container.GetRelationshipAt(r);
        if (relationship != nullptr && relationship->GetTarget() != nullptr)
            refs.emplace(relationship->GetTarget(), holder);
    }
}

} // namespace

void DatabaseReferences::People(const Database& db)
{
    ForEach(*db.GetPersonTable(), [&](const Person& record) {
        const ActualPerson* person = record.AsActualPerson();
        if (person == nullptr)
            return;
        NoteRelationships(*person, m_refs, "person relationship");
        if (const PersonPreferences* preferences = person->GetPreferences()) {
            ForEachItem(preferences->GetRelationships(),
                        [&](const Relationship& r) { Note(r.GetTarget(), "person preferences"); });
            ForEachItem(preferences->GetTeamBlend(),
                        [&](const Relationship& r) { Note(r.GetTarget(), "person team blend"); });
        }
        Note(person->GetCityOfBirth(), "person city of birth");
        Note(person->GetNation(), "person nation");
        Note(person->GetContractedTeam(), "person contracted team");
        Note(person->GetNationalTeam(), "person national team");
        Note(person->GetContractedNation(), "person contracted nation");
        Note(person->GetCoownedBy(), "person co-owner");
        Note(person->GetLinkedClub(), "person linked club");
        if (const Player* player = person->GetPlayer()) {
            Note(player->GetClub(), "player club");
            if (const MLSPlayerData* league = player->GetLeagueData()) {
                Note(league->GetFirstClub(), "player league data");
                Note(league->GetSecondClub(), "player league data");
            }
        }
        if (const Official* official = person->GetOfficial())
            Note(official->GetCity(), "official city");
        Note(person->GetLoan(), "person loan");
        Note(person->GetFutureTransfer(), "person future transfer");
        Note(person->GetConfidence(), "person confidence");
        Note(person->GetPlayingRetirement(), "person retirement");
        Note(person->GetNonPlayingRetirement(), "person retirement");
        for (uint8_t i = 0; i < person->GetStartingInjuryCount(); ++i)
            Note(person->GetStartingInjuryAt(i), "person starting injuries");
        for (uint8_t i = 0; i < person->GetBanCount(); ++i)
            Note(person->GetBanAt(i), "person bans");
        for (uint8_t i = 0; i < person->GetLanguageCount(); ++i)
            Note(person->GetLanguageAt(i), "person languages");
        ForEachItem(person->GetContracts(), [&](const Contract& contract) {
            Note(contract.GetPerson(), "contract person");
            Note(contract.GetEmployer(), "contract employer");
        });
        for (size_t i = 0; i < person->GetPlayingHistoryCount(); ++i) {
            const PlayingHistoryEntry* line = person->GetPlayingHistoryEntryAt(i);
            Note(line->GetTeam(), "playing history line");
            Note(line->GetCompetition(), "playing history line");
        }
        for (size_t i = 0; i < person->GetNonPlayingHistoryCount(); ++i) {
            const NonPlayingHistoryEntry* line = person->GetNonPlayingHistoryEntryAt(i);
            Note(line->GetTeam(), "staff history line");
            Note(line->GetClub(), "staff history line");
        }
    });
}

void DatabaseReferences::PersonLinkRecords(const Database& db)
{
    ForEach(*db.GetLoanTable(), [&](const Loan& loan) {
        Note(loan.GetPerson(), "loan");
        Note(loan.GetClub(), "loan");
        Note(loan.GetTeam(), "loan");
    });
    ForEach(*db.GetFutureTransferTable(), [&](const FutureTransfer& transfer) {
        Note(transfer.GetPerson(), "future transfer");
        Note(transfer.GetClub(), "future transfer");
        Note(transfer.GetTeam(), "future transfer");
    });
    ForEach(*db.GetConfidenceTable(), [&](const Confidence& c) { Note(c.GetPerson(), "confidence"); });
    ForEach(*db.GetRetirementTable(), [&](const Retirement& r) { Note(r.GetPerson(), "retirement"); });
    ForEach(*db.GetStartingInjuryTable(), [&](const StartingInjury& injury) {
        Note(injury.GetPerson(), "starting injury");
        Note(injury.GetInjury(), "starting injury");
    });
    ForEach(*db.GetBanTable(), [&](const Ban& ban) { Note(ban.GetPerson(), "ban"); });
    ForEach(*db.GetManagerHOFTable(), [&](const ManagerHOFRecord& record) {
        Note(record.GetPerson(), "hall of fame");
        Note(record.GetTeam(), "hall of fame");
        Note(record.GetNation(), "hall of fame");
        Note(record.GetSecondNation(), "hall of fame");
    });
    ForEach(*db.GetMonthlyInstallmentsTable(), [&](const MonthlyInstallments& record) {
        Note(record.GetPerson(), "monthly installments");
        Note(record.GetFirstClub(), "monthly installments");
        Note(record.GetSecondClub(), "monthly installments");
    });
    const PersonLanguageTable& languages = *db.GetPersonLanguageTable();
    for (size_t i = 0; i < languages.GetCount(); ++i) {
        Note(languages.GetAt(i), "language link table");
        Note(languages.GetAt(i)->GetPerson(), "language link");
        Note(languages.GetAt(i)->GetLanguage(), "language link");
    }
}

namespace {

void NoteContainer(const TeamContainer& container, std::multimap<const void*, std::string>& refs,
                   const std::string& holder)
{
    auto note = [&](const void* target, const std::string& what) {
        if (target != nullptr)
            refs.emplace(target, holder + what);
    };
    for (size_t t = 0; t < container.GetTeamCount(); ++t)
        note(container.GetTeam(t), " team list");
    for (uint8_t a = 0; a < container.GetAlternativeStadiumCount(); ++a) {
        note(container.GetAlternativeStadiumAt(a)->GetClub(), " alternative ground");
        note(container.GetAlternativeStadiumAt(a)->GetStadium(), " alternative ground");
    }
    note(container.GetReserveStadium(), " reserve ground");
    NoteRelationships(container, refs, (holder + " relationship").c_str());
}

void NoteRecords(const DBRecordArray& records, std::multimap<const void*, std::string>& refs, const char* holder)
{
    for (size_t i = 0; i < records.GetCount(); ++i)
        refs.emplace(records.GetAt(i), holder);
}

void NoteTransfers(const TransferInfoList* infos, std::multimap<const void*, std::string>& refs, const char* holder)
{
    for (size_t t = 0; infos != nullptr && t < infos->GetCount(); ++t) {
        const TransferInfo* info = infos->GetAt(t);
        if (info->GetPerson() != nullptr)
            refs.emplace(info->GetPerson(), holder);
        if (const auto* personClub = dynamic_cast<const PersonClubTransferInfo*>(info)) {
            if (personClub->GetClub() != nullptr)
                refs.emplace(personClub->GetClub(), holder);
        }
    }
}

} // namespace

void DatabaseReferences::ClubsAndTeams(const Database& db)
{
    ForEach(*db.GetClubTable(), [&](const Club& club) {
        NoteContainer(club, m_refs, "club");
        Note(club.GetChairman(), "club chairman");
        Note(club.GetNation(), "club nation");
        DBRecordArray staff;
        club.GetBoardMembers(staff);
        club.GetScouts(staff);
        NoteRecords(staff, m_refs, "club staff");
        for (size_t l = 0; l < club.GetClubLinkCount(); ++l) {
            Note(club.GetClubLinkAt(l)->GetMainClub(), "club's link");
            Note(club.GetClubLinkAt(l)->GetLinkedClub(), "club's link");
        }
        NoteTransfers(club.GetTransferInfoList(), m_refs, "club transfer information");
    });
    for (size_t l = 0; l < db.GetClubLinkTable()->GetCount(); ++l) {
        Note(db.GetClubLinkTable()->GetAt(l)->GetMainClub(), "club link");
        Note(db.GetClubLinkTable()->GetAt(l)->GetLinkedClub(), "club link");
    }
    ForEach(*db.GetTeamTable(), [&](const Team& team) {
        Note(team.GetContainer(), "team owner");
        Note(team.GetManager(), "team manager");
        Note(team.GetSecondPerson(), "team second person");
        Note(team.GetPendingStadiumChange(), "team stadium change");
        Note(team.GetStadium(), "team ground");
        DBRecordArray people;
        team.GetPlayers(people);
        team.GetCoaches(people);
        team.GetPhysios(people);
        NoteRecords(people, m_refs, "team people");
        DBRecordArray lines;
        team.GetHistory(lines);
        NoteRecords(lines, m_refs, "team history");
        for (uint8_t d = 0; d < team.GetDebtCount(); ++d)
            Note(team.GetDebtAt(d), "team debts");
    });
}

void DatabaseReferences::TeamRecords(const Database& db)
{
    ForEach(*db.GetClubDebtTable(), [&](const ClubDebt& debt) { Note(debt.GetTeam(), "debt"); });
    ForEach(*db.GetClubHistoryTable(), [&](const ClubHistory& line) { Note(line.GetTeam(), "club history"); });
    ForEach(*db.GetAveragePointsTable(), [&](const AveragePoints& p) { Note(p.GetTeam(), "average points"); });
    ForEach(*db.GetClubRecordTable(), [&](const ClubRecord& record) {
        Note(record.GetTeam(), "club record");
        Note(record.GetOtherTeam(), "club record other team");
        Note(record.GetPerson(), "club record");
    });
    ForEach(*db.GetStadiumChangeTable(), [&](const StadiumChange& change) {
        Note(change.GetTeam(), "stadium change");
        Note(change.GetCurrentStadium(), "stadium change");
        Note(change.GetNewStadium(), "stadium change");
        Note(change.GetAlternativeStadium(), "stadium change");
    });
    ForEach(*db.GetCompetitionHistoryTable(), [&](const CompetitionHistory& history) {
        for (int place = 0; place < CompetitionHistory::kTeamCount; ++place)
            Note(history.GetTeam(place), "competition history");
        Note(history.GetStadium(), "competition history");
        Note(history.GetCompetition(), "competition history");
    });
    ForEach(*db.GetCompetitionTable(), [&](const Competition& competition) {
        ForEachItem(competition.GetRegisteredTeams(),
                    [&](const CompetitionRegisteredTeam& entry) { Note(entry.GetTeam(), "registered team"); });
    });
    ForEach(*db.GetAwardHistoryTable(), [&](const AwardHistory& history) {
        Note(history.GetAward(), "award history");
        for (int place = 0; place < AwardHistory::kPlaceCount; ++place) {
            Note(history.GetPlaced(place), "award history");
            Note(history.GetPlacedClub(place), "award history");
        }
    });
}

void DatabaseReferences::Nations(const Database& db)
{
    ForEach(*db.GetNationTable(), [&](const Nation& nation) {
        NoteContainer(nation, m_refs, "nation");
        Note(nation.GetCapitalCity(), "nation capital");
        Note(nation.GetStoredStadium(), "nation ground");
        for (int list = 0; list < 2; ++list) {
            ForEachItem(nation.GetFutureRegens(list),
                        [&](const FutureRegen& regen) { Note(regen.GetClub(), "future regen"); });
        }
        PropertiedArray rows;
        nation.GetWorldclassPlayers(rows);
        for (int r = 0; r < static_cast<int>(rows.GetCount()); ++r)
            Note(static_cast<NationWorldclassPlayer*>(rows.Item(r))->GetPlayer(), "worldclass player");
        NoteTransfers(nation.GetTransferInfo(), m_refs, "nation transfer information");
        ForEachItem(nation.GetTransferPreferences(), [&](const NationTransferPreference& preference) {
            Note(preference.GetNation(), "nation transfer preference");
        });
    });
    ForEach(*db.GetInternationalFriendlyTable(), [&](const InternationalFriendly& friendly) {
        Note(friendly.GetStadium(), "friendly");
        Note(friendly.GetHomeNation(), "friendly");
        Note(friendly.GetAwayNation(), "friendly");
    });
}

void DatabaseReferences::WorldRecords(const Database& db)
{
    ForEach(*db.GetCityTable(), [&](const City& city) {
        Note(city.GetWeather(), "city");
        Note(city.GetNation(), "city");
        Note(city.GetLanguage(), "city");
        Note(city.GetLocalRegion(), "city");
    });
    ForEach(*db.GetStadiumTable(), [&](const Stadium& stadium) {
        Note(stadium.GetCity(), "stadium");
        Note(stadium.GetNearbyStadium(), "nearby stadium");
        Note(stadium.GetOwnerClub(), "stadium owner");
        DBRecordArray changes;
        stadium.GetChanges(changes);
        NoteRecords(changes, m_refs, "stadium changes");
    });
    ForEach(*db.GetAwardTable(), [&](const Award& award) {
        DBRecordArray histories;
        award.GetHistories(histories);
        NoteRecords(histories, m_refs, "award's histories");
    });
    ForEach(*db.GetMediaSourceTable(), [&](const MediaSource& source) {
        Note(source.GetArea(), "media area");
        for (size_t c = 0; c < source.GetClubs().GetCount(); ++c)
            Note(source.GetClubs().GetAt(c), "media clubs");
    });
}
