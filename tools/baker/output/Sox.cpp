/*
 * Runs SoX as a child process and exchanges audio with it through pipes, without temporary files.
 * The three public functions differ only in their arguments and in whether they send or receive
 * raw samples; errors of all three come from the same helper.
 */
#include "baker/output/Sox.h"

#include <gio/gio.h>

#include <cstring>

#include "baker/Basics.h"

namespace baker {
namespace {

// Raw samples have no header, so rate, type and channel count must be spelled out. The final "-"
// is standard input or output, depending on where this stands in the command.
const std::string kRawPipe = fmt::format("-t f32 -r {} -c 1 -", kSampleRate);

std::string runSox(const std::string& arguments, const Samples& input) {
  // -R makes noise repeatable; -V1 keeps all but errors quiet.
  const std::string command = "sox -R -V1 " + arguments;
  g_autoptr(GError) error = nullptr;
  g_auto(GStrv) words = nullptr;
  if (!g_shell_parse_argv(command.c_str(), nullptr, &words, &error)) fail("{}: {}", command, error->message);

  const auto flags = static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE);
  g_autoptr(GSubprocess) sox = g_subprocess_newv(words, flags, &error);
  // The bytes are not copied, which is fine because the call below blocks until SoX is done with
  // them.
  g_autoptr(GBytes) given = g_bytes_new_static(input.data(), input.size() * sizeof(float));
  g_autoptr(GBytes) output = nullptr;
  // This feeds the input and drains the output together; doing one after the other could block
  // both sides on a full pipe.
  if (!sox || !g_subprocess_communicate(sox, given, nullptr, &output, nullptr, &error)) fail("{}", error->message);
  // Empty output counts as a failure even if SoX reports success.
  if (!g_subprocess_get_successful(sox) || g_bytes_get_size(output) == 0) fail("this failed: {}", command);
  return {static_cast<const char*>(g_bytes_get_data(output, nullptr)), g_bytes_get_size(output)};
}

Samples toSamples(const std::string& bytes) {
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace

Samples synthesise(const std::string& effects) {
  // "-n" means no input file: the effects themselves have to generate the sound.
  return toSamples(runSox(fmt::format("-r {} -n {} {}", kSampleRate, kRawPipe, effects), {}));
}

Samples process(const Samples& samples, const std::string& effects) {
  return toSamples(runSox(fmt::format("{0} {0} {1}", kRawPipe, effects), samples));
}

std::string encodeOgg(const Samples& samples) { return runSox(kRawPipe + " -t ogg -C 3 -", samples); }

}  // namespace baker
