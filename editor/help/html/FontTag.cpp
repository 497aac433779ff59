/*
 * Encloses the children's output in the font element; m_face goes in unescaped.
 */
#include "editor/help/html/FontTag.h"

void FontTag::Write(wxString& out) const
{
    out << wxS("<font face=\"") << m_face << wxS("\">\n");
    WriteChildren(out);
    out << wxS("</font>\n");
}
