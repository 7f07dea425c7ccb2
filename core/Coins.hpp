#pragma once

// Coin arithmetic that never wraps: a balance held at the limits of a 32-bit number instead of
// turning negative when a reward lands on a full purse.
namespace coins {

// `total` changed by `change` (negative for a loss), held within the 32-bit limits.
int saturatedSum(int total, long long change);

// Adds `change` to the saved balance, saturating, and returns the new balance.
int addSaved(long long change);

}  // namespace coins
