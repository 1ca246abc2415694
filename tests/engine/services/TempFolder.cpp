/*
 * Makes the folder with mkdtemp and removes it on destruction, ignoring removal errors because a
 * destructor must not throw.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace eng::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wellbo-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp fills in the X's in place, so it needs a writable, terminated buffer.
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace eng::test
