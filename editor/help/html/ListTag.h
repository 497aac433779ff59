/*
 * Names the list element, which AddList fills with one ListItemTag per text.
 */
#ifndef VEX_EDITOR_HTML_LISTTAG_H
#define VEX_EDITOR_HTML_LISTTAG_H

#include "editor/help/html/HTMLSimpleTag.h"

// "ul": a bulleted list.
class ListTag : public HTMLSimpleTag
{
public:
    ListTag()
        : HTMLSimpleTag(wxS("ul"))
    {
    }
};

#endif
