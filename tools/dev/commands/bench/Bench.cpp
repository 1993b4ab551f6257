// Each figure is measured within this one run, and a ratio's two sides take turns, so that a busy machine slows both.
#include "dev/commands/Commands.h"
#include "dev/commands/bench/Measures.h"
#include "korvlib/config/JsonWriter.h"

#include <cmath>
#include <cstdlib>

namespace dev {

int bench(const Options& options) {
    Korvlib::JsonWriter json;
    const auto report = [&json](const char* key, double value) { json.member(key, std::round(value * 100) / 100); };

    // First, while the process is still small.
    const CampaignCosts campaign = measureCampaign(options);
    const CrowdCosts crowd = measureCrowdedFrame(options);

    json.beginObject();
    report("sprite_ratio", measureSpriteRatio(options));
    report("frame_ratio", crowd.frameRatio);
    report("frame_cpu_p99_ms", crowd.cpuMilliseconds);
    json.member("draw_calls", crowd.drawCalls);
    report("start_ratio", measureStartRatio());
    report("stage_load_ms", campaign.longestLoadMilliseconds);
    report("peak_rss_mb", campaign.peakMegabytes);
    report("restart_growth_mb", measureRestartGrowth(options));
    fmt::print("{}\n", json.endObject().text());
    return EXIT_SUCCESS;
}

} // namespace dev
