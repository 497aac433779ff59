#ifndef VEX_EDITOR_HTML_FONTTAG_H
#define VEX_EDITOR_HTML_FONTTAG_H

#include "editor/help/html/HTMLBaseTag.h"

// A font element with a face attribute around its children.
class FontTag : public HTMLBaseTag
{
public:
    explicit FontTag(const wxString& face)
        : m_face(face)
    {
    }

    void Write(wxString& out) const override;

private:
    wxString m_face;
};

#endif
