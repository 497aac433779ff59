#include "database/DatabaseInfo.h"

#include "core/DescriptionTemporary.h"
#include "core/EditorIdentity.h"
#include "core/FailureText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

namespace {
const wxString kProperties = wxS("properties");
const wxString kString = wxS("string");
const wxString kId = wxS("id");
const wxString kValue = wxS("value");
const wxString kVersionAttribute = wxS("version");
const wxString kReturn = wxS("return");
const wxString kNameId = wxS("name");
const wxString kAuthorId = wxS("author");
const wxString kDescriptionId = wxS("description");
const wxString kVersionId = wxS("version");
const wxString kRequiredVersionId = wxS("required_version");
const wxString kFileVersion = wxS("1.0");
const wxString kExtension = wxS(".xml");
const wxString kVersionMarker = wxS("[%string#1 - version, eg. 7.0.1]");
const wxString kVersionPlaceholder = wxS("###version_number###");

// A description is a few lines: the game's are about 250 bytes, holding
// "properties", its "string" elements and a "return" element per line
// break, three levels deep. 64 KiB leaves room for pages of text typed
// here and reads in no time; 32 levels leave room for any tool's idea of
// it. A file larger or deeper is not a description, and never reaches the
// parser: its tree is built and freed recursively, one call per level, and
// a file of some hundred thousand levels (well under a MiB) would end the
// program.
constexpr wxFileOffset kMaxDescriptionFileBytes = 64 * 1024;
constexpr int kMaxDescriptionDepth = 32;

const wxString kDatabaseFiles[] = { wxS("client_db.dat"), wxS("lang_db.dat"), wxS("non_pl_hist_dt.dat"),
    wxS("non_pl_hist_id.dat"), wxS("non_pl_hist_index.dat"), wxS("people_db.dat"), wxS("pl_hist_dt.dat"),
    wxS("pl_hist_id.dat"), wxS("pl_hist_index.dat"), wxS("server_db.dat") };

// Nesting is counted from the bytes: what no parser builds an element of
// (comments, CDATA sections, processing instructions, the document type
// declaration and quoted attribute values) is passed over, and a tag is
// counted where it starts, so a file the parser would refuse part-way is
// counted at least as deep as the tree built before it refused.
template <class Unit> bool StartsWith(const Unit* from, const Unit* end, const char* token)
{
    for (; *token != '\0'; ++token, ++from) {
        if (from == end || *from != static_cast<Unit>(static_cast<unsigned char>(*token)))
            return false;
    }
    return true;
}

// Just after the first token at or after from; end when there is none.
template <class Unit> const Unit* After(const Unit* from, const Unit* end, const char* token)
{
    for (; from != end; ++from) {
        if (StartsWith(from, end, token))
            return from + std::strlen(token);
    }
    return end;
}

// Just after the '>' that closes markup whose '<' lies before from, passing
// over quoted literals; in a declaration (nested) each '<' opens markup of
// its own, and comments and processing instructions are passed over.
template <class Unit> const Unit* AfterMarkup(const Unit* p, const Unit* end, bool nested)
{
    int open = 1;
    while (p != end) {
        if (nested && StartsWith(p, end, "<!--")) {
            p = After(p + 4, end, "-->");
            continue;
        }
        if (nested && StartsWith(p, end, "<?")) {
            p = After(p + 2, end, "?>");
            continue;
        }
        const Unit c = *p++;
        if (c == '"' || c == '\'') {
            p = std::find(p, end, c);
            p = p == end ? end : p + 1;
        } else if (nested && c == '<') {
            ++open;
        } else if (c == '>' && --open == 0) {
            return p;
        }
    }
    return end;
}

template <class Unit> bool NestsAtMost(const Unit* p, const Unit* end, int limit)
{
    int depth = 0;
    while ((p = std::find(p, end, static_cast<Unit>('<'))) != end) {
        if (StartsWith(p, end, "<!--")) {
            p = After(p + 4, end, "-->");
        } else if (StartsWith(p, end, "<![CDATA[")) {
            p = After(p + 9, end, "]]>");
        } else if (StartsWith(p, end, "<?")) {
            p = After(p + 2, end, "?>");
        } else if (StartsWith(p, end, "<!")) {
            p = AfterMarkup(p + 2, end, true);
        } else if (StartsWith(p, end, "</")) {
            depth = std::max(depth - 1, 0);
            p = AfterMarkup(p + 2, end, false);
        } else {
            const Unit* tag = p;
            p = AfterMarkup(p + 1, end, false);
            const bool empty = p - tag >= 3 && p[-1] == '>' && p[-2] == '/';
            if (!empty && ++depth > limit)
                return false;
        }
    }
    return true;
}

// Whether the elements of an XML file nest at most limit deep. Its markup
// is ASCII in every encoding the parser takes, byte by byte, except UTF-16,
// which the parser tells (as this does) by a byte order mark or a zero
// byte among the first two: its 16-bit units are scanned instead.
bool NestsAtMost(const std::vector<char>& bytes, int limit)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    const bool big = size >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || b[0] == 0);
    const bool little = size >= 2 && !big && ((b[0] == 0xFF && b[1] == 0xFE) || b[1] == 0);
    if (!big && !little)
        return NestsAtMost(b, b + size, limit);
    std::vector<char16_t> units(size / 2);
    for (size_t i = 0; i < units.size(); ++i) {
        const unsigned first = b[2 * i];
        const unsigned second = b[2 * i + 1];
        units[i] = static_cast<char16_t>(big ? first << 8 | second : second << 8 | first);
    }
    return NestsAtMost(units.data(), units.data() + units.size(), limit);
}

// The description file's bytes, when it is no larger than a description
// can be and its elements nest no deeper.
bool ReadDescriptionBytes(const wxString& path, std::vector<char>& bytes)
{
    wxFileInputStream file(path);
    if (!file.IsOk() || file.GetLength() == wxInvalidOffset || file.GetLength() == 0
        || file.GetLength() > kMaxDescriptionFileBytes)
        return false;
    bytes.resize(static_cast<size_t>(file.GetLength()));
    return file.ReadAll(bytes.data(), bytes.size()) && NestsAtMost(bytes, kMaxDescriptionDepth);
}

const wxString kDatabaseFolders[] = { wxS("edt"), wxS("lnc") };
// The files every load reads.
const wxString kLoadedFiles[] = { wxS("server_db.dat"), wxS("people_db.dat"), wxS("lang_db.dat") };

wxString Trimmed(wxString text)
{
    return text.Trim(true).Trim(false);
}

// Notes for translators in square brackets are not part of a value:
// each "[" with a "]" after it is cut out through that "]". A "]" with no
// "[" before it stays.
void RemoveBracketedNotes(wxString& value)
{
    for (;;) {
        const size_t open = value.find('[');
        if (open == wxString::npos)
            return;
        const size_t close = value.find(']', open);
        if (close == wxString::npos)
            return;
        value.erase(open, close - open + 1);
    }
}

wxString ReadValue(const wxXmlNode& element)
{
    wxString value;
    if (!element.GetAttribute(kValue, &value)) {
        for (const wxXmlNode* child = element.GetChildren(); child != nullptr; child = child->GetNext()) {
            if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
                value += Trimmed(child->GetContent());
            else if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == kReturn)
                value += '\n';
        }
    }
    value = Trimmed(value);
    value.Replace(kVersionMarker, kVersionPlaceholder);
    RemoveBracketedNotes(value);
    return value;
}

wxXmlNode* AddString(wxXmlNode* root, wxXmlNode* after, const wxString& id)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, kString);
    element->AddAttribute(kId, id);
    root->InsertChildAfter(element, after);
    return element;
}

// Each carriage return and each line feed separates two lines, so an
// empty line lies between the two characters of a CR LF pair.
void AddLines(wxXmlNode* element, const wxString& text)
{
    wxXmlNode* last = nullptr;
    auto add = [&](wxXmlNode* node) {
        element->InsertChildAfter(node, last);
        last = node;
    };
    wxString line;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (*it != '\r' && *it != '\n') {
            line += *it;
            continue;
        }
        if (!line.empty())
            add(new wxXmlNode(wxXML_TEXT_NODE, wxString(), line));
        add(new wxXmlNode(wxXML_ELEMENT_NODE, kReturn));
        line.clear();
    }
    if (!line.empty())
        add(new wxXmlNode(wxXML_TEXT_NODE, wxString(), line));
}

// The characters XML 1.0 allows, beside tab, line feed and carriage return.
bool IsXmlCharacter(wxUniChar::value_type c)
{
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

wxString AsDescriptionText(const wxString& text, bool lines)
{
    wxString kept;
    kept.reserve(text.length());
    for (const wxUniChar character : text) {
        const wxUniChar::value_type c = character.GetValue();
        if (IsXmlCharacter(c))
            kept += character;
        else if (c == '\n' || c == '\r' || c == '\t')
            kept += lines ? character : wxUniChar(' ');
        else if (c == '\v' || c == '\f')
            kept += lines ? '\n' : ' ';
    }
    return kept;
}
}

wxString DatabaseInfo::AsDescriptionLine(const wxString& text)
{
    return AsDescriptionText(text, false);
}

wxString DatabaseInfo::AsDescriptionLines(const wxString& text)
{
    return AsDescriptionText(text, true);
}

wxString DatabaseInfo::GetFolderName() const
{
    const wxFileName folder = wxFileName::DirName(m_folder);
    const wxArrayString& dirs = folder.GetDirs();
    return dirs.empty() ? wxString() : dirs.Last();
}

wxString DatabaseInfo::GetDescriptionFilePath() const
{
    return wxFileName(m_folder, GetFolderName() + kExtension).GetFullPath();
}

bool DatabaseInfo::HasDescriptionFile() const
{
    return wxFileName::FileExists(GetDescriptionFilePath());
}

bool DatabaseInfo::HasDatabaseFiles() const
{
    for (const wxString& name : kLoadedFiles) {
        if (!wxFileName::FileExists(wxFileName(m_folder, name).GetFullPath()))
            return false;
    }
    return true;
}

bool DatabaseInfo::ReadDescription()
{
    const wxString path = GetDescriptionFilePath();
    if (!HasDescriptionFile())
        return false;
    wxLogNull quiet;
    std::vector<char> bytes;
    if (!ReadDescriptionBytes(path, bytes))
        return false;
    wxMemoryInputStream file(bytes.data(), bytes.size());
    wxXmlDocument document;
    if (!document.Load(file) || document.GetRoot() == nullptr || document.GetRoot()->GetName() != kProperties)
        return false;

    wxString name;
    wxString author;
    wxString description;
    wxString version;
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node != nullptr; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != kString)
            continue;
        const wxString id = node->GetAttribute(kId);
        if (id == kNameId)
            name = ReadValue(*node);
        else if (id == kAuthorId)
            author = ReadValue(*node);
        else if (id == kDescriptionId)
            description = ReadValue(*node);
        else if (id == kVersionId)
            version = ReadValue(*node);
    }
    if (name.empty())
        name = GetFolderName();
    name.Replace(kVersionPlaceholder, version);
    description.Replace(kVersionPlaceholder, version);
    m_name = name;
    m_author = author;
    m_description = description;
    m_version = version;
    return true;
}

bool DatabaseInfo::WriteDescription(wxString* failure) const
{
    wxXmlDocument document;
    document.SetVersion(kFileVersion);
    document.SetFileEncoding(wxS("utf-8"));
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kProperties);
    root->AddAttribute(kVersionAttribute, kFileVersion);
    document.SetRoot(root);
    wxXmlNode* last = AddString(root, nullptr, kNameId);
    last->AddAttribute(kValue, m_name);
    last = AddString(root, last, kAuthorId);
    last->AddAttribute(kValue, m_author);
    last = AddString(root, last, kDescriptionId);
    AddLines(last, m_description);
    last = AddString(root, last, kVersionId);
    last->AddAttribute(kValue, m_version);
    last = AddString(root, last, kRequiredVersionId);
    last->AddAttribute(kValue, GetApplicationVersion());

    const wxString path = GetDescriptionFilePath();
    auto fail = [failure, &path](const wxString& reason) {
        if (failure != nullptr)
            *failure = vex::FileFailure(path, reason);
        return false;
    };
    wxMemoryOutputStream text;
    if (!document.Save(text, 1))
        return fail(vex::WriteFailureReason(0));
    // A file the reader would refuse is not written: the old one stays,
    // rather than one whose texts the next save would replace with none.
    if (text.GetLength() > kMaxDescriptionFileBytes)
        return fail(_("its texts are longer than a description file can hold"));
    std::vector<char> bytes(static_cast<size_t>(text.GetLength()));
    text.CopyTo(bytes.data(), bytes.size());
    errno = 0;
    if (vex::ReplaceFileThroughTemporary(path, bytes.data(), bytes.size()))
        return true;
    return fail(vex::WriteFailureReason(errno != 0 ? errno : EIO));
}

void DatabaseInfo::DeleteFiles() const
{
    wxLogNull quiet;
    for (const wxString& name : kDatabaseFiles)
        wxRemoveFile(wxFileName(m_folder, name).GetFullPath());
    wxRemoveFile(GetDescriptionFilePath());
    RemoveEmptyFolders();
}

void DatabaseInfo::DeleteNewFiles() const
{
    if (!m_new || !m_newFolder)
        return;
    wxLogNull quiet;
    RemoveEmptyFolders();
}

// A save into another folder makes "edt" and "lnc" for the game's own
// files; they go only when empty, and the folder only when nothing is left.
void DatabaseInfo::RemoveEmptyFolders() const
{
    for (const wxString& name : kDatabaseFolders)
        wxFileName::Rmdir(wxFileName(m_folder, name).GetFullPath());
    wxFileName::Rmdir(m_folder);
}
