#ifndef VEX_EDITOR_HTML_HTMLSIMPLETAG_H
#define VEX_EDITOR_HTML_HTMLSIMPLETAG_H

#include "editor/help/html/HTMLBaseTag.h"

// A named element around its children: "<name>", the children, "</name>",
// each tag on a line of its own.
class HTMLSimpleTag : public HTMLBaseTag
{
public:
    explicit HTMLSimpleTag(const wxString& name)
        : m_name(name)
    {
    }

    void Write(wxString& out) const override;

private:
    wxString m_name;
};

#endif
