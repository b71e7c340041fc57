#!/usr/bin/env python3
"""A calendar server that fails on demand, for feed-failures.sh.

    feed-server.py DIR [CERT KEY]

Serves on 127.0.0.1, a free port written to DIR/port (https with CERT and KEY). Before each
answer it reads DIR/mode, one word:
  good      the calendar DIR/calendar.ics, with ETag "v1" (304 when If-None-Match is "v1")
  404 401 500                       that status, with a short HTML body
  loop      a redirect to the same address, every time
  to URL    a redirect to URL (the rest of the line)
  big       a 50 MB answer, written in 1 MiB blocks until the client goes
  html      an HTML page with status 200
  hang      the request is read and never answered
Each request is logged in DIR/requests: the path, then the Authorization and If-None-Match
headers ('-' when absent), tab-separated.
"""
import http.server
import os
import ssl
import sys
import threading

DIR = sys.argv[1]


def read(name):
    with open(os.path.join(DIR, name), 'rb') as f:
        return f.read()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def answer(self, status, body=b'', headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with open(os.path.join(DIR, 'requests'), 'a') as log:
            log.write('%s\t%s\t%s\n' % (self.path, self.headers.get('Authorization', '-'),
                                        self.headers.get('If-None-Match', '-')))
        mode = read('mode').decode().strip()
        page = b'<!DOCTYPE html>\n<html><body>Not a calendar</body></html>\n'
        if mode == 'good':
            if self.headers.get('If-None-Match') == '"v1"':
                self.answer(304, headers=[('ETag', '"v1"')])
            else:
                self.answer(200, read('calendar.ics'), [('Content-Type', 'text/calendar'), ('ETag', '"v1"')])
        elif mode in ('404', '401', '500'):
            extra = [('WWW-Authenticate', 'Basic realm="calendars"')] if mode == '401' else []
            self.answer(int(mode), page, [('Content-Type', 'text/html')] + extra)
        elif mode == 'loop':
            self.answer(302, headers=[('Location', self.path)])
        elif mode.startswith('to '):
            self.answer(302, headers=[('Location', mode[3:])])
        elif mode == 'big':
            self.send_response(200)
            self.send_header('Content-Type', 'text/calendar')
            self.send_header('Content-Length', str(50 << 20))
            self.end_headers()
            block = b'BEGIN:VCALENDAR\r\n' + b'X' * ((1 << 20) - 17)
            try:
                for _ in range(50):
                    self.wfile.write(block)
            except OSError:
                pass
        elif mode == 'html':
            self.answer(200, page, [('Content-Type', 'text/html')])
        elif mode == 'hang':
            threading.Event().wait(600)
        else:
            self.answer(500, b'unknown mode ' + mode.encode())


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that hangs up (the redirects, the large answer) is expected.
        if not isinstance(sys.exc_info()[1], OSError):
            super().handle_error(request, client_address)


server = Server(('127.0.0.1', 0), Handler)
if len(sys.argv) == 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
with open(os.path.join(DIR, 'port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.rename(os.path.join(DIR, 'port.tmp'), os.path.join(DIR, 'port'))
server.serve_forever()
