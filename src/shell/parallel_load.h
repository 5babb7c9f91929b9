#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

// The most threads a loading stage uses, the calling one included. A few already
// decode a stage within a frame or two; one per core would only add a malloc arena per
// thread, each keeping memory the process never uses again.
constexpr size_t kLoadThreads = 4;

// Runs load(i) for i in [0, count) on a few worker threads and returns the results in
// index order. A loading stage stalls a whole frame, and decoding pictures and sounds
// one by one takes several frames' worth; the decoders share nothing, so the stage
// decodes side by side and joins before it returns. The first failure in index order
// is rethrown on the calling thread, as a one-by-one load would have raised it.
template <class T, class Load>
std::vector<std::shared_ptr<T>> LoadInParallel(size_t count, Load load) {
  std::vector<std::shared_ptr<T>> results(count);
  std::vector<std::exception_ptr> errors(count);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        results[i] = load(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::min({count, cores, kLoadThreads});
  std::vector<std::thread> workers;
  try {
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one share the work. Left
    // to unwind, the started threads would still be joinable and end the process.
  }
  work();
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  return results;
}
