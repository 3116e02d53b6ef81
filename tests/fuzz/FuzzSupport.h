#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

// Helpers shared by the fuzz targets.

namespace cs::fuzz {

// Stops the run with one line naming the broken promise; the fuzzer keeps the input.
inline void require(bool holds, std::string_view promise) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: broken: %.*s\n", static_cast<int>(promise.size()),
                     promise.data());
        std::abort();
    }
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(out.good(), "the input can be written to the temp folder");
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// This process's own empty folder under the temp directory, named after the target and the
// process id so parallel fuzzers never meet; emptied again when the input is done.
class FuzzFolder {
  public:
    explicit FuzzFolder(std::string_view target)
        : path_(std::filesystem::temp_directory_path() /
                ("carstunts-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()))) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        std::filesystem::create_directories(path_, error);
        require(!error, "the temp folder can be created");
    }
    ~FuzzFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cs::fuzz
