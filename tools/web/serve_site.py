#!/usr/bin/python3
"""Serves a folder on 127.0.0.1, .webmanifest and .wasm with their types, as a school's server must.

usage: serve_site.py [DIR] [--port N]   (default build-web/site, any free port); Ctrl+C stops it.
The tests and the benchmark start one with SiteServer(folder) and stop it with .stop().
"""
import argparse
import functools
import http.server
import os
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".webmanifest": "application/manifest+json",
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
    }

    def end_headers(self):
        if self.server.cache_control is not None:
            self.send_header("Cache-Control", self.server.cache_control)
        super().end_headers()

    def send_head(self):
        self.server.asked.append(self.path)
        return super().send_head()

    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    cache_control = None

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):  # a browser that hung up early
            super().handle_error(request, client_address)


class SiteServer:
    """An HTTP server on 127.0.0.1 in a thread of its own, serving whatever the folder holds now."""

    def __init__(self, folder, port=0, cache_control=None):
        """cache_control: the Cache-Control header sent with every file ("no-store", "max-age=60"), or None.
        .asked lists the paths asked for, in order."""
        handler = functools.partial(Handler, directory=os.fspath(folder))
        self.httpd = QuietServer(("127.0.0.1", port), handler)
        self.httpd.cache_control = cache_control
        self.asked = self.httpd.asked = []
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    ap = argparse.ArgumentParser()
    ap.add_argument("folder", nargs="?", default=os.path.join(root, "build-web", "site"))
    ap.add_argument("--port", type=int, default=0)
    args = ap.parse_args()
    server = SiteServer(args.folder, args.port)
    print(f"serving {os.path.abspath(args.folder)} at {server.url}", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.stop()


if __name__ == "__main__":
    main()
