#ifndef VEX_EDITOR_HTML_HTMLBASETAG_H
#define VEX_EDITOR_HTML_HTMLBASETAG_H

#include <wx/string.h>

#include <memory>
#include <vector>

// A node of a help page's HTML tree. It owns its children; used directly it
// is a container that writes only its children. Nothing is indented and
// nothing escaped: texts are written as they are, markup included.
class HTMLBaseTag
{
public:
    HTMLBaseTag() = default;
    virtual ~HTMLBaseTag();

    HTMLBaseTag(const HTMLBaseTag&) = delete;
    HTMLBaseTag& operator=(const HTMLBaseTag&) = delete;

    // Appends child as the last child, which this tag then owns; answers
    // child, so that calls chain down a path.
    template <class Tag> Tag* AddChild(Tag* child)
    {
        m_children.emplace_back(child);
        return child;
    }

    // Appends the tag's HTML to out.
    virtual void Write(wxString& out) const;

protected:
    void WriteChildren(wxString& out) const;

private:
    std::vector<std::unique_ptr<HTMLBaseTag>> m_children;
};

#endif
