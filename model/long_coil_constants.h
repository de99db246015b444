#pragma once

// The constants of the long-coil formula, shared by its evaluation and by the
// literal-order replay of the models.

// The constants built from pi = 3.1415926, each written as a quotient of
// integers so that it rounds once.
inline constexpr long double kEightOverThreePi = 80000000.0L / 94247778.0L;
inline constexpr long double kTwoOverThreePi = 20000000.0L / 94247778.0L;
inline constexpr long double kOneOverThirtyPi = 1000000.0L / 94247778.0L;
inline constexpr long double kOneOver336Pi = 10000000.0L / 10555751136.0L;
inline constexpr long double kPiSquared = 9.86960406437476L;
// mu0 * pi = 4 pi^2 1e-7.
inline constexpr long double kMu0Pi = 3.947841625749904e-6L;

// The coefficients of k^3, k^5, ..., k^13 of each series, signs included.
inline constexpr int kOddPowerCount = 6;
using OddPowerCoefficients = long double[kOddPowerCount];

inline constexpr OddPowerCoefficients kNagaokaCoefficients = {
    -1.0L / 8.0L, 1.0L / 16.0L, -15.0L / 128.0L, 21.0L / 128.0L, -315.0L / 1024.0L, 297.0L / 512.0L,
};
inline constexpr OddPowerCoefficients kB2Coefficients = {
    -5.0L / 12.0L,  2.0L / 3.0L,       -95.0L / 64.0L,
    217.0L / 64.0L, -2135.0L / 256.0L, 21571.0L / 1024.0L,
};
inline constexpr OddPowerCoefficients kB4Coefficients = {
    17.0L / 90.0L,       -53.0L / 48.0L,  1265.0L / 288.0L,
    -38857.0L / 2304.0L, 3913.0L / 64.0L, 2206281.0L / 10240.0L,
};
inline constexpr OddPowerCoefficients kB6Coefficients = {
    1.0L / 60.0L,     -15.0L / 56.0L,    1117.0L / 336.0L,
    -1183.0L / 48.0L, 76461.0L / 512.0L, -4043831.0L / 5120.0L,
};
