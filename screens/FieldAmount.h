#pragma once
// The number a player typed into an amount field. Anything that is not a
// plain finite number from end to end (empty, "12abc", "inf") counts as 0, so a bad entry
// only leaves the buttons that need an amount disabled.
namespace plat {
class InputField;
}

double fieldAmount(const plat::InputField* field);
