// The CPU that a frame of stage 0 costs on all threads, against that of drawing only the same quads.
#include "playtest/pilot/Autopilot.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <ctime>

// Under the linker's wrap option this name means GL's own function, so a call through it is not
// recorded.
extern "C" void __real_glDrawElements(GLenum, GLsizei, GLenum, const void*); // NOLINT(bugprone-reserved-identifier)

namespace {

constexpr double kSecondsOfPlay = 60;
constexpr int kIndicesPerQuad = 6;

/// One draw call of the renderer, with the state that it was made in.
struct DrawCall {
    std::vector<engine::Quad> quads;
    GLint frameBuffer = 0;
    GLint texture = 0;
    GLint blendDestination = 0;
    bool blends = false;
};

std::vector<DrawCall> drawCalls;

// Must run before the draw call is passed on, as it reads the state that the call will use.
// Attribute 0 has to point at client memory holding whole quads, since that address is copied
// from: 12 indices copy 12 / 6 = 2 quads.
void record(GLsizei indices)
{
    void* first = nullptr;
    glGetVertexAttribPointerv(0, GL_VERTEX_ATTRIB_ARRAY_POINTER, &first);
    const auto* quads = static_cast<const engine::Quad*>(first);
    DrawCall& call = drawCalls.emplace_back();
    call.quads.assign(quads, quads + indices / kIndicesPerQuad);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &call.frameBuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &call.texture);
    glGetIntegerv(GL_BLEND_DST_RGB, &call.blendDestination);
    call.blends = glIsEnabled(GL_BLEND);
}

// Needs at least one recorded call, and a quad in each. It draws through the real function,
// because the wrapper would append to the list that this loop walks.
void replay()
{
    glBindFramebuffer(GL_FRAMEBUFFER, drawCalls.front().frameBuffer);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawCall& call : drawCalls) {
        const engine::Vertex& vertex = call.quads.front().front();
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof vertex, &vertex.texel);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof vertex, &vertex.color);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        (call.blends ? glEnable : glDisable)(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, call.blendDestination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        __real_glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.quads.size()) * kIndicesPerQuad,
                              GL_UNSIGNED_SHORT, nullptr);
    }
}

// The clock counts processor time of the whole process, so a renderer's worker threads are
// included; glFinish holds the second reading back until their work is done.
double cpuMillisecondsOf(const std::function<void()>& draw)
{
    const std::clock_t start = std::clock();
    draw();
    glFinish();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void stageZeroFrames(benchmark::State& state)
{
    playtest::Session session({});
    session.skipFirstRun();
    session.enterStage(0);
    session.skipIntro();
    session.draw();

    double game = 0;
    double quadsOnly = 0;
    int frames = 0;
    // The order matters: the list is emptied, drawing the game fills it through the wrapper, and
    // only then can the replay run.
    session.setFrameObserver([&] {
        drawCalls.clear();
        game += session.lastStepMilliseconds() + cpuMillisecondsOf([&] { session.draw(); });
        quadsOnly += cpuMillisecondsOf(replay);
        ++frames;
    });
    for ([[maybe_unused]] const auto pass : state)
        playtest::Autopilot(session, 1).fly(kSecondsOfPlay);

    state.counters["gameMs"] = game / frames;
    state.counters["quadsOnlyMs"] = quadsOnly / frames;
    // Both sums cover the same frames, so no division by their number is needed: 600 ms against
    // 400 ms gives 1.5.
    state.counters["ratio"] = game / quadsOnly;
}

// A process can launch the game only once.
BENCHMARK(stageZeroFrames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    record(count);
    __real_glDrawElements(mode, count, type, indices);
}

BENCHMARK_MAIN();
