/*
 * Feeds jobs from one locked queue to two threads, and lets a coroutine wait for its job frame by
 * frame. RunDetached only queues; Run also holds a future, through which the job's exception
 * reaches the awaiting code.
 */
#include "engine/core/Workers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace engine::Workers {
namespace {

constexpr int ThreadCount = 2;

/// Its threads start with the first job.
class Pool {
public:
    ~Pool() { Join(); }

    void Submit(std::function<void()> job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        while (_threads.size() < ThreadCount)
            _threads.emplace_back([this] { Work(); });
        _changed.notify_one();
    }

    void Join() {
        SetClosing(true);
        // Runs without the lock, which the threads need to empty the queue. The exchange leaves no
        // threads, so a later Submit starts new ones.
        for (std::thread& thread : std::exchange(_threads, {}))
            thread.join();
        SetClosing(false);
    }

private:
    void SetClosing(bool closing) {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, so that a thread between its test and its sleep cannot miss the
        // change.
        _closing = closing;
        _changed.notify_all();
    }

    void Work() {
        // An empty function ends the thread, so a submitted job must not be empty.
        while (const std::function<void()> job = Take())
            Log::Guarded(job);
    }

    /// None once the pool is closing and no job is left.
    std::function<void()> Take() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
        if (_jobs.empty())
            return nullptr;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    bool _closing = false;
};

Pool pool;

}  // namespace

void RunDetached(std::function<void()> work) {
    pool.Submit(std::move(work));
}

Task<> Run(std::function<void()> work, CancelToken token) {
    token.ThrowIfCancelled();
    // The work stays here until it is done, so that what it captured is released on the main thread.
    const auto job = std::make_shared<std::packaged_task<void()>>(std::ref(work));
    std::future<void> outcome = job->get_future();
    pool.Submit([job] { (*job)(); });

    do {
        co_await NextFrame();
    } while (!Time::State().fixedFrames && outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // At a fixed frame time this blocks after one frame, so the result's frame does not depend on
    // the work's speed. It must come before the cancel check: throwing earlier would destroy
    // `work` while a thread still runs it.
    outcome.wait();
    token.ThrowIfCancelled();
    outcome.get();
}

void Join() {
    pool.Join();
}

}  // namespace engine::Workers
