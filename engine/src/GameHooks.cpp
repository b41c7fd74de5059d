/*
 * Gives access to one shared hooks object, built on first use.
 */
#include "engine/GameHooks.h"

namespace eng {

GameHooks& GameHooks::getInstance() {
    static GameHooks hooks;
    return hooks;
}

}  // namespace eng
