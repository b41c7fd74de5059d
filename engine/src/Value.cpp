/*
 * Implements a variant value that holds a boolean, integer, real, string, array or dictionary. The
 * type tag decides which member is read, and the conversions return a neutral result such as 0,
 * false or an empty string when the type does not fit. Container access follows the same idea,
 * giving a shared empty container or the null value, so nested lookups need no checks in between.
 */
#include "engine/Value.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
// Static because asArray returns a reference, which must outlive the call.
const ValueVector& emptyArray() {
    static const ValueVector empty;
    return empty;
}
const ValueMap& emptyDictionary() {
    static const ValueMap empty;
    return empty;
}
}  // namespace

Value::Value(bool b) : type_(Type::Boolean), bool_(b) {}
Value::Value(long long i) : type_(Type::Integer), int_(i) {}
Value::Value(double d) : type_(Type::Real), real_(d) {}
Value::Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
// The container is always allocated here, even for an empty vector, since asArray and the
// comparison dereference array_ on the strength of the type alone.
Value::Value(ValueVector v) : type_(Type::Array), array_(std::make_shared<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : type_(Type::Dictionary), dict_(std::make_shared<ValueMap>(std::move(m))) {}

bool Value::asBool() const {
    switch (type_) {
        case Type::Boolean:
            return bool_;
        case Type::Integer:
            return int_ != 0;
        case Type::Real:
            return real_ != 0;
        // Property lists written by hand say "true"/"YES"; a number string counts by its value.
        case Type::String:
            // Other text counts by its leading number, so "2" and "0.5" are true while "0" and
            // "false" are false.
            return string_ == "true" || string_ == "YES" || string_ == "yes" || asDouble() != 0;
        default:
            return false;
    }
}

long long Value::asInt() const {
    switch (type_) {
        case Type::Boolean:
            return bool_ ? 1 : 0;
        case Type::Integer:
            return int_;
        case Type::Real: {
            // Out-of-range reals would be undefined behaviour to convert.
            if (!(real_ > -9.2e18 && real_ < 9.2e18)) return 0;
            return static_cast<long long>(real_);
        }
        case Type::String: {
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // would otherwise be taken for one of its own.
            errno = 0;
            char* end = nullptr;
            long long i = std::strtoll(string_.c_str(), &end, 10);
            // A stop at a point or exponent means the text is a real: "1.5" goes through asDouble
            // and gives 1, and "1e3" gives 1000 rather than 1. Text too large for strtoll takes
            // the same route and ends as 0 when the real is out of range.
            if (end != string_.c_str() && errno == 0 && *end != '.' && *end != 'e' && *end != 'E') return i;
            return Value(asDouble()).asInt();
        }
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Boolean:
            return bool_ ? 1 : 0;
        case Type::Integer:
            return static_cast<double>(int_);
        case Type::Real:
            return real_;
        case Type::String: {
            char* end = nullptr;
            double d = std::strtod(string_.c_str(), &end);
            // With no number at the start, strtod leaves end where it began.
            return end == string_.c_str() ? 0 : d;
        }
        default:
            return 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Boolean:
            return bool_ ? "true" : "false";
        case Type::Integer:
            return std::to_string(int_);
        case Type::Real: {
            char text[32];
            // Seventeen significant digits identify any double, so this is the fallback when
            // nothing shorter reads back equal. For 0.1 the loop already succeeds at precision 1,
            // avoiding 0.10000000000000001. NaN equals nothing and always ends here.
            std::snprintf(text, sizeof text, "%.17g", real_);
            // Prefer the shortest text that reads back to the same number.
            for (int precision = 1; precision < 17; ++precision) {
                char shorter[32];
                std::snprintf(shorter, sizeof shorter, "%.*g", precision, real_);
                if (std::strtod(shorter, nullptr) == real_) return shorter;
            }
            return text;
        }
        case Type::String:
            return string_;
        default:
            return "";
    }
}

const Value& Value::null() {
    static const Value none;
    return none;
}

const ValueVector& Value::asArray() const {
    return type_ == Type::Array ? *array_ : emptyArray();
}

const ValueMap& Value::asDictionary() const {
    return type_ == Type::Dictionary ? *dict_ : emptyDictionary();
}

// A missing key, or a value that is not a dictionary, yields the null value, so v["a"]["b"] works
// even when "a" is absent.
const Value& Value::operator[](const std::string& key) const {
    const ValueMap& dict = asDictionary();
    auto it = dict.find(key);
    return it == dict.end() ? null() : it->second;
}

bool Value::hasKey(const std::string& key) const {
    return asDictionary().count(key) != 0;
}

bool Value::operator==(const Value& o) const {
    // No conversion takes place: integer 1 and real 1.0 are unequal.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return bool_ == o.bool_;
        case Type::Integer:
            return int_ == o.int_;
        case Type::Real:
            return real_ == o.real_;
        case Type::String:
            return string_ == o.string_;
        case Type::Array:
            // Compares contents, not pointers; nested values come back through this operator.
            return *array_ == *o.array_;
        case Type::Dictionary:
            return *dict_ == *o.dict_;
    }
    return false;
}

}  // namespace eng
