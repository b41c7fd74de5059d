/*
 * Keeps a group's objects and properties and finds them by name, answering with a null Value when
 * nothing matches.
 */
#include "engine/TMXObjectGroup.h"

namespace eng {
TMXObjectGroup::TMXObjectGroup(std::string groupName, ValueVector objects, ValueMap properties)
    : groupName_(std::move(groupName)), objects_(std::move(objects)), properties_(std::move(properties)) {}

const Value& TMXObjectGroup::getObject(const std::string& objectName) const {
    // Names need not be unique; the first match in list order is returned.
    for (const Value& object : objects_)
        if (object["name"].asString() == objectName) return object;
    return Value::null();
}

const Value& TMXObjectGroup::getProperty(const std::string& propertyName) const {
    auto it = properties_.find(propertyName);
    return it == properties_.end() ? Value::null() : it->second;
}

}  // namespace eng
