#pragma once

// The parameter set's type belongs to the models that read it; the request
// owns its field table and the program's one instance.
#include "model/transducer_params.h"

inline constexpr int kInputCount = 13;
inline constexpr int kParamCount = 17;

// The fields in their fixed order, with the names the program uses for them;
// the first kInputCount are the inputs, in the order they are converted.
struct ParamField {
  const char* name;
  long double TransducerParams::*member;
};

inline constexpr ParamField kParamFields[kParamCount] = {
    {"D1", &TransducerParams::D1},         {"D2", &TransducerParams::D2},
    {"hh", &TransducerParams::hh},         {"Br", &TransducerParams::Br},
    {"R1", &TransducerParams::R1},         {"R2", &TransducerParams::R2},
    {"H", &TransducerParams::H},           {"ss", &TransducerParams::ss},
    {"D", &TransducerParams::D},           {"Roe", &TransducerParams::Roe},
    {"Lambda", &TransducerParams::Lambda}, {"Deltaz", &TransducerParams::Deltaz},
    {"vv", &TransducerParams::vv},         {"N", &TransducerParams::N},
    {"Rdif", &TransducerParams::Rdif},     {"Ldif", &TransducerParams::Ldif},
    {"Edif", &TransducerParams::Edif},
};

// The program's one parameter set, alive for the whole process. The window and
// the headless driver hand it to the calculation request; tests use their own.
extern TransducerParams transducerParams;
