#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"

namespace lumivane {

// A seed as the command lines take it: decimal digits only, 0 to 2^64 − 1.
std::optional<std::uint64_t> parseSeed(std::string_view text);

// A seed nobody chose: the system's random device mixed with the clock, so
// two runs in the same second still differ.
std::uint64_t freshSeed();

// The line that tells the user the seed, so a liked design can be made again:
// "seed 1234567890".
std::string seedLine(std::uint64_t seed);

// --random [--seed N] on a command line.
struct ChanceRequest {
    bool random = false;
    std::optional<std::uint64_t> seed;

    friend bool operator==(const ChanceRequest&, const ChanceRequest&) = default;
};

// Takes --random, or --seed with its value, standing at args[i] into
// `request`: true when it was one of them (i then at its value), false for
// any other argument; fails when --seed's value is missing or no seed.
Result<bool> takeChanceOption(const std::vector<std::string>& args, std::size_t& i, ChanceRequest& request);

// Once the whole command line is read: --seed goes with --random only.
Status checkChanceRequest(const ChanceRequest& request);

// The seed asked for, or a fresh one.
std::uint64_t seedOf(const ChanceRequest& request);

}  // namespace lumivane
