#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The page beside its floor (floor.html: the same window and controls, a canvas that puts two
# 52 x 52 boxes every 200 ms), in one run of headless Chromium on a loopback server of its own:
# load until the window is shown, the bytes a browser transfers (gzip), and the main thread's
# CPU per wheel tick. Prints the figures and the ratios; fails on nothing but a broken page.
#   floor-compare.py [BUILD_DIR] [RUNS] [SECONDS]
import gzip
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

here = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', '..', 'build', 'web')
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 5
TICK = 0.2

# Before the page's own scripts: the moment the window (#Form1) is first shown.
SHOWN = """new MutationObserver(function(changes, observer) {
  var window = document.getElementById('Form1');
  if (window && !window.hidden && window.getClientRects().length > 0) {
    self.autobusShownAt = performance.now();
    observer.disconnect();
  }
}).observe(document, {subtree: true, childList: true, attributes: true});"""


def freePort():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def browser(profile):
    options = Options()
    options.binary_location = shutil.which('chromium')
    for flag in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--window-size=1200,800', f'--user-data-dir={profile}'):
        options.add_argument(flag)
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service(shutil.which('chromedriver')), options=options)


def gzipped(folder, names):
    return sum(len(gzip.compress(open(os.path.join(folder, name), 'rb').read(), 9)) for name in names)


def measure(driver, url, start):
    """Load until shown (ms), and the main thread's CPU per tick (ms) while the wheels turn."""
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


def main():
    root = tempfile.mkdtemp(prefix='autobus-floor-')
    served = os.path.join(root, 'served')
    os.mkdir(served)
    for name in ('autobus.html', 'autobus.css', 'autobus.js', 'autobus.wasm'):
        shutil.copy(os.path.join(build, name), served)
    shutil.copy(os.path.join(here, 'floor.html'), served)
    port = freePort()
    server = subprocess.Popen([sys.executable, '-m', 'http.server', '--bind', '127.0.0.1', '--directory', served,
                               str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    driver = browser(os.path.join(root, 'profile'))
    pages = {
        'autobus': (f'http://127.0.0.1:{port}/autobus.html', """
            document.getElementById('Form1-Edit1').value = '3';
            document.getElementById('Form1-Edit2').value = '2';
            document.getElementById('Form1-Button1').click();""",
                    ['autobus.html', 'autobus.css', 'autobus.js', 'autobus.wasm']),
        'floor': (f'http://127.0.0.1:{port}/floor.html', "document.getElementById('Form1-Button1').click();",
                  ['floor.html', 'autobus.css']),
    }
    results = {name: [] for name in pages}
    try:
        # Alternating, so that a slow moment of the machine falls on both.
        for _ in range(runs):
            for name, (url, start, _files) in pages.items():
                results[name].append(measure(driver, url, start))
    finally:
        driver.quit()
        server.kill()
    figures = {}
    for name, (_url, _start, files) in pages.items():
        shown = statistics.median(r[0] for r in results[name])
        cpu = statistics.median(r[1] for r in results[name])
        figures[name] = (shown, gzipped(served, files), cpu)
    shutil.rmtree(root, ignore_errors=True)
    print(f'{runs} runs each, CPU over {seconds:g} s of ticks; medians')
    print(f'{"page":10} {"shown (ms)":>12} {"transfer gzip (bytes)":>22} {"CPU per tick (ms)":>18}')
    for name, (shown, size, cpu) in figures.items():
        print(f'{name:10} {shown:12.1f} {size:22d} {cpu:18.3f}')
    ours, floor = figures['autobus'], figures['floor']
    print(f'{"ratio":10} {ours[0] / floor[0]:11.2f}x {ours[1] / floor[1]:21.2f}x {ours[2] / max(floor[2], 1e-9):17.2f}x')
    print(f'module autobus.wasm alone, gzip: {gzipped(build, ["autobus.wasm"])} bytes; '
          f'autobus.js: {gzipped(build, ["autobus.js"])} bytes')


main()
