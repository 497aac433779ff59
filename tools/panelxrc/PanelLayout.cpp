/*
 * Reads a compact field list line by line into a tree of layout nodes, then has that tree written
 * as XRC. Each line is split into words, and the first word decides what node is made. Where the
 * node goes depends on the lines before it, through pointers to the notebook, page, row and box
 * now open, so the order of lines is the nesting. Names are gathered on the way and compared with
 * the layout-only ones after the last line. Problems travel up as text, an empty string meaning
 * that all went well.
 */
#include "tools/panelxrc/PanelLayout.h"

#include "tools/panelxrc/PanelLayoutNodes.h"

#include <wx/tokenzr.h>
#include <wx/wxcrt.h>

#include <map>
#include <set>

namespace {

// Splits a line into words; a word in double quotes may hold blanks.
wxArrayString SplitWords(const wxString& line)
{
    wxArrayString words;
    wxString word;
    bool quoted = false;
    bool inWord = false;
    for (wxUniChar c : line) {
        // A quote also starts a word, so "" gives an empty word instead of none. Quotes may open
        // inside a word: a"b c"d is the single word ab cd.
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                words.Add(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it. A quote left open takes in the rest of the
    // line.
    if (inWord)
        words.Add(word);
    return words;
}

// The words each field kind takes after its name and label.
const std::map<wxString, size_t>& ExtraWords()
{
    // The keys are also the list of known field kinds. The counts must cover the words the XRC
    // writer reads by index: spinpanel has 3 here, and its control uses words 3, 4 and 5.
    static const std::map<wxString, size_t> extra = {
        { "uid", 0 }, { "text", 0 }, { "langtext", 0 }, { "shown", 0 }, { "spin", 2 }, { "spinpanel", 3 },
        { "double", 2 }, { "check", 0 }, { "combo", 0 }, { "picker", 0 }, { "date", 0 }, { "label", 0 },
        { "recordlist", 0 }, { "relationships", 1 }, { "colour", 0 },
    };
    return extra;
}

// "AerialAbility" -> "Aerial Ability": a blank before each capital that
// follows a small letter.
wxString LabelFromName(const wxString& name)
{
    wxString label;
    for (size_t i = 0; i < name.length(); ++i) {
        // Only a small letter before the capital brings a blank, so a run of capitals stays whole:
        // "FIFAFullMember" becomes "FIFAFull Member".
        if (i > 0 && wxIsupper(name[i]) && wxIslower(name[i - 1]))
            label += ' ';
        label += name[i];
    }
    return label;
}

using Nodes = std::vector<std::unique_ptr<LayoutNode>>;

// Reads the lines into the tree, keeping where the next item goes.
class LayoutReader
{
public:
    // Fills the caller's containers as it goes, so after a false answer they may hold part of the
    // list. The open-item pointers are not reset here, so each list needs a new reader.
    bool Read(const wxString& fieldList, wxString& panelName, Nodes& top, wxArrayString& names,
        std::set<wxString>& layoutOnly, wxString& error)
    {
        m_top = &top;
        m_names = &names;
        int lineNumber = 0;
        bool opened = false;
        // Empty lines are kept as tokens so that the line number in a message matches the text.
        // Stripping each line also drops the carriage return of a CRLF ending.
        wxStringTokenizer lines(fieldList, "\n", wxTOKEN_RET_EMPTY_ALL);
        while (lines.HasMoreTokens()) {
            ++lineNumber;
            const wxString line = lines.GetNextToken().Strip(wxString::both);
            if (line.empty() || line.StartsWith("#"))
                continue;
            // A stripped line that is not empty gives at least one word, which is why words[0] can
            // be read below without a test.
            const wxArrayString words = SplitWords(line);
            wxString what;
            if (!opened) {
                if (words[0] != "panel" || words.size() != 2)
                    what = "the list must start with \"panel NAME\"";
                panelName = words.size() > 1 ? words[1] : wxString();
                // May stand before the lines that make the names it lists, so the names are
                // checked only once the whole list is read.
                opened = true;
            } else if (words[0] == "layoutonly" && words.size() > 1) {
                for (size_t i = 1; i < words.size(); ++i)
                    layoutOnly.insert(words[i]);
            } else {
                what = Item(words);
            }
            if (!what.empty()) {
                error = wxString::Format("line %d: %s", lineNumber, what);
                return false;
            }
        }
        if (!opened) {
            error = "the list is empty";
            return false;
        }
        return true;
    }

private:
    // Reads one item; answers what is wrong with it, or nothing.
    wxString Item(const wxArrayString& words)
    {
        // Several branches test the word count along with the kind. A line with the wrong count
        // for them falls through to Field, which answers "unknown item".
        const wxString& kind = words[0];
        const size_t count = words.size();
        if (kind == "box" && (count == 2 || count == 3)) {
            long columns = 1;
            if (count == 3 && (!words[2].ToLong(&columns) || columns < 1 || columns > 6))
                return "a box takes 1 to 6 columns";
            auto box = std::make_unique<LayoutNode>(LayoutNode::kBox);
            box->title = words[1];
            box->columns = static_cast<int>(columns);
            // The plain pointer stays good after the move: the vector takes over the unique_ptr,
            // and the node itself does not change its address even when the vector grows.
            m_box = box.get();
            (m_row != nullptr ? m_row->children : Level()).push_back(std::move(box));
        } else if (kind == "row" && count == 1) {
            auto row = std::make_unique<LayoutNode>(LayoutNode::kRow);
            m_row = row.get();
            // With no box open, a field written straight after "row" is refused instead of landing
            // in the box before the row.
            m_box = nullptr;
            Level().push_back(std::move(row));
        } else if (kind == "endrow" && count == 1) {
            m_row = nullptr;
            m_box = nullptr;
        } else if (kind == "notebook" && count == 2) {
            auto notebook = std::make_unique<LayoutNode>(LayoutNode::kNotebook);
            notebook->name = Named(words[1]);
            m_notebook = notebook.get();
            // A notebook hangs from the panel itself, even when a page was open, so notebooks do
            // not nest. Until its first page, boxes and rows still go to the panel.
            m_page = nullptr;
            CloseBoxes();
            m_top->push_back(std::move(notebook));
        } else if (kind == "page" && (count == 2 || count == 3)) {
            if (m_notebook == nullptr)
                return "a page outside a notebook";
            auto page = std::make_unique<LayoutNode>(LayoutNode::kPage);
            // With two words the second is the title and the page stays unnamed; with three, the
            // name comes first. The title is the last word in both cases.
            page->name = count == 3 ? Named(words[1]) : wxString();
            page->title = words[count - 1];
            m_page = page.get();
            CloseBoxes();
            m_notebook->children.push_back(std::move(page));
        } else if (kind == "endnotebook" && count == 1) {
            m_notebook = nullptr;
            m_page = nullptr;
            CloseBoxes();
        } else if (kind == "scrolled" || kind == "table" || kind == "kit") {
            if (count != 2)
                return "\"" + kind + "\" takes a name";
            auto node = std::make_unique<LayoutNode>(SpanKind(kind));
            node->name = Named(words[1]);
            return InBox(std::move(node));
        } else if (kind == "list" || kind == "draglist" || kind == "sortedlist") {
            if (count != 5)
                return "\"" + kind + "\" takes a name, headers, properties and widths";
            auto node = std::make_unique<LayoutNode>(LayoutNode::kList);
            node->name = Named(words[1]);
            // Word 1, the name, is left out because it has its own member. The writer thus finds
            // kind, headers, properties and widths at 0 to 3.
            for (size_t i : { 0, 2, 3, 4 })
                node->words.Add(words[i]);
            return InBox(std::move(node));
        } else if (kind == "buttons") {
            // The kind plus pairs makes an odd count: AddBan "Add" DeleteBan "Delete" gives 5
            // words, with names at 1 and 3 and labels at 2 and 4.
            if (count < 3 || count % 2 == 0)
                return "\"buttons\" takes names each with a label";
            auto node = std::make_unique<LayoutNode>(LayoutNode::kButtons);
            for (size_t i = 1; i < count; ++i)
                node->words.Add(i % 2 == 1 ? Named(words[i]) : words[i]);
            return InBox(std::move(node));
        } else if (kind == "spins") {
            if (count < 4)
                return "\"spins\" takes a minimum, a maximum and names";
            // Each name is turned into the words of a "spin" line and read as one: "spins 1 20
            // AerialAbility" acts as "spin AerialAbility "Aerial Ability" 1 20". The first failure
            // ends the line.
            for (size_t i = 3; i < count; ++i) {
                wxArrayString spin;
                for (const wxString& word : { wxString("spin"), words[i], LabelFromName(words[i]), words[1], words[2] })
                    spin.Add(word);
                const wxString failure = Field(spin);
                if (!failure.empty())
                    return failure;
            }
        } else {
            return Field(words);
        }
        return wxString();
    }

    static LayoutNode::Kind SpanKind(const wxString& kind)
    {
        if (kind == "scrolled")
            return LayoutNode::kScrolled;
        return kind == "table" ? LayoutNode::kTable : LayoutNode::kKit;
    }

    wxString Field(const wxArrayString& words)
    {
        const auto extra = ExtraWords().find(words[0]);
        if (extra == ExtraWords().end())
            return "unknown item \"" + words[0] + "\"";
        if (words.size() != 3 + extra->second)
            return wxString::Format("\"%s\" takes a name, a label and %zu more words", words[0], extra->second);
        auto node = std::make_unique<LayoutNode>(LayoutNode::kField);
        node->words = words;
        // Called only to record the name; the node keeps it in its words. The button of a langtext
        // is recorded too, under the name the writer gives it.
        Named(words[1]);
        if (words[0] == "langtext")
            Named("Edit" + words[1]);
        return InBox(std::move(node));
    }

    wxString InBox(std::unique_ptr<LayoutNode> node)
    {
        // Takes over the node, which is destroyed when no box is open. The answer then stops the
        // whole reading.
        if (m_box == nullptr)
            return "a field outside a box";
        m_box->children.push_back(std::move(node));
        return wxString();
    }

    // Hands back its argument so that a name can be recorded while it is being stored. A name used
    // twice is recorded twice.
    const wxString& Named(const wxString& name)
    {
        m_names->Add(name);
        return name;
    }

    // Where boxes and rows go: the current page, else the panel.
    Nodes& Level() { return m_page != nullptr ? m_page->children : *m_top; }
    // Needed whenever the level changes; otherwise later items would still go into a box or row of
    // the level just left.
    void CloseBoxes()
    {
        m_row = nullptr;
        m_box = nullptr;
    }

    // None of these pointers own anything: the nodes belong to the tree under m_top. A null
    // pointer below means that no such item is open.
    Nodes* m_top = nullptr;
    wxArrayString* m_names = nullptr;
    LayoutNode* m_notebook = nullptr;
    LayoutNode* m_page = nullptr;
    LayoutNode* m_row = nullptr;
    LayoutNode* m_box = nullptr;
};

} // namespace

bool WritePanelXrc(const wxString& fieldList, const wxString& listPath, wxString& xrc, wxString& error,
    wxArrayString* boundNames)
{
    xrc.clear();
    wxString panelName;
    Nodes top;
    wxArrayString names;
    std::set<wxString> layoutOnly;
    if (!LayoutReader().Read(fieldList, panelName, top, names, layoutOnly, error))
        return false;
    for (const wxString& name : layoutOnly)
        if (names.Index(name) == wxNOT_FOUND) {
            error = "\"layoutonly\" names " + name + ", which the list does not make";
            return false;
        }
    // Reached only for a list without errors, so after a false answer the caller's array is
    // untouched. Names keep the order of the list.
    if (boundNames != nullptr) {
        boundNames->clear();
        for (const wxString& name : names)
            if (layoutOnly.count(name) == 0)
                boundNames->Add(name);
    }
    xrc = WriteLayoutXrc(panelName, listPath, top);
    return true;
}
