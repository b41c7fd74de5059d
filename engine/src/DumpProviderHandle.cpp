/*
 * Holds at most one Trace registration; id 0 means none, and set drops the old one first.
 */
#include "engine/DumpProviderHandle.h"

namespace eng {

void DumpProviderHandle::set(Trace::DumpProvider provider) {
    reset();
    id_ = Trace::getInstance().addDumpProvider(std::move(provider));
}

void DumpProviderHandle::reset() {
    if (id_ == 0) return;
    Trace::getInstance().removeDumpProvider(id_);
    id_ = 0;
}

}  // namespace eng
