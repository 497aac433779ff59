/*
 * Carries one person's contracts from file through link-up to removal. Read builds the contracts
 * and hands them to Append, which holds the list to what a one-byte count can express. The club
 * searches test the employer kind before comparing club pointers, and the removals by club or
 * nation reuse the searches to find the contract that RemoveContract then erases and deletes.
 */
#include "people/ContractList.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseProgress.h"
#include "core/LinkUpEach.h"

#include <cstddef>

VEX_IMPLEMENT_POOLED(ContractList, 1024)

ContractList::~ContractList() = default;

bool ContractList::Read(BufferedDataInputStream& stream)
{
    uint8_t count = 0;
    if (!stream.ReadUInt8(count))
        return false;
    // Contracts already listed stay, so the count from the file adds to them: with 250 held and a
    // count of 10, Append refuses the sixth and the read fails.
    m_items.reserve(m_items.size() + count);
    for (uint8_t i = 0; i < count; ++i) {
        if (!stream.ReadExpectedUInt8(0, true))
            return false;
        Contract* contract = new Contract;
        // Until Append succeeds the contract still belongs to this method, hence the delete.
        // Contracts appended before a failure stay in the list.
        if (!contract->Read(stream) || !Append(contract)) {
            delete contract;
            return false;
        }
    }
    return true;
}

bool ContractList::Write(BufferedDataOutputStream& stream)
{
    // The size is tested before the cast, which would turn 256 into a count of 0.
    if (m_items.size() > kMaxContracts || !stream.WriteUInt8(static_cast<uint8_t>(m_items.size())))
        return false;
    for (Contract* contract : m_items) {
        if (contract == nullptr || !stream.WriteUInt8(0) || !contract->Write(stream))
            return false;
    }
    return true;
}

void ContractList::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(m_items.size(), [this](size_t i) { return m_items[i]; }, database, progress);
}

bool ContractList::Append(Contract* contract)
{
    if (contract == nullptr || m_items.size() >= kMaxContracts)
        return false;
    m_items.push_back(contract);
    return true;
}

void ContractList::RemoveContract(Contract* contract)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == contract) {
            // Erasing first leaves no dangling pointer in the list. A contract that is not listed
            // is not deleted either.
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            delete contract;
            return;
        }
    }
}

Contract* ContractList::FindClubContract(const Club* club) const
{
    for (Contract* contract : m_items) {
        if (contract != nullptr && contract->IsClubContract() && contract->GetClub() == club)
            return contract;
    }
    return nullptr;
}

Contract* ContractList::FindOtherClubContract(const Club* club) const
{
    for (Contract* contract : m_items) {
        if (contract != nullptr && contract->IsClubContract() && contract->GetClub() != club)
            return contract;
    }
    return nullptr;
}

Contract* ContractList::FindNationContract() const
{
    for (Contract* contract : m_items) {
        if (contract != nullptr && contract->IsNationContract())
            return contract;
    }
    return nullptr;
}

void ContractList::RemoveClubContract(const Club* club)
{
    if (Contract* contract = FindClubContract(club))
        RemoveContract(contract);
}

void ContractList::RemoveNationContract()
{
    if (Contract* contract = FindNationContract())
        RemoveContract(contract);
}

void ContractList::RemoveCoOwnership(const Club* club)
{
    // Walking from the end, an erase shifts only entries already visited. Three contracts are
    // visited as 2, 1, 0; an empty list skips the loop.
    for (size_t i = m_items.size(); i-- > 0;) {
        Contract* contract = m_items[i];
        if (contract == nullptr || !contract->IsClubContract())
            continue;
        if (contract->GetClub() == club) {
            contract->SetCoOwned(false);
        } else {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            delete contract;
        }
    }
}
