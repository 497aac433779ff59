/*
 * Turns a field list into an XRC panel in one forward pass, appending XML text to the caller's
 * string as each line is read. WritePanelXrc splits a line into words, checks the first word and
 * the word count, and hands the line to Writer, which emits the matching elements. Writer keeps no
 * tree: two flags record whether a row and a box are open, and opening or closing one first writes
 * the end tags of whatever is open inside it. Open must come first and Close last, and fields are
 * accepted only while a box is open.
 */
#include "panels/PanelLayout.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include <map>

namespace {

// Splits a line into words; a word in double quotes may hold blanks.
wxArrayString SplitWords(const wxString& line)
{
    // A quote toggles the mode without ending the word, so a"b c"d gives the single word ab cd. A
    // quote that is never closed runs to the end of the line.
    wxArrayString words;
    wxString word;
    bool quoted = false;
    bool inWord = false;
    for (wxUniChar c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marking a word as begun at the quote itself lets "" yield an empty word, for example
            // a box without a title, instead of vanishing.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            // The flag makes a run of several blanks separate two words just once, without empty
            // words between them.
            if (inWord)
                words.Add(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.Add(word);
    return words;
}

wxString Escape(const wxString& text)
{
    wxString escaped = text;
    // The ampersand has to go first: replaced last, it would also hit the entities just written
    // and turn &lt; into &amp;lt;. Double quotes stay as they are, so the result suits element
    // text, not an attribute value.
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}

// The words each kind takes after its name and label.
const std::map<wxString, size_t>& ExtraWords()
{
    // These counts guard the indexing in Control: spin and double read words[3] and words[4],
    // spinpanel also words[5]. A kind that reads further words needs its count raised here.
    static const std::map<wxString, size_t> extra = {
        { "uid", 0 }, { "text", 0 }, { "langtext", 0 }, { "spin", 2 }, { "spinpanel", 3 }, { "double", 2 },
        { "check", 0 }, { "combo", 0 }, { "picker", 0 }, { "date", 0 }, { "label", 0 },
    };
    return extra;
}

// Appends to a string it does not own, which must outlive it. Rows and boxes do not nest within
// their own kind: a row may hold several boxes, a box holds fields, and a box may also stand
// directly in the panel.
class Writer
{
public:
    explicit Writer(wxString& out)
        : m_out(out)
    {
    }

    void Open(const wxString& name)
    {
        m_out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              << "<!-- Written by scripts/generate-panel-xrc from panels/layouts/" << name
              << ".fields: change the list and run the script, never this file. -->\n"
              << "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
              << "  <object class=\"wxPanel\" name=\"" << name << "\">\n"
              << "    <style>wxTAB_TRAVERSAL</style>\n"
              << "    <object class=\"wxBoxSizer\">\n"
              << "      <orient>wxVERTICAL</orient>\n";
    }

    void Close()
    {
        // Innermost first, so the end tags match when the list stops inside a box or a row.
        CloseBox();
        CloseRow();
        m_out << "    </object>\n  </object>\n</resource>\n";
    }

    void OpenRow()
    {
        CloseBox();
        CloseRow();
        m_out << "      <object class=\"sizeritem\">\n"
              << "        <flag>wxEXPAND</flag>\n"
              << "        <object class=\"wxBoxSizer\">\n"
              << "          <orient>wxHORIZONTAL</orient>\n";
        m_inRow = true;
    }

    void CloseRow()
    {
        // Runs before the row test, so this ends an open box even when no row is open, and while
        // m_inRow still has the value the box was opened with.
        CloseBox();
        if (!m_inRow)
            return;
        m_out << "        </object>\n      </object>\n";
        m_inRow = false;
    }

    void OpenBox(const wxString& title)
    {
        CloseBox();
        const wxString in = Indent();
        m_out << in << "<object class=\"sizeritem\">\n"
              << in << "  <option>" << (m_inRow ? 1 : 0) << "</option>\n"
              << in << "  <flag>wxEXPAND|wxALL</flag>\n"
              << in << "  <border>5</border>\n"
              << in << "  <object class=\"wxStaticBoxSizer\">\n"
              << in << "    <orient>wxVERTICAL</orient>\n"
              << in << "    <label>" << Escape(title) << "</label>\n"
              << in << "    <object class=\"sizeritem\">\n"
              << in << "      <option>1</option>\n"
              << in << "      <flag>wxEXPAND|wxALL</flag>\n"
              << in << "      <border>3</border>\n"
              << in << "      <object class=\"wxFlexGridSizer\">\n"
              << in << "        <cols>3</cols>\n"
              << in << "        <vgap>3</vgap>\n"
              << in << "        <hgap>6</hgap>\n"
              << in << "        <growablecols>1</growablecols>\n";
        m_inBox = true;
    }

    void CloseBox()
    {
        if (!m_inBox)
            return;
        const wxString in = Indent();
        // Ends the four objects OpenBox left open: grid, its sizer item, static box sizer and
        // outer sizer item.
        m_out << in << "      </object>\n" << in << "    </object>\n" << in << "  </object>\n" << in << "</object>\n";
        m_inBox = false;
    }

    bool InBox() const { return m_inBox; }

    void Notebook(const wxString& name)
    {
        // Ends the box as well as the row, so the notebook lands in the panel's outer vertical
        // sizer, where its option of 1 claims the spare height.
        CloseRow();
        m_out << "      <object class=\"sizeritem\">\n"
              << "        <option>1</option>\n"
              << "        <flag>wxEXPAND|wxALL</flag>\n"
              << "        <border>5</border>\n"
              << "        <object class=\"wxNotebook\" name=\"" << name << "\"/>\n"
              << "      </object>\n";
    }

    // Adds exactly three cells, one full line of the three-column grid. The caller must have
    // checked the word count and that a box is open.
    void Field(const wxArrayString& words)
    {
        const wxString& kind = words[0];
        const wxString& name = words[1];
        const wxString in = Indent() + "        ";
        Item(in, "wxALIGN_CENTER_VERTICAL",
            "<object class=\"wxStaticText\"><label>" + Escape(words[2]) + "</label></object>");
        // Numbers keep their natural width; texts, lists and pickers take the column's.
        const bool number = kind == "spin" || kind == "spinpanel" || kind == "double" || kind == "date" || kind == "check";
        // A date or check is centred at its own width like a spin, while a combo or label also
        // gets wxEXPAND and fills the growing middle column.
        Item(in, number ? "wxALIGN_CENTER_VERTICAL" : "wxEXPAND|wxALIGN_CENTER_VERTICAL", Control(kind, name, words));
        if (kind == "langtext")
            Item(in, "wxALIGN_CENTER_VERTICAL",
                "<object class=\"wxButton\" name=\"Edit" + name + "\"><label>Edit...</label></object>");
        else
            m_out << in << "<object class=\"spacer\"><size>0,0</size></object>\n";
    }

private:
    wxString Indent() const { return m_inRow ? "          " : "      "; }

    void Item(const wxString& in, const wxString& flag, const wxString& object)
    {
        m_out << in << "<object class=\"sizeritem\">\n"
              << in << "  <flag>" << flag << "</flag>\n"
              << in << "  " << object << "\n"
              << in << "</object>\n";
    }

    static wxString Control(const wxString& kind, const wxString& name, const wxArrayString& words)
    {
        const wxString named = " name=\"" + name + "\"";
        if (kind == "uid" || kind == "langtext")
            return "<object class=\"wxTextCtrl\"" + named + "><style>wxTE_READONLY</style></object>";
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
        // The label is empty because the field's text already stands in the grid's first column.
        if (kind == "check")
            return "<object class=\"wxCheckBox\"" + named + "><label></label></object>";
        if (kind == "combo")
            return "<object class=\"wxComboBox\"" + named + "><style>wxCB_DROPDOWN|wxCB_READONLY</style></object>";
        if (kind == "picker")
            return "<object class=\"DBRecordPanel\"" + named + "/>";
        if (kind == "date")
            return "<object class=\"DatePanel\"" + named + "/>";
        // Reached by "label", and by any kind listed in ExtraWords that has no branch above.
        return "<object class=\"wxStaticText\"" + named + "><label></label></object>";
    }

    wxString& m_out;
    bool m_inRow = false;
    bool m_inBox = false;
};

} // namespace

bool WritePanelXrc(const wxString& fieldList, wxString& xrc, wxString& error)
{
    // The text is written straight into xrc, so after a failure it may hold the part produced
    // before the bad line; use it only when the result is true.
    xrc.clear();
    Writer writer(xrc);
    bool opened = false;
    int lineNumber = 0;
    // Returning empty tokens keeps blank lines in the count, so the number in an error matches the
    // line in the list. Stripping each line also removes the carriage return of a CRLF ending.
    wxStringTokenizer lines(fieldList, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        ++lineNumber;
        const wxString line = lines.GetNextToken().Strip(wxString::both);
        if (line.empty() || line.StartsWith("#"))
            continue;
        const wxArrayString words = SplitWords(line);
        // Safe to index: a stripped line that is not empty yields at least one word, even if it is
        // a lone quote.
        const wxString& kind = words[0];
        auto fail = [&](const wxString& what) {
            error = wxString::Format("line %d: %s", lineNumber, what);
            return false;
        };
        // Comments and blank lines may come before the panel line. A second panel line matches no
        // branch below and is reported as an unknown item, as is a box without a title.
        if (!opened) {
            if (kind != "panel" || words.size() != 2)
                return fail("the list must start with \"panel NAME\"");
            writer.Open(words[1]);
            opened = true;
        } else if (kind == "box" && words.size() == 2) {
            writer.OpenBox(words[1]);
        } else if (kind == "row" && words.size() == 1) {
            writer.OpenRow();
        } else if (kind == "endrow" && words.size() == 1) {
            writer.CloseRow();
        } else if (kind == "notebook" && words.size() == 2) {
            writer.Notebook(words[1]);
        } else {
            const auto extra = ExtraWords().find(kind);
            if (extra == ExtraWords().end())
                return fail("unknown item \"" + kind + "\"");
            // For spin, 3 + 2 makes five words: with only a minimum given there are four, and the
            // error asks for 2 more words after the name and label.
            if (words.size() != 3 + extra->second)
                return fail(wxString::Format("\"%s\" takes a name, a label and %zu more words", kind, extra->second));
            // Only an open box has a grid to take the cells, so a field after endrow, row or
            // notebook needs a new box line first.
            if (!writer.InBox())
                return fail("a field outside a box");
            writer.Field(words);
        }
    }
    if (!opened) {
        error = "the list is empty";
        return false;
    }
    writer.Close();
    return true;
}
