#ifndef VEX_TOOLS_PANELXRC_PANELLAYOUTNODES_H
#define VEX_TOOLS_PANELXRC_PANELLAYOUTNODES_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

// A field list read into a tree (PanelLayout.cpp), which PanelXrcWriter.cpp
// writes as XRC.
struct LayoutNode
{
    enum Kind {
        kBox, // title, columns; children: fields and spanning items
        kRow, // children: boxes side by side
        kNotebook, // name; children: pages
        kPage, // name (may be empty), title; children as the panel's
        kField, // words: kind, name, label, extra words
        kScrolled, // name; spans its box
        kTable, // name; spans its box
        kButtons, // words: name, label, name, label...
        kKit, // name; spans its box
        kList, // name; words: kind (list, draglist, sortedlist), headers, properties, widths; spans its box
    };

    explicit LayoutNode(Kind nodeKind)
        : kind(nodeKind)
    {
    }

    Kind kind;
    wxString name;
    wxString title;
    int columns = 1;
    wxArrayString words;
    std::vector<std::unique_ptr<LayoutNode>> children;
};

// Writes the panel's resource: its name and its top-level nodes, with a
// comment naming the list it comes from.
wxString WriteLayoutXrc(const wxString& panelName, const wxString& listPath,
    const std::vector<std::unique_ptr<LayoutNode>>& nodes);

#endif
