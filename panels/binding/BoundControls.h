#ifndef VEX_PANELS_BOUNDCONTROLS_H
#define VEX_PANELS_BOUNDCONTROLS_H

#include <optional>
#include <vector>

class wxClassInfo;

// The values a whole-number field can hold: the range of its type.
struct NumberRange
{
    long long minimum;
    long long maximum;
};

// One control a window finds in its resource: its XRC name and the class it
// must have; for a whole number, the values its field can hold.
struct BoundControl
{
    const char* name;
    const wxClassInfo* controlClass;
    std::optional<NumberRange> stored = std::nullopt;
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
