#pragma once

#include "physics/UnknownBrick.h"

// A musical question brick: every knock plays its note and tells the delegate; it is never
// used up.
class ScaleUnknownBrick : public UnknownBrick {
public:
    ENG_CREATE(ScaleUnknownBrick)

    void shakeIfNeeded() override;
    void onKnockEnd() override;
    using UnknownBrick::setScale;
    // The note, 1 to 7 ("Audio_scale_%d.mp3"); other values are ignored.
    void setScale(int note);
    // -1 until a note is set.
    int getNote() const { return note_; }

private:
    int note_ = -1;
};
