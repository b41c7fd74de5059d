"""Small helpers shared by the resource build steps: staleness, change-only writes, clean-up."""

import concurrent.futures
import json
import os
import subprocess
import sys


class BuildError(Exception):
    pass


def fail(message):
    """Ends the step with one clear line; CMake then stops the build."""
    print(f"error: {message}", file=sys.stderr)
    sys.exit(1)


def is_stale(output, inputs):
    if not os.path.exists(output):
        return True
    built = os.path.getmtime(output)
    return any(os.path.getmtime(path) > built for path in inputs)


def write_if_changed(path, data):
    """Writes only when the content differs, so unchanged files keep their time stamps."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        detail = (result.stderr or result.stdout).strip()
        raise BuildError(f"{' '.join(command)} failed: {detail}")
    return result.stdout


def run_parallel(jobs):
    """Runs callables on a thread pool (they mostly wait for subprocesses); reports every failure."""
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        for future in [pool.submit(job) for job in jobs]:
            try:
                future.result()
            except BuildError as e:
                errors.append(str(e))
    if errors:
        fail("\n  ".join(errors))


class Manifest:
    """Remembers what a step wrote into a shared folder, so files whose source is gone get removed."""

    def __init__(self, path):
        self.path = path
        try:
            with open(path, encoding="utf-8") as f:
                self.previous = set(json.load(f))
        except (FileNotFoundError, ValueError):
            self.previous = set()
        self.current = set()

    def add(self, output):
        self.current.add(os.path.abspath(output))

    def finish(self):
        for stale in sorted(self.previous - self.current):
            if os.path.exists(stale):
                os.remove(stale)
                print(f"removed {stale} (its source is gone)")
        write_if_changed(self.path, json.dumps(sorted(self.current), indent=0))
