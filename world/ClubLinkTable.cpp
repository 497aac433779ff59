#include "world/ClubLinkTable.h"

#include "world/Club.h"

void ClubLinkTable::LinkUp(Database& database, DatabaseProgress* progress)
{
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(m_items.size()));
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] != nullptr)
            m_items[i]->LinkUp(database);
        if (progress != nullptr)
            progress->SetPartValue(static_cast<int32_t>(i + 1));
    }
}

void ClubLinkTable::DeleteLink(ClubLink* link)
{
    if (link == nullptr || Index(link) < 0)
        return;
    // A club at both ends lists the link twice.
    for (Club* club : {link->GetMainClub(), link->GetLinkedClub()}) {
        if (club != nullptr)
            club->DetachClubLink(link);
    }
    Remove(link);
}

void ClubLinkTable::RemoveClub(Club* club)
{
    if (club == nullptr)
        return;
    for (size_t i = m_items.size(); i-- > 0;) {
        ClubLink* link = m_items[i];
        if (link != nullptr && (link->GetMainClub() == club || link->GetLinkedClub() == club))
            DeleteLink(link);
    }
}
