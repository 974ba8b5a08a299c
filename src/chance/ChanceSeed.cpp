/*
 * Reads a seed from the command line and settles which one is used. takeChanceOption fills the
 * request argument by argument, checkChanceRequest judges it when all are read, and seedOf then
 * takes the given seed or makes a fresh one.
 */
#include "chance/ChanceSeed.h"

#include <charconv>
#include <chrono>
#include <random>

#include "chance/ChanceNumbers.h"

namespace lumivane {

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number past 64 bits is refused, not wrapped: 18446744073709551616 gives nothing.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::uint64_t freshSeed() {
    std::uint64_t mixed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        mixed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
    } catch (const std::exception&) {
        // No random device here: the clock alone.
    }
    // The mixing step spreads the clock's fast-changing low bits over the whole seed.
    return splitMix64(mixed);
}

std::string seedLine(std::uint64_t seed) { return "seed " + std::to_string(seed); }

Result<bool> takeChanceOption(const std::vector<std::string>& args, std::size_t& i, ChanceRequest& request) {
    const std::string& a = args[i];
    if (a == "--random") {
        request.random = true;
        return true;
    }
    if (a != "--seed") return false;
    if (i + 1 >= args.size()) return Failure{"--seed needs a value"};
    // The next argument is taken whatever it is, so "--seed --random" fails as a bad number. A
    // repeated --seed replaces the earlier one.
    const std::string& value = args[++i];
    request.seed = parseSeed(value);
    if (!request.seed)
        return Failure{"--seed takes a whole number from 0 to 18446744073709551615, not \"" + value + "\""};
    return true;
}

// Checked only at the end because --seed may stand before --random.
Status checkChanceRequest(const ChanceRequest& request) {
    if (request.seed && !request.random) return Failure{"--seed goes with --random"};
    return {};
}

std::uint64_t seedOf(const ChanceRequest& request) { return request.seed ? *request.seed : freshSeed(); }

}  // namespace lumivane
