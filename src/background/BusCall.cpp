/*
 * Gives the two text forms a bus call needs: the type signature of its arguments and the URI of a
 * picture file.
 */
#include "background/BusCall.h"

namespace lumivane {
namespace {

// The cases follow the order of the alternatives in BusValue, with bool as the last. Reordering
// that variant without this switch would send values under the wrong type.
char typeCode(const BusValue& value) {
    switch (value.index()) {
        case 0: return 's';
        case 1: return 'i';
        case 2: return 'u';
        default: return 'b';
    }
}

bool keptInUri(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string signatureOf(const BusCall& call) {
    std::string signature;
    for (const BusArgument& argument : call.arguments) {
        switch (argument.kind) {
            // Only a plain argument shows its value's type; a variant is 'v' whatever it holds.
            case BusArgument::Kind::Plain: signature += typeCode(argument.value); break;
            case BusArgument::Kind::Variant: signature += 'v'; break;
            case BusArgument::Kind::Dictionary: signature += "a{sv}"; break;
            case BusArgument::Kind::File: signature += 'h'; break;
        }
    }
    return signature;
}

std::string fileUri(const std::string& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolutePath) {
        // Where char is signed, a byte above 127 would be negative and index outside kHex. As
        // UTF-8, é is C3 A9 and becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (keptInUri(byte)) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}

}  // namespace lumivane
