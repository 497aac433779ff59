/*
 * Carries an object through a drag by putting its pointer in a process-wide slot and sending a
 * random token as the data. The sending side fills the slot in the constructor and clears it in
 * the destructor. The receiving side gets the token through SetData and exchanges it for the
 * pointer in GetObject.
 */
#include "editor/search/PropertiedDataObject.h"

#include <cstring>
#include <random>

namespace {

// The one drag of this process: at most one runs at a time, since a drag
// holds the event loop until it ends.
struct DragSlot
{
    Propertied* object = nullptr;
    PropertiedDataObject::Token token {};
    bool inUse = false;
};

DragSlot& Slot()
{
    static DragSlot slot;
    return slot;
}

PropertiedDataObject::Token NewToken()
{
    static std::random_device source;
    PropertiedDataObject::Token token;
    // Each pass fills 4 of the 16 bytes, so the token size must stay a multiple of 4.
    for (size_t i = 0; i < token.size(); i += 4) {
        const uint32_t bits = source();
        std::memcpy(token.data() + i, &bits, 4);
    }
    return token;
}

} // namespace

PropertiedDataObject::PropertiedDataObject(Propertied* object)
    : wxDataObjectSimple(GetFormat())
{
    if (object == nullptr)
        return;
    m_token = NewToken();
    m_ownsSlot = true;
    DragSlot& slot = Slot();
    slot.object = object;
    slot.token = m_token;
    slot.inUse = true;
}

PropertiedDataObject::~PropertiedDataObject()
{
    DragSlot& slot = Slot();
    // A newer drag may have overwritten the slot; comparing tokens keeps the destructor of an
    // older data object from clearing it.
    if (m_ownsSlot && slot.inUse && slot.token == m_token)
        slot = DragSlot();
}

Propertied* PropertiedDataObject::GetObject() const
{
    const DragSlot& slot = Slot();
    return slot.inUse && slot.token == m_token ? slot.object : nullptr;
}

const wxDataFormat& PropertiedDataObject::GetFormat()
{
    static const wxDataFormat format(wxS("PropertiedObject"));
    return format;
}

size_t PropertiedDataObject::GetDataSize() const
{
    return m_token.size();
}

bool PropertiedDataObject::GetDataHere(void* buffer) const
{
    // The buffer must have room for GetDataSize() bytes, 16 here.
    std::memcpy(buffer, m_token.data(), m_token.size());
    return true;
}

bool PropertiedDataObject::SetData(size_t length, const void* buffer)
{
    if (length != m_token.size() || buffer == nullptr)
        return false;
    std::memcpy(m_token.data(), buffer, m_token.size());
    return true;
}
