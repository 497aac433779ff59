/*
 * Gives a container access to its optional lists of teams, kits, per-year kits, relationships and
 * alternative stadiums. A list pointer may be null: the counting and looking-up methods then
 * answer zero or null, while the adding ones go through vex::EnsureList first. The reserve stadium
 * has no field of its own here but is looked up among the relationships. SetColourPair also
 * discards the per-year kits.
 */
#include "world/TeamContainer.h"

#include "core/ColourPair.h"
#include "core/CountedForm.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "world/AlternativeStadiumArray.h"
#include "world/Club.h"
#include "world/ColourArray.h"
#include "world/OptionalList.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/TeamArray.h"
#include "world/TeamKitForYearArray.h"

// The teams, kits, reserve stadium and alternative stadiums of a container.

uint8_t TeamContainer::GetTeamCount() const
{
    return m_teams != nullptr ? static_cast<uint8_t>(m_teams->GetCount()) : 0;
}

Team* TeamContainer::GetTeam(size_t index) const
{
    return m_teams != nullptr && index < m_teams->GetCount() ? m_teams->GetAt(index) : nullptr;
}

bool TeamContainer::AddTeam(Team* team)
{
    if (team == nullptr || !vex::EnsureList(m_teams).Add(team))
        return false;
    // The back link is set after the list has accepted the team, so a refused team keeps the
    // container it had.
    team->SetContainer(this);
    return true;
}

void TeamContainer::DetachMainTeam()
{
    // The main team is the one at index 0; the teams after it stay listed.
    if (m_teams != nullptr)
        m_teams->RemoveAt(0);
}

ColourPair* TeamContainer::GetKit(size_t index) const
{
    return m_kits != nullptr ? m_kits->GetAt(index) : nullptr;
}

size_t TeamContainer::GetKitCount() const
{
    return m_kits != nullptr ? m_kits->GetCount() : 0;
}

void TeamContainer::AddDefaultColourPair()
{
    ColourArray& kits = vex::EnsureList(m_kits);
    if (kits.GetCount() < kMaxKits)
        kits.Add(new ColourPair);
}

void TeamContainer::SetColourPair(size_t index, const ColourPair& pair)
{
    ColourArray& kits = vex::EnsureList(m_kits);
    // An index inside the list overwrites that kit in place, the index just past the end appends,
    // and a larger one stores nothing. With 2 kits, index 1 overwrites, index 2 appends and index
    // 5 is ignored.
    if (index < kits.GetCount()) {
        *kits.GetAt(index) = pair;
    } else if (index == kits.GetCount()) {
        ColourPair* copy = new ColourPair(pair);
        if (!kits.Add(copy))
            delete copy;
    }
    DropKitsForYears();
}

void TeamContainer::RemoveColourPairAt(size_t index)
{
    if (m_kits != nullptr)
        m_kits->RemoveAt(index);
}

size_t TeamContainer::GetKitForYearCount() const
{
    return m_kitsForYears != nullptr ? m_kitsForYears->GetCount() : 0;
}

TeamKitForYear* TeamContainer::AddKitForYear()
{
    TeamKitForYear* kit = new TeamKitForYear;
    if (!vex::EnsureList(m_kitsForYears).Add(kit)) {
        // A refused kit is in no list, so it is deleted here and the caller gets null.
        delete kit;
        return nullptr;
    }
    return kit;
}

// The per-year kits follow the kits they were made from: once a kit
// changes they no longer match it.
void TeamContainer::DropKitsForYears()
{
    if (m_kitsForYears != nullptr)
        m_kitsForYears->DeleteAll();
}

Stadium* TeamContainer::GetReserveStadium() const
{
    for (uint8_t i = 0, count = GetRelationshipCount(); i < count; ++i) {
        Relationship* relationship = m_relationships->GetAt(i);
        if (relationship->IsReserveStadium())
            return relationship->GetTargetStadium();
    }
    return nullptr;
}

void TeamContainer::SetReserveStadium(Stadium* stadium)
{
    RelationshipArray& relationships = vex::EnsureList(m_relationships);
    // This also covers clearing a stadium that was not set: null equals null, so no relationship
    // is made just to hold nothing.
    if (GetReserveStadium() == stadium)
        return;
    for (size_t i = 0; i < relationships.GetCount(); ++i) {
        Relationship* relationship = relationships.GetAt(i);
        if (relationship->IsReserveStadium()) {
            // Retargeting the existing entry keeps a second reserve stadium from being added. With
            // a null stadium the entry stays in the list.
            relationship->SetTarget(stadium);
            return;
        }
    }
    Relationship* relationship = new Relationship;
    relationship->MakeReserveStadium(stadium);
    if (!relationships.Add(relationship))
        delete relationship;
}

size_t TeamContainer::GetAlternativeStadiumCount() const
{
    return m_alternativeStadiums != nullptr ? m_alternativeStadiums->GetCount() : 0;
}

AlternativeStadium* TeamContainer::GetAlternativeStadiumAt(size_t index) const
{
    return m_alternativeStadiums != nullptr ? m_alternativeStadiums->GetAt(index) : nullptr;
}

AlternativeStadium* TeamContainer::AddAlternativeStadium()
{
    AlternativeStadiumArray& entries = vex::EnsureList(m_alternativeStadiums);
    // The kind byte comes from the file; only a real club gets an entry.
    Club* club = m_kind == kClub ? dynamic_cast<Club*>(this) : nullptr;
    if (club == nullptr)
        return nullptr;
    AlternativeStadium* entry = new AlternativeStadium;
    // The club is set before the entry is listed, so a listed entry already has its club.
    entry->SetClub(club);
    if (!entries.Add(entry)) {
        delete entry;
        return nullptr;
    }
    return entry;
}

void TeamContainer::RemoveAlternativeStadium(AlternativeStadium* entry)
{
    if (m_alternativeStadiums != nullptr)
        m_alternativeStadiums->Remove(entry);
}
