#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The page beside its floor (floor.html: the same window and controls, a canvas that puts two
# 52 x 52 boxes every 200 ms), in one run of headless Chromium on a loopback server of its own:
# load until the window is shown, and the main thread's CPU per wheel tick, with the ratios and
# the goals; then the bytes each page transfers, as they are and gzipped. Every load is a cold
# one (the browser's cache off), and the two pages alternate, so that a slow moment of the
# machine falls on both. Each load is in a tab of its own, the one before closed: a page the
# back-forward cache kept would live on beside the next, with its compiled module, and make
# that load warm and its ticks slower. bench/floor-compare runs this for a web build.
#   compare.py [BUILD_DIR] [RUNS] [SECONDS]
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from loopback_chromium import Server, startChromium  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TICK = 0.2
GOALS = {'shown': 1.2, 'cpu': 1.2}

# Before the page's own scripts: the moment the window (#Form1) is first shown.
SHOWN = """new MutationObserver(function(changes, observer) {
  var window = document.getElementById('Form1');
  if (window && !window.hidden && window.getClientRects().length > 0) {
    self.autobusShownAt = performance.now();
    observer.disconnect();
  }
}).observe(document, {subtree: true, childList: true, attributes: true});"""

PAGES = {
    'autobus': ('autobus.html', """
        document.getElementById('Form1-Edit1').value = '3';
        document.getElementById('Form1-Edit2').value = '2';
        document.getElementById('Form1-Button1').click();""",
                ['autobus.html', 'autobus.js', 'autobus.wasm']),
    'floor': ('floor.html', "document.getElementById('Form1-Button1').click();", ['floor.html', 'autobus.css']),
}


def sizes(folder, names):
    """The bytes of the files as they are, and gzipped."""
    data = [open(os.path.join(folder, name), 'rb').read() for name in names]
    return sum(len(d) for d in data), sum(len(gzip.compress(d, 9)) for d in data)


def freshTab(driver):
    """A new tab in place of the one before, whose closing ends the pages it kept."""
    old = driver.current_window_handle
    driver.switch_to.new_window('tab')
    new = driver.current_window_handle
    driver.switch_to.window(old)
    driver.close()
    driver.switch_to.window(new)


def measure(driver, url, start, seconds):
    """Load until shown (ms), and the main thread's CPU per tick (ms) while the wheels turn."""
    freshTab(driver)
    # The network domain on, or the cache stays in use despite being turned off.
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    script = driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': SHOWN})
    driver.get(url)
    deadline = time.time() + 20
    shown = None
    while shown is None and time.time() < deadline:
        shown = driver.execute_script('return self.autobusShownAt || null')
        time.sleep(0.02)
    driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})
    if shown is None:
        raise SystemExit(f'{url}: the window was never shown')
    driver.execute_script(start)
    time.sleep(1)
    driver.execute_cdp_cmd('Performance.enable', {})

    def busy():
        metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return {m['name']: m['value'] for m in metrics}['TaskDuration']
    before = busy()
    time.sleep(seconds)
    cpu = (busy() - before) * 1000 / (seconds / TICK)
    driver.execute_cdp_cmd('Performance.disable', {})
    return shown, cpu


def verdict(ratio, goal):
    return f'<= {goal}x: {"met" if ratio <= goal else "NOT met"}'


def report(results, served, build):
    ours, floor = results['autobus'], results['floor']
    lines = [f'{"medians of " + str(len(ours)) + " runs":26}{"ours":>10} {"floor":>10} {"ours/floor":>10}  goal']
    for index, (label, key) in enumerate((('load until shown (ms)', 'shown'), ('CPU per tick (ms)', 'cpu'))):
        a = statistics.median(r[index] for r in ours)
        b = statistics.median(r[index] for r in floor)
        digits = 1 if key == 'shown' else 3
        lines.append(f'{label:26}{a:10.{digits}f} {b:10.{digits}f} {a / b:9.2f}x  {verdict(a / b, GOALS[key])}')
    ratios = [o[1] / f[1] for o, f in zip(ours, floor)]
    lines.append('CPU per tick, each run: ' + ' '.join(f'{r:.2f}x' for r in ratios))
    for name, (_page, _start, files) in PAGES.items():
        raw, zipped = sizes(served, files)
        lines.append(f'{name} transfers {raw} bytes ({zipped} gzipped): {", ".join(files)}')
    raw, zipped = sizes(build, ['autobus.wasm'])
    js, jsZipped = sizes(build, ['autobus.js'])
    lines.append(f'the module autobus.wasm: {raw} bytes, {zipped} gzipped; its script autobus.js: '
                 f'{js} bytes, {jsZipped} gzipped')
    return '\n'.join(lines)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', '..', 'build', 'web')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 5
    root = tempfile.mkdtemp(prefix='autobus-floor-')
    served = os.path.join(root, 'served')
    os.mkdir(served)
    # The files each page loads: ours its script and its module (its style sheet is in it), the
    # floor the style sheet.
    for name in PAGES['autobus'][2] + ['autobus.css']:
        shutil.copy(os.path.join(build, name), served)
    shutil.copy(os.path.join(HERE, 'floor.html'), served)
    server = Server(served)
    driver = startChromium(os.path.join(root, 'profile'))
    results = {name: [] for name in PAGES}
    print(f'{runs} cold loads of each page, CPU over {seconds:g} s of ticks; load: {os.getloadavg()[0]:.2f}',
          flush=True)
    try:
        # One load of each first, not counted: the browser's first navigation (its renderer,
        # fonts and script engine started) would otherwise fall on whichever page comes first.
        for page, start, _files in PAGES.values():
            measure(driver, server.url(page), start, TICK)
        for run in range(1, runs + 1):
            # Each page first in every other run, so that neither always follows the other's ticks.
            for name in list(PAGES) if run % 2 else list(PAGES)[::-1]:
                page, start, _files = PAGES[name]
                results[name].append(measure(driver, server.url(page), start, seconds))
                shown, cpu = results[name][-1]
                print(f'run {run} {name:8} shown {shown:6.1f} ms, {cpu:.3f} ms CPU per tick', flush=True)
    finally:
        driver.quit()
        server.stop()
    print()
    print(report(results, served, build))
    shutil.rmtree(root, ignore_errors=True)


main()
