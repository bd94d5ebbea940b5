// The least making and dropping a tree of objects must do, as the limit the
// tree and scene-change benchmarks are measured against: allocate and free
// as many named objects, each held by a shared handle, with as many
// components between them.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Seconds for `rounds` times building and dropping `objects` named objects
// with `components` components between them.
inline double bareObjectsSeconds(size_t objects, size_t components, int64_t rounds) {
    struct Bare {
        std::string name;
        std::vector<std::shared_ptr<int>> parts;
    };
    auto start = std::chrono::steady_clock::now();
    for (int64_t r = 0; r < rounds; ++r) {
        std::vector<std::shared_ptr<Bare>> made;
        made.reserve(objects);
        for (size_t i = 0; i < objects; ++i) {
            auto o = std::make_shared<Bare>();
            o->name = "object name " + std::to_string(i);
            if (i < components) o->parts.push_back(std::make_shared<int>(int(i)));
            made.push_back(std::move(o));
        }
        benchmark::DoNotOptimize(made.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
