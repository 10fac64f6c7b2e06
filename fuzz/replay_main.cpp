// The fuzz targets without libFuzzer: every file of the corpus directories (or files) given on
// the command line is fed to the target once, as the fuzzer would. Built with the ordinary
// compiler, so that the tests replay the corpora on any machine; a failing input aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path place = argv[i];
        if (!std::filesystem::exists(place))
            continue; // a target without a corpus yet
        if (!std::filesystem::is_directory(place)) {
            inputs += replay(place);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                inputs += replay(entry.path());
    }
    std::printf("%d inputs replayed\n", inputs);
    return 0;
}
