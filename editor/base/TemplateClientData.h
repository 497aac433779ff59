#ifndef VEX_EDITOR_TEMPLATECLIENTDATA_H
#define VEX_EDITOR_TEMPLATECLIENTDATA_H

#include <wx/clntdata.h>

// Client data holding one value of type T behind a choice item or a row
// control: a fixed code (unsigned char, short, int ...) or a pointer to the
// sub-item a row edits, which it does not own. Receivers test the type with
// dynamic_cast, so a control carrying another kind is left alone.
template <typename T> class TemplateClientData : public wxClientData
{
public:
    TemplateClientData()
        : m_value()
    {
    }
    explicit TemplateClientData(const T& value)
        : m_value(value)
    {
    }

    const T& GetValue() const { return m_value; }
    void SetValue(const T& value) { m_value = value; }

    // The value behind data when it is a TemplateClientData<T>; null
    // otherwise (and for null data).
    static const T* Find(const wxClientData* data)
    {
        const auto* typed = dynamic_cast<const TemplateClientData<T>*>(data);
        return typed != nullptr ? &typed->m_value : nullptr;
    }

private:
    T m_value;
};

#endif
