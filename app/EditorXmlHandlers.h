#ifndef VEX_EDITOR_EDITORXMLHANDLERS_H
#define VEX_EDITOR_EDITORXMLHANDLERS_H

#include <vector>

class wxXmlResource;
class wxXmlResourceHandler;

// The XRC handlers of the editor's own controls, each a new object that the
// caller owns, in their fixed order.
std::vector<wxXmlResourceHandler*> CreateEditorXmlHandlers();

// Adds them to resource, which then owns them.
void AddEditorXmlHandlers(wxXmlResource& resource);

#endif
