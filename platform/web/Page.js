// SPDX-License-Identifier: MIT
// The web toolkit's side in the page: the DOM elements of the windows and controls, the
// canvas, the timers, the error dialog and the end of the program. The C++ side
// (platform/web/*.cpp) calls these functions by handle; the page calls back into the module
// only through `AutobusPage.call`, which stops once the program has ended.

mergeInto(LibraryManager.library, {
  $AutobusPage: {
    elements: [null],
    intervals: [],
    ended: false,
    // By canvas handle: its context, and the last few image data over the module's memory it
    // was given, kept as every tick paints boxes of the same sizes from the same pixels again.
    canvases: {},
    add: function(element) {
      AutobusPage.elements.push(element);
      return AutobusPage.elements.length - 1;
    },
    get: function(handle) {
      return AutobusPage.elements[handle];
    },
    // Runs a call into the module from the event loop. Ending the program unwinds the call
    // with an ExitStatus, which is no fault: the program has ended, whether the runtime
    // exited (its onExit says so too) or stays, as it does for the event loop's sake.
    call: function(action) {
      if (AutobusPage.ended)
        return;
      try {
        action();
      } catch (e) {
        if (!(e instanceof ExitStatus))
          throw e;
        AutobusPage.end();
      }
    },
    later: function(action) {
      setTimeout(function() { AutobusPage.call(action); }, 0);
    },
    // Runs the call once the task that asked for it is done, before the browser paints, without
    // a task of its own.
    afterThisTask: function(action) {
      queueMicrotask(function() { AutobusPage.call(action); });
    },
    status: function(text) {
      var line = document.getElementById('autobus-status');
      if (line)
        line.textContent = text;
    },
    // The program has ended: the wheels stop, the controls no longer answer, and the page says
    // how to start it again.
    end: function() {
      if (AutobusPage.ended)
        return;
      AutobusPage.ended = true;
      AutobusPage.intervals.forEach(function(id) { clearInterval(id); });
      AutobusPage.intervals = [];
      document.querySelectorAll('.autobus-window button, .autobus-window input').forEach(
        function(control) { control.disabled = true; });
      document.querySelectorAll('dialog.autobus-error').forEach(function(box) {
        if (box.open)
          box.close();
        box.remove();
      });
      document.querySelectorAll('.autobus-window').forEach(
        function(window) { window.setAttribute('inert', ''); });
      AutobusPage.status('Autobus has ended. Reload the page to start it again.');
    },
  },

  autobus_page_initialize__deps: ['$AutobusPage'],
  autobus_page_initialize: function(title) {
    document.title = UTF8ToString(title);
    var previous = Module['onExit'];
    Module['onExit'] = function(code) {
      AutobusPage.end();
      if (previous)
        previous(code);
    };
    AutobusPage.status('');
  },

  // The module's main() has set everything up and returns to the browser's event loop, which
  // runs the program from now on: its return does not end the runtime.
  autobus_page_keepRunning__deps: ['$runtimeKeepalivePush'],
  autobus_page_keepRunning: function() {
    {{{ runtimeKeepalivePush() }}}
  },

  autobus_page_post__deps: ['$AutobusPage'],
  autobus_page_post: function() {
    AutobusPage.later(function() { _autobus_runPosted(); });
  },

  autobus_page_createWindow__deps: ['$AutobusPage'],
  autobus_page_createWindow: function(name, caption, width, height) {
    var window = document.createElement('section');
    window.className = 'autobus-window';
    window.id = UTF8ToString(name);
    window.hidden = true;
    var title = document.createElement('h1');
    title.className = 'autobus-caption';
    title.id = window.id + '-caption';
    title.textContent = UTF8ToString(caption);
    window.setAttribute('aria-labelledby', title.id);
    var client = document.createElement('div');
    client.className = 'autobus-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    window.append(title, client);
    (document.getElementById('autobus') || document.body).append(window);
    return AutobusPage.add(window);
  },

  autobus_page_caption__deps: ['$AutobusPage'],
  autobus_page_caption: function(handle) {
    return allocateUTF8(AutobusPage.get(handle).querySelector('.autobus-caption').textContent);
  },

  autobus_page_clientBox__deps: ['$AutobusPage'],
  autobus_page_clientBox: function(handle, box) {
    var client = AutobusPage.get(handle).querySelector('.autobus-client');
    var place = client.getBoundingClientRect();
    var left = Math.round(place.left + window.scrollX);
    var top = Math.round(place.top + window.scrollY);
    HEAP32[box >> 2] = left;
    HEAP32[(box >> 2) + 1] = top;
    HEAP32[(box >> 2) + 2] = left + client.offsetWidth;
    HEAP32[(box >> 2) + 3] = top + client.offsetHeight;
  },

  autobus_page_setClientSize__deps: ['$AutobusPage'],
  autobus_page_setClientSize: function(handle, width, height) {
    var client = AutobusPage.get(handle).querySelector('.autobus-client');
    client.style.width = width + 'px';
    client.style.height = height + 'px';
  },

  autobus_page_show__deps: ['$AutobusPage'],
  autobus_page_show: function(handle, focus) {
    AutobusPage.get(handle).hidden = false;
    if (focus)
      AutobusPage.get(focus).focus();
  },

  autobus_page_hide__deps: ['$AutobusPage'],
  autobus_page_hide: function(handle) {
    AutobusPage.get(handle).hidden = true;
  },

  autobus_page_remove__deps: ['$AutobusPage'],
  autobus_page_remove: function(handle) {
    var element = AutobusPage.get(handle);
    if (element)
      element.remove();
    AutobusPage.elements[handle] = null;
  },

  autobus_page_isShown__deps: ['$AutobusPage'],
  autobus_page_isShown: function(handle) {
    var element = AutobusPage.get(handle);
    return element && element.isConnected && element.getClientRects().length > 0 ? 1 : 0;
  },

  // kind: 0 a push button, 1 a single-line edit box, 2 a label, 3 the picture's canvas.
  autobus_page_createControl__deps: ['$AutobusPage'],
  autobus_page_createControl: function(windowHandle, kind, name, text, left, top, width, height,
      owner, accessibleName) {
    var tags = ['button', 'input', 'label', 'canvas'];
    var control = document.createElement(tags[kind]);
    var form = AutobusPage.get(windowHandle);
    control.id = form.id + '-' + UTF8ToString(name);
    control.className = 'autobus-control';
    control.style.left = left + 'px';
    control.style.top = top + 'px';
    var caption = UTF8ToString(text);
    if (kind == 0) {
      control.type = 'button';
      control.textContent = caption;
      control.style.width = width + 'px';
      control.style.height = height + 'px';
      control.addEventListener('click', function() {
        AutobusPage.call(function() { _autobus_buttonClicked(owner); });
      });
    } else if (kind == 1) {
      control.type = 'text';
      control.value = caption;
      control.style.width = width + 'px';
      control.spellcheck = false;
      control.autocomplete = 'off';
    } else if (kind == 2) {
      control.textContent = caption;
    } else {
      control.width = width;
      control.height = height;
      control.setAttribute('role', 'img');
      control.style.visibility = 'hidden';
    }
    var spoken = UTF8ToString(accessibleName);
    if (spoken)
      control.setAttribute('aria-label', spoken);
    form.querySelector('.autobus-client').append(control);
    return AutobusPage.add(control);
  },

  autobus_page_controlBox__deps: ['$AutobusPage'],
  autobus_page_controlBox: function(handle, box) {
    var control = AutobusPage.get(handle);
    HEAP32[box >> 2] = control.offsetLeft;
    HEAP32[(box >> 2) + 1] = control.offsetTop;
    HEAP32[(box >> 2) + 2] = control.offsetLeft + control.offsetWidth;
    HEAP32[(box >> 2) + 3] = control.offsetTop + control.offsetHeight;
  },

  // The tab stops come first in the client area, in this order, as Tab goes through them.
  autobus_page_setTabOrder__deps: ['$AutobusPage'],
  autobus_page_setTabOrder: function(windowHandle, handles, count) {
    var client = AutobusPage.get(windowHandle).querySelector('.autobus-client');
    for (var i = count - 1; i >= 0; --i)
      client.prepend(AutobusPage.get(HEAP32[(handles >> 2) + i]));
  },

  autobus_page_hasFocus__deps: ['$AutobusPage'],
  autobus_page_hasFocus: function(handle) {
    return document.activeElement === AutobusPage.get(handle) ? 1 : 0;
  },

  autobus_page_focus__deps: ['$AutobusPage'],
  autobus_page_focus: function(handle) {
    AutobusPage.get(handle).focus();
  },

  autobus_page_text__deps: ['$AutobusPage'],
  autobus_page_text: function(handle) {
    var control = AutobusPage.get(handle);
    return allocateUTF8(control instanceof HTMLInputElement ? control.value : control.textContent);
  },

  autobus_page_setText__deps: ['$AutobusPage'],
  autobus_page_setText: function(handle, text) {
    var control = AutobusPage.get(handle);
    if (control instanceof HTMLInputElement)
      control.value = UTF8ToString(text);
  },

  // As a screen reader names it: its own name, else its label's caption, else its text.
  autobus_page_accessibleName__deps: ['$AutobusPage'],
  autobus_page_accessibleName: function(handle) {
    var control = AutobusPage.get(handle);
    var name = control.getAttribute('aria-label');
    if (!name && control.labels && control.labels.length > 0)
      name = control.labels[0].textContent;
    if (!name && !(control instanceof HTMLInputElement))
      name = control.textContent;
    return allocateUTF8(name || '');
  },

  autobus_page_setBuddy__deps: ['$AutobusPage'],
  autobus_page_setBuddy: function(label, buddy) {
    AutobusPage.get(label).htmlFor = AutobusPage.get(buddy).id;
  },

  autobus_page_click__deps: ['$AutobusPage'],
  autobus_page_click: function(handle) {
    AutobusPage.get(handle).click();
  },

  // The picture's description: the image's own and, to announce it, the live region's, which
  // a screen reader says when it is idle.
  autobus_page_describe__deps: ['$AutobusPage'],
  autobus_page_describe: function(handle, description, announce) {
    var control = AutobusPage.get(handle);
    var text = UTF8ToString(description);
    control.setAttribute('aria-description', text);
    var live = document.getElementById('autobus-live');
    if (live && announce)
      live.textContent = text;
  },

  autobus_page_laterTellDescription__deps: ['$AutobusPage'],
  autobus_page_laterTellDescription: function(native) {
    AutobusPage.later(function() { _autobus_tellDescription(native); });
  },

  autobus_page_showPicture__deps: ['$AutobusPage'],
  autobus_page_showPicture: function(handle) {
    AutobusPage.get(handle).style.visibility = 'visible';
  },

  autobus_page_laterPaint__deps: ['$AutobusPage'],
  autobus_page_laterPaint: function(native) {
    AutobusPage.afterThisTask(function() { _autobus_paint(native); });
  },

  // Puts width x height RGBA pixels at (left, top) of the canvas, straight from the module's
  // memory. The memory, once grown, is another buffer: the image data over the old is dropped.
  autobus_page_putPixels__deps: ['$AutobusPage'],
  autobus_page_putPixels: function(handle, pixels, left, top, width, height) {
    var canvas = AutobusPage.canvases[handle];
    if (!canvas) {
      canvas = AutobusPage.canvases[handle] = {
        context: AutobusPage.get(handle).getContext('2d', { alpha: false }),
        images: [],
      };
    }
    var images = canvas.images;
    if (images.length > 0 && images[0].data.buffer !== HEAPU8.buffer)
      images.length = 0;
    var image = null;
    for (var i = 0; i < images.length && !image; ++i) {
      if (images[i].data.byteOffset == pixels && images[i].width == width && images[i].height == height)
        image = images[i];
    }
    if (!image) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      images.unshift(image);
      images.length = Math.min(images.length, 4);
    }
    canvas.context.putImageData(image, left, top);
  },

  autobus_page_startTimer__deps: ['$AutobusPage'],
  autobus_page_startTimer: function(owner, milliseconds) {
    var id = setInterval(function() {
      AutobusPage.call(function() { _autobus_timerTicked(owner); });
    }, milliseconds);
    AutobusPage.intervals.push(id);
    return id;
  },

  autobus_page_stopTimer__deps: ['$AutobusPage'],
  autobus_page_stopTimer: function(id) {
    clearInterval(id);
    AutobusPage.intervals = AutobusPage.intervals.filter(function(running) { return running != id; });
  },

  // The modal error dialog: an alert dialog read whole as it opens, OK the default with the
  // focus. OK answers 1; Cancel, Esc and closing it answer 0.
  autobus_page_askErrorBox__deps: ['$AutobusPage'],
  autobus_page_askErrorBox: function(title, text, token) {
    var box = document.createElement('dialog');
    box.className = 'autobus-error';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var heading = document.createElement('h2');
    heading.id = 'autobus-error-title-' + token;
    heading.textContent = UTF8ToString(title);
    var icon = document.createElement('span');
    icon.className = 'autobus-error-icon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = '\u2715';
    var message = document.createElement('p');
    message.id = 'autobus-error-text-' + token;
    message.className = 'autobus-error-text';
    message.style.whiteSpace = 'pre-wrap';
    message.textContent = UTF8ToString(text);
    box.setAttribute('aria-labelledby', heading.id);
    box.setAttribute('aria-describedby', message.id);
    var buttons = document.createElement('div');
    buttons.className = 'autobus-error-buttons';
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.autofocus = true;
    var cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = 'Cancel';
    ok.addEventListener('click', function() { box.close('ok'); });
    cancel.addEventListener('click', function() { box.close('cancel'); });
    buttons.append(ok, cancel);
    var body = document.createElement('div');
    body.className = 'autobus-error-body';
    body.append(icon, message);
    box.append(heading, body, buttons);
    box.addEventListener('close', function() {
      var answer = box.returnValue === 'ok' ? 1 : 0;
      box.remove();
      AutobusPage.later(function() { _autobus_errorBoxAnswered(token, answer); });
    });
    document.body.append(box);
    box.showModal();
    ok.focus();
  },
});
