/*
 * Supplies only the element name; writing and ownership of children are inherited.
 */
#ifndef VEX_EDITOR_HTML_BODYTAG_H
#define VEX_EDITOR_HTML_BODYTAG_H

#include "editor/help/html/HTMLSimpleTag.h"

// "body": the document body.
class BodyTag : public HTMLSimpleTag
{
public:
    BodyTag()
        : HTMLSimpleTag(wxS("body"))
    {
    }
};

#endif
