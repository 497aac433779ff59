/*
 * Writes the text ahead of the children, unescaped, so markup passes through.
 */
#include "editor/help/html/SimpleTextTag.h"

void SimpleTextTag::Write(wxString& out) const
{
    out << wxS("<") << m_name << wxS(">\n") << m_text << wxS("\n");
    WriteChildren(out);
    out << wxS("</") << m_name << wxS(">\n");
}
