/*
 * Shares picture jobs between short-lived worker threads and the caller that needs the result. A
 * job goes from Queued to Running to Done, and whoever moves it out of Queued under the lock owns
 * its decoding, so it is decoded at most once. The lock is released while pixels are decoded, and
 * changed_ wakes waiters after a job is decoded or a worker ends.
 */
#include "engine/render/PictureDecodeQueue.h"

#include "engine/render/PngDecoder.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace eng {

namespace {

// A few threads are plenty for one scene's pictures, and one core stays with the game.
constexpr int kMostWorkers = 3;

// Eight cores give 3 workers and one core gives 0. An unknown core count is reported as 0, and the
// clamp turns the resulting -1 into 0.
int defaultWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMostWorkers);
}

}  // namespace

PictureDecodeQueue& PictureDecodeQueue::instance() {
    // Never destroyed: a worker may still be returning while the process exits.
    static PictureDecodeQueue* queue = new PictureDecodeQueue();
    return *queue;
}

PictureDecodeQueue::PictureDecodeQueue() : limit_(defaultWorkers()) {}

void PictureDecodeQueue::decode(PictureDecodeJob& job) {
    job.pixels = PngDecoder::decode(job.bytes.data(), job.bytes.size(), job.error);
    job.opaque = job.pixels.everyPixelOpaque();
    // Swapping with an empty vector frees the memory, which clear() need not do.
    std::vector<uint8_t>().swap(job.bytes);
}

void PictureDecodeQueue::submit(const std::shared_ptr<PictureDecodeJob>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    job->state = PictureDecodeJob::State::Queued;
    queue_.push_back(job);
    // A thread is added only while queued jobs outnumber running workers: with one worker running,
    // the first waiting job starts none and the second does.
    if (running_ >= limit_ || running_ >= static_cast<int>(queue_.size())) {
        return;
    }
    ++running_;
    try {
        // Workers end when the queue is empty, so none is left waiting at exit.
        std::thread([this] { work(); }).detach();
    } catch (const std::system_error&) {
        --running_;  // no thread: the job decodes on first use
    }
}

void PictureDecodeQueue::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!queue_.empty()) {
        std::shared_ptr<PictureDecodeJob> job = std::move(queue_.front());
        queue_.pop_front();
        job->state = PictureDecodeJob::State::Running;
        lock.unlock();
        decode(*job);
        lock.lock();
        job->state = PictureDecodeJob::State::Done;
        changed_.notify_all();
    }
    // Done under the same lock as the empty check, so submit cannot count on a worker that is
    // about to leave.
    --running_;
    changed_.notify_all();
}

bool PictureDecodeQueue::takeQueued(PictureDecodeJob& job) {
    if (job.state != PictureDecodeJob::State::Queued) {
        return false;
    }
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const auto& queued) { return queued.get() == &job; });
    if (it != queue_.end()) {
        // This drops the queue's share of the job, so the caller must hold its own.
        queue_.erase(it);
    }
    return true;
}

void PictureDecodeQueue::waitDone(std::unique_lock<std::mutex>& lock, PictureDecodeJob& job) {
    changed_.wait(lock, [&] { return job.state == PictureDecodeJob::State::Done; });
}

void PictureDecodeQueue::finish(PictureDecodeJob& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (takeQueued(job)) {
        job.state = PictureDecodeJob::State::Running;
        lock.unlock();
        decode(job);
        lock.lock();
        job.state = PictureDecodeJob::State::Done;
        changed_.notify_all();
        return;
    }
    waitDone(lock, job);
}

void PictureDecodeQueue::cancel(PictureDecodeJob& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (takeQueued(job)) {
        // The job ends without pixels. Nobody needs waking, as finish and cancel take a Queued job
        // themselves instead of waiting for it.
        job.state = PictureDecodeJob::State::Done;
        return;
    }
    waitDone(lock, job);
}

void PictureDecodeQueue::setWorkerLimit(int workers) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Affects only later thread starts; running workers carry on until the queue is empty.
    limit_ = std::clamp(workers, 0, kMostWorkers);
}

int PictureDecodeQueue::workerLimit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return limit_;
}

void PictureDecodeQueue::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return running_ == 0; });
}

}  // namespace eng
