#ifndef VEX_PANELS_BOUNDCONTROLS_H
#define VEX_PANELS_BOUNDCONTROLS_H

#include <vector>

class wxClassInfo;

// One control a window finds in its resource: its XRC name and the class it
// must have.
struct BoundControl
{
    const char* name;
    const wxClassInfo* controlClass;
};

// A window built from a resource that can list the controls it binds, so
// that a test can check every resource against its code.
class BindsControls
{
public:
    virtual ~BindsControls() = default;
    virtual std::vector<BoundControl> GetBoundControls() const = 0;
};

#endif
