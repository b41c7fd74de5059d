#pragma once

#include <vector>

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class FocusGroup;
class MenuItemSprite;
}  // namespace eng
class SubStageItem;

// The stage selection: a strip of four world pages that the arrows slide one page at a time,
// a back button to the title, and the stage blocks that open their stage through the router.
// The keyboard and gamepad focus starts on the highest open stage of the page; left and right
// step through the open stages in play order, turning the page past its first or last block.
class StageSelectLayer : public eng::Layer {
public:
    ENG_CREATE(StageSelectLayer)

    // The page shown, 0 to 3 (page p shows world p + 1). Kept for the life of the process, so
    // the selection reopens where it was left.
    static float sCurrentIndex;
    // Set until the first selection of the process is built; that one opens on the furthest
    // world reached.
    static bool sFirstVisit;

    // Back to the title.
    void keyBackClicked() override;

    virtual eng::Layer* getScrollLayer() const { return scrollLayer_; }
    virtual void setScrollLayer(eng::Layer* layer) { scrollLayer_ = layer; }
    virtual eng::MenuItemSprite* getLeftThumb() const { return leftThumb_; }
    virtual void setLeftThumb(eng::MenuItemSprite* thumb) { leftThumb_ = thumb; }
    virtual eng::MenuItemSprite* getRightThumb() const { return rightThumb_; }
    virtual void setRightThumb(eng::MenuItemSprite* thumb) { rightThumb_ = thumb; }

    // The arrows: tag 0 slides one page left, tag 1 one page right, overshooting by 50 points.
    void slideCallback(eng::Ref* sender);
    // A stage block: opens its stage through the router.
    void gotoStageCallback(eng::Ref* sender);
    // The back button (or the back key, with no sender): opens a new title.
    void menuBackCallback(eng::Ref* sender);

protected:
    StageSelectLayer() = default;
    bool init() override;

private:
    static constexpr int kPages = 4;
    static constexpr int kLeftThumbTag = 0;
    static constexpr int kRightThumbTag = 1;

    // Builds everything but the advert count; false when the back button could not be made.
    bool buildLayout();
    // The scroll layer with the four page cards.
    void addPages(const eng::Size& window);
    // The arrows and the back button; false when the back button could not be made.
    bool addButtons(const eng::Size& window);
    // Shows the page of sCurrentIndex (on the first visit, the furthest world reached) and
    // fades the arrow that leads off the strip.
    void openPage(float pageWidth);
    // A page arrow from its picture; disabled it shows the picture faded.
    eng::MenuItemSprite* makeThumb(const char* image, const char* pressedImage, int tag, float x);
    // Slides to the page at index target, overshooting by overshoot points on the way.
    void slideTo(int target, float overshoot);
    // Every stage block of the four pages, in play order.
    std::vector<SubStageItem*> blocks() const;
    void addFocus();
    // Moves the focus from block all[from] to the next (step 1) or previous (step -1) open one,
    // turning the page when it lies on another; false when there is none.
    bool stepBlock(const std::vector<SubStageItem*>& all, size_t from, int step);
    // The page, the thumbs and the blocks' state, for the runner's dump.
    void dumpState(eng::TraceFields& fields) const;

    eng::Layer* scrollLayer_ = nullptr;  // held by the node tree
    eng::MenuItemSprite* leftThumb_ = nullptr;
    eng::MenuItemSprite* rightThumb_ = nullptr;
    eng::MenuItemSprite* backButton_ = nullptr;
    eng::FocusGroup* focus_ = nullptr;
    // Which build of its kind this layer is (1 for the first of the process), for the dump.
    long long visit_ = 0;
    eng::DumpProviderHandle dump_;
};
