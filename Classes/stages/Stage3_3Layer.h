#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 3-3: a locked door before the lady, nine numbered keys that are all wrong, a key
// holder showing the carried one, a hello sign to drag and climb, and a juice bottle that
// kills. The right key is not in the stage: while this stage was the last one built, the
// title screen offers it. Two process-wide flags carry the key between the scenes; neither
// is ever stored.
class Stage3_3Layer : public PlatformStageLayer {
public:
    ENG_CREATE(Stage3_3Layer)
    ~Stage3_3Layer() override;

    // True while the most recently built stage layer is this stage's: the title then offers
    // the key. Every stage layer's construction clears it; this one's sets it again.
    static bool m_bNeedKeyInHomePage;
    // The player took the key on the title screen and carries it into this stage.
    static bool m_bActivatedRightKey;

    // The draggable hello sign. Plain store, like every pointer below but the key array.
    virtual GameObject* getBlock() const { return block_; }
    virtual void setBlock(GameObject* block) { block_ = block; }
    virtual GameObject* getDoor() const { return door_; }
    virtual void setDoor(GameObject* door) { door_ = door; }
    // The carried key's picture in the holder; null until there is one to show.
    virtual GameObject* getKeyInHolder() const { return keyInHolder_; }
    virtual void setKeyInHolder(GameObject* key) { keyInHolder_ = key; }
    // The wrong mark; null until the door is first touched with a stage key.
    virtual GameObject* getErrorMark() const { return errorMark_; }
    virtual void setErrorMark(GameObject* mark) { errorMark_ = mark; }
    // Key number n at index n - 1. Retains the new array, releases the old one.
    virtual GameObjectArray* getKeyArray() const { return keyArray_; }
    virtual void setKeyArray(GameObjectArray* keys);
    // The juice bottle.
    virtual GameObject* getPropLeft() const { return propLeft_; }
    virtual void setPropLeft(GameObject* juice) { propLeft_ = juice; }

    // The base frame, then the sign's body goes where its picture was dragged (once grabbed).
    void update(float dt) override;
    // A touch that begins on the sign grabs it for good.
    void touchesBegan(const eng::TouchSet& touches) override;
    // Every moving touch drags the sign, wherever it began, within the sign's box.
    void touchesMoved(const eng::TouchSet& touches) override;

    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // One screen: the view stays put.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(744, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(384, 96); }
    std::string getTileMapFileName() override { return "TMX_3_3.tmx"; }
    // The carried key, the holder, the flags, door, wrong mark, juice, keys and sign.
    void addDumpFields(eng::TraceFields& fields) const override;

    // Stage key n (1 to 9) with its lower-left corner at tile position (x, y): a sensor that
    // goes into the key array and the props array. Null, and nothing made, for another n.
    GameObject* makeKey(float x, float y, int n);

    // --- jobs of the cached job queue ---------------------------------------------------
    // The juice hides and the hero dies.
    void leftPropHit();
    // A stage key was picked: the right key is thrown away, the keys picked before come back
    // as solid blocks, and the holder shows the one carried now.
    void refreshKeyState();
    // The hero at the door: it breaks for the right key, shows the wrong mark for a stage key.
    void doorTouch();

    // The number (1 to 9) of the stage key carried; -1 for none.
    int getHeldKeyNumber() const { return heldKeyNumber_; }
    bool isBlockGrabbed() const { return blockGrabbed_; }

    static constexpr int kKeyCount = 9;

protected:
    Stage3_3Layer();

private:
    using Rule = PropRule<Stage3_3Layer>;
    // The rule for the hero touching prop, or null.

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onJuice(const PropTouch& touch);
    void onStageKey(const PropTouch& touch);
    void onDoor(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // object showing image, its lower-left corner at corner, with a box body of the picture's
    // size (static; a sensor for sensor classes), added at zOrder. Null when object is.
    GameObject* addWithBody(GameObject* object, const std::string& image, eng::Vec2 corner, int zOrder);
    // The holder's key picture, made on first need, showing image.
    void showInHolder(const std::string& image);

    GameObject* block_ = nullptr;
    GameObject* door_ = nullptr;
    GameObject* keyInHolder_ = nullptr;
    GameObject* errorMark_ = nullptr;
    GameObjectArray* keyArray_ = nullptr;  // retained
    GameObject* propLeft_ = nullptr;
    bool blockGrabbed_ = false;
    int heldKeyNumber_ = -1;
};
