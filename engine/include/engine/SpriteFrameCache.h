#pragma once

#include <map>
#include <set>
#include <string>

namespace eng {

class SpriteFrame;
class Texture;
class Value;

// Named frames from atlas property lists, shared by the whole game.
//
// The atlas format (an XML property list; our packer writes exactly this):
//   <dict>
//     <key>frames</key>
//     <dict>
//       <key>Hero_idle_right.png</key>          the frame's name
//       <dict>
//         <key>frame</key>           <string>{{x,y},{w,h}}</string>
//             region in the texture, pixels, origin top left; w and h upright, so a
//             rotated frame covers h x w pixels there
//         <key>offset</key>          <string>{x,y}</string>
//             centre of the trimmed picture minus centre of the original one, y up
//         <key>rotated</key>         <true/> or <false/>
//             stored turned 90 degrees clockwise
//         <key>sourceColorRect</key> <string>{{x,y},{w,h}}</string>
//             the trimmed part inside the original picture, y down (for tools; the
//             engine reads offset)
//         <key>sourceSize</key>      <string>{w,h}</string>
//             the original picture's size
//       </dict>
//       ...
//     </dict>
//     <key>metadata</key>
//     <dict>
//       <key>format</key>          <integer>2</integer>
//       <key>textureFileName</key> <string>Hero_image.png</string>
//           beside the property list
//       <key>size</key>            <string>{w,h}</string>
//     </dict>
//   </dict>
// Only "frame" is required: offset defaults to {0,0}, rotated to false, sourceSize to the
// frame's size. Without textureFileName the texture is the list's name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of an atlas; frames of the same name are replaced. A list loaded
    // before is not read again. Returns false (and logs) when the list or its texture is
    // unusable; a broken frame is logged and skipped, the others load.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Adds or replaces one frame under name (retained); the frame takes the name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name, or null (logged once per name).
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    // Forgets every frame and every loaded list.
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    SpriteFrame* readFrame(const std::string& plist, const std::string& name, const Value& entry,
                           Texture* texture) const;

    std::map<std::string, SpriteFrame*> frames_;
    std::set<std::string> loadedLists_;
    std::set<std::string> reportedMissing_;
};

}  // namespace eng
