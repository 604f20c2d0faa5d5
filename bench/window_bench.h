#pragma once
// Plays a script from bench/scripts in the game's own window under a virtual X server at
// 1280x720, with Mesa's software renderer, and reads the frame statistics that the run logs at
// its end (the frames after the script's measure-frames step). Each benchmark plays its script
// twice: with the game's look (materials, shadow maps, the finishing pass) and without it, the
// plain renderer, and prints the two sets of figures side by side.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/temp_dir.h"

namespace mc::bench {

struct WindowedRun {
    std::string error;  // empty when the run passed and its statistics were read
    double fps = 0.0, meanMilliseconds = 0.0, worstMilliseconds = 0.0;
    long frames = 0;
    double peakMegabytes = 0.0;        // the largest process of the run (the game or the X server)
    double textureMilliseconds = 0.0;  // generating the material textures at start-up
    // The mean of each column of the run's profile (--profile) over the measured frames: where the
    // frame went, by section, on the CPU and the GPU.
    std::vector<std::pair<std::string, double>> breakdown;
};

// The means of the last `frames` lines of a profile CSV, by column, the frame counter left out.
inline std::vector<std::pair<std::string, double>> profileMeans(const std::string& file, long frames) {
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> names;
    if (!std::getline(in, line)) return {};
    for (std::stringstream header(line); std::getline(header, line, ',');) names.push_back(line);
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::atof(cell.c_str()));
        if (row.size() == names.size()) rows.push_back(std::move(row));
    }
    const size_t first = rows.size() > static_cast<size_t>(frames) ? rows.size() - static_cast<size_t>(frames) : 0;
    std::vector<std::pair<std::string, double>> means;
    for (size_t c = 1; c < names.size() && first < rows.size(); ++c) {
        double sum = 0.0;
        for (size_t r = first; r < rows.size(); ++r) sum += rows[r][c];
        means.emplace_back(names[c], sum / static_cast<double>(rows.size() - first));
    }
    return means;
}

// plainLook: the renderer without its look (MC_PLAIN_LOOK=1), the baseline of the figures.
inline WindowedRun playScriptInWindow(const std::string& script, bool plainLook = false) {
    WindowedRun run;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        run.error = "xvfb-run is not installed";
        return run;
    }
    const std::filesystem::path dir = freshTempDir("window");
    const std::string log = (dir / "run.log").string();
    const std::string command = std::string(plainLook ? "MC_PLAIN_LOOK=1 " : "") +
                                "vblank_mode=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(MC_BINARY_DIR) + "/app/mutantcity --script " + MC_SOURCE_ROOT +
                                "/bench/scripts/" + script + " --data-dir " + dir.string() + " --profile " +
                                (dir / "profile.csv").string() + " 2> " + log;
    const int status = std::system(command.c_str());
    rusage usage{};
    if (getrusage(RUSAGE_CHILDREN, &usage) == 0) run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;

    FILE* f = std::fopen(log.c_str(), "r");
    char line[512];
    std::string last;
    while (f && std::fgets(line, sizeof line, f)) {
        last = line;
        std::sscanf(line, "frames since the start: mean %lf ms (%lf fps), worst %lf ms, %ld frames",
                    &run.meanMilliseconds, &run.fps, &run.worstMilliseconds, &run.frames);
        if (const char* t = std::strstr(line, "material textures made in "))
            std::sscanf(t, "material textures made in %lf", &run.textureMilliseconds);
    }
    if (f) std::fclose(f);
    run.breakdown = profileMeans((dir / "profile.csv").string(), run.frames);
    if (status != 0)
        run.error = "the windowed run failed: " + last;
    else if (run.frames == 0)
        run.error = "the run logged no frame statistics";
    std::filesystem::remove_all(dir);
    return run;
}

// Where the frame went in each run, as `./run bench` prints it under the benchmark's line: the mean
// milliseconds of every section that took any, CPU / GPU; the draw.* sections are parts of draw.
inline void printBreakdown(const char* what, const WindowedRun& run) {
    std::printf("  %s, mean of %ld frames: frame %.2f ms |", what, run.frames, run.meanMilliseconds);
    for (const auto& [name, ms] : run.breakdown) {
        const size_t cut = name.rfind("_cpu_ms");
        if (cut == std::string::npos || cut + 7 != name.size()) continue;
        const std::string section = name.substr(0, cut);
        double gpu = 0.0;
        for (const auto& [other, value] : run.breakdown)
            if (other == section + "_gpu_ms") gpu = value;
        if (ms < 0.005 && gpu < 0.005) continue;
        if (gpu > 0.0)
            std::printf(" %s %.2f/%.2f", section.c_str(), ms, gpu);
        else
            std::printf(" %s %.2f", section.c_str(), ms);
    }
    std::printf("\n");
}

// One iteration of the script as a benchmark, played with the look and then without it; the
// figures as counters (those of the plain run end in _plain) and its target as the label.
inline void benchmarkScriptInWindow(benchmark::State& state, const std::string& script, const char* target) {
    WindowedRun run, plain;
    for (auto _ : state) {
        run = playScriptInWindow(script);
        plain = playScriptInWindow(script, true);
    }
    for (const WindowedRun* r : {&run, &plain})
        if (!r->error.empty()) {
            state.SkipWithError(r->error.c_str());
            return;
        }
    printBreakdown("with the look", run);
    printBreakdown("plain", plain);
    state.counters["fps"] = run.fps;
    state.counters["fps_plain"] = plain.fps;
    state.counters["mean_ms"] = run.meanMilliseconds;
    state.counters["mean_ms_plain"] = plain.meanMilliseconds;
    state.counters["worst_ms"] = run.worstMilliseconds;
    state.counters["worst_ms_plain"] = plain.worstMilliseconds;
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["peak_MB"] = run.peakMegabytes;
    state.counters["textures_ms"] = run.textureMilliseconds;
    state.SetLabel(target);
}

}  // namespace mc::bench
