#!/usr/bin/env python3
"""The live overlay page, read as a browser would: the page is served on loopback and refuses
another host's name; its event stream gives the hunt at once and the count within 200 ms of
the app making it."""

import http.client
import json
import os
import queue
import socket
import subprocess
import sys
import tempfile
import threading
import time

LIMIT_SECONDS = 0.2


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def get(port, path, host=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=5)
    connection.request("GET", path, headers={"Host": host or f"127.0.0.1:{port}"})
    response = connection.getresponse()
    return response.status, response.getheader("Content-Type"), response.read().decode()


def read_events(response, events):
    data = []
    for raw in response:
        line = raw.decode().rstrip("\n")
        if line.startswith("data: "):
            data.append(line[len("data: "):])
        elif line == "" and data:
            events.put((time.monotonic(), json.loads("\n".join(data))))
            data = []


def values(event):
    return {line["name"]: line["value"] for line in event["lines"]}


def main():
    glint = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    port = free_port()
    failures = []
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "overlay_live.glint")
        with open(os.path.join(here, "overlay_live.glint")) as template, open(script, "w") as out:
            out.write(template.read().replace("PORT", str(port)))
        app = subprocess.Popen(
            [glint, "--headless", "--data-dir", os.path.join(work, "data"), "--now",
             "2026-03-01T10:00:00", "--script", script],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        try:
            deadline = time.monotonic() + 20
            while True:
                try:
                    status, kind, page = get(port, "/")
                    break
                except OSError:
                    if time.monotonic() > deadline or app.poll() is not None:
                        print("the live page was never served:", app.stderr.read())
                        return 1
                    time.sleep(0.05)
            if status != 200 or not kind.startswith("text/html") or "EventSource" not in page:
                failures.append(f"the page answered {status} {kind}")
            if "refresh" in page:
                failures.append("the live page reloads itself")
            if get(port, "/", host="evil.example")[0] != 403:
                failures.append("a request naming another host was served")
            if get(port, "/secret")[0] != 404:
                failures.append("an unknown path was served")

            stream = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            stream.request("GET", "/events", headers={"Host": f"127.0.0.1:{port}"})
            stream_socket = stream.sock
            response = stream.getresponse()
            if response.getheader("Content-Type") != "text/event-stream":
                failures.append("the events come as " + str(response.getheader("Content-Type")))
            events = queue.Queue()
            threading.Thread(target=read_events, args=(response, events), daemon=True).start()
            _, first = events.get(timeout=10)
            if values(first).get("encounters") != "0":
                failures.append(f"the stream opened on {first}")

            counted_at = None
            for line in app.stdout:
                if "/chain1 | " in line:
                    counted_at = time.monotonic()
                    break
            if counted_at is None:
                failures.append("the script never counted")
            else:
                while True:
                    arrived, event = events.get(timeout=5)
                    if values(event).get("encounters") == "1":
                        break
                late = arrived - counted_at
                if late > LIMIT_SECONDS:
                    failures.append(f"the count reached the page {late:.3f} s after it was made")
                if event["look"]["textSize"] != 40 or "odds" not in values(event):
                    failures.append(f"the event lacks the look or the lines: {event}")
            # Closed as a browser closes a page, so the app sees the page go.
            stream_socket.shutdown(socket.SHUT_RDWR)
            stream.close()
            if app.wait(timeout=30) != 0:
                failures.append("the script failed: " + app.stderr.read())
        finally:
            if app.poll() is None:
                app.kill()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
