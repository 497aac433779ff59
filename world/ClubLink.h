#ifndef VEX_WORLD_CLUBLINK_H
#define VEX_WORLD_CLUBLINK_H

#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <cstdint>

class Club;
class DatabaseTables;
class ReferenceVisitor;

// An affiliation between a main club and a linked club, with what it
// allows. The Database's club-link table owns every link; both clubs list
// it without owning it.
class ClubLink : public Propertied
{
    VEX_DECLARE_POOLED(ClubLink)
public:
    // Flag bits with an editor; the others are carried.
    enum Flag : uint32_t {
        kMoveFreely = 1u << 0,
        kGoOnLoan = 1u << 1,
        kFirstOption = 1u << 2,
        kPlayFriendlies = 1u << 3,
        kSameBoard = 1u << 6,
        kFinancialHelp = 1u << 8,
    };

    ClubLink() = default;
    ~ClubLink() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // Answers relative to the club whose list is shown (the property
    // context): "afcl" the club at the other end, "mncl" whether that club
    // is the main club; also "mncb", "lkcb" and the flags.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    // Resolves both clubs and enters the link in their lists.
    bool LinkUp(DatabaseTables& database);

    Club* GetMainClub() const { return m_mainClub; }
    Club* GetLinkedClub() const { return m_linkedClub; }
    bool IsMainClub(const Club* club) const { return m_mainClub.Get() == club; }
    // The club at the other end as seen from club.
    Club* GetOtherClub(const Club* club) const;
    // Makes club the main club (isMain) or the linked club, the other end
    // taking the other role. No list changes.
    void SetMainClub(Club* club, bool isMain);
    // Replaces the other end as seen from context with club, moving the
    // link between the clubs' lists.
    void SetOtherClub(Club* context, Club* club);

    uint8_t GetLinkType() const { return m_linkType; }
    uint32_t GetFlags() const { return m_flags; }
    bool HasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void SetFlag(Flag flag, bool on)
    {
        m_flags = on ? (m_flags | flag) : (m_flags & ~static_cast<uint32_t>(flag));
    }
    bool GetMoveFreely() const { return HasFlag(kMoveFreely); }
    void SetMoveFreely(bool on) { SetFlag(kMoveFreely, on); }
    bool GetGoOnLoan() const { return HasFlag(kGoOnLoan); }
    void SetGoOnLoan(bool on) { SetFlag(kGoOnLoan, on); }
    bool GetFirstOption() const { return HasFlag(kFirstOption); }
    void SetFirstOption(bool on) { SetFlag(kFirstOption, on); }
    bool GetPlayFriendlies() const { return HasFlag(kPlayFriendlies); }
    void SetPlayFriendlies(bool on) { SetFlag(kPlayFriendlies, on); }
    bool GetSameBoard() const { return HasFlag(kSameBoard); }
    void SetSameBoard(bool on) { SetFlag(kSameBoard, on); }
    bool GetFinancialHelp() const { return HasFlag(kFinancialHelp); }
    void SetFinancialHelp(bool on) { SetFlag(kFinancialHelp, on); }
    const ShortDate& GetStartDate() const { return m_startDate; }
    void SetStartDate(const ShortDate& date) { m_startDate = date; }

private:
    RecordRef<Club> m_mainClub;
    uint8_t m_linkType = 3;
    uint32_t m_flags = 0;
    RecordRef<Club> m_linkedClub;
    ShortDate m_startDate;
    ShortDate m_linkDate2;
};

#endif
