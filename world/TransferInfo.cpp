/*
 * Turns a type number into an item of the matching class and supplies neutral defaults for
 * whatever a kind does not override: streaming succeeds without touching the stream, and the
 * reference queries answer null or false.
 */
#include "world/TransferInfo.h"

#include "world/AppearanceMoneyInfo.h"
#include "world/ClubCupPoints.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/PromotionCashInfo.h"
#include "world/StartingPlayerRecordInfo.h"

TransferInfo::~TransferInfo() = default;

// The caller owns the new item and must check for null. A new kind needs a case here, or
// TransferInfoList::Read fails on its items.
TransferInfo* TransferInfo::Create(uint8_t type)
{
    switch (type) {
    case NextSalePercentageInfo::kType:
        return new NextSalePercentageInfo;
    case AppearanceMoneyInfo::kType:
        return new AppearanceMoneyInfo;
    case PlayerBuyBackInfo::kType:
        return new PlayerBuyBackInfo;
    case StartingPlayerRecordInfo::kType:
        return new StartingPlayerRecordInfo;
    case PromotionCashInfo::kType:
        return new PromotionCashInfo;
    case ClubCupPoints::kType:
        return new ClubCupPoints;
    default:
        return nullptr;
    }
}

bool TransferInfo::Read(BufferedDataInputStream&)
{
    return true;
}

bool TransferInfo::Write(BufferedDataOutputStream&)
{
    return true;
}

void TransferInfo::VisitReferences(ReferenceVisitor&) const {}

void TransferInfo::LinkUp(DatabaseTables&)
{
}

uint8_t TransferInfo::GetType() const
{
    // A kind has to answer its own kType instead, because the list writes this number and Create
    // picks the class by it.
    return 0;
}

Person* TransferInfo::GetPerson() const
{
    return nullptr;
}

bool TransferInfo::RefersToPerson(Person*)
{
    return false;
}

bool TransferInfo::RefersToClub(const Club*) const
{
    return false;
}
