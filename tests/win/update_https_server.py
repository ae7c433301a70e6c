"""The update tests' web server: serves the files of a folder over HTTPS on
loopback, logs each request's path, user agent and referer, and can send
bodies slowly so that a test can cancel a download in the middle, or take
requests and never answer them."""
import argparse
import os
import ssl
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--delay-ms", type=int, default=0, help="pause after every 4 KB of a body")
    parser.add_argument("--never-answer", action="store_true", help="take requests but send nothing back")
    args = parser.parse_args()

    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            with open(os.path.join(args.out, "requests.log"), "a", encoding="utf-8") as log:
                log.write("%s|%s|%s|%s\n" % (self.path, self.headers.get("User-Agent"),
                                             self.headers.get("Referer"), self.headers.get("Accept")))
            if args.never_answer:
                time.sleep(600)
                return
            name = os.path.join(args.root, self.path.lstrip("/"))
            if not os.path.isfile(name):
                self.send_error(404)
                return
            with open(name, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                for start in range(0, len(body), 4096):
                    self.wfile.write(body[start:start + 4096])
                    self.wfile.flush()
                    if args.delay_ms:
                        time.sleep(args.delay_ms / 1000)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                pass

        def log_message(self, *unused):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    open(os.path.join(args.out, "ready"), "w").close()
    server.serve_forever()


if __name__ == "__main__":
    main()
