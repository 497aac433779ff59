#ifndef VEX_TESTS_GUI_TOOLKITWARNINGS_H
#define VEX_TESTS_GUI_TOOLKITWARNINGS_H

#include <string>
#include <vector>

// Keeps the critical warnings and warnings that the toolkit's libraries
// (GTK, GDK, GLib and its object system) report while it lives, such as a
// widget used after it was torn down; they still go to the standard error
// as well. The libraries' functions are found at run time: the editor
// reaches them only through wxWidgets.
class ToolkitWarnings
{
public:
    ToolkitWarnings();
    ~ToolkitWarnings();

    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    // False when the libraries' log functions could not be found.
    bool IsWatching() const { return !m_handlers.empty(); }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

private:
    static void Keep(const char* domain, int level, const char* message, void* self);

    std::vector<std::pair<const char*, unsigned int>> m_handlers;
    std::vector<std::string> m_messages;
};

#endif
