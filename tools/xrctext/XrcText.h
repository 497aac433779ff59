#ifndef VEX_TOOLS_XRCTEXT_XRCTEXT_H
#define VEX_TOOLS_XRCTEXT_XRCTEXT_H

#include <string>

// The pieces of XML text every generated XRC resource is written with, so
// that the generators quote alike and their files start alike. Text is
// UTF-8; nothing here depends on wx.

// Text as an element's content: '&', '<' and '>' become references.
std::string XmlText(const std::string& text);

// Text as an attribute's value in double quotes: as XmlText, and '"' too.
std::string XmlAttribute(const std::string& value);

// ` name="VALUE"`, the attribute XRC finds a control by.
std::string XrcNameAttribute(const std::string& name);

// The lines a resource starts with: the XML declaration, a comment telling
// where the file comes from, and the resource element's start tag. Each
// line of the comment after its first is indented under the first's text.
std::string XrcHead(const std::string& comment);

// The resource element's end tag, the last line of the file.
std::string XrcTail();

#endif
