/*
 * Loads the saved state and replaces it by way of a draft file, skipping the write when the text
 * is the same as last time.
 */
#include "server/core/state_file.h"

#include <fstream>
#include <sstream>

namespace vemora::server {

namespace fs = std::filesystem;

std::optional<Value> StateFile::read() const {
    std::error_code error;
    // An error while looking does not count as a missing file.
    if (path_.empty() || (!fs::exists(path_, error) && !error)) return std::make_optional<Value>();
    std::ostringstream text;
    text << std::ifstream(path_, std::ios::binary).rdbuf();
    std::optional<Value> state = Value::parse(text.str());
    if (state && !(*state)["accounts"].isArray()) state.reset();
    return state;
}

bool StateFile::write(const Value& state) {
    if (path_.empty()) return true;
    std::string text = state.dump();
    if (text == written_) return true;

    const fs::path draft = fs::path(path_) += ".new";
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    std::ofstream file(draft, std::ios::binary);
    // Access is narrowed before any state is written to the draft.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    if (error || !(file << text << std::flush)) return false;
    fs::rename(draft, path_, error);
    // Remembered only after the rename, so that a failed write is tried again.
    if (!error) written_ = std::move(text);
    return !error;
}

}  // namespace vemora::server
