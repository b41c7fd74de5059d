#pragma once

#include <string>

#include "engine/Value.h"

namespace eng {

// An object group of a TMX map. Each object is a dictionary with "name", "type", "x",
// "y", "width" and "height" (points, y turned to the bottom-left origin of the map)
// plus its own properties; every entry reads as text and as a number.
class TMXObjectGroup {
public:
    TMXObjectGroup() = default;
    TMXObjectGroup(std::string groupName, ValueVector objects, ValueMap properties);

    const std::string& getGroupName() const { return groupName_; }
    // The objects in file order; each is a dictionary value.
    const ValueVector& getObjects() const { return objects_; }
    // The first object of that name, or a null value.
    const Value& getObject(const std::string& objectName) const;
    // A property of the group itself, or a null value.
    const Value& getProperty(const std::string& propertyName) const;
    const ValueMap& getProperties() const { return properties_; }

private:
    std::string groupName_;
    ValueVector objects_;
    ValueMap properties_;
};

}  // namespace eng
