// The library's way and the platform's raw way of the same work, timed in
// alternating batches in one run: what the benchmarks compare.
#ifndef BENCH_SIDE_BY_SIDE_H
#define BENCH_SIDE_BY_SIDE_H

#include <windows.h>

#include <vector>

#include "bench_clock.h"

// Microseconds per call of `batch` calls of body(i), the GDI batch flushed
// on both sides.
template <typename Body>
double time_batch(Body& body, int batch) {
    GdiFlush();
    const double start = now_us();
    for (int i = 0; i < batch; ++i) body(i);
    GdiFlush();
    return (now_us() - start) / batch;
}

struct SideBySide {
    double library_us;  // median of the repetitions
    double raw_us;
    double ratio;       // median of the ratios of neighbouring batches
};

// Runs each side once untimed (first-use costs are not the steady cost),
// then `repetitions` pairs of batches, which side goes first alternating.
template <typename Library, typename Raw>
SideBySide side_by_side(int repetitions, int batch, Library& library, Raw& raw) {
    time_batch(library, batch);
    time_batch(raw, batch);
    std::vector<double> library_times, raw_times, ratios;
    for (int rep = 0; rep < repetitions; ++rep) {
        const bool library_first = rep % 2 == 0;
        const double first = library_first ? time_batch(library, batch) : time_batch(raw, batch);
        const double second = library_first ? time_batch(raw, batch) : time_batch(library, batch);
        library_times.push_back(library_first ? first : second);
        raw_times.push_back(library_first ? second : first);
        if (raw_times.back() > 0) ratios.push_back(library_times.back() / raw_times.back());
    }
    return {median(library_times), median(raw_times), median(ratios)};
}

#endif
