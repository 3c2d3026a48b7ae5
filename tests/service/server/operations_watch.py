#!/usr/bin/python3
"""glint-backend as an operator watches it: /metrics on a listener of its own counts a run of
requests exactly (read by prometheus_client's own text parser), --log-format json writes one
object per request with the id the answer carried and never a ticket, and SIGHUP reloads the
TLS files (a broken pair leaves the server as it was)."""

import json
import os
import re
import signal
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from prometheus_client.parser import text_string_to_metric_families

BACKEND = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def start(args, log_path):
    log = open(log_path, "wb")
    process = subprocess.Popen([BACKEND] + args, stderr=log)
    ports = {}
    for _ in range(500):
        text = open(log_path, encoding="utf-8", errors="replace").read()
        for kind, port in re.findall(r"(Listening|Metrics) on 127\.0\.0\.1:(\d+)", text):
            ports[kind] = int(port)
        if "Listening" in ports:
            return process, ports
        time.sleep(0.01)
    process.kill()
    sys.exit("the server never listened:\n" + open(log_path).read())


def post(port, operation, body, ticket=None, scheme="http", context=None):
    request = urllib.request.Request(
        f"{scheme}://127.0.0.1:{port}/v1/{operation}", data=json.dumps(body).encode(),
        headers={"Content-Type": "application/json"}, method="POST")
    if ticket:
        request.add_header("Authorization", "Bearer " + ticket)
    try:
        with urllib.request.urlopen(request, timeout=10, context=context) as answer:
            return answer.status, json.loads(answer.read()), answer.headers["X-Request-Id"]
    except urllib.error.HTTPError as error:
        return error.code, json.loads(error.read()), error.headers["X-Request-Id"]


def get(port, path):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}{path}", timeout=10) as answer:
            return answer.status, answer.read().decode()
    except urllib.error.HTTPError as error:
        return error.code, error.read().decode()


def samples(text):
    found = {}
    for family in text_string_to_metric_families(text):
        for sample in family.samples:
            found[(sample.name, tuple(sorted(sample.labels.items())))] = sample.value
    return found


def metrics_and_json_log(folder):
    log_path = os.path.join(folder, "json.log")
    process, ports = start(["--listen", "127.0.0.1:0", "--db", f"sqlite:{folder}/service.db",
                            "--metrics", "127.0.0.1:0", "--log-format", "json"], log_path)
    port = ports["Listening"]
    ids, tickets = [], []
    for player in ("a", "b", "c"):
        status, answer, request_id = post(port, "LoginWithCustomId",
                                          {"titleId": "GLINT", "customId": player,
                                           "createAccount": True})
        check(status == 200, f"sign-in answered {status} {answer}")
        tickets.append(answer["data"]["ticket"])
        ids.append(request_id)
    for ticket in tickets[:2]:
        status, _, request_id = post(port, "GetUserData", {}, ticket)
        check(status == 200, f"GetUserData answered {status}")
        ids.append(request_id)
    status, _, request_id = post(port, "GetUserData", {})
    check(status == 401, f"GetUserData without a ticket answered {status}")
    ids.append(request_id)
    status, _, request_id = post(port, "NoSuchOperation", {})
    ids.append(request_id)
    unknown_status = status
    check(get(port, "/health")[0] == 200, "/health")
    check(get(port, "/metrics")[0] == 404, "the service's listener answers /metrics")

    status, text = get(ports["Metrics"], "/metrics")
    check(status == 200, f"/metrics answered {status}")
    found = samples(text)
    expected = {
        ("glint_requests_total", (("operation", "LoginWithCustomId"), ("status", "200"))): 3,
        ("glint_requests_total", (("operation", "GetUserData"), ("status", "200"))): 2,
        ("glint_requests_total", (("operation", "GetUserData"), ("status", "401"))): 1,
        ("glint_requests_total", (("operation", "unknown"), ("status", str(unknown_status)))): 1,
        ("glint_requests_total", (("operation", "health"), ("status", "200"))): 1,
        ("glint_request_duration_seconds_count", (("operation", "GetUserData"),)): 3,
        ("glint_sign_ins_total", ()): 3,
        ("glint_lockouts_total", ()): 0,
        ("glint_storage_errors_total", ()): 0,
    }
    for key, value in expected.items():
        check(found.get(key) == value, f"{key} is {found.get(key)}, not {value}")
    check(found.get(("glint_open_connections", ())) is not None, "no open connections gauge")

    process.send_signal(signal.SIGTERM)
    check(process.wait(timeout=10) == 0, "the server did not stop cleanly")
    lines = open(log_path, encoding="utf-8").read().splitlines()
    entries = []
    for line in lines:
        try:
            entries.append(json.loads(line))
        except ValueError:
            failures.append(f"not a JSON line: {line}")
    requests = [e for e in entries if "request_id" in e]
    for entry in requests:
        for field in ("time", "level", "operation", "status", "duration_ms", "request_id"):
            check(field in entry, f"{field} missing from {entry}")
    logged_ids = {e["request_id"] for e in requests}
    check(all(i in logged_ids for i in ids), "an answer's X-Request-Id is in no log line")
    check(len(logged_ids) == len(requests), "request ids repeat")
    check(any(e.get("message") == "Stopped" for e in entries), "no Stopped line")
    log_text = open(log_path, encoding="utf-8").read()
    check(not any(t in log_text for t in tickets), "a ticket reached the log")


def make_certificate(folder, name):
    cert, key = os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=" + name, "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    return cert, key


def served_certificate(port):
    return ssl.get_server_certificate(("127.0.0.1", port))


def same_certificate(a, b):
    return ssl.PEM_cert_to_DER_cert(a) == ssl.PEM_cert_to_DER_cert(b)


def tls_reload(folder):
    first = make_certificate(folder, "first")
    second = make_certificate(folder, "second")
    live_cert, live_key = os.path.join(folder, "live.pem"), os.path.join(folder, "live.key")
    for source, target in zip(first, (live_cert, live_key)):
        open(target, "wb").write(open(source, "rb").read())
    log_path = os.path.join(folder, "tls.log")
    process, ports = start(["--listen", "127.0.0.1:0", "--db", f"sqlite:{folder}/tls.db",
                            "--cert", live_cert, "--key", live_key], log_path)
    port = ports["Listening"]
    check(same_certificate(served_certificate(port), open(first[0]).read()),
          "the server does not serve its first certificate")

    def reload_and_wait(marker):
        before = open(log_path).read().count(marker)
        process.send_signal(signal.SIGHUP)
        for _ in range(500):
            if open(log_path).read().count(marker) > before:
                return
            time.sleep(0.01)
        failures.append(f"no '{marker}' line after SIGHUP")

    # A certificate whose key is another's is refused; the server keeps the one it had.
    open(live_cert, "wb").write(open(second[0], "rb").read())
    reload_and_wait("were not reloaded")
    check(same_certificate(served_certificate(port), open(first[0]).read()),
          "a mismatched pair replaced the certificate")
    open(live_key, "wb").write(open(second[1], "rb").read())
    reload_and_wait("Reloaded the TLS certificate")
    check(same_certificate(served_certificate(port), open(second[0]).read()),
          "SIGHUP did not bring the new certificate")
    process.send_signal(signal.SIGTERM)
    check(process.wait(timeout=10) == 0, "the TLS server did not stop cleanly")


with tempfile.TemporaryDirectory() as folder:
    metrics_and_json_log(folder)
    tls_reload(folder)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("operations_watch: metrics, JSON log and TLS reload hold")
