#ifndef VEX_EDITOR_HTML_HEADERTAG_H
#define VEX_EDITOR_HTML_HEADERTAG_H

#include "editor/help/html/SimpleTextTag.h"

// A heading of the given level ("h2" for 2).
class HeaderTag : public SimpleTextTag
{
public:
    HeaderTag(int level, const wxString& text)
        : SimpleTextTag(wxString::Format(wxS("h%d"), level), text)
    {
    }
};

#endif
