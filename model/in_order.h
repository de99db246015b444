#pragma once

// The literal-order evaluation of the models keeps every intermediate value in
// volatile storage. The compiler performs each volatile read and write where
// the program puts it, in the program's order; an operation that reads its
// operands from such values and writes its result to one therefore runs
// between those accesses and nowhere else. Written one operation a statement
// (or a chain in which each operation takes the previous one's result), the
// evaluation meets its first floating-point fault exactly where the written
// order of the formulas puts it, whatever the optimiser would otherwise move.
using Ordered = volatile long double;

// Stores a result into the parameter set at this point of the evaluation, so
// that a fault further on finds it there.
inline void StoreInOrder(long double& field, long double value) {
  static_cast<volatile long double&>(field) = value;
}
