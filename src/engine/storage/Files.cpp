/*
 * Reads a whole file as bytes, block by block.
 */
#include "engine/storage/Files.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string text;
    char block[1 << 14];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get()))
        text.append(block, size);
    // fread answers 0 at the end and on an error alike; after an error the part already read is
    // dropped.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(text));
}

}  // namespace engine
