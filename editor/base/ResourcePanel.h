#ifndef VEX_EDITOR_RESOURCEPANEL_H
#define VEX_EDITOR_RESOURCEPANEL_H

// A window that loads its layout from a resource panel and can tell
// whether it did: one whose resource is missing from the editor data
// folder has no controls, and is dropped instead of shown.
class ResourcePanel
{
public:
    virtual ~ResourcePanel() = default;
    virtual bool IsBuilt() const = 0;
};

#endif
