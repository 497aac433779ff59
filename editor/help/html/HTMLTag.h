/*
 * Names the root element, under which StartPage hangs the head and body.
 */
#ifndef VEX_EDITOR_HTML_HTMLTAG_H
#define VEX_EDITOR_HTML_HTMLTAG_H

#include "editor/help/html/HTMLSimpleTag.h"

// "html": the document root.
class HTMLTag : public HTMLSimpleTag
{
public:
    HTMLTag()
        : HTMLSimpleTag(wxS("html"))
    {
    }
};

#endif
