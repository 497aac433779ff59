/*
 * Writes a tag tree depth first: each child fills its own string, appended in the order of adding.
 */
#include "editor/help/html/HTMLBaseTag.h"

HTMLBaseTag::~HTMLBaseTag() = default;

void HTMLBaseTag::Write(wxString& out) const
{
    WriteChildren(out);
}

void HTMLBaseTag::WriteChildren(wxString& out) const
{
    for (const auto& child : m_children) {
        wxString text;
        child->Write(text);
        out += text;
    }
}
