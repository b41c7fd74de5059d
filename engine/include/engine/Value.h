#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: null, boolean, integer, real, string, array or dictionary.
// Reading a value as another type converts where it makes sense (a string "3" as an
// integer) and gives the type's zero otherwise.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Array, Dictionary };

    Value() = default;
    explicit Value(bool b);
    explicit Value(long long i);
    explicit Value(int i) : Value(static_cast<long long>(i)) {}
    explicit Value(double d);
    explicit Value(std::string s);
    explicit Value(const char* s) : Value(std::string(s)) {}
    explicit Value(ValueVector v);
    explicit Value(ValueMap m);

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    bool asBool() const;
    long long asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;
    // Empty containers for other types.
    const ValueVector& asArray() const;
    const ValueMap& asDictionary() const;

    // Dictionary member, or a null value when absent or not a dictionary.
    const Value& operator[](const std::string& key) const;
    bool hasKey(const std::string& key) const;

    // A shared null value, for lookups that find nothing.
    static const Value& null();

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    long long int_ = 0;
    double real_ = 0;
    std::string string_;
    std::shared_ptr<ValueVector> array_;
    std::shared_ptr<ValueMap> dict_;
};

}  // namespace eng
