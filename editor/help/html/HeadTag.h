/*
 * Names the element that StartPage adds before the body to hold the title.
 */
#ifndef VEX_EDITOR_HTML_HEADTAG_H
#define VEX_EDITOR_HTML_HEADTAG_H

#include "editor/help/html/HTMLSimpleTag.h"

// "head": the document head.
class HeadTag : public HTMLSimpleTag
{
public:
    HeadTag()
        : HTMLSimpleTag(wxS("head"))
    {
    }
};

#endif
