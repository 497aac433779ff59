#ifndef VEX_EDITOR_PROPERTIEDDATAOBJECT_H
#define VEX_EDITOR_PROPERTIEDDATAOBJECT_H

#include <wx/dataobj.h>

#include <array>
#include <cstdint>

class Propertied;

// The data of a list object dragged within the program, in the private
// format "PropertiedObject". The object itself never leaves the process:
// the object a drag starts with waits in this process's drag slot, and the
// data carries only a random token of that drag. A data object that
// receives data answers the object only while the token names the drag in
// progress, so data offered by another program, or left from a finished
// drag, gives no object.
class PropertiedDataObject : public wxDataObjectSimple
{
public:
    using Token = std::array<uint8_t, 16>;

    // With an object, the data of a new drag of it: the drag slot holds the
    // object until this data object is destroyed. Without one, an empty
    // data object that data is received into.
    explicit PropertiedDataObject(Propertied* object = nullptr);
    ~PropertiedDataObject() override;

    PropertiedDataObject(const PropertiedDataObject&) = delete;
    PropertiedDataObject& operator=(const PropertiedDataObject&) = delete;

    // The object of the drag the data names; null when it names none in
    // progress.
    Propertied* GetObject() const;

    static const wxDataFormat& GetFormat();

    size_t GetDataSize() const override;
    bool GetDataHere(void* buffer) const override;
    bool SetData(size_t length, const void* buffer) override;

private:
    Token m_token {};
    bool m_ownsSlot = false;
};

#endif
