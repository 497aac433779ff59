/*
 * Builds XRC text as plain strings: one escaping pass serves both element content and attribute
 * values, and the head and tail open and close the same resource element.
 */
#include "tools/xrctext/XrcText.h"

namespace {

std::string Escaped(const std::string& text, bool quote)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each input character is looked at once, so the ampersand that a replacement brings in is not
    // escaped again.
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += quote ? "&quot;" : "\""; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string XmlText(const std::string& text)
{
    return Escaped(text, false);
}

std::string XmlAttribute(const std::string& value)
{
    return Escaped(value, true);
}

std::string XrcNameAttribute(const std::string& name)
{
    return " name=\"" + XmlAttribute(name) + "\"";
}

std::string XrcHead(const std::string& comment)
{
    std::string indented;
    // Five spaces match the width of the comment opener and its blank, so later lines align with
    // the first.
    for (char c : comment) {
        indented += c;
        if (c == '\n')
            indented += "     ";
    }
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + "<!-- " + indented + " -->\n"
        + "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
}

std::string XrcTail()
{
    return "</resource>\n";
}
