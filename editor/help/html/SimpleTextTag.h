#ifndef VEX_EDITOR_HTML_SIMPLETEXTTAG_H
#define VEX_EDITOR_HTML_SIMPLETEXTTAG_H

#include "editor/help/html/HTMLBaseTag.h"

// A named element holding a text line, then its children.
class SimpleTextTag : public HTMLBaseTag
{
public:
    SimpleTextTag(const wxString& name, const wxString& text)
        : m_name(name)
        , m_text(text)
    {
    }

    void Write(wxString& out) const override;

private:
    wxString m_name;
    wxString m_text;
};

#endif
