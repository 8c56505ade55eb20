#pragma once

#include <string>
#include <vector>

// Runs the SoX program. Effects are written as on its command line; no shell is involved.
namespace baker {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;  // one channel

Samples synthesise(const std::string& effects);
Samples process(const Samples& samples, const std::string& effects);
std::string encodeOgg(const Samples& samples);

}  // namespace baker
