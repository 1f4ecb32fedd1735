#pragma once
// A set of the members of a small enumeration in one byte: the castling rights and the board's
// coordinate borders are both four yes/no flags that stored settings and the position copy
// pass around as their bit pattern.

#include <cstdint>
#include <initializer_list>

template <typename Member, int kMembers>
class FlagSet {
  static_assert(kMembers > 0 && kMembers <= 8, "the set is one byte");

 public:
  constexpr FlagSet() = default;
  constexpr FlagSet(std::initializer_list<Member> members) {
    for (Member m : members) Include(m);
  }
  /// The set of the given bit pattern; bits beyond the members are dropped.
  static constexpr FlagSet FromBits(std::uint8_t bits) {
    return FlagSet(static_cast<std::uint8_t>(bits & kAll));
  }
  static constexpr FlagSet All() { return FlagSet(kAll); }

  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Contains(Member m) const { return (bits_ & Bit(m)) != 0; }
  constexpr void Include(Member m) { bits_ = static_cast<std::uint8_t>(bits_ | Bit(m)); }
  constexpr void Exclude(Member m) { bits_ = static_cast<std::uint8_t>(bits_ & ~Bit(m)); }
  constexpr bool operator==(const FlagSet&) const = default;

 private:
  static constexpr std::uint8_t kAll = static_cast<std::uint8_t>((1u << kMembers) - 1);
  constexpr explicit FlagSet(std::uint8_t bits) : bits_(bits) {}
  static constexpr std::uint8_t Bit(Member m) { return static_cast<std::uint8_t>(1u << static_cast<int>(m)); }
  std::uint8_t bits_ = 0;  // bit n is the member of value n
};
