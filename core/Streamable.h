#ifndef VEX_CORE_STREAMABLE_H
#define VEX_CORE_STREAMABLE_H

class BufferedDataInputStream;
class BufferedDataOutputStream;

// Everything stored in a database file reads and writes itself through the
// data streams. Read must consume exactly what Write produces.
class Streamable
{
public:
    virtual ~Streamable() = default;
    virtual bool Read(BufferedDataInputStream& stream) = 0;
    virtual bool Write(BufferedDataOutputStream& stream) = 0;
};

#endif
