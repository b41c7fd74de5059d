#pragma once

#include "engine/Trace.h"

namespace eng {

// Keeps one dump provider of the trace registered for as long as the handle lives, so an
// object that shows its state in "dump" lines cannot leave a provider behind it.
class DumpProviderHandle {
public:
    DumpProviderHandle() = default;
    ~DumpProviderHandle() { reset(); }
    DumpProviderHandle(const DumpProviderHandle&) = delete;
    DumpProviderHandle& operator=(const DumpProviderHandle&) = delete;

    // Registers provider in place of the one held before, if any.
    void set(Trace::DumpProvider provider);
    // Removes the provider held, if any.
    void reset();
    bool isSet() const { return id_ != 0; }

private:
    int id_ = 0;
};

}  // namespace eng
