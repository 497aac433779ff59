#ifndef VEX_DATABASE_DATABASEINFO_H
#define VEX_DATABASE_DATABASEINFO_H

#include <wx/string.h>

// One database folder as the editor offers it: where it is, whether it
// came with the game (never deleted, never written: saving it makes a new
// database) and the texts of its description file. That XML file lies in
// the folder and is named after it ("My Edit/My Edit.xml").
class DatabaseInfo
{
public:
    DatabaseInfo(bool gameDatabase, bool newlyCreated)
        : m_gameDatabase(gameDatabase)
        , m_new(newlyCreated)
    {
    }

    bool IsGameDatabase() const { return m_gameDatabase; }
    // The catalogue has just made the folder for this entry, or written
    // the description into a folder that had none.
    bool IsNew() const { return m_new; }
    // The catalogue made the folder itself (it did not exist before).
    bool IsNewFolder() const { return m_newFolder; }
    void SetNewFolder(bool made) { m_newFolder = made; }
    // The folder's full path, ending with a separator.
    const wxString& GetFolder() const { return m_folder; }
    void SetFolder(const wxString& folder) { m_folder = folder; }
    // The setters keep only what the description file can hold
    // (AsDescriptionLine, AsDescriptionLines).
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = AsDescriptionLine(name); }
    const wxString& GetAuthor() const { return m_author; }
    void SetAuthor(const wxString& author) { m_author = AsDescriptionLine(author); }
    // Lines separated by line feeds.
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = AsDescriptionLines(description); }
    const wxString& GetVersion() const { return m_version; }
    void SetVersion(const wxString& version) { m_version = AsDescriptionLine(version); }

    // A text as the description file can hold it: XML 1.0 has no room for
    // most control characters, U+FFFE, U+FFFF or a lone surrogate, and a
    // file holding one cannot be read at all. A line takes a blank for each
    // line break, tab, vertical tab or form feed; lines keep their line
    // feeds and carriage returns, take a line feed for a vertical tab or a
    // form feed (line breaks pasted from elsewhere) and keep tabs. Any
    // other character XML cannot hold is dropped.
    static wxString AsDescriptionLine(const wxString& text);
    static wxString AsDescriptionLines(const wxString& text);

    // The folder's last component.
    wxString GetFolderName() const;
    wxString GetDescriptionFilePath() const;

    // Whether a regular file lies at the description file's path.
    bool HasDescriptionFile() const;
    // Whether the folder holds the files every load of a database reads
    // (server_db.dat, people_db.dat, lang_db.dat).
    bool HasDatabaseFiles() const;
    // Fills name, author, description and version from the description
    // file. False, with the entry unchanged, when there is no such regular
    // file, it is larger or its elements nest deeper than any description,
    // or it is not a description.
    bool ReadDescription();
    // Writes the description file from the entry through a temporary file
    // renamed over it (core/DescriptionTemporary.h), so a failed write
    // leaves the old file whole. False
    // when it could not be written, or would be larger than ReadDescription
    // takes, with the file and the reason in failure when given.
    bool WriteDescription(wxString* failure = nullptr) const;
    // Deletes the database files and the description file of the folder,
    // its "edt" and "lnc" subfolders when they are empty, then the folder
    // when nothing else is left in it. Other files and subfolders stay;
    // failures are skipped. Deciding whether the folder
    // may be deleted at all is the catalogue's task.
    void DeleteFiles() const;
    // Undoes what the catalogue did for a new entry whose save failed:
    // removes the folder when the catalogue made it and nothing else is
    // left in it (the empty "edt" and "lnc" subfolders a save may make
    // aside). The description is written only after a save succeeded, so
    // there is none to take back.
    void DeleteNewFiles() const;

private:
    void RemoveEmptyFolders() const;

    bool m_gameDatabase;
    bool m_new;
    bool m_newFolder = false;
    wxString m_folder;
    wxString m_name;
    wxString m_author;
    wxString m_description;
    wxString m_version;
};

#endif
