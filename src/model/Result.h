#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace lumivane {

// Why something was not done, in words the user can read.
struct Failure {
    std::string reason;
    friend bool operator==(const Failure&, const Failure&) = default;
};

// The one way the program says that something failed: a value, or why there
// is none. A caller that must tell failures apart names a failure type of its
// own (a code beside the reason) as E.
//
//     Result<Plan> plan = planIt();
//     if (!plan) return tell(plan.failure().reason);
//     use(*plan);
template <class T, class E = Failure>
class [[nodiscard]] Result {
public:
    Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : held_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return held_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& operator*() { return std::get<0>(held_); }
    const T& operator*() const { return std::get<0>(held_); }
    T* operator->() { return &std::get<0>(held_); }
    const T* operator->() const { return &std::get<0>(held_); }
    const E& failure() const { return std::get<1>(held_); }

    friend bool operator==(const Result&, const Result&) = default;

private:
    std::variant<T, E> held_;
};

// Done, or why not.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    const E& failure() const { return *failure_; }

    friend bool operator==(const Result&, const Result&) = default;

private:
    std::optional<E> failure_;
};

using Status = Result<void>;

}  // namespace lumivane
