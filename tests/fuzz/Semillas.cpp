// Runs the fuzz target once over every file of the folders given on the command line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

int main(int argc, char** argv)
{
    int archivos = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entrada : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream archivo(entrada.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++archivos;
        }
    }
    std::printf("%d seed files\n", archivos);
    return archivos > 0 ? 0 : 1;
}
