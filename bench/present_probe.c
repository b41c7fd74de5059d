/* Preloaded into a program by bench/peers.sh: counts the frames it shows (SDL_RenderPresent,
 * SDL_GL_SwapWindow) and writes one line to $PROBE_OUT, then ends the program:
 *   first_present_ms cpu_ms_per_frame frames_per_second rss_mb
 * The first present is timed from $PROBE_T0_NS (CLOCK_REALTIME, set just before the exec).
 * CPU time (every thread, user and system) and frames are counted over $PROBE_SPAN seconds
 * that begin $PROBE_WARMUP seconds after the first present. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static double nowMs(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static double cpuMs(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

static double residentMb(void) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (status && fgets(line, sizeof line, status)) {
        if (strncmp(line, "VmRSS:", 6) == 0) kb = atof(line + 6);
    }
    if (status) fclose(status);
    return kb / 1024.0;
}

static double envSeconds(const char* name, double fallback) {
    const char* value = getenv(name);
    return value && *value ? atof(value) : fallback;
}

static void counted(void) {
    static long frames = 0, spanFrames = 0;
    static double firstMs = -1, firstWallMs = 0, spanStartMs = -1, spanCpuMs = 0;
    const double wall = nowMs(CLOCK_MONOTONIC);
    ++frames;
    if (firstMs < 0) {
        const char* t0 = getenv("PROBE_T0_NS");
        firstMs = t0 ? nowMs(CLOCK_REALTIME) - (double)atoll(t0) / 1e6 : 0;
        firstWallMs = wall;
        return;
    }
    if (spanStartMs < 0) {
        if (wall - firstWallMs < envSeconds("PROBE_WARMUP", 3) * 1e3) return;
        spanStartMs = wall;
        spanCpuMs = cpuMs();
        spanFrames = frames;
        return;
    }
    if (wall - spanStartMs < envSeconds("PROBE_SPAN", 5) * 1e3) return;
    const double shown = (double)(frames - spanFrames);
    FILE* out = fopen(getenv("PROBE_OUT") ? getenv("PROBE_OUT") : "/dev/stdout", "w");
    if (out) {
        fprintf(out, "%.1f %.3f %.1f %.1f\n", firstMs, (cpuMs() - spanCpuMs) / shown,
                shown * 1e3 / (wall - spanStartMs), residentMb());
        fclose(out);
    }
    _exit(0);
}

void SDL_RenderPresent(void* renderer) {
    static void (*next)(void*) = NULL;
    if (!next) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    next(renderer);
    counted();
}

void SDL_GL_SwapWindow(void* window) {
    static void (*next)(void*) = NULL;
    if (!next) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    next(window);
    counted();
}
