#include "content/audio/AudioPlanner.h"

#include "content/audio/Effect.h"
#include "content/audio/Music.h"
#include "content/core/Digest.h"
#include "content/core/Error.h"
#include "content/core/Files.h"

namespace content {

void planAudio(Plan& plan)
{
    const std::string tool = toolDigest("tools/content/audio/");
    for (const std::filesystem::path file : listFiles(plan.sources / "audio")) {
        const std::string source = "audio" / file;
        const std::string text = readFile(plan.sources / source);
        const auto add = [&](const std::string& name, auto render) {
            const std::string target = file.parent_path() / (name + ".ogg");
            const auto run = [=](const auto&) { return Package{{target, encodeVorbis(render())}}; };
            plan.jobs.push_back({target, source, digest({tool, target, text}), run});
        };

        if (file.extension() == ".abc") {
            add(file.stem(), [=] { return performTune(text, source); });
        } else if (file.extension() == ".sfx") {
            for (const Effect& effect : parseEffects(text, source))
                add(effect.name, [=] { return synthesise(effect); });
        } else {
            fail(source, "neither a tune (.abc) nor effects (.sfx)");
        }
    }
}

} // namespace content
