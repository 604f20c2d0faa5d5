#pragma once
// The headmaster's door keypad code. The school upper floor's hint shows it and the keypad accepts
// it, so both take it from here; it is eight digits, the same in every language.
namespace mc {

inline constexpr const char* kHeadmasterCode = "31805413";

}  // namespace mc
