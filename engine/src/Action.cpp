/*
 * Stores the target as a plain pointer, without retaining it.
 */
#include "engine/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace eng
