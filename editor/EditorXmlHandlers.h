#ifndef VEX_EDITOR_EDITORXMLHANDLERS_H
#define VEX_EDITOR_EDITORXMLHANDLERS_H

class wxXmlResource;

// Adds the XRC handlers of the editor's own controls to resource, each a
// new object, in their fixed order.
void AddEditorXmlHandlers(wxXmlResource& resource);

#endif
