/*
 * Hooks a log handler into GLib for each of the toolkit's domains and collects the messages it
 * gets. The constructor sets the handlers, Keep receives the messages, and the destructor takes
 * the handlers off again.
 */
#include "gui/ToolkitWarnings.h"

#include <dlfcn.h>

namespace {

using LogFunction = void (*)(const char* domain, int level, const char* message, void* data);
using SetHandler = unsigned int (*)(const char* domain, int levels, LogFunction function, void* data);
using RemoveHandler = void (*)(const char* domain, unsigned int id);

// GLib's log levels.
constexpr int kCritical = 1 << 3;
constexpr int kWarning = 1 << 4;

const char* const kDomains[] = { "Gtk", "Gdk", "GLib", "GLib-GObject" };

template <class Function> Function Find(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

} // namespace

ToolkitWarnings::ToolkitWarnings()
{
    const auto set = Find<SetHandler>("g_log_set_handler");
    // Both functions are looked up before a handler is set: one that could not be removed would
    // later call Keep with a destroyed object.
    if (set == nullptr || Find<RemoveHandler>("g_log_remove_handler") == nullptr)
        return;
    for (const char* domain : kDomains)
        m_handlers.emplace_back(domain, set(domain, kCritical | kWarning, &ToolkitWarnings::Keep, this));
}

ToolkitWarnings::~ToolkitWarnings()
{
    const auto remove = Find<RemoveHandler>("g_log_remove_handler");
    // GLib needs the domain along with the id to find a handler.
    for (const auto& [domain, id] : m_handlers)
        remove(domain, id);
}

void ToolkitWarnings::Keep(const char* domain, int level, const char* message, void* self)
{
    // A handler set for a domain replaces GLib's default one, so the message is passed on to it by
    // hand.
    const auto standard = Find<LogFunction>("g_log_default_handler");
    if (standard != nullptr)
        standard(domain, level, message, nullptr);
    static_cast<ToolkitWarnings*>(self)->m_messages.push_back(
        std::string(domain != nullptr ? domain : "") + ": " + (message != nullptr ? message : ""));
}
