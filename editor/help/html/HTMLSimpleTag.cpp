/*
 * Writes both tags around the children, even when there are none.
 */
#include "editor/help/html/HTMLSimpleTag.h"

void HTMLSimpleTag::Write(wxString& out) const
{
    out << wxS("<") << m_name << wxS(">\n");
    WriteChildren(out);
    out << wxS("</") << m_name << wxS(">\n");
}
