/*
 * Keeps files in one folder, whose open descriptor carries the lock that shuts out a second game.
 * Open must come before the other calls, as it sets the path they build on. Write goes through a
 * temporary file and a rename, one Attempt for each step, so that a failure at any step ends in
 * the same cleanup.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace engine::DataFolder {
namespace {

std::string folderPath;
int folder = -1;  ///< held open for its lock
std::mutex writing;
std::function<bool(WriteStep)> writeFault;

std::string PathOf(std::string_view name) {
    return folderPath + "/" + std::string(name);
}

bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        // An interrupted write is tried again: its -1 counts as 0 bytes below. A short write goes
        // on with the rest.
        if (written < 0 && errno != EINTR)
            return false;
        text.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

void Attempt(WriteStep step, const std::function<bool()>& operation) {
    // A faulted step is not carried out at all, and reports EIO.
    const bool faulted = writeFault && writeFault(step);
    if (faulted || !operation())
        throw std::system_error(faulted ? EIO : errno, std::generic_category(), ToText(step));
}

}  // namespace

void Open(const std::string& path) {
    Close();
    folderPath = path;
    std::error_code ignored;  // opening it tells
    std::filesystem::create_directories(path, ignored);
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        // The descriptor stays -1, so openat fails in each later Write, which then answers false.
        Log::Error(Format("Cannot open the data folder {0}: {1}. Nothing will be saved.", path, std::strerror(errno)));
    } else if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Only a lock held elsewhere is fatal. After any other flock error the folder is used
        // without a lock.
        Close();
        throw std::runtime_error(Format("Another running game is using the data folder {0}.", path));
    }
}

void Close() {
    if (folder >= 0)
        close(std::exchange(folder, -1));
}

const std::string& Path() {
    return folderPath;
}

bool Exists(std::string_view name) {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Read(std::string_view name) {
    return ReadFile(PathOf(name));
}

bool Write(std::string_view name, std::string_view text) {
    // Two writes of the same name would share one temporary file.
    const std::scoped_lock lock(writing);
    const std::string target(name);
    const std::string temporary = target + ".new";
    int file = -1;
    try {
        Attempt(WriteStep::Create, [&] {
            file = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return file >= 0;
        });
        Attempt(WriteStep::Write, [&] { return WriteAll(file, text); });
        // Before the rename, so that the name never leads to contents that are not yet on the
        // disk.
        Attempt(WriteStep::Sync, [&] { return fsync(file) == 0; });
        // The descriptor is given up before the result is known, so the handler below does not
        // close it twice.
        Attempt(WriteStep::Close, [&] { return close(std::exchange(file, -1)) == 0; });
        Attempt(WriteStep::Rename, [&] { return renameat(folder, temporary.c_str(), folder, target.c_str()) == 0; });
        // Makes the rename itself last. If this fails the answer is false, though the new file is
        // already in place.
        Attempt(WriteStep::SyncFolder, [&] { return fsync(folder) == 0; });
        return true;
    } catch (const std::system_error& error) {
        if (file >= 0)
            close(file);
        unlinkat(folder, temporary.c_str(), 0);
        Log::Error(Format("Could not save {0} ({1}).", PathOf(name), error.what()));
        return false;
    }
}

bool Delete(std::string_view name) {
    return unlink(PathOf(name).c_str()) == 0;
}

std::optional<std::string> SetAside(std::string_view name) {
    std::string aside;
    // Counts up to the first free name: with .unreadable-1 taken, the file becomes .unreadable-2.
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = Format("{0}.unreadable-{1}", name, number);
    if (rename(PathOf(name).c_str(), PathOf(aside).c_str()) != 0)
        return std::nullopt;
    return aside;
}

void SetWriteFault(std::function<bool(WriteStep)> fails) {
    const std::scoped_lock lock(writing);
    writeFault = std::move(fails);
}

}  // namespace engine::DataFolder
