#pragma once

// A stage is the pair (world 1-4, stage 1-6). Saved progress is the furthest pair reached,
// kept under "Played_To_Big" and "Played_To_Small"; it only ever grows.
struct StageId {
    int world = 1;
    int stage = 1;

    // 1-1 is 1, 4-6 is 24.
    int linearNumber() const { return world * 6 + stage - 6; }
    // The stage after this one; after 4-6 comes (5, 1), which means world 4 is done.
    StageId next() const;
    // World first, then stage.
    bool isBeyond(const StageId& other) const;
    // Whether a stage scene exists for the pair (1..4 x 1..6).
    bool isPlayable() const;
    bool operator==(const StageId& o) const { return world == o.world && stage == o.stage; }
};

class StageProgress {
public:
    // The stored pair; numbers below 1 read as no more than 1-1, which is always open.
    static StageId load();
    // Stores the pair when it lies beyond the stored one: both keys, then one flush, so a
    // crash can never leave a pair that was never reached. Returns whether it was raised.
    static bool raiseTo(const StageId& reached);
};
