/*
 * Has mkdtemp make a uniquely named folder, throwing if that fails. Removal ignores errors, as
 * destructors should not throw.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tavrin-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
