#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The page in headless Chromium, driven as a person would, served from a loopback server of
# the test's own: the window and its controls, the focus and the tab order, "Autobus" with 3
# and 2 painting the reference pictures as the wheels turn, "Zmaž", the error dialog (OK goes
# on, Esc ends the program), the accessibility tree, the debug log in the console, and a page
# whose module does not load.
#   the-page-in-the-browser.py BUILD_DIR REFERENCE_FOLDER
import base64
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from loopback_chromium import Server, startChromium  # noqa: E402

build, references, startUpFails = sys.argv[1], sys.argv[2], sys.argv[3]
WIDTH, HEIGHT = 728, 508
ERROR_TEXT = ('"" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\n'
              'Press Cancel to kill the program.')


def readPng(path):
    """The RGB bytes of an 8-bit RGB or RGBA PNG, row after row."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), path
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + predictor) & 0xFF
        rows.append(bytes(line) if channels == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
        previous = line
    return width, height, b''.join(rows)


def waitFor(condition, what, seconds=10):
    deadline = time.time() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise AssertionError(f'timed out waiting for {what}')
        time.sleep(0.05)


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print(f'ok: {what}')


class Page:
    def __init__(self, browser, url, window=True):
        self.browser = browser
        browser.get(url)
        if window:
            waitFor(lambda: self.js(
                "return !!document.getElementById('Form1') && !document.getElementById('Form1').hidden"), 'the window')

    def js(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def element(self, name):
        return self.browser.find_element('id', f'Form1-{name}')

    def focused(self):
        return self.js('return document.activeElement ? document.activeElement.id : null')

    def picture(self):
        """The canvas's pixels as RGB bytes."""
        data = self.js("""var canvas = document.getElementById('Form1-Image1');
            var pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            var rgb = '';
            for (var i = 0; i < pixels.length; i += 4)
              rgb += String.fromCharCode(pixels[i], pixels[i + 1], pixels[i + 2]);
            return btoa(rgb);""")
        return base64.b64decode(data)

    def type(self, name, text):
        box = self.element(name)
        box.clear()
        if text:
            box.send_keys(text)

    def keys(self, *keys):
        ActionChains(self.browser).send_keys(*keys).perform()

    def errorBox(self):
        return self.js("""var box = document.querySelector('dialog.autobus-error');
            return box && box.open ? {text: box.querySelector('.autobus-error-text').textContent,
              role: box.getAttribute('role'), focus: document.activeElement.textContent,
              title: box.querySelector('h2').textContent} : null""")

    def consoleRecords(self):
        return [entry['message'] for entry in self.browser.get_log('browser') if entry['source'] == 'console-api']


def referencePictures(names):
    pictures = {}
    for name in names:
        width, height, rgb = readPng(os.path.join(references, f'{name}.png'))
        assert (width, height) == (WIDTH, HEIGHT), name
        pictures[name] = rgb
    return pictures


def theWindow(page):
    check(page.browser.title == 'autobus', 'the page is titled "autobus"')
    check(page.js("return document.querySelector('#Form1 .autobus-caption').textContent") == 'Form1',
          'the window is captioned "Form1"')
    size = page.js("var c = document.querySelector('#Form1 .autobus-client'); return [c.clientWidth, c.clientHeight]")
    check(size == [986, 559], f'the client area is 986 x 559 ({size})')
    captions = [page.element(name).text for name in ('Button1', 'Button2', 'Label1', 'Label2')]
    check(captions == ['Autobus', 'Zmaž', 'počet okien', 'počet tváričiek'], f'the captions as written {captions}')
    labels = [page.element(name).get_attribute('for') for name in ('Label1', 'Label2')]
    check(labels == ['Form1-Edit1', 'Form1-Edit2'], 'the labels are tied to their boxes')
    places = page.js("""return ['Button1', 'Button2', 'Edit1', 'Edit2', 'Image1'].map(function(name) {
        var e = document.getElementById('Form1-' + name); return [e.offsetLeft, e.offsetTop, e.offsetWidth]; })""")
    check(places == [[792, 120, 144], [794, 456, 142], [784, 32, 72], [784, 80, 74], [24, 16, 728]],
          f'the controls at the layout\'s places {places}')
    canvas = page.js("""var c = document.getElementById('Form1-Image1'); var style = getComputedStyle(c);
        return [c.width, c.height, c.clientWidth, c.clientHeight, style.imageRendering, style.visibility]""")
    check(canvas == [WIDTH, HEIGHT, WIDTH, HEIGHT, 'pixelated', 'hidden'],
          f'the canvas is 728 x 508, one pixel a CSS pixel, pixelated, and shows nothing before drawing {canvas}')
    check(page.focused() == 'Form1-Button1', 'the focus starts on Autobus')
    check(page.js("return document.getElementById('autobus-live').textContent") == ''
          and page.element('Image1').get_attribute('aria-description'),
          'the picture has its first description, and nothing is announced before a command')
    order = []
    for _ in range(3):
        page.keys(Keys.TAB)
        order.append(page.focused())
    ActionChains(page.browser).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    check(order == ['Form1-Button2', 'Form1-Edit1', 'Form1-Edit2'] and page.focused() == 'Form1-Edit1',
          f'Tab goes Autobus, Zmaž, the boxes; Shift+Tab back {order}')


def onlyItsOwnFiles(page, server, names):
    """The page loads its script and its module and nothing else, its style sheet being in it;
    the function names (autobus.symbols) only for the debug log, as the module carries none."""
    loaded = page.js("return performance.getEntriesByType('resource').map(function(entry) { return entry.name; })")
    own = sorted(server.url(name) for name in ('autobus.js', 'autobus.wasm') + names)
    check(sorted(loaded) == own, f'the page loads {sorted(own)} and nothing else: {sorted(loaded)}')
    sections = page.js("""return fetch('autobus.wasm').then(function(response) { return response.arrayBuffer(); })
        .then(function(bytes) { return WebAssembly.Module.customSections(new WebAssembly.Module(bytes), 'name').length; })""")
    check(sections == 0, f'the module carries no name section ({sections})')


def wholePixelsAtTwiceTheDensity(page):
    """At a device pixel ratio of 2 each canvas pixel is a 2 x 2 block of its own colour."""
    page.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                 {'width': 1200, 'height': 800, 'deviceScaleFactor': 2, 'mobile': False})
    try:
        time.sleep(0.3)
        picture = page.picture()
        box = page.js("var r = document.getElementById('Form1-Image1').getBoundingClientRect(); return [r.left, r.top]")
        # The first face, whose outlines give sharp edges, away from the turning wheels.
        left, top, size = 80, 215, 72
        shot = page.browser.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'clip': {
            'x': box[0] + left, 'y': box[1] + top, 'width': size, 'height': size, 'scale': 1}})
        path = os.path.join(tempfile.gettempdir(), f'autobus-dpr2-{os.getpid()}.png')
        with open(path, 'wb') as out:
            out.write(base64.b64decode(shot['data']))
        width, height, rgb = readPng(path)
        os.remove(path)
        check((width, height) == (2 * size, 2 * size), f'the screenshot has twice the pixels ({width} x {height})')
        wrong = [(x, y) for y in range(height) for x in range(width)
                 if rgb[(y * width + x) * 3:(y * width + x) * 3 + 3]
                 != picture[((top + y // 2) * WIDTH + left + x // 2) * 3:((top + y // 2) * WIDTH + left + x // 2) * 3 + 3]]
        check(not wrong, f'at a device pixel ratio of 2 each pixel is a 2 x 2 block, unsmoothed {wrong[:3]}')
    finally:
        page.browser.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


def theBusAndTheWheels(page):
    pictures = referencePictures(['bus-3-2-tick', 'bus-3-2-tick-tick', 'bus-3-2-tick-tick-tick'])
    page.type('Edit1', '3')
    page.type('Edit2', '2')
    # Return in a box does nothing: nothing is drawn yet.
    page.keys(Keys.RETURN)
    time.sleep(0.3)
    check(page.js("return getComputedStyle(document.getElementById('Form1-Image1')).visibility") == 'hidden',
          'Return in an edit box does nothing')
    page.js("""window.autobusTold = [];
        new MutationObserver(function() {
          window.autobusTold.push(document.getElementById('autobus-live').textContent);
        }).observe(document.getElementById('autobus-live'), {childList: true, characterData: true, subtree: true});""")
    page.element('Button1').click()
    seen = []
    deadline = time.time() + 3
    while time.time() < deadline:
        now = page.picture()
        for name, rgb in pictures.items():
            if now == rgb and (not seen or seen[-1] != name):
                seen.append(name)
        time.sleep(0.03)
    check(len(seen) > 0, f'3 and 2 paint the reference pictures exactly: {seen}')
    check('bus-3-2-tick-tick' in seen and 'bus-3-2-tick-tick-tick' in seen,
          f'the wheels alternate ({len(seen)} changes between the references in 3 s)')
    # What a tick paints: the putImageData boxes, each within a wheel.
    page.js("""window.autobusPainted = [];
        var put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function(data, x, y) {
          window.autobusPainted.push([x, y, data.width, data.height]);
          return put.apply(this, arguments);
        };""")
    time.sleep(0.7)
    painted = page.js('return window.autobusPainted')
    wheels = [(170, 370, 231, 431), (480, 370, 541, 431)]
    check(painted and all(any(l <= x and t <= y and x + w <= r and y + h <= b for l, t, r, b in wheels)
                          for x, y, w, h in painted),
          f'a tick repaints only the wheels: {painted[:4]}')
    description = waitFor(lambda: page.js("return document.getElementById('autobus-live').textContent"),
                          'the description')
    check(description == page.element('Image1').get_attribute('aria-description'),
          f'the live region tells the picture\'s description: {description}')
    told = page.js('return window.autobusTold')
    check(told == [description], f'a command that describes the picture twice is told once, the last {told}')


def zmaz(page):
    page.element('Button2').send_keys(Keys.SPACE)
    time.sleep(0.5)
    picture = page.picture()
    wheels = [(200, 400), (510, 400)]

    def onAWheel(x, y):
        return any(abs(x - cx) <= 26 and abs(y - cy) <= 26 for cx, cy in wheels)
    notWhite = [(x, y) for y in range(0, HEIGHT, 3) for x in range(0, WIDTH, 3)
                if not onAWheel(x, y) and picture[(y * WIDTH + x) * 3:(y * WIDTH + x) * 3 + 3] != b'\xff\xff\xff']
    check(not notWhite, f'Space on "Zmaž" paints the picture white but for the wheels {notWhite[:3]}')


def errorBoxOkThenEsc(page):
    page.type('Edit1', '')
    page.type('Edit2', '')
    page.element('Button1').click()
    box = waitFor(page.errorBox, 'the error dialog')
    check(box['text'] == ERROR_TEXT, f'both empty boxes give the error dialog with the exact text {box["text"]!r}')
    check(box['title'] == 'autobus' and box['role'] == 'alertdialog' and box['focus'] == 'OK',
          'the dialog is an alert dialog titled "autobus", with the focus on OK')
    nodes = page.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    dialogs = [(node.get('name', {}).get('value'), node.get('description', {}).get('value'))
               for node in nodes if node.get('role', {}).get('value') == 'alertdialog']
    check(dialogs == [('autobus', ERROR_TEXT.replace('\n', ' ').replace('  ', ' '))]
          or dialogs == [('autobus', ERROR_TEXT)],
          f'a screen reader reads the alert dialog whole: its name and its text {dialogs}')
    before = page.picture()
    waitFor(lambda: page.picture() != before, 'a tick while the dialog is open', 2)
    print('ok: the wheels turn while the dialog is open')
    page.keys(Keys.RETURN)
    waitFor(lambda: not page.errorBox(), 'the dialog to close')
    time.sleep(0.3)
    check(page.js("return document.getElementById('autobus-status').textContent") == '', 'OK goes on')
    # A text that would be markup is shown as it was typed, never read as HTML.
    markup = '<img src=x onerror="window.autobusInjected = 1">'
    page.type('Edit1', markup)
    page.element('Button1').send_keys(Keys.RETURN)
    box = waitFor(page.errorBox, 'the error dialog again, from Return on Autobus')
    check(box['text'].startswith(f'"{markup}" is an invalid integer.')
          and page.js("return !window.autobusInjected && !document.querySelector('dialog img')"),
          'Return on Autobus clicks it; a text of markup is shown as text')
    page.keys(Keys.ESCAPE)
    status = waitFor(lambda: page.js("return document.getElementById('autobus-status').textContent"), 'the end')
    check('ended' in status and 'Reload' in status, f'Esc ends the program: "{status}"')
    stopped = page.picture()
    time.sleep(0.6)
    check(page.picture() == stopped, 'the wheels stop')
    check(not page.element('Button1').is_enabled() and not page.element('Edit1').is_enabled(),
          'the controls no longer answer')


def debugLog(page, named):
    records = page.consoleRecords()
    logged = [r for r in records if 'TApplication.HandleException' in r]
    if named:
        check(len(logged) == 2 and '\\"\\" is an invalid integer' in logged[0]
              and all('TForm1::Button1Click' in r for r in logged),
              'with ?debug-log each error is one console record with its line and a backtrace naming '
              'TForm1::Button1Click')
    else:
        check(not logged, 'without ?debug-log nothing is logged')


def accessibilityTree(page):
    nodes = page.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    named = set()
    for node in nodes:
        role = node.get('role', {}).get('value')
        name = node.get('name', {}).get('value')
        if role in ('button', 'textbox', 'image', 'region', 'heading'):
            named.add((role, name))
    wanted = {('button', 'Autobus'), ('button', 'Zmaž'), ('textbox', 'počet okien'),
              ('textbox', 'počet tváričiek'), ('image', 'obrázok'), ('region', 'Form1')}
    check(wanted <= named, f'the accessibility tree names the controls {sorted(wanted - named)} missing')
    images = [node for node in nodes if node.get('role', {}).get('value') == 'image']
    described = [prop for node in images for prop in [node.get('description', {}).get('value')] if prop]
    check(described, f'the picture has its description {described}')


def openedFromAFile(browser):
    browser.get('file://' + os.path.abspath(os.path.join(build, 'autobus.html')))
    status = waitFor(lambda: browser.execute_script(
        "return document.getElementById('autobus-status').textContent.startsWith('Autobus could not') "
        "&& document.getElementById('autobus-status').textContent"), 'the one line')
    check(browser.execute_script("return document.querySelector('.autobus-window')") is None,
          f'opened from file:// the page says it cannot load its module: "{status}"')


def filesThatDoNotLoad(browser, profileRoot):
    """A page served without its script, or without its module, says which in one line."""
    cases = ((('autobus.html', 'autobus.js'), 'autobus.wasm'), (('autobus.html', 'autobus.wasm'), 'autobus.js'))
    for served, missing in cases:
        folder = tempfile.mkdtemp(dir=profileRoot)
        for name in served:
            shutil.copy(os.path.join(build, name), folder)
        server = Server(folder)
        try:
            browser.get(server.url('autobus.html'))
            status = waitFor(lambda: browser.execute_script(
                "return document.getElementById('autobus-status').textContent.startsWith('Autobus could not') "
                "&& document.getElementById('autobus-status').textContent"), 'the one line')
            window = browser.execute_script("return document.querySelector('.autobus-window')")
            check(window is None and '\n' not in status and missing in status,
                  f'a page without {missing} says so in one line: "{status}"')
        finally:
            server.stop()


def aStartUpThatFails(browser):
    """A program whose start-up fails shows the error dialog and no window; answered, with OK as
    with Esc, the program ends and the page says so."""
    server = Server(startUpFails)
    try:
        for answer in (Keys.RETURN, Keys.ESCAPE):
            page = Page(browser, server.url('autobus.html'), window=False)
            box = waitFor(page.errorBox, 'the error dialog of the start-up')
            check(box['text'] == 'Resource TMissingForm not found: every form needs its own stored layout.\n\n'
                  'Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.'
                  and box['focus'] == 'OK' and page.js("return document.querySelector('.autobus-window')") is None,
                  f'a start-up that fails shows its error dialog and no window: {box["text"]!r}')
            page.keys(answer)
            status = waitFor(lambda: page.js("return document.getElementById('autobus-status').textContent"),
                             'the end')
            check('ended' in status and 'Reload' in status and not page.errorBox(),
                  f'answered with {"OK" if answer == Keys.RETURN else "Esc"}, the program ends: "{status}"')
    finally:
        server.stop()


def main():
    root = tempfile.mkdtemp(prefix='autobus-page-')
    server = Server(build)
    browser = startChromium(os.path.join(root, 'profile'), browserLog=True)
    try:
        page = Page(browser, server.url('autobus.html?debug-log'))
        onlyItsOwnFiles(page, server, ('autobus.symbols',))
        theWindow(page)
        theBusAndTheWheels(page)
        wholePixelsAtTwiceTheDensity(page)
        zmaz(page)
        accessibilityTree(page)
        errorBoxOkThenEsc(page)
        debugLog(page, named=True)
        shots = os.environ.get('AUTOBUS_SCREENSHOTS')
        if shots:
            browser.get_screenshot_as_file(os.path.join(shots, 'ended.png'))
        page = Page(browser, server.url('autobus.html'))
        onlyItsOwnFiles(page, server, ())
        page.element('Button1').click()
        waitFor(page.errorBox, 'the error dialog')
        page.keys(Keys.RETURN)
        debugLog(page, named=False)
        aStartUpThatFails(browser)
        filesThatDoNotLoad(browser, root)
        openedFromAFile(browser)
    finally:
        browser.quit()
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
    print('ok')


main()
