# SPDX-License-Identifier: MIT
# Headless Chromium and a loopback server of one's own, for the page's test and its benchmark.
import os
import shutil
import socket
import subprocess
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


def freePort():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class Server:
    """python3's http.server on 127.0.0.1, serving one folder."""

    def __init__(self, folder):
        self.port = freePort()
        self.process = subprocess.Popen(
            [sys.executable, '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, str(self.port)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 10
        while True:
            try:
                socket.create_connection(('127.0.0.1', self.port), timeout=1).close()
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)

    def url(self, page):
        return f'http://127.0.0.1:{self.port}/{page}'

    def stop(self):
        self.process.kill()
        self.process.wait()


def startChromium(profile, browserLog=False):
    """Debian's Chromium, headless, with a profile of its own; with browserLog, the console's
    messages kept for the driver's log."""
    options = Options()
    options.binary_location = shutil.which('chromium')
    for flag in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--window-size=1200,800', f'--user-data-dir={profile}'):
        options.add_argument(flag)
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    if browserLog:
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service(shutil.which('chromedriver')), options=options)
