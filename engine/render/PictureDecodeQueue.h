#pragma once
// Decodes pictures on a few worker threads while the scene that asked for them is still being
// built. Only pixel decoding runs there: a job holds the file's bytes and gets back a surface
// (or an error text); nothing else in the engine is touched off the main thread, and nothing
// is logged there. The main thread collects a job with finish() before it needs the pixels,
// and decodes the job itself when no worker has got to it, so a picture is ready on first
// use either way and the result never depends on timing.

#include "engine/render/Bitmap.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

struct PictureDecodeJob {
    std::vector<uint8_t> bytes;      // the PNG file; freed once decoded
    Bitmap pixels;                   // the result, the job's until taken
    std::string error;               // why there are no pixels
    bool opaque = false;             // every pixel of the result fully opaque
    enum class State { Queued, Running, Done };
    State state = State::Queued;  // guarded by the queue's lock
};

class PictureDecodeQueue {
public:
    static PictureDecodeQueue& instance();

    // Queues `job`; a worker takes it up if one may run.
    void submit(const std::shared_ptr<PictureDecodeJob>& job);
    // Returns once `job` is decoded, decoding it here if no worker has started it.
    void finish(PictureDecodeJob& job);
    // Drops `job` if no worker has started it, else waits for the worker to end it.
    void cancel(PictureDecodeJob& job);

    // Worker threads allowed at once; 0 decodes every picture on first use.
    void setWorkerLimit(int workers);
    int workerLimit() const;
    // Blocks until no worker thread is running.
    void waitIdle();

    // The decoding itself (what a worker runs).
    static void decode(PictureDecodeJob& job);

private:
    PictureDecodeQueue();
    void work();
    bool takeQueued(PictureDecodeJob& job);  // with the lock held
    void waitDone(std::unique_lock<std::mutex>& lock, PictureDecodeJob& job);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<PictureDecodeJob>> queue_;
    int running_ = 0;
    int limit_ = 0;
};

}  // namespace eng
