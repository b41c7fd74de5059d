#pragma once

#include "engine/Array.h"
#include "engine/Touch.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class MenuItemImage;
}
class ThornyObject;

using ThornyArray = eng::Array<ThornyObject>;
using TouchArray = eng::Array<eng::Touch>;

// Stage 4-6, the last one: three snapping screens. The hero starts on the middle one, shut in
// between two saw columns, while a spiked block comes down and a floor block rises to crush
// him. Vertical swipes brake the blocks, two per block (half speed, then still). Both still,
// the right column bursts onto a floor of saws, a decoy. The left column bursts instead of
// killing only once the small "open" button, carried up on the rising block, has been tapped.
class Stage4_6Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage4_6Layer)
    ~Stage4_6Layer() override;

    // The rising floor block; a child of the layer.
    virtual GameObject* getBlockBottom() const { return blockBottom_; }
    virtual void setBlockBottom(GameObject* block) { blockBottom_ = block; }
    // The descending spiked block; a child of the layer.
    virtual GameObject* getBlockTop() const { return blockTop_; }
    virtual void setBlockTop(GameObject* block) { blockTop_ = block; }
    // The "open" button on block bottom; a child of its menu.
    virtual eng::MenuItemImage* getHiddenBtn() const { return hiddenBtn_; }
    virtual void setHiddenBtn(eng::MenuItemImage* button) { hiddenBtn_ = button; }
    // The ten saws of each column. Retains the new array, releases the old one.
    virtual ThornyArray* getLeftSawArray() const { return leftSawArray_; }
    virtual void setLeftSawArray(ThornyArray* saws);
    virtual ThornyArray* getRightSawArray() const { return rightSawArray_; }
    virtual void setRightSawArray(ThornyArray* saws);
    // Touches that made a swipe while their set is handled. Retains the new array.
    virtual TouchArray* getTouchAlreadyHandledArray() const { return touchAlreadyHandledArray_; }
    virtual void setTouchAlreadyHandledArray(TouchArray* touches);

    // --- input ---------------------------------------------------------------------------
    // A touch that ends more than 80 points above or below where it began is a swipe: up
    // brakes block top, down brakes block bottom. Anywhere on the screen, the pad included.
    void touchesEnded(const eng::TouchSet& touches) override;

    // --- building ------------------------------------------------------------------------
    // The lady, the two side-screen signs, the blocks, the two saw columns and the saw floor.
    void initStageProps() override;
    // Adds the face and the text to block top.
    void complementTop();
    // Adds the text and the menu with the hidden button to block bottom.
    void complementBottom();

    // --- contacts ------------------------------------------------------------------------
    // Saws and block top kill, except a left saw once the way is open; then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The base death, then both blocks freeze.
    void gotoDead() override;

    // Snaps to the screen the hero is on; never moves vertically.
    void setViewpointCenter(eng::Vec2 p) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(336, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(1224, 120); }
    std::string getTileMapFileName() override { return "TMX_4_6.tmx"; }

    // top_swipes, bottom_swipes, blocks_stopped, button_pressed, the blocks' facing edges
    // (top_edge, bottom_edge) and speeds (top_vy, bottom_vy), and the saws still standing.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- what the player does --------------------------------------------------------------
    // One swipe: true brakes block top, false block bottom. Once both are still, every swipe
    // bursts the right column (again).
    void slide(bool up);
    // The hidden button was tapped: it hides, and the left column will give way.
    void hiddenBtnCallback(eng::Ref* sender);

    // --- jobs ------------------------------------------------------------------------------
    // The right column bursts at (W + 816, 240).
    void destroyRightSaw();
    // The left column bursts at (816, 240); once.
    void destroyLeftSaw();

    int getTopSwipesLeft() const { return topSwipesLeft_; }
    int getBottomSwipesLeft() const { return bottomSwipesLeft_; }
    bool areBlocksStopped() const { return blocksStopped_; }
    bool isHiddenBtnPressed() const { return hiddenBtnPressed_; }

    static constexpr int kBlockTopTag = 69;
    static constexpr int kBlockBottomTag = 70;
    static constexpr int kLeftSawTag = 71;
    static constexpr int kRightSawTag = 72;
    // The left edge of the middle screen, where the blocks and the left column stand.
    static constexpr float kMiddleScreenX = 816;

protected:
    Stage4_6Layer();

private:
    using Rule = PropRule<Stage4_6Layer>;
    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onSensor(const PropTouch& touch);
    void onLeftSaw(const PropTouch& touch);
    void onDeadly(const PropTouch& touch);

    // A kinematic block of image with its corner placed by place, moving at speed (m/s).
    GameObject* addBlock(const char* image, void (GameObject::*place)(const eng::Vec2&), eng::Vec2 corner,
                         float speed, int type, int tag);
    // A sensor saw from texture with its corner placed by place, in the props array.
    ThornyObject* addSaw(eng::Texture* texture, void (GameObject::*place)(const eng::Vec2&), eng::Vec2 corner,
                         int tag);
    // A saw column of ten from y 0 to 480 at x, lower-left or lower-right corners.
    ThornyArray* addSawColumn(const char* image, void (GameObject::*place)(const eng::Vec2&), float x,
                              int tag);
    // A picture without a body, centred at centre in parent, in the device language where it has words.
    void addDecoration(eng::Node* parent, const char* image, eng::Vec2 centre);
    // Sets a block's vertical speed (m/s), if it has a body.
    static void setBlockSpeed(GameObject* block, float speed);
    // Destroys every saw of saws and bursts chips at burst.
    void burstColumn(ThornyArray* saws, const char* column, eng::Vec2 burst);

    GameObject* blockBottom_ = nullptr;
    GameObject* blockTop_ = nullptr;
    eng::MenuItemImage* hiddenBtn_ = nullptr;
    ThornyArray* leftSawArray_ = nullptr;             // retained
    ThornyArray* rightSawArray_ = nullptr;            // retained
    TouchArray* touchAlreadyHandledArray_ = nullptr;  // retained
    bool blocksStopped_ = false;
    int topSwipesLeft_ = 2;
    int bottomSwipesLeft_ = 2;
    bool hiddenBtnPressed_ = false;
};
