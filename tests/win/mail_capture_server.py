#!/usr/bin/python3
"""A mail server on loopback for the report mail tests.

Serves SMTP on 127.0.0.1 without TLS, with STARTTLS, or with TLS from the
first byte, optionally demanding a login, and writes each mail it accepts to
the output folder: "mail-N.txt" holds the envelope, the login and the
message as a standard mail parser reads it (headers decoded, body decoded to
UTF-8 text with LF line ends). Mode "silent" accepts connections and never
says a word. The file "ready" appears once the port is bound.
"""
import argparse
import asyncio
import email
import email.policy
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Capture:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        login = session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else ""
        lines = [
            "envelope-from: " + envelope.mail_from,
            "envelope-to: " + ", ".join(envelope.rcpt_tos),
            "login: " + login,
            "from: " + str(message["From"]),
            "to: " + str(message["To"]),
            "subject: " + str(message["Subject"]),
            "content-type: " + message.get_content_type() + "; charset=" + str(message.get_content_charset()),
            "date: " + ("yes" if message["Date"] is not None and message["Date"].datetime else "no"),
            "message-id: " + str(message["Message-ID"]),
            "body:",
            message.get_content().replace("\r\n", "\n"),
        ]
        path = os.path.join(self.folder, "mail-%d.txt" % self.count)
        with open(path + ".part", "wb") as out:
            out.write("\n".join(lines).encode("utf-8"))
        os.rename(path + ".part", path)
        return "250 Message accepted"


def tls_context(certificate, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


async def silent(reader, writer):
    await asyncio.sleep(3600)


async def serve(args):
    loop = asyncio.get_running_loop()
    if args.mode == "silent":
        server = await asyncio.start_server(silent, "127.0.0.1", args.port)
    else:
        capture = Capture(args.out)
        context = tls_context(args.cert, args.key) if args.mode != "plain" else None

        def check(server, session, envelope, mechanism, data):
            ok = isinstance(data, LoginPassword) and data.login.decode() == args.user and \
                data.password.decode() == args.password
            return AuthResult(success=ok, handled=False, auth_data=data if ok else None)

        def smtp():
            return SMTP(capture, hostname="mail.test", tls_context=context if args.mode == "starttls" else None,
                        require_starttls=args.mode == "starttls", auth_required=bool(args.user),
                        auth_require_tls=False, authenticator=check if args.user else None,
                        auth_exclude_mechanism=["PLAIN"] if args.login_only else None, loop=loop)

        server = await loop.create_server(smtp, "127.0.0.1", args.port,
                                          ssl=context if args.mode == "implicit" else None)
    open(os.path.join(args.out, "ready"), "w").close()
    async with server:
        await server.serve_forever()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["plain", "starttls", "implicit", "silent"], required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--login-only", action="store_true")
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
