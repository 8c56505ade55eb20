// Where libFuzzer is not linked in, a fuzzer is this program: it tries each file that it is given, and each file in a
// folder that it is given, once. A broken promise ends it as it ends libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& place) {
  if (!fs::is_directory(place)) return {place};
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int tried = 0;
  for (int argument = 1; argument < argc; ++argument) {
    for (const fs::path& file : inputsIn(argv[argument])) {
      std::ifstream stream(file, std::ios::binary);
      if (!stream) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
      }
      const std::string input{std::istreambuf_iterator<char>(stream), {}};
      std::fprintf(stderr, "%s\n", file.c_str());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
      ++tried;
    }
  }
  if (tried == 0) {
    std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...: there was nothing to try\n", argv[0]);
    return 1;
  }
  std::printf("%d inputs tried\n", tried);
}
