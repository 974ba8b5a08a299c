#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// A plain value on the session bus: a string (s), a 32-bit integer (i), an
// unsigned one (u) or a boolean (b).
using BusValue = std::variant<std::string, std::int32_t, std::uint32_t, bool>;

// One argument of a method call, in the few shapes the desktops take.
struct BusArgument {
    enum class Kind {
        Plain,       // the value as it is
        Variant,     // the value wrapped in a variant (v)
        Dictionary,  // a{sv}: names and values, each value in a variant
        File,        // h: the descriptor of the file at `path`, opened for reading
    };
    Kind kind = Kind::Plain;
    BusValue value;
    std::vector<std::pair<std::string, BusValue>> entries;
    std::string path;

    static BusArgument plain(BusValue value) { return {Kind::Plain, std::move(value), {}, {}}; }
    static BusArgument variant(BusValue value) { return {Kind::Variant, std::move(value), {}, {}}; }
    static BusArgument dictionary(std::vector<std::pair<std::string, BusValue>> entries) {
        return {Kind::Dictionary, {}, std::move(entries), {}};
    }
    static BusArgument file(std::string path) { return {Kind::File, {}, {}, std::move(path)}; }
    friend bool operator==(const BusArgument&, const BusArgument&) = default;
};

// A method call: to whom, on which object and interface, and with what.
struct BusCall {
    std::string service;
    std::string path;
    std::string interface;
    std::string method;
    std::vector<BusArgument> arguments;
    friend bool operator==(const BusCall&, const BusCall&) = default;
};

// The call's arguments as the bus types them ("sa{sv}u").
std::string signatureOf(const BusCall& call);

// A file's URI as the desktops take it: file:// and the path with every byte
// but letters, digits, "-._~" and "/" written as %XX, so that the URI holds
// no quote or space a script or a settings value would trip over.
std::string fileUri(const std::string& absolutePath);

}  // namespace lumivane
