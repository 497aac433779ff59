/*
 * Resolves the stored affiliations and deletes them so that no club's list keeps a pointer to a
 * deleted link. RemoveClub goes through DeleteLink for this.
 */
#include "world/ClubLinkTable.h"

#include "core/LinkUpEach.h"
#include "world/Club.h"

void ClubLinkTable::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(m_items.size(), [this](size_t i) { return m_items[i]; }, database, progress);
}

void ClubLinkTable::DeleteLink(ClubLink* link)
{
    // A link the table does not hold is neither detached nor deleted.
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
    // Runs downwards because each deletion shortens the table; upwards, the link moving into the
    // freed place would be skipped.
    for (size_t i = m_items.size(); i-- > 0;) {
        ClubLink* link = m_items[i];
        if (link != nullptr && (link->GetMainClub() == club || link->GetLinkedClub() == club))
            DeleteLink(link);
    }
}
