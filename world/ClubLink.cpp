/*
 * Loads, saves and edits the tie between two clubs. Read leaves both club references unresolved;
 * LinkUp turns them into pointers and enters the link in each club's list, so the queries about
 * the other end need it to have run first on a loaded link. SetOtherClub keeps those lists in step
 * with the references, while SetMainClub only rearranges the two ends.
 */
#include "world/ClubLink.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Club.h"
#include "world/ClubLinkArray.h"

VEX_IMPLEMENT_POOLED(ClubLink, 1600)
VEX_IMPLEMENT_POOLED(ClubLinkArray, 1024)

namespace {

// Data versions of the later constants of a link body.
constexpr uint16_t kVersionZero = 1017;
constexpr uint16_t kVersionFifties = 1030;
constexpr uint16_t kVersionNullDate = 1068;

struct FlagProperty
{
    uint32_t code;
    ClubLink::Flag flag;
};

const FlagProperty kFlagProperties[] = {
    { vex::FourCC("plmf"), ClubLink::kMoveFreely },
    { vex::FourCC("pgol"), ClubLink::kGoOnLoan },
    { vex::FourCC("fotb"), ClubLink::kFirstOption },
    { vex::FourCC("plfr"), ClubLink::kPlayFriendlies },
    { vex::FourCC("smbd"), ClubLink::kSameBoard },
    { vex::FourCC("fnhp"), ClubLink::kFinancialHelp },
};

} // namespace

ClubLink::~ClubLink() = default;
ClubLinkArray::~ClubLinkArray() = default;

bool ClubLink::Read(BufferedDataInputStream& stream)
{
    // The body grew at its end, so each later constant is read only from its version on. Data of
    // version 1030 holds the zero and both fifties but no null date; data of version 1016 stops
    // after the 1.
    const uint16_t version = stream.GetDataVersion();
    if (!m_mainClub.Read(stream) || !stream.ReadUInt8(m_linkType) || !stream.ReadUInt32(m_flags)
        || !m_linkedClub.Read(stream) || !m_startDate.Read(stream) || !m_linkDate2.Read(stream)
        || !stream.ReadExpectedUInt32(1, true))
        return false;
    if (version >= kVersionZero && !stream.ReadExpectedInt32(0, true))
        return false;
    if (version >= kVersionFifties
        && !(stream.ReadExpectedInt8(50, true) && stream.ReadExpectedInt8(50, true)))
        return false;
    return version < kVersionNullDate || ShortDate::ReadExpectedNull(stream);
}

bool ClubLink::Write(BufferedDataOutputStream& stream)
{
    // Write knows one layout, the one Read expects from version 1068 on, so the constants go out
    // in exactly the order they are read.
    ShortDate null;
    return m_mainClub.WriteIndex(stream) && stream.WriteUInt8(m_linkType) && stream.WriteUInt32(m_flags)
        && m_linkedClub.WriteIndex(stream) && m_startDate.Write(stream) && m_linkDate2.Write(stream)
        && stream.WriteUInt32(1) && stream.WriteInt32(0) && stream.WriteInt8(50) && stream.WriteInt8(50)
        && null.Write(stream);
}

void ClubLink::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ClubLink.mainClub", m_mainClub);
    visitor.Write("ClubLink.linkedClub", m_linkedClub);
}

bool ClubLink::GetProperty(uint32_t id, PropertyValue& value) const
{
    // Null when the property context is not a Club; only "afcl" and "mncl" depend on it.
    const Club* context = dynamic_cast<const Club*>(GetPropertyContext());
    if (id == vex::FourCC("mncb")) {
        value.SetRecord(m_mainClub.Get());
        return true;
    }
    if (id == vex::FourCC("lkcb")) {
        value.SetRecord(m_linkedClub.Get());
        return true;
    }
    if (id == vex::FourCC("afcl")) {
        value.SetRecord(GetOtherClub(context));
        return true;
    }
    if (id == vex::FourCC("mncl")) {
        value.SetBool(IsMainClub(context));
        return true;
    }
    for (const FlagProperty& entry : kFlagProperties) {
        if (entry.code == id) {
            value.SetBool(HasFlag(entry.flag));
            return true;
        }
    }
    return false;
}

bool ClubLink::LinkUp(DatabaseTables& database)
{
    // Each end is resolved and entered by itself: one that cannot be resolved is passed over and
    // the other club still lists the link.
    if (Club* main = database.ResolveClubPointer(m_mainClub))
        main->AttachClubLink(this);
    if (Club* linked = database.ResolveClubPointer(m_linkedClub))
        linked->AttachClubLink(this);
    return true;
}

Club* ClubLink::GetOtherClub(const Club* club) const
{
    // Only the linked end is compared, so a club at neither end gets the linked club as its
    // answer.
    return m_linkedClub.Get() == club ? m_mainClub.Get() : m_linkedClub.Get();
}

void ClubLink::SetMainClub(Club* club, bool isMain)
{
    // Must be taken before either end is overwritten. With A as main and B as linked club, making
    // B the main club finds A here and then stores B and A.
    Club* other = GetOtherClub(club);
    if (isMain) {
        m_mainClub = club;
        m_linkedClub = other;
    } else {
        m_mainClub = other;
        m_linkedClub = club;
    }
}

void ClubLink::SetOtherClub(Club* context, Club* club)
{
    RecordRef<Club>& end = IsMainClub(context) ? m_linkedClub : m_mainClub;
    // The old club has to drop the link while the reference still leads to it; after the
    // assignment it could no longer be reached from here. The context club's list is left alone.
    if (end.Get() != nullptr)
        end->DetachClubLink(this);
    end = club;
    if (club != nullptr)
        club->AttachClubLink(this);
}
