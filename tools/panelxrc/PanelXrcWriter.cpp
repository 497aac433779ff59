/*
 * Writes a tree of layout nodes as indented XRC text, appended to one string from top to bottom.
 * The panel's nodes go through Column and TopLevel to Box, which groups fields into grids and puts
 * wider items between them; a page calls Column again for its own nodes. Grows looks down the tree
 * to decide which sizer items receive spare height. Word counts are not checked here: the code
 * relies on nodes shaped as the list reader makes them.
 */
#include "tools/panelxrc/PanelLayoutNodes.h"

#include "tools/xrctext/XrcText.h"

namespace {

// XrcText works on UTF-8 bytes; converting explicitly keeps a label's
// letters outside ASCII whatever the program's locale (the implicit
// conversion would go through it).
wxString Escape(const wxString& text)
{
    return wxString::FromUTF8(XmlText(text.utf8_string()));
}

// Callers put the result straight after the closing quote of the class attribute, without adding a
// blank.
wxString Named(const wxString& name)
{
    return wxString::FromUTF8(XrcNameAttribute(name.utf8_string()));
}

// A field that takes the height its box is given (a list of records).
bool IsGrowingField(const LayoutNode& node)
{
    // The node kind is tested first because words is empty for boxes, rows and pages, where
    // words[0] would be out of range.
    return node.kind == LayoutNode::kField && node.words[0] == "recordlist";
}

// A container grows when something inside it does: a table makes its box grow, and through the box
// the row around it. Buttons, kits and the other fields do not, so a box of plain texts keeps its
// own height.
bool Grows(const LayoutNode& node)
{
    if (IsGrowingField(node))
        return true;
    if (node.kind == LayoutNode::kScrolled || node.kind == LayoutNode::kTable || node.kind == LayoutNode::kNotebook
        || node.kind == LayoutNode::kList)
        return true;
    for (const auto& child : node.children)
        if (Grows(*child))
            return true;
    return false;
}

// Each method takes the indentation of its outermost line in "in" and adds to it for what it
// nests. The output string is only referred to, so it must outlive the writer.
class XrcWriter
{
public:
    explicit XrcWriter(wxString& out)
        : m_out(out)
    {
    }

    // The children of the panel or of a page, in a vertical box sizer.
    void Column(const std::vector<std::unique_ptr<LayoutNode>>& nodes, const wxString& in)
    {
        Line(in, "<object class=\"wxBoxSizer\">");
        Line(in, "  <orient>wxVERTICAL</orient>");
        for (const auto& node : nodes)
            TopLevel(*node, in + "  ");
        Line(in, "</object>");
    }

private:
    void Line(const wxString& in, const wxString& text) { m_out << in << text << "\n"; }

    // Leaves the sizeritem open: the caller writes the object inside and then the closing line. A
    // negative option or border leaves that element out.
    void OpenItem(const wxString& in, int option, const wxString& flag, int border)
    {
        Line(in, "<object class=\"sizeritem\">");
        if (option >= 0)
            Line(in, wxString::Format("  <option>%d</option>", option));
        Line(in, "  <flag>" + flag + "</flag>");
        if (border >= 0)
            Line(in, wxString::Format("  <border>%d</border>", border));
    }

    // Handles boxes, rows and notebooks, the kinds the reader places at this level; another kind
    // would write nothing.
    void TopLevel(const LayoutNode& node, const wxString& in)
    {
        if (node.kind == LayoutNode::kBox) {
            OpenItem(in, Grows(node) ? 1 : 0, "wxEXPAND|wxALL", 5);
            Box(node, in + "  ");
            Line(in, "</object>");
        } else if (node.kind == LayoutNode::kRow) {
            // A row that does not grow has no option element, which XRC reads as 0. It has no
            // border either, since each box inside brings its own 5.
            OpenItem(in, Grows(node) ? 1 : -1, "wxEXPAND", -1);
            Line(in, "  <object class=\"wxBoxSizer\">");
            Line(in, "    <orient>wxHORIZONTAL</orient>");
            for (const auto& box : node.children) {
                // This sizer is horizontal, so option 1 shares out the width among the boxes,
                // while wxEXPAND gives each the full height of the row.
                OpenItem(in + "    ", 1, "wxEXPAND|wxALL", 5);
                Box(*box, in + "      ");
                Line(in + "    ", "</object>");
            }
            Line(in, "  </object>");
            Line(in, "</object>");
        } else if (node.kind == LayoutNode::kNotebook) {
            OpenItem(in, 1, "wxEXPAND|wxALL", 5);
            if (node.children.empty()) {
                Line(in, "  <object class=\"wxNotebook\"" + Named(node.name) + "/>");
            } else {
                Line(in, "  <object class=\"wxNotebook\"" + Named(node.name) + ">");
                for (const auto& page : node.children)
                    Page(*page, in + "    ");
                Line(in, "  </object>");
            }
            Line(in, "</object>");
        }
    }

    // Calls Column for its content, which could lead back here through a notebook. The reader puts
    // notebooks only on the panel, so this goes one level deep.
    void Page(const LayoutNode& page, const wxString& in)
    {
        Line(in, "<object class=\"notebookpage\">");
        Line(in, "  <label>" + Escape(page.title) + "</label>");
        Line(in, "  <object class=\"wxPanel\"" + (page.name.empty() ? wxString() : Named(page.name)) + ">");
        Line(in, "    <style>wxTAB_TRAVERSAL</style>");
        Column(page.children, in + "    ");
        Line(in, "  </object>");
        Line(in, "</object>");
    }

    void Box(const LayoutNode& box, const wxString& in)
    {
        Line(in, "<object class=\"wxStaticBoxSizer\">");
        Line(in, "  <orient>wxVERTICAL</orient>");
        Line(in, "  <label>" + Escape(box.title) + "</label>");
        // Fields take the box's height when nothing else across it grows,
        // or when one of them does.
        bool spanGrows = false;
        // Worked out before anything is written, because a grid near the top of the box must know
        // about a growing item further down.
        for (const auto& child : box.children)
            spanGrows = spanGrows || (child->kind != LayoutNode::kField && Grows(*child));
        std::vector<const LayoutNode*> fields;
        // Writes the fields gathered so far as one grid and starts a new run. Columns therefore
        // line up only within a run: four fields, a row of buttons and two fields give two
        // separate grids.
        auto flush = [&] {
            bool fieldGrows = false;
            for (const LayoutNode* field : fields)
                fieldGrows = fieldGrows || IsGrowingField(*field);
            // An empty run, as between two spanning items, writes no grid. Beside a table, plain
            // fields get option 0 and the table takes the height; if a recordlist is among the
            // fields, grid and table share it.
            if (!fields.empty())
                Grid(fields, box.columns, !spanGrows || fieldGrows, in + "  ");
            fields.clear();
        };
        for (const auto& child : box.children) {
            if (child->kind == LayoutNode::kField) {
                fields.push_back(child.get());
                continue;
            }
            flush();
            Span(*child, in + "  ");
        }
        // Fields after the last spanning item are still waiting here, as are all the fields of a
        // box that has no such item.
        flush();
        Line(in, "</object>");
    }

    void Grid(const std::vector<const LayoutNode*>& fields, int columns, bool grows, const wxString& in)
    {
        OpenItem(in, grows ? 1 : 0, "wxEXPAND|wxALL", 3);
        Line(in, "  <object class=\"wxFlexGridSizer\">");
        // Each field fills three cells: label, control, and a button or spacer. Two columns of
        // fields thus make 6 grid columns.
        Line(in, wxString::Format("    <cols>%d</cols>", 3 * columns));
        Line(in, "    <vgap>3</vgap>");
        Line(in, "    <hgap>6</hgap>");
        wxString growable;
        // The control is the middle cell of each three, so with two columns of fields the growing
        // grid columns are "1,4".
        for (int i = 0; i < columns; ++i)
            growable << (i > 0 ? "," : "") << 3 * i + 1;
        Line(in, "    <growablecols>" + growable + "</growablecols>");
        wxString rows;
        // Starts at a row no field can have. It then keeps a row from being listed twice: with 2
        // columns and recordlists at positions 2 and 3, both fall in row 1 and the result is "1".
        size_t lastRow = fields.size();
        for (size_t i = 0; i < fields.size(); ++i) {
            const size_t row = i / static_cast<size_t>(columns);
            if (IsGrowingField(*fields[i]) && row != lastRow)
                rows << (rows.empty() ? "" : ",") << row;
            if (IsGrowingField(*fields[i]))
                lastRow = row;
        }
        // Without a recordlist no row stretches: the fields stay at the top of the grid, and any
        // extra height is left empty below them.
        if (!rows.empty())
            Line(in, "    <growablerows>" + rows + "</growablerows>");
        for (const LayoutNode* field : fields)
            Field(field->words, in + "    ");
        Line(in, "  </object>");
        Line(in, "</object>");
    }

    void Span(const LayoutNode& node, const wxString& in)
    {
        if (node.kind == LayoutNode::kButtons) {
            OpenItem(in, 0, "wxALIGN_RIGHT|wxALL", 3);
            Line(in, "  <object class=\"wxBoxSizer\">");
            Line(in, "    <orient>wxHORIZONTAL</orient>");
            // Walks name and label pairs. Writing i + 1 on the left avoids taking 1 from an
            // unsigned size of 0.
            for (size_t i = 0; i + 1 < node.words.size(); i += 2)
                Item(in + "    ", "wxLEFT", "<object class=\"wxButton\"" + Named(node.words[i]) + "><label>"
                        + Escape(node.words[i + 1]) + "</label></object>", 6);
            Line(in, "  </object>");
            Line(in, "</object>");
            return;
        }
        // Must come before the item opened below, which has option 1 and would stretch the kit.
        if (node.kind == LayoutNode::kKit) {
            OpenItem(in, 0, "wxALIGN_CENTER_HORIZONTAL|wxALL", 3);
            Line(in, "  <object class=\"KitEditPanel\"" + Named(node.name) + "/>");
            Line(in, "</object>");
            return;
        }
        // The scrolled window, list and table left at this point all take spare height. Grows must
        // name the same kinds, or the box around such an item would not be given the height to
        // pass on.
        OpenItem(in, 1, "wxEXPAND|wxALL", 3);
        if (node.kind == LayoutNode::kScrolled) {
            Line(in, "  <object class=\"wxScrolledWindow\"" + Named(node.name)
                    + "><style>wxVSCROLL|wxHSCROLL|wxTAB_TRAVERSAL</style></object>");
        } else if (node.kind == LayoutNode::kList) {
            // A draglist uses the same class as a plain list and differs only by AllowDrag.
            const wxString listClass = node.words[0] == "sortedlist" ? "DBRecordListCtrl" : "PropertiedListCtrl";
            Line(in, "  <object class=\"" + listClass + "\"" + Named(node.name) + ">");
            if (node.words[0] == "draglist")
                Line(in, "    <AllowDrag>1</AllowDrag>");
            Line(in, "    <Headers>" + Escape(node.words[1]) + "</Headers>");
            Line(in, "    <Properties>" + Escape(node.words[2]) + "</Properties>");
            Line(in, "    <ColumnWidths>" + Escape(node.words[3]) + "</ColumnWidths>");
            // The -1 leaves the width to the sizer; the height starts at 120.
            Line(in, "    <size>-1,120</size>");
            Line(in, "  </object>");
        } else {
            Line(in, "  <object class=\"TablePanel\"" + Named(node.name) + "/>");
        }
        Line(in, "</object>");
    }

    // Unlike OpenItem, writes a complete sizeritem around an object that fits on one line, and
    // never gives it an option.
    void Item(const wxString& in, const wxString& flag, const wxString& object, int border = -1)
    {
        Line(in, "<object class=\"sizeritem\">");
        Line(in, "  <flag>" + flag + "</flag>");
        if (border >= 0)
            Line(in, wxString::Format("  <border>%d</border>", border));
        Line(in, "  " + object);
        Line(in, "</object>");
    }

    // Must write exactly three cells on every path. One too few or too many would shift all the
    // later fields of the grid sideways.
    void Field(const wxArrayString& words, const wxString& in)
    {
        const wxString& kind = words[0];
        const wxString& name = words[1];
        const wxString label = "<object class=\"wxStaticText\"><label>" + Escape(words[2]) + "</label></object>";
        // A list that takes its row's height fills its cell (an alignment
        // would keep it at its own height), its label at its top.
        if (kind == "recordlist") {
            Item(in, "wxALIGN_TOP|wxTOP", label, 6);
            Item(in, "wxEXPAND", Control(kind, name, words));
            // Fills the third cell, so that the next field's label starts in a label column.
            Line(in, "<object class=\"spacer\"><size>0,0</size></object>");
            return;
        }
        Item(in, "wxALIGN_CENTER_VERTICAL", label);
        // Numbers keep their natural width; texts and pickers take the column's.
        const bool number = kind == "spin" || kind == "spinpanel" || kind == "double" || kind == "date" || kind == "check"
            || kind == "colour";
        Item(in, number ? "wxALIGN_CENTER_VERTICAL" : "wxEXPAND|wxALIGN_CENTER_VERTICAL", Control(kind, name, words));
        // The button's name, such as "EditName" for Name, must match the one the reader records,
        // since that is how it gets among the names a panel has to bind.
        if (kind == "langtext")
            Item(in, "wxALIGN_CENTER_VERTICAL",
                "<object class=\"wxButton\"" + Named("Edit" + name) + "><label>Edit...</label></object>");
        else
            Line(in, "<object class=\"spacer\"><size>0,0</size></object>");
    }

    // Words from index 3 on are the kind's extra words, whose number the reader has checked: for
    // "spin Altitude "Altitude" 0 9000", word 3 is the minimum 0 and word 4 the maximum 9000.
    static wxString Control(const wxString& kind, const wxString& name, const wxArrayString& words)
    {
        const wxString named = Named(name);
        // A text nobody types into (a name changed with its Edit button, a
        // unique ID) has the window's ground, as a disabled box has, so that
        // it does not pass for a box to type in; its text stays as dark as
        // any other, and can be selected and copied.
        if (kind == "uid" || kind == "langtext" || kind == "shown")
            return "<object class=\"wxTextCtrl\"" + named
                + "><style>wxTE_READONLY</style><bg>wxSYS_COLOUR_BTNFACE</bg></object>";
        // With subclass, wxWidgets' own handler for wxTextCtrl still reads the element but fills
        // an object of the named class. Kinds written with a class of their own, such as
        // SpinCtrlPanel, need a handler for that class when the resource is loaded.
        if (kind == "text")
            return "<object class=\"wxTextCtrl\"" + named + " subclass=\"EditorTextCtrl\"/>";
        if (kind == "spin")
            return "<object class=\"wxSpinCtrl\"" + named + " subclass=\"EditorSpinCtrl\"><style>wxSP_ARROW_KEYS</style><min>"
                + words[3] + "</min><max>" + words[4] + "</max></object>";
        if (kind == "spinpanel")
            return "<object class=\"SpinCtrlPanel\"" + named + "><min>" + words[3] + "</min><max>" + words[4]
                + "</max><invalid>" + words[5] + "</invalid></object>";
        if (kind == "double")
            return "<object class=\"DoubleSpinCtrl\"" + named + "><MinimumValue>" + words[3]
                + "</MinimumValue><MaximumValue>" + words[4] + "</MaximumValue></object>";
        // The label is empty because the text already stands in the field's first cell.
        if (kind == "check")
            return "<object class=\"wxCheckBox\"" + named + "><label></label></object>";
        if (kind == "combo")
            return "<object class=\"wxComboBox\"" + named + "><style>wxCB_DROPDOWN|wxCB_READONLY</style></object>";
        if (kind == "picker")
            return "<object class=\"RecordPicker\"" + named + "/>";
        if (kind == "date")
            return "<object class=\"DatePanel\"" + named + "/>";
        if (kind == "colour")
            return "<object class=\"ColourEditPanel\"" + named + "/>";
        if (kind == "recordlist")
            return "<object class=\"RecordListPanel\"" + named + "/>";
        if (kind == "relationships")
            return "<object class=\"RelationshipPanel\"" + named + "><RelationshipType>" + words[3]
                + "</RelationshipType></object>";
        // Only "label" gets this far, as the reader refuses unknown kinds. A new kind without a
        // branch above would silently become a static text.
        return "<object class=\"wxStaticText\"" + named + "><label></label></object>";
    }

    wxString& m_out;
};

} // namespace

wxString WriteLayoutXrc(const wxString& panelName, const wxString& listPath,
    const std::vector<std::unique_ptr<LayoutNode>>& nodes)
{
    // The opening words must stay the same as kOrigin in PanelXrcMain.cpp, which looks for them to
    // find resources whose list is gone. If only one is changed, such resources are no longer
    // noticed.
    const wxString origin = "Written by tools/panelxrc from " + listPath
        + ": change the list and run the tool, never this file.";
    wxString out = wxString::FromUTF8(XrcHead(origin.utf8_string()));
    out << "  <object class=\"wxPanel\"" << Named(panelName) << ">\n"
        << "    <style>wxTAB_TRAVERSAL</style>\n";
    // The nodes are indented by four blanks because they sit inside the panel object opened just
    // above and closed just below.
    XrcWriter(out).Column(nodes, "    ");
    out << "  </object>\n" << wxString::FromUTF8(XrcTail());
    return out;
}
