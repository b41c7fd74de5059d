#pragma once

// What the option strip asks of its scene; every request does nothing unless overridden.
class OptionDelegate {
public:
    virtual ~OptionDelegate() = default;
    // The back button: leave the stage.
    virtual void opGoBack() {}
    // Build the stage again.
    virtual void opReStart() {}
    // The speaker button: sound and music on or off together.
    virtual void opSound(bool /*on*/) {}
};
