/*
 * Reads a map's XML into tile sets, layers and object groups, and answers lookups on the result.
 * parse walks the children of the root and hands each to its reader; tile sets may come from a
 * file of their own. A reader that meets bad data throws ParseError, which parse catches and logs,
 * so a caller gets a whole map or nothing. Tile ids are checked against the tile sets only after
 * all elements are read.
 */
#include "engine/TMXMapInfo.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "TMXLayerData.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {
using tinyxml2::XMLElement;

// Far beyond any stage (over all layers); bounds what a hostile file can make us allocate.
constexpr long long kMaxTiles = 1 << 22;
// Two sides at this limit multiply to 2^32, too much for an int, so readLayer counts tiles in long
// long.
constexpr int kMaxDimension = 1 << 16;

// Stays inside this code: the readers throw it and parse turns it into a log line and an empty
// result.
struct ParseError {
    std::string message;
};

// The fallback stands in only for an absent attribute; one that is present but empty gives an
// empty string.
std::string attribute(const XMLElement* e, const char* name, const char* fallback = "") {
    const char* value = e->Attribute(name);
    return value ? value : fallback;
}

// The range applies only to a value that is present; the fallback is returned unchecked. Callers
// use this with fallback 0 and minimum 1: a missing size comes back as 0 and they report it as
// missing, while a written 0 is refused here.
int intAttribute(const XMLElement* e, const char* name, int fallback, int minimum, int maximum) {
    if (!e->Attribute(name)) return fallback;
    int value = 0;
    if (e->QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS || value < minimum || value > maximum)
        throw ParseError{std::string("bad ") + e->Name() + " attribute " + name + "=\"" + attribute(e, name) +
                         "\""};
    return value;
}

// Tiled writes "#RRGGBB", or "#AARRGGBB" when the colour is not opaque. A colour that cannot
// be read is only decoration lost: the map still loads, without it.
std::optional<Color4B> colorAttribute(const XMLElement* e, const char* name, const std::string& tmxName) {
    const std::string text = attribute(e, name);
    // Must come before the digit check, which starts at begin() + 1 and needs at least one
    // character.
    if (text.empty()) return std::nullopt;
    const bool hex =
        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
    if (text[0] != '#' || (text.size() != 7 && text.size() != 9) || !hex) {
        ENG_LOG_WARN("tile map \"%s\": %s=\"%s\" is no colour; drawn without it", tmxName.c_str(), name,
                     text.c_str());
        return std::nullopt;
    }
    // At most eight hex digits are left, so the value fits in 32 bits and stoul cannot throw.
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    // "#80FF0000" gives alpha 128 and red 255; the six-digit "#FF8000" has nothing in its top
    // byte, so alpha is set to 255.
    const uint8_t alpha = text.size() == 9 ? uint8_t(value >> 24) : 255;
    return Color4B(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), alpha);
}

// Infinity and NaN are refused like malformed text, so they reach neither the opacity rounding nor
// the object coordinates.
double realAttribute(const XMLElement* e, const char* name, double fallback) {
    if (!e->Attribute(name)) return fallback;
    double value = 0;
    if (e->QueryDoubleAttribute(name, &value) != tinyxml2::XML_SUCCESS || !std::isfinite(value))
        throw ParseError{std::string("bad ") + e->Name() + " attribute " + name + "=\"" + attribute(e, name) +
                         "\""};
    return value;
}

// The slash is kept so that a name can be appended directly: "maps/a.tmx" gives "maps/", and a
// name without a folder gives an empty string.
std::string folderOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// A file named inside a map or tile set, as a resource name beside the naming file.
std::string resolveRelative(const std::string& namingFile, const std::string& name) {
    if (!FileUtils::isSafeName(name)) throw ParseError{"refused file name \"" + name + "\""};
    return folderOf(namingFile) + name;
}

// The value attribute wins over the element's text, and having neither counts as empty text. Types
// other than int, float and bool stay strings.
Value typedProperty(const XMLElement* property) {
    std::string type = attribute(property, "type", "string");
    const char* text = property->Attribute("value");
    if (!text) text = property->GetText() ? property->GetText() : "";
    // Numbers pass through a string Value so that its own conversion rules decide what the text
    // means.
    if (type == "int") return Value(Value(std::string(text)).asInt());
    if (type == "float") return Value(Value(std::string(text)).asDouble());
    if (type == "bool") return Value(std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0);
    return Value(std::string(text));
}

// An owner without a properties element gives an empty map. When a name occurs twice, the later
// property replaces the earlier.
ValueMap readProperties(const XMLElement* owner) {
    ValueMap properties;
    const XMLElement* list = owner->FirstChildElement("properties");
    if (!list) return properties;
    for (auto* p = list->FirstChildElement("property"); p; p = p->NextSiblingElement("property"))
        properties[attribute(p, "name")] = typedProperty(p);
    return properties;
}

// namingFile is the file that holds this element, either the map or a separate tile set file,
// because the image path is relative to it.
TMXTilesetInfo readTileset(const XMLElement* e, uint32_t firstGid, const std::string& namingFile) {
    TMXTilesetInfo set;
    set.firstGid = firstGid;
    set.name = attribute(e, "name");
    set.tileSize = Size(intAttribute(e, "tilewidth", 0, 1, kMaxDimension),
                        intAttribute(e, "tileheight", 0, 1, kMaxDimension));
    if (set.tileSize.width <= 0 || set.tileSize.height <= 0)
        throw ParseError{"tile set \"" + set.name + "\" has no tile size"};
    set.spacing = intAttribute(e, "spacing", 0, 0, kMaxDimension);
    set.margin = intAttribute(e, "margin", 0, 0, kMaxDimension);
    const XMLElement* image = e->FirstChildElement("image");
    if (!image || attribute(image, "source").empty())
        throw ParseError{"tile set \"" + set.name + "\" has no image"};
    set.imageSource = resolveRelative(namingFile, attribute(image, "source"));
    set.imageSize = Size(intAttribute(image, "width", 0, 0, kMaxDimension),
                         intAttribute(image, "height", 0, 0, kMaxDimension));
    int columns = intAttribute(e, "columns", 0, 0, kMaxDimension);
    // Columns are worked out from the image when not given. The last tile has no spacing after it,
    // so one spacing is added back: a width of 136 with margin 1, spacing 2 and 32-pixel tiles
    // gives (136 - 2 + 2) / 34 = 4.
    if (columns == 0 && set.imageSize.width > 0)
        columns = static_cast<int>((set.imageSize.width - 2 * set.margin + set.spacing) /
                                   (set.tileSize.width + set.spacing));
    set.columns = columns;
    set.tileCount = static_cast<uint32_t>(intAttribute(e, "tilecount", 0, 0, 1 << 28));
    // If the image height is unknown too, the count stays 0, which containsGid takes as no upper
    // limit.
    if (set.tileCount == 0 && columns > 0 && set.imageSize.height > 0) {
        int rows = static_cast<int>((set.imageSize.height - 2 * set.margin + set.spacing) /
                                    (set.tileSize.height + set.spacing));
        // A margin larger than the image makes rows negative; clamping stops that from turning
        // into a huge unsigned count.
        set.tileCount = static_cast<uint32_t>(std::max(rows, 0) * columns);
    }
    return set;
}

// The first id comes from the map's element even when the rest is in another file, since each map
// numbers its tile sets itself.
TMXTilesetInfo readTilesetElement(const XMLElement* e, const std::string& tmxName) {
    uint32_t firstGid = static_cast<uint32_t>(intAttribute(e, "firstgid", 1, 1, 1 << 28));
    std::string source = attribute(e, "source");
    if (source.empty()) return readTileset(e, firstGid, tmxName);
    std::string tsxName = resolveRelative(tmxName, source);
    auto text = FileUtils::getInstance().getStringFromFile(tsxName);
    if (!text) throw ParseError{"tile set file \"" + tsxName + "\" not found"};
    tinyxml2::XMLDocument tsx;
    if (tsx.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !tsx.RootElement() ||
        std::strcmp(tsx.RootElement()->Name(), "tileset") != 0)
        throw ParseError{"tile set file \"" + tsxName + "\" is not a tile set"};
    // Passing tsxName makes the image path relative to the tile set file, which may lie in another
    // folder than the map.
    return readTileset(tsx.RootElement(), firstGid, tsxName);
}

// A tile element without a gid counts as an empty cell with id 0, so it still takes up its place
// in the order.
std::vector<uint32_t> readXmlTiles(const XMLElement* data, size_t count) {
    std::vector<uint32_t> gids;
    for (auto* tile = data->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        // Checked before adding, so the list never grows past count.
        if (gids.size() == count)
            throw ParseError{"layer data holds more than " + std::to_string(count) + " tiles"};
        unsigned gid = 0;
        if (tile->Attribute("gid") && tile->QueryUnsignedAttribute("gid", &gid) != tinyxml2::XML_SUCCESS)
            throw ParseError{"bad tile gid \"" + attribute(tile, "gid") + "\""};
        gids.push_back(gid & tmx::kGidMask);
    }
    if (gids.size() != count)
        throw ParseError{"layer data holds fewer than " + std::to_string(count) + " tiles"};
    return gids;
}

// tilesLeft is a budget shared by all layers of the map; each call takes its own tiles from it.
TMXLayerInfo readLayer(const XMLElement* e, const Size& mapSize, long long& tilesLeft) {
    TMXLayerInfo layer;
    layer.name = attribute(e, "name");
    layer.width = intAttribute(e, "width", static_cast<int>(mapSize.width), 1, kMaxDimension);
    layer.height = intAttribute(e, "height", static_cast<int>(mapSize.height), 1, kMaxDimension);
    // Charged before any data is decoded, so a layer over the budget allocates no tiles. One layer
    // of 2048 x 2048 uses up all 4194304, and any further layer is refused.
    tilesLeft -= static_cast<long long>(layer.width) * layer.height;
    if (tilesLeft < 0) throw ParseError{"too many tiles at layer \"" + layer.name + "\""};
    layer.visible = intAttribute(e, "visible", 1, 0, 1) == 1;
    double opacity = std::clamp(realAttribute(e, "opacity", 1.0), 0.0, 1.0);
    // Opacity outside 0 to 1 is clamped, not refused. Rounding makes 0.5 into 128, where a plain
    // cast would give 127.
    layer.opacity = static_cast<uint8_t>(std::lround(opacity * 255));
    layer.properties = readProperties(e);
    const XMLElement* data = e->FirstChildElement("data");
    if (!data) throw ParseError{"layer \"" + layer.name + "\" has no data"};
    // Chunks are looked for here as well, because a map may hold them without setting its infinite
    // attribute.
    if (data->FirstChildElement("chunk")) throw ParseError{"infinite maps are not supported"};
    const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    std::string encoding = attribute(data, "encoding");
    // No encoding means that the tiles are written as one XML element each.
    if (encoding.empty()) {
        layer.gids = readXmlTiles(data, count);
        return layer;
    }
    std::string error;
    // An element without text is decoded as an empty string and then fails the count, which is at
    // least 1.
    auto gids = tmx::decodeLayerData(data->GetText() ? data->GetText() : "", encoding,
                                     attribute(data, "compression"), count, error);
    if (!gids) throw ParseError{"layer \"" + layer.name + "\": " + error};
    layer.gids = std::move(*gids);
    return layer;
}

// The map height in pixels is needed to turn y, which the file measures downwards from the top,
// into one that grows upwards.
TMXObjectGroup readObjectGroup(const XMLElement* e, float mapHeightPx) {
    ValueVector objects;
    for (auto* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
        // Custom properties go in first, so the built-in fields set below replace any of the same
        // name.
        ValueMap object = readProperties(o);
        double width = realAttribute(o, "width", 0), height = realAttribute(o, "height", 0);
        // On a map 320 pixels high, y 64 and height 32 put the bottom of a rectangle at 320 - 64 -
        // 32 = 224, but that of a tile object at 320 - 64 = 256.
        double y = realAttribute(o, "y", 0);
        // Tiled stores rectangles by their top-left corner with y down, but tile objects
        // (those with a gid) by their bottom-left corner.
        double bottom = o->Attribute("gid") ? mapHeightPx - y : mapHeightPx - y - height;
        object["name"] = Value(attribute(o, "name"));
        // Falls back to the class attribute when type is absent. The temporary string behind
        // c_str() lives until the end of this statement, long enough for the call.
        object["type"] = Value(attribute(o, "type", attribute(o, "class").c_str()));
        object["x"] = Value(realAttribute(o, "x", 0));
        object["y"] = Value(bottom);
        object["width"] = Value(width);
        object["height"] = Value(height);
        objects.emplace_back(std::move(object));
    }
    return TMXObjectGroup(attribute(e, "name"), std::move(objects), readProperties(e));
}
}  // namespace

bool TMXTilesetInfo::containsGid(uint32_t gid) const {
    // The first test guards the subtraction, which is unsigned and would wrap for a gid below
    // firstGid.
    return gid >= firstGid && (tileCount == 0 || gid - firstGid < tileCount);
}

// The gid must not be below firstGid. With firstGid 1, 8 columns and 32-pixel tiles without margin
// or spacing, gid 11 has index 10, so column 2 and row 1, and the rectangle starts at (64, 32).
Rect TMXTilesetInfo::getRectForGid(uint32_t gid) const {
    uint32_t index = gid - firstGid;
    // An unknown column count is treated as one column, which also avoids dividing by zero.
    int perRow = columns > 0 ? columns : 1;
    float x = margin + (tileSize.width + spacing) * static_cast<float>(index % perRow);
    float y = margin + (tileSize.height + spacing) * static_cast<float>(index / perRow);
    return Rect(x, y, tileSize.width, tileSize.height);
}

std::optional<TMXMapInfo> TMXMapInfo::parseFile(const std::string& name) {
    auto text = FileUtils::getInstance().getStringFromFile(name);
    if (!text) {
        ENG_LOG_ERROR("tile map \"%s\" not found", name.c_str());
        return std::nullopt;
    }
    return parse(*text, name);
}

// tmxName does not have to be a file that was read: it serves for messages and as the base of
// relative names.
std::optional<TMXMapInfo> TMXMapInfo::parse(const std::string& xml, const std::string& tmxName) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        ENG_LOG_ERROR("tile map \"%s\" refused: bad XML (%s)", tmxName.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    try {
        const XMLElement* root = document.RootElement();
        if (!root || std::strcmp(root->Name(), "map") != 0) throw ParseError{"no <map> element"};
        if (attribute(root, "orientation", "orthogonal") != "orthogonal")
            throw ParseError{"only orthogonal maps are supported"};
        if (intAttribute(root, "infinite", 0, 0, 1) == 1) throw ParseError{"infinite maps are not supported"};
        TMXMapInfo map;
        map.mapSize_ = Size(intAttribute(root, "width", 0, 1, kMaxDimension),
                            intAttribute(root, "height", 0, 1, kMaxDimension));
        map.tileSize_ = Size(intAttribute(root, "tilewidth", 0, 1, kMaxDimension),
                             intAttribute(root, "tileheight", 0, 1, kMaxDimension));
        if (map.mapSize_.width <= 0 || map.mapSize_.height <= 0 || map.tileSize_.width <= 0 ||
            map.tileSize_.height <= 0)
            throw ParseError{"map or tile size missing"};
        map.properties_ = readProperties(root);
        // The one attribute here whose bad value only causes a warning.
        map.backgroundColor_ = colorAttribute(root, "backgroundcolor", tmxName);
        const float mapHeightPx = map.mapSize_.height * map.tileSize_.height;
        // Declared outside the loop so that the limit covers the sum of all layers.
        long long tilesLeft = kMaxTiles;
        for (auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (std::strcmp(e->Name(), "tileset") == 0)
                map.tilesets_.push_back(readTilesetElement(e, tmxName));
            else if (std::strcmp(e->Name(), "layer") == 0)
                map.layers_.push_back(readLayer(e, map.mapSize_, tilesLeft));
            else if (std::strcmp(e->Name(), "objectgroup") == 0)
                map.objectGroups_.push_back(readObjectGroup(e, mapHeightPx));
        }
        // Waits until the loop is done, so tile sets may follow the layers that use them. It also
        // means that TMXLayer finds a tile set for each non-zero id of a parsed map.
        for (const TMXLayerInfo& layer : map.layers_)
            for (uint32_t gid : layer.gids)
                if (gid != 0 && !map.getTilesetForGid(gid))
                    throw ParseError{"layer \"" + layer.name + "\" uses unknown tile id " +
                                     std::to_string(gid)};
        return map;
    } catch (const ParseError& error) {
        ENG_LOG_ERROR("tile map \"%s\" refused: %s", tmxName.c_str(), error.message.c_str());
        return std::nullopt;
    }
}

// The first layer of that name wins. The pointer leads into this object's own list, so it must not
// outlive the map info.
const TMXLayerInfo* TMXMapInfo::getLayer(const std::string& name) const {
    for (const TMXLayerInfo& layer : layers_)
        if (layer.name == name) return &layer;
    return nullptr;
}

const TMXObjectGroup* TMXMapInfo::getObjectGroup(const std::string& name) const {
    for (const TMXObjectGroup& group : objectGroups_)
        if (group.getGroupName() == name) return &group;
    return nullptr;
}

const TMXTilesetInfo* TMXMapInfo::getTilesetForGid(uint32_t gid) const {
    // Tile sets are in ascending firstgid order; the last one starting at or below gid owns it.
    const TMXTilesetInfo* owner = nullptr;
    // All sets are compared, so the result does not depend on their order; with equal first ids
    // the later one wins.
    for (const TMXTilesetInfo& set : tilesets_)
        if (gid >= set.firstGid && (!owner || set.firstGid >= owner->firstGid)) owner = &set;
    // An id can fall in a gap: with sets of 100 tiles starting at 1 and 201, id 150 picks the
    // first set, which does not contain it, so the result is null.
    return owner && owner->containsGid(gid) ? owner : nullptr;
}

}  // namespace eng
