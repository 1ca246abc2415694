/*
 * Reserves a unique temporary file name by creating the file, and deletes it on destruction
 * together with its database side files.
 */
#include "KeptStore.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

KeptStore::KeptStore() {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/wellbo-hub-store-XXXXXX";
    const int fd = mkstemp(&path_[0]);
    if (fd >= 0) close(fd);
}

KeptStore::~KeptStore() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path_ + suffix).c_str());
}

