#pragma once
// Calls that may hang for good (a directory or a mount on a network file system that is gone)
// run on a thread of their own, and the caller waits a limited time for them. A call stuck in the
// kernel cannot be cancelled: its thread is left to finish on its own, and it frees what it holds.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// What a call left running reports: its result once it has returned.
template <class T>
struct WorkState {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<T> result;

    bool finished()
    {
        std::lock_guard lock(mutex);
        return result.has_value();
    }
};

// Starts work() on a thread of its own, left to finish whenever it does.
template <class T>
std::shared_ptr<WorkState<T>> startWork(std::function<T()> work)
{
    auto state = std::make_shared<WorkState<T>>();
    std::thread([state, work = std::move(work)] {
        T value = work();
        std::lock_guard lock(state->mutex);
        state->result = std::move(value);
        state->done.notify_all();
    }).detach();
    return state;
}

// work()'s result, or std::nullopt when it has not returned within ms milliseconds.
template <class T>
std::optional<T> runWithin(int ms, std::function<T()> work)
{
    const auto state = startWork(std::move(work));
    std::unique_lock lock(state->mutex);
    if (!state->done.wait_for(lock, std::chrono::milliseconds(ms), [&] { return state->result.has_value(); }))
        return std::nullopt;
    return std::move(state->result);
}
