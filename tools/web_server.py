#!/usr/bin/env python3
"""Serves the web build's folder on 127.0.0.1.

  web_server.py PORT FOLDER    (PORT 0: a free one; the line printed names it)

Each file goes out with its type (application/wasm for .wasm) and, where the
build wrote FILE.br or FILE.gz beside it and the browser accepts that coding,
as the compressed copy with its Content-Encoding.
"""
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
}
CODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            return super().send_head()
        accepted = [coding.strip().split(';')[0] for coding in self.headers.get('Accept-Encoding', '').split(',')]
        coding, served = None, path
        for name, suffix in CODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                coding, served = name, path + suffix
                break
        try:
            file = open(served, 'rb')
        except OSError:
            self.send_error(404, 'File not found')
            return None
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        if coding:
            self.send_header('Content-Encoding', coding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(os.fstat(file.fileno()).st_size))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return file

    def log_message(self, format, *args):
        pass


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'Serving HTTP on 127.0.0.1 port {server.server_address[1]}', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
