/*
 * Loads atlas lists and keeps their frames by name. Loading reads the plist, finds its texture,
 * checks each frame entry against that texture and stores the usable ones. The cache holds one
 * reference to each stored frame, and lookups return the pointer without adding another. It also
 * remembers which lists are loaded, to avoid reading them twice, and which missing names it has
 * reported, to log them once.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

namespace eng {
namespace {

// The folder part of a resource name, with its slash ("maps/" of "maps/a.plist").
std::string folderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// A texture named in the metadata is looked up beside the list: "maps/a.plist" naming "b.png"
// gives "maps/b.png". Without a name the list's extension is replaced, giving "maps/a.png".
std::string textureNameFor(const std::string& plist, const Value& metadata) {
    const std::string named = metadata["textureFileName"].asString();
    if (!named.empty()) return folderOf(plist) + named;
    const size_t dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Never destroyed: frames hold textures, which may outlive other statics.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (loadedLists_.count(plist)) return true;
    const std::optional<Value> root = PlistReader::readFile(plist);
    if (!root) return false;
    const Value& frames = (*root)["frames"];
    if (frames.getType() != Value::Type::Dictionary) {
        ENG_LOG_ERROR("atlas \"%s\" has no frames dictionary", plist.c_str());
        return false;
    }
    const std::string textureName = textureNameFor(plist, (*root)["metadata"]);
    Texture* texture = TextureCache::getInstance().addImage(textureName);
    if (!texture) {
        ENG_LOG_ERROR("atlas \"%s\": texture \"%s\" missing", plist.c_str(), textureName.c_str());
        return false;
    }
    for (const auto& [name, entry] : frames.asDictionary()) {
        // A bad entry costs only that frame; the rest of the atlas is still loaded.
        if (SpriteFrame* frame = readFrame(plist, name, entry, texture)) addSpriteFrame(frame, name);
    }
    // Recorded only at the end, so a list that failed to load is tried again on the next call.
    loadedLists_.insert(plist);
    return true;
}

SpriteFrame* SpriteFrameCache::readFrame(const std::string& plist, const std::string& name,
                                         const Value& entry, Texture* texture) const {
    const std::optional<Rect> rect = PlistReader::parseRect(entry["frame"].asString());
    // A frame without a positive size has nothing to draw, and text that does not parse ends up
    // here too.
    if (!rect || rect->size.width <= 0 || rect->size.height <= 0) {
        ENG_LOG_ERROR("atlas \"%s\": frame \"%s\" has no usable frame rectangle; skipped", plist.c_str(),
                      name.c_str());
        return nullptr;
    }
    const bool rotated = entry["rotated"].asBool();
    // The list gives the upright size, but a rotated frame is stored with its sides swapped. A 60
    // by 40 frame at x 100 needs a texture 140 wide when rotated and 160 when not.
    const float storedWide = rotated ? rect->size.height : rect->size.width;
    const float storedHigh = rotated ? rect->size.width : rect->size.height;
    if (rect->origin.x < 0 || rect->origin.y < 0 || rect->origin.x + storedWide > texture->getPixelsWide() ||
        rect->origin.y + storedHigh > texture->getPixelsHigh()) {
        ENG_LOG_ERROR("atlas \"%s\": frame \"%s\" lies outside its texture; skipped", plist.c_str(),
                      name.c_str());
        return nullptr;
    }
    // Offset and original size are optional: text that does not parse means no offset and no
    // trimming.
    const Vec2 offset = PlistReader::parsePoint(entry["offset"].asString()).value_or(Vec2());
    Size original = PlistReader::parseSize(entry["sourceSize"].asString()).value_or(rect->size);
    // An original smaller than the trimmed picture in either direction cannot be right, so the
    // frame is treated as untrimmed.
    if (original.width < rect->size.width || original.height < rect->size.height) original = rect->size;
    return SpriteFrame::create(texture, *rect, rotated, offset, original);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is removed, since that entry may be this same frame with the
    // cache as its only owner.
    frame->retain();
    frame->setName(name);
    removeSpriteFrameByName(name);
    frames_[name] = frame;
    // Once the name has been present, a later miss is worth reporting again.
    reportedMissing_.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    // insert tells whether the name was new, so a sprite that asks every frame does not flood the
    // log.
    if (reportedMissing_.insert(name).second)
        ENG_LOG_ERROR("sprite frame \"%s\" not in any loaded atlas", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    // Taken out of the map before the release, so the map never holds a pointer to a deleted
    // frame.
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> old;
    // The member map is already empty while the frames are released, so a lookup made meanwhile
    // cannot find a dying one.
    old.swap(frames_);
    for (auto& entry : old) entry.second->release();
    // Forgetting the lists lets addSpriteFramesWithFile read them again.
    loadedLists_.clear();
    reportedMissing_.clear();
}

}  // namespace eng
