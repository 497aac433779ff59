#ifndef VEX_CORE_FILEFAULTINJECTOR_H
#define VEX_CORE_FILEFAULTINJECTOR_H

// Counts the file operations of a save (writes, syncs, closes, renames) and
// can make one of them fail, so that tests can prove that a failure at any
// point leaves the user's folder as it was. Production code only asks
// ShouldFail before each operation; nothing fails unless a test arms it.
class FileFaultInjector
{
public:
    // The operation with this number (counted from 1 after Reset) fails;
    // 0 disarms.
    static void FailOperation(long number) { s_failAt = number; }
    static void Reset()
    {
        s_count = 0;
        s_failAt = 0;
    }
    static long GetCount() { return s_count; }

    // Counts one operation and answers whether it is the one to fail.
    static bool ShouldFail() { return ++s_count == s_failAt; }

private:
    static long s_count;
    static long s_failAt;
};

#endif
