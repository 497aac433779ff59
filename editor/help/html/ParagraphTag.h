/*
 * Passes its text on unescaped, so a link placed in it by ForumLink works.
 */
#ifndef VEX_EDITOR_HTML_PARAGRAPHTAG_H
#define VEX_EDITOR_HTML_PARAGRAPHTAG_H

#include "editor/help/html/SimpleTextTag.h"

// "p": a paragraph.
class ParagraphTag : public SimpleTextTag
{
public:
    explicit ParagraphTag(const wxString& text)
        : SimpleTextTag(wxS("p"), text)
    {
    }
};

#endif
