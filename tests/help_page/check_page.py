#!/usr/bin/env python3
"""Opens an HTML page in headless Chromium and reports what its reader would find broken.

    check_page.py CHROMIUM PAGE

Chromium is driven through the DevTools protocol over a pipe (--remote-debugging-pipe): the
commands go to its file descriptor 3 and the answers come back on 4, each message a JSON
object ended by a NUL byte, so nothing beyond the Python standard library is needed.

A fault is reported for every image that does not load (naturalWidth 0), every link to a place
in the page (href="#...") whose anchor (an id or a name) does not exist, every resource that
fails to load (style sheet, background image), every uncaught script exception, and every
console or log message of level error. Exit status 1 when there is any fault, 2 when the page
could not be checked at all.
"""

import fcntl
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile

CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--remote-debugging-pipe",
]

# Runs in the page once it has loaded.
INSPECTION = r"""
(() => {
    const exists = (name) =>
        document.getElementById(name) !== null || document.getElementsByName(name).length > 0;
    const images = [...document.images].map((image) => ({
        src: image.getAttribute("src"),
        loaded: image.complete && image.naturalWidth > 0,
    }));
    const links = [...document.querySelectorAll('a[href^="#"]')].map((link) => {
        const href = link.getAttribute("href");
        let name = href.slice(1);
        try { name = decodeURIComponent(name); } catch (error) { /* kept as written */ }
        // "#" and "#top" lead to the top of any page.
        return { href, found: name === "" || name.toLowerCase() === "top" || exists(name) };
    });
    return { images, links };
})()
"""


class CheckError(Exception):
    """The page could not be checked: Chromium failed, or the page did not open."""


class Chromium:
    """One headless Chromium, spoken to over its DevTools pipe."""

    def __init__(self, executable):
        self.profile = tempfile.mkdtemp(prefix="check_page-")
        self.log = open(os.path.join(self.profile, "chromium.log"), "w+b")
        commands_read, self.commands = os.pipe()
        self.answers, answers_write = os.pipe()

        def give_pipe_as_3_and_4():
            # Copies above 4 first, so that neither end is overwritten by the other.
            read_end = fcntl.fcntl(commands_read, fcntl.F_DUPFD, 10)
            write_end = fcntl.fcntl(answers_write, fcntl.F_DUPFD, 10)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        arguments = [executable, *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}/data",
                     "about:blank"]
        try:
            self.process = subprocess.Popen(
                arguments, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                close_fds=False, preexec_fn=give_pipe_as_3_and_4)
        except OSError as error:
            self.close()
            raise CheckError(f"cannot start {executable}: {error}") from error
        finally:
            os.close(commands_read)
            os.close(answers_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        """Sends a command and returns its result; events that arrive meanwhile are kept."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        try:
            while data:
                data = data[os.write(self.commands, data):]
        except BrokenPipeError as error:
            raise CheckError(f"Chromium closed its pipe{self.tail()}") from error
        while True:
            answer = self.receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise CheckError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self.events.append(answer)

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.answers, 1 << 16)
            if not chunk:
                raise CheckError(f"Chromium stopped answering{self.tail()}")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def wait_for(self, method, session):
        """Returns the first event of this method for this session, kept or still to come."""
        for i, event in enumerate(self.events):
            if event.get("method") == method and event.get("sessionId") == session:
                return self.events.pop(i)
        while True:
            event = self.receive()
            if event.get("method") == method and event.get("sessionId") == session:
                return event
            self.events.append(event)

    def tail(self):
        self.log.flush()
        self.log.seek(0)
        text = self.log.read().decode(errors="replace").strip()
        return f"; its last output:\n{text[-2000:]}" if text else ""

    def close(self):
        process = getattr(self, "process", None)
        if process and process.poll() is None:
            try:
                self.send("Browser.close")
            except CheckError:
                pass
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for fd in (getattr(self, "commands", None), getattr(self, "answers", None)):
            if fd is not None:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def describe_exception(details):
    exception = details.get("exception") or {}
    text = exception.get("description") or details.get("text", "")
    return text.splitlines()[0] if text else "exception"


def faults_in(events, session):
    """The faults that the events of the page's session report, in the order they came."""
    requested = {}
    faults = []
    for event in events:
        if event.get("sessionId") != session:
            continue
        method, params = event.get("method"), event.get("params", {})
        if method == "Network.requestWillBeSent":
            requested[params["requestId"]] = params["request"]["url"]
        elif method == "Network.loadingFailed":
            url = requested.get(params["requestId"], "?")
            faults.append(("load", f"{url}: {params.get('errorText', '')}"))
        elif method == "Runtime.exceptionThrown":
            faults.append(("exception", describe_exception(params["exceptionDetails"])))
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            words = [str(a.get("value", a.get("description", ""))) for a in params.get("args", [])]
            faults.append(("console", " ".join(words)))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            # A failed load is logged too, without saying which request: it is reported above.
            if entry.get("level") == "error" and entry.get("source") != "network":
                faults.append(("log", f"{entry.get('text', '')} {entry.get('url', '')}".strip()))
    return faults


def check_page(chromium_executable, page):
    """Returns the faults of the page as (kind, detail) pairs; raises CheckError when it cannot."""
    path = pathlib.Path(page).resolve()
    if not path.is_file():
        raise CheckError(f"no such page: {page}")
    browser = Chromium(chromium_executable)
    try:
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = browser.send("Target.attachToTarget",
                               {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Runtime", "Log", "Network", "Page"):
            browser.send(f"{domain}.enable", session=session)
        navigation = browser.send("Page.navigate", {"url": path.as_uri()}, session=session)
        if navigation.get("errorText"):
            raise CheckError(f"{path}: {navigation['errorText']}")
        browser.wait_for("Page.loadEventFired", session)
        found = browser.send("Runtime.evaluate", {"expression": INSPECTION, "returnByValue": True},
                             session=session)
        if "exceptionDetails" in found:
            raise CheckError(f"inspection failed: {describe_exception(found['exceptionDetails'])}")
        inspection = found["result"]["value"]

        faults = faults_in(browser.events, session)
        faults += [("image", image["src"]) for image in inspection["images"] if not image["loaded"]]
        faults += [("link", link["href"]) for link in inspection["links"] if not link["found"]]
        # The same picture missing ten times is one fault.
        return list(dict.fromkeys(faults)), inspection
    finally:
        browser.close()


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    # Stopped by the test runner: close Chromium on the way out all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    chromium, page = arguments
    try:
        faults, inspection = check_page(chromium, page)
    except CheckError as error:
        print(f"cannot check the page: {error}", file=sys.stderr)
        return 2
    print(f"{page}: {len(inspection['images'])} images, {len(inspection['links'])} links "
          "inside the page")
    for kind, detail in faults:
        print(f"  {kind}: {detail}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
