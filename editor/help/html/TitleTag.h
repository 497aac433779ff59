#ifndef VEX_EDITOR_HTML_TITLETAG_H
#define VEX_EDITOR_HTML_TITLETAG_H

#include "editor/help/html/SimpleTextTag.h"

// "title": the page title, in the head.
class TitleTag : public SimpleTextTag
{
public:
    explicit TitleTag(const wxString& text)
        : SimpleTextTag(wxS("title"), text)
    {
    }
};

#endif
