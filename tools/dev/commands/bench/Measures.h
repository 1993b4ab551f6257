// The measurements behind `brenova-dev bench`. Each starts and ends a game of its own.
#pragma once

#include "dev/commands/Commands.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace dev {

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value that this share of the samples do not exceed.
inline double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

// The median of how much longer `work` takes than `yardstick`.
double ratioOf(auto&& work, auto&& yardstick, int rounds) {
    std::vector<double> ratios(static_cast<std::size_t>(rounds));
    for (double& ratio : ratios)
        ratio = millisecondsOf(work) / millisecondsOf(yardstick);
    return quantile(ratios, 0.5);
}

// 600 blended sprites through the scene graph, over the same as one raw GL call.
double measureSpriteRatio(const Options& options);

struct CrowdCosts {
    double frameRatio = 0;      // Over a clear and one full-screen picture.
    double cpuMilliseconds = 0; // Without rasterising; the 99th percentile.
    int drawCalls = 0;
};

// A stage with 40 customers on its floor.
CrowdCosts measureCrowdedFrame(const Options& options);

// From launch to the first frame, over launch to a bare GL context. Both are runs of this program's "start" command.
double measureStartRatio();

struct CampaignCosts {
    double longestLoadMilliseconds = 0; // Of any frame between choosing a stage, or the next one, and playing it.
    double peakMegabytes = 0;
};

// Plays the campaign as a new player would, from the launch through the menus and every stage of the twelve rounds to
// the last boss, drawing as it goes.
CampaignCosts measureCampaign(const Options& options);

// In megabytes, over 100 restarts of one stage after the first ten.
double measureRestartGrowth(const Options& options);

} // namespace dev
