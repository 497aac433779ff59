#ifndef VEX_EDITOR_HTML_LISTITEMTAG_H
#define VEX_EDITOR_HTML_LISTITEMTAG_H

#include "editor/help/html/SimpleTextTag.h"

// "li": an item of a ListTag.
class ListItemTag : public SimpleTextTag
{
public:
    explicit ListItemTag(const wxString& text)
        : SimpleTextTag(wxS("li"), text)
    {
    }
};

#endif
