#include "DistinctRecords.h"

#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingData.h"
#include "people/PersonData.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "support/ClubFields.h"
#include "support/DistinctFields.h"
#include "support/WorldDistinctFields.h"
#include "world/Club.h"
#include "world/Nation.h"

void DistinctRecords::SetUp()
{
    Database::Destroy();
    ASSERT_NE(s_folder, nullptr);
    ASSERT_TRUE(LoadEverything(Db(), s_folder->Path())) << "the built folder did not load";
    MakeFieldsDistinct(Db());
    MakeWorldFieldsDistinct(Db());
    m_club = FillWalkedClub(Db());
    ASSERT_NE(m_club, nullptr) << "no club with a team";
}

void DistinctRecords::TearDown()
{
    Database::Destroy();
}

Database& DistinctRecords::Db() const
{
    return *Database::Get();
}

ActualPerson* DistinctRecords::DistinctPerson()
{
    ActualPerson* person = First<ActualPerson>(Db().GetPersonTable(), [](const ActualPerson& candidate) {
        DBRecordArray second;
        candidate.GetSecondNations(second);
        return candidate.GetPersonType() == ActualPerson::kPlayerNonPlayer && candidate.GetPlayer() != nullptr &&
               candidate.GetPlayer()->GetExistingPlayingData() != nullptr && candidate.GetNonPlayer() != nullptr &&
               candidate.GetNonPlayer()->GetExistingNonPlayingData() != nullptr &&
               candidate.GetPersonData() != nullptr && candidate.GetContractedClub() != nullptr &&
               candidate.GetNation() != nullptr && candidate.GetContractedNation() != nullptr &&
               candidate.GetContractedNation() != candidate.GetNation() && second.GetCount() == 1 &&
               second.GetAt(0) != candidate.GetNation() && second.GetAt(0) != candidate.GetContractedNation();
    });
    EXPECT_NE(person, nullptr) << "the fixture has no such person";
    if (person == nullptr)
        return nullptr;
    // Ratings far from the person's other numbers and from each other:
    // playing ones from -41 down, staff ones from -1 down, the personal
    // ones from 101 up.
    PlayingData* playing = person->GetPlayer()->GetExistingPlayingData();
    for (size_t i = 0; i < PlayingData::kByteCount; ++i)
        playing->SetByte(i, -41 - static_cast<int>(i));
    NonPlayingData* staff = person->GetNonPlayer()->GetExistingNonPlayingData();
    for (size_t i = 0; i < NonPlayingData::kByteCount; ++i)
        staff->SetByte(i, -1 - static_cast<int>(i));
    for (int i = 0; i < PersonData::kAttributeCount; ++i)
        person->GetPersonData()->SetAttribute(static_cast<PersonData::Attribute>(i), 101 + i);
    return person;
}
