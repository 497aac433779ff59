#include "tools/filterxrc/FilterXrcWriter.h"

#include "filters/Filter.h"
#include "filters/FilterRule.h"
#include "filters/MinMaxFilterRule.h"
#include "tools/filterxrc/FilterDialogLayout.h"
#include "tools/xrctext/XrcText.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// A rule the dialog shows a control for.
struct ShownRule
{
    int kind;
    std::string label;
    int32_t lowest = 0;
    int32_t highest = 0;
};

std::vector<ShownRule> ShownRules(const Filter& filter)
{
    std::vector<ShownRule> rules;
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        const FilterRule* rule = filter.GetRule(i);
        wxString label;
        if (rule == nullptr || rule->IsHidden() || rule->GetKind() == FilterRule::kNoKind || !rule->GetLabel(label))
            continue;
        ShownRule shown{rule->GetKind(), label.ToStdString()};
        if (const auto* range = dynamic_cast<const MinMaxFilterRule*>(rule)) {
            shown.lowest = range->GetLowest();
            shown.highest = range->GetHighest();
        }
        rules.push_back(shown);
    }
    return rules;
}

// Indented XRC text, one element per line.
class XrcOut
{
public:
    // Starts the file; what follows goes inside the resource element.
    void Resource(const std::string& comment)
    {
        m_text += XrcHead(comment);
        m_open.push_back("resource");
    }
    void EndResource()
    {
        m_open.pop_back();
        m_text += XrcTail();
    }
    void Object(const std::string& cls, const std::string& name = std::string())
    {
        std::string open = "object class=\"" + cls + "\"";
        if (!name.empty())
            open += XrcNameAttribute(name);
        Line("<" + open + ">");
        m_open.push_back("object");
    }
    void Close()
    {
        const std::string tag = m_open.back();
        m_open.pop_back();
        Line("</" + tag + ">");
    }
    void Leaf(const std::string& tag, const std::string& text)
    {
        Line("<" + tag + ">" + XmlText(text) + "</" + tag + ">");
    }
    // Opens a sizer item; an empty flag or a zero option or border is left out.
    void Item(const std::string& flag, int border = 0, int option = 0)
    {
        Object("sizeritem");
        if (option != 0)
            Leaf("option", std::to_string(option));
        if (!flag.empty())
            Leaf("flag", flag);
        if (border != 0)
            Leaf("border", std::to_string(border));
    }
    void Sizer(const std::string& orient)
    {
        Object("wxBoxSizer");
        Leaf("orient", orient);
    }
    void Line(const std::string& line) { m_text += std::string(2 * m_open.size(), ' ') + line + "\n"; }

    std::string& Text() { return m_text; }

private:
    std::string m_text;
    std::vector<std::string> m_open;
};

void StaticText(XrcOut& out, const std::string& flag, int border, const std::string& text)
{
    out.Item(flag, border);
    out.Object("wxStaticText");
    out.Leaf("label", text);
    out.Close();
    out.Close();
}

// The two spin controls of a range share their row's width.
void Spin(XrcOut& out, const std::string& name, int32_t lowest, int32_t highest, int32_t value)
{
    out.Item("wxALIGN_CENTER_VERTICAL", 0, 1);
    out.Object("wxSpinCtrl", name);
    out.Leaf("value", std::to_string(value));
    out.Leaf("min", std::to_string(lowest));
    out.Leaf("max", std::to_string(highest));
    out.Close();
    out.Close();
}

// The two cells of a rule's row in a two-column grid: the words of its
// label, then its control.
void RuleRow(XrcOut& out, const ShownRule& rule)
{
    const std::string words = LabelWords(rule.label);
    if (rule.kind == FilterRule::kBooleanKind) {
        out.Object("spacer");
        out.Leaf("size", "0,0");
        out.Close();
        out.Item("wxALIGN_CENTER_VERTICAL");
        out.Object("wxCheckBox", rule.label);
        out.Leaf("label", words);
        out.Close();
        out.Close();
        return;
    }
    StaticText(out, "wxALIGN_CENTER_VERTICAL", 0, words);
    switch (rule.kind) {
    case FilterRule::kMinMaxKind:
        // As wide as the widest row of its column, as the other rows are:
        // a spin control is only as wide as its range's longest number.
        out.Item("wxEXPAND|wxALIGN_CENTER_VERTICAL");
        out.Sizer("wxHORIZONTAL");
        Spin(out, rule.label + "Min", rule.lowest, rule.highest, rule.lowest);
        StaticText(out, "wxALIGN_CENTER_VERTICAL|wxLEFT|wxRIGHT", 4, "to");
        Spin(out, rule.label + "Max", rule.lowest, rule.highest, rule.highest);
        out.Close();
        out.Close();
        break;
    case FilterRule::kStringKind:
        out.Item("wxEXPAND");
        out.Object("wxTextCtrl", rule.label);
        out.Close();
        out.Close();
        break;
    case FilterRule::kRecordKind:
        // Room for a long name before it is cut short.
        out.Item("wxEXPAND");
        out.Leaf("minsize", "260,-1");
        out.Object("RecordPicker", rule.label);
        out.Close();
        out.Close();
        break;
    case FilterRule::kListKind:
        out.Item("wxEXPAND");
        out.Object("wxComboBox", rule.label);
        out.Leaf("style", "wxCB_READONLY");
        out.Close();
        out.Close();
        break;
    }
}

// The rules side by side in columns of about the same length, each a grid
// of words and controls.
void Columns(XrcOut& out, const std::vector<ShownRule>& rules, int rowsPerColumn)
{
    if (rules.empty()) {
        StaticText(out, "wxALL", 8, "These records are found by their name alone.");
        return;
    }
    const size_t columns = (rules.size() + rowsPerColumn - 1) / rowsPerColumn;
    const size_t rows = (rules.size() + columns - 1) / columns;
    out.Item("wxEXPAND");
    out.Sizer("wxHORIZONTAL");
    for (size_t first = 0; first < rules.size(); first += rows) {
        out.Item(first == 0 ? "wxALL" : "wxTOP|wxBOTTOM|wxRIGHT", 8);
        out.Object("wxFlexGridSizer");
        out.Leaf("cols", "2");
        out.Leaf("vgap", "4");
        out.Leaf("hgap", "12");
        out.Leaf("growablecols", "1");
        for (size_t i = first; i < rules.size() && i < first + rows; ++i)
            RuleRow(out, rules[i]);
        out.Close();
        out.Close();
        if (first + rows < rules.size())
            out.Line("<object class=\"spacer\"><size>16,0</size></object>");
    }
    out.Close();
    out.Close();
}

bool PageRules(const FilterDialogPage& page, const std::vector<ShownRule>& rules, std::vector<bool>& placed,
    std::vector<ShownRule>& pageRules, std::string& error)
{
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < rules.size(); ++i)
        index[rules[i].label] = i;
    for (const RuleRun& run : page.runs) {
        auto first = index.find(run.first);
        auto last = index.find(run.last);
        if (first == index.end() || last == index.end() || last->second < first->second) {
            error = std::string("page \"") + page.title + "\": no run of rules from " + run.first + " to " + run.last;
            return false;
        }
        for (size_t i = first->second; i <= last->second; ++i) {
            if (placed[i]) {
                error = "rule " + rules[i].label + " is on two pages";
                return false;
            }
            placed[i] = true;
            pageRules.push_back(rules[i]);
        }
    }
    return true;
}

bool Rules(XrcOut& out, const FilterDialogLayout& layout, const std::vector<ShownRule>& rules, std::string& error)
{
    if (layout.pages.empty()) {
        Columns(out, rules, layout.rowsPerColumn);
        return true;
    }
    std::vector<bool> placed(rules.size(), false);
    out.Item("wxEXPAND|wxALL", 8, 1);
    out.Object("wxNotebook", "Pages");
    for (const FilterDialogPage& page : layout.pages) {
        std::vector<ShownRule> pageRules;
        if (!PageRules(page, rules, placed, pageRules, error))
            return false;
        out.Object("notebookpage");
        out.Leaf("label", page.title);
        out.Object("wxPanel");
        out.Sizer("wxVERTICAL");
        Columns(out, pageRules, layout.rowsPerColumn);
        out.Close();
        out.Close();
        out.Close();
    }
    out.Close();
    out.Close();
    for (size_t i = 0; i < rules.size(); ++i) {
        if (!placed[i]) {
            error = "rule " + rules[i].label + " is on no page";
            return false;
        }
    }
    return true;
}

// The rules in a window that scrolls on a screen too small for them all,
// taking what room the dialog has beside its buttons.
bool Body(XrcOut& out, const FilterDialogLayout& layout, const std::vector<ShownRule>& rules, std::string& error)
{
    out.Item("wxEXPAND", 0, 1);
    out.Object("wxScrolledWindow", "FilterBody");
    out.Leaf("style", "wxVSCROLL|wxHSCROLL|wxTAB_TRAVERSAL");
    out.Sizer("wxVERTICAL");
    if (!Rules(out, layout, rules, error))
        return false;
    out.Close();
    out.Close();
    out.Close();
    return true;
}

void Buttons(XrcOut& out)
{
    out.Item("wxEXPAND|wxLEFT|wxRIGHT|wxBOTTOM", 8);
    out.Sizer("wxHORIZONTAL");
    out.Item("wxALIGN_CENTER_VERTICAL");
    out.Object("wxButton", "Reset");
    out.Leaf("label", "Reset");
    out.Close();
    out.Close();
    out.Line("<object class=\"spacer\"><option>1</option></object>");
    out.Item("wxALIGN_CENTER_VERTICAL");
    out.Object("wxStdDialogButtonSizer");
    out.Object("button");
    out.Object("wxButton", "wxID_OK");
    out.Leaf("label", "OK");
    out.Leaf("default", "1");
    out.Close();
    out.Close();
    out.Object("button");
    out.Object("wxButton", "wxID_CANCEL");
    out.Leaf("label", "Cancel");
    out.Close();
    out.Close();
    out.Close();
    out.Close();
    out.Close();
    out.Close();
}

} // namespace

std::string LabelWords(const std::string& label)
{
    // Labels spelled for the controls' names rather than for reading.
    static const std::map<std::string, std::string> spelled = {{"Loyality", "Loyalty"}};
    auto found = spelled.find(label);
    if (found != spelled.end())
        return found->second;
    std::string words;
    for (size_t i = 0; i < label.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(label[i]);
        if (i > 0 && std::isupper(c)) {
            const unsigned char before = static_cast<unsigned char>(label[i - 1]);
            const bool wordEnds = std::islower(before) || std::isdigit(before);
            const bool acronymEnds = std::isupper(before) && i + 1 < label.size()
                && std::islower(static_cast<unsigned char>(label[i + 1]));
            if (wordEnds || acronymEnds)
                words += ' ';
        }
        words += static_cast<char>(c);
    }
    return words;
}

bool WriteFilterDialogXrc(const FilterDialogLayout& layout, std::string& xrc, std::string& error)
{
    const std::unique_ptr<Filter> filter = layout.makeFilter();
    const std::vector<ShownRule> rules = ShownRules(*filter);

    XrcOut out;
    out.Resource("Made by filterxrc from the rules of the filters: do not edit. After changing a filter's\n"
                 "rules or the program's layouts, run \"filterxrc resources\" from the source folder.");
    out.Object("wxDialog", layout.resource);
    out.Leaf("title", layout.title);
    out.Leaf("centered", "1");
    out.Leaf("style", "wxDEFAULT_DIALOG_STYLE");
    out.Sizer("wxVERTICAL");
    if (!Body(out, layout, rules, error))
        return false;
    Buttons(out);
    out.Close();
    out.Close();
    out.EndResource();
    xrc = out.Text();
    return true;
}
