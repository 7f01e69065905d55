#!/usr/bin/env python3
# Copyright 2026 the zokecc developers. SPDX-License-Identifier: Apache-2.0
"""The tool as seen by a user: exit statuses, messages, files and their modes, and its reaction to files
that are broken in all kinds of ways.

    command_check.py ZOKECC...

ZOKECC is the command that runs the tool, after an emulator if one is needed.
"""
import base64
import os
import pathlib
import re
import stat
import subprocess
import sys
import tempfile

VALID, INVALID, MISUSE = 0, 1, 2


class Checks:
    def __init__(self, zokecc, folder):
        self.zokecc, self.folder = zokecc, folder
        self.made, self.faults = 0, []

    def path(self, name, content=None):
        path = self.folder / name
        if content is not None:
            path.write_bytes(content)
            path.chmod(0o600)
        return str(path)

    def run(self, *arguments, data=b""):
        return subprocess.run([*self.zokecc, *arguments], input=data, capture_output=True, check=False)

    def require(self, condition, what):
        self.made += 1
        if not condition:
            self.faults.append(what)

    def expect(self, status, message, *arguments, data=b""):
        """Checks the exit status and a part of the message, of at most one line. Returns the output."""
        done = self.run(*arguments, data=data)
        text = done.stderr.decode(errors="replace")
        what = f"{' '.join(arguments)}: status {done.returncode}, {text.strip()}"
        self.require(done.returncode == status, f"{what}: not {status}")
        self.require(message in text if message else text == "", f"{what}: without '{message}'")
        self.require(text.count("\n") <= 1, f"{what}: several lines")
        self.require(status == VALID or done.stdout == b"", f"{what}: output")
        return done.stdout


def mode_of(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def pem(label, der):
    text = base64.encodebytes(der).decode()
    return f"-----BEGIN {label}-----\n{text}-----END {label}-----\n".encode()


def documents(c):
    """The man page and the completion know every command and every option."""
    tools = pathlib.Path(__file__).resolve().parents[2] / "tools"
    source = (tools / "zokecc.c").read_text()
    page = (tools / "man" / "zokecc.1").read_text().replace("\\-", "-")
    completion = (tools / "completion" / "zokecc").read_text()
    options = re.findall(r'{"([a-z-]+)", [01], NULL', source)
    commands = re.findall(r'{"([a-z]+)", run_', source)
    c.require(len(options) > 15 and len(commands) > 10, "options and commands are not found")
    for option in options:
        c.require(f"--{option}" in page or option == "help", f"the man page lacks --{option}")
        c.require(f"--{option}" in completion, f"the completion lacks --{option}")
    for command in commands:
        c.require(re.search(rf"zokecc {command}\b", page), f"the man page lacks {command}")
        c.require(command in completion, f"the completion lacks {command}")


def files(c):
    key, pub = c.path("key"), c.path("pub")
    c.expect(VALID, "", "keygen", "-c", "SM2", "-o", key, "-P", pub)
    c.require(mode_of(key) == 0o600, "a private key does not have mode 0600")
    old = pathlib.Path(key).read_bytes()
    c.expect(MISUSE, "--force", "keygen", "-c", "SM2", "-o", key)
    c.expect(MISUSE, "--force", "pubkey", key, "-o", pub)
    c.expect(MISUSE, "--force", "convert", "-f", "sec1", key, "-o", key)
    c.require(pathlib.Path(key).read_bytes() == old, "a key was overwritten")
    os.chmod(key, 0o644)
    c.expect(VALID, "chmod 600", "check", key)
    c.expect(VALID, "", "check", "-q", key)
    for name in ("P256", "prime256v1", "P-256"):
        c.expect(VALID, "", "keygen", "-c", name, "-o", key, "--force")
    c.require(mode_of(key) == 0o600, "a replaced key does not have mode 0600")
    c.require(pathlib.Path(key).read_bytes() != old, "the key was not replaced")
    left = [name for name in os.listdir(c.folder) if name.startswith("key.")]
    c.require(not left, "a temporary file is left")
    os.mkdir(c.path("folder"))
    c.expect(MISUSE, "cannot replace", "keygen", "-c", "SM2", "-o", c.path("folder"), "--force")
    left = [name for name in os.listdir(c.folder) if name.startswith("folder.")]
    c.require(not left, "a temporary file is left next to a folder")
    os.symlink(c.path("nowhere"), c.path("link"))
    c.expect(MISUSE, "--force", "keygen", "-c", "SM2", "-o", c.path("link"))
    c.expect(MISUSE, "cannot write", "keygen", "-c", "SM2", "-o", c.path("no/such/folder"))
    c.expect(MISUSE, "cannot open", "check", c.path("missing"))
    c.expect(MISUSE, "cannot read", "check", str(c.folder))
    c.expect(MISUSE, "too long", "check", c.path("long", b"x" * 70000))


def streams(c):
    """Standard streams that are closed or full."""
    key = c.path("key")
    with open("/dev/full", "wb") as full:
        for arguments in (("check", key), ("digest", key), ("rand", "9"), ("rand", "-x", "9"),
                          ("pubkey", key), ("keygen", "-c", "sm2", "-o", "-")):
            done = subprocess.run([*c.zokecc, *arguments], stdout=full, stderr=subprocess.PIPE, check=False)
            said = done.returncode == MISUSE and b"cannot write" in done.stderr
            c.require(said, f"{arguments} to a full disk")
    closed = c.path("closed")
    keygen = [*c.zokecc, "keygen", "-c", "sm2", "-o", closed]
    subprocess.run(["sh", "-c", '"$@" <&- >&- 2>&-', "sh", *keygen], check=True)
    c.expect(VALID, "", "check", closed)


def misuse(c):
    key = c.path("key")
    for message, arguments in (
            ("zokecc help", ()), ("unknown command", ("sing",)), ("-k FILE", ("sign",)),
            ("-k FILE", ("verify",)), ("-s FILE", ("verify", "-k", key)), ("-c CURVE", ("keygen", "-o", "x")),
            ("-o FILE", ("keygen", "-c", "sm2")), ("unknown curve", ("keygen", "-c", "P-521", "-o", "x")),
            ("unknown form", ("keygen", "-c", "sm2", "-o", "x", "-f", "pgp")),
            ("unknown option -Z", ("check", "-Z")), ("unknown option", ("check", "--nothing")),
            ("needs a value", ("sign", "-k")),
            ("--key does not", ("rand", "-k", key, "3")), ("--force does not", ("check", "--force")),
            ("too many", ("check", key, key)), ("number of bytes", ("rand",)),
            ("unknown option", ("rand", "-1")), ("not a number", ("rand", "1k")),
            ("not a number", ("rand", "0")), ("not a number", ("rand", "9" * 12)),
            ("unknown hash", ("digest", "-H", "md5")), ("-k FILE", ("mac",)), ("-f FORM", ("convert", key)),
            ("unknown type", ("convert", "-t", "file", "-f", "der")),
            ("use -c", ("convert", "-F", "xy", "-f", "spki")),
            ("standard input", ("sign", "-k", "-")), ("standard input", ("verify", "-k", key, "-s", "-")),
            ("public key", ("digest", "-i", "somebody")), ("no identity", ("sign", "-k", key, "-i", "a")),
            ("unknown algorithm", ("sign", "-k", key, "-a", "rsa")), ("exclude each", (
                "sign", "-k", key, "-a", "sm2", "-i", "a", "-I", "00")),
            ("hexadecimal", ("sign", "-k", key, "-a", "sm2", "-I", "123")),
            ("hexadecimal", ("sign", "-k", key, "-a", "sm2", "-I", "1g")),
            ("8191", ("sign", "-k", key, "-a", "sm2", "-i", "a" * 8192)),
            ("drop -H", ("sign", "-k", key, "-d", "-H", "sm3")), ("1 to 64", ("sign", "-k", key, "-d"))):
        c.expect(MISUSE, message, *arguments)
    c.expect(MISUSE, "at least one byte", "encrypt", "-k", key)
    c.expect(MISUSE, "empty", "mac", "-k", c.path("empty", b""))
    for arguments in (("help",), ("--help",), ("help", "curves"), ("help", "sign"), ("sign", "-h"),
                      ("--version",)):
        c.require(c.expect(VALID, "", *arguments) != b"", f"{arguments}: says nothing")
    c.require(len(c.expect(VALID, "", "help", "curves").splitlines()) == 9, "not nine curves")


def speeds(c):
    """With the times of an earlier run."""
    first = c.expect(VALID, "", "speed", "0.001", "sm2 sign a")
    both = c.expect(VALID, "", "speed", "0.001", "sm2 sign", c.path("earlier", first))
    before, lines = first.split(b"\n")[-2], both.split(b"\n")[4:-1]
    found = [line for line in lines if line.startswith(b"session: sm2 sign a digest ")]
    c.require(len(lines) == 3 and len(found) == 1, "speed: not three lines")
    c.require(found[0].split()[-3:-1] == before.split()[-2:], "speed: the earlier time differs")
    c.require(all(line.split()[-1].isalpha() for line in lines if line not in found), "speed: too many times")
    c.expect(MISUSE, "cannot read", "speed", "1", "", c.path("nothing"))
    c.expect(MISUSE, "usage", "speed", "1", "", "", "")


def round_trips(c):
    key, pub, sig = c.path("key"), c.path("pub"), c.path("sig")
    c.expect(VALID, "", "keygen", "-c", "sm2", "-o", key, "-P", pub, "--force")
    message = b"over standard input\n"
    c.path("sig", c.expect(VALID, "", "sign", "-k", key, data=message))
    c.require(c.expect(VALID, "", "verify", "-k", pub, "-s", sig, data=message) == b"valid\n", "not 'valid'")
    c.expect(VALID, "", "verify", "-q", "-k", pub, "-s", sig, "-", data=message)
    c.expect(VALID, "", "verify", "-k", key, "-s", sig, "-I", "3132333435363738" * 2,
             data=message)
    c.expect(INVALID, "identity", "verify", "-k", pub, "-s", sig, "-i", "", data=message)
    c.expect(INVALID, "not valid", "verify", "-k", pub, "-s", sig, data=message + b"!")
    c.expect(INVALID, "not valid", "verify", "-k", pub, "-s", sig)
    # e is what is signed: a signature of it as a digest is valid for the message.
    e = c.expect(VALID, "", "digest", "-k", pub, data=message).split()[0]
    c.path("sig", c.expect(VALID, "", "sign", "-d", "-k", key, data=bytes.fromhex(e.decode())))
    c.expect(VALID, "", "verify", "-k", pub, "-s", sig, data=message)
    for wrong in (b"", b"\x30", b"\x30\x00", b"\x30\x06\x02\x01\x01\x02\x01", b"0" * 64,
                  b"\x30\x07\x02\x02\x00\x01\x02\x01\x01", b"\x30\x06\x02\x01\x81\x02\x01\x01",
                  b"\x30\x80\x02\x01\x01\x02\x01\x01\x00\x00", pathlib.Path(sig).read_bytes() + b"\n"):
        c.path("sig", wrong)
        c.expect(INVALID, "not DER", "verify", "-k", pub, "-s", sig, data=message)
    c.path("sig", b"\x30\x06\x02\x01\x00\x02\x01\x01")
    c.expect(INVALID, "not valid", "verify", "-k", pub, "-s", sig, data=message)
    cipher = c.expect(VALID, "", "encrypt", "-k", pub, data=message)
    c.require(c.expect(VALID, "", "decrypt", "-k", key, data=cipher) == message, "a different message")
    c.expect(MISUSE, "private key is needed", "decrypt", "-k", pub, data=cipher)
    for wrong in (b"", cipher[:-1], cipher + b"\0", cipher[:-1] + bytes([cipher[-1] ^ 1]),
                  b"\x31" + cipher[1:],
                  cipher[:10] + bytes([cipher[10] ^ 1]) + cipher[11:]):
        c.expect(INVALID, "ciphertext", "decrypt", "-k", key, data=wrong)
    c.expect(INVALID, "not on the key's curve", "decrypt", "-k", key,
             data=cipher[:10] + bytes([cipher[10] ^ 1]) + cipher[11:])
    c.expect(INVALID, "04", "decrypt", "-k", key, "-f", "c1c3c2", data=cipher)
    c.expect(INVALID, "too short", "decrypt", "-k", key, "-f", "c1c2c3", data=b"\x04" + b"1" * 96)
    first, second = c.expect(VALID, "", "rand", "-x", "32"), c.expect(VALID, "", "rand", "-x", "32")
    c.require(len(first) == 65 and first != second, "the same random numbers twice")
    c.require(len(c.expect(VALID, "", "rand", "10000")) == 10000, "not 10000 random bytes")
    keys = [c.expect(VALID, "", "keygen", "-c", "sm2", "-o", "-") for _ in range(2)]
    c.require(keys[0] != keys[1], "the same key twice within a second")


def broken_keys(c):
    """Broken files, each with a part of its message."""
    good = c.expect(VALID, "", "convert", "-f", "pkcs8", c.path("key"), "-o", "-")
    der = c.expect(VALID, "", "convert", "-f", "pkcs8", "-D", c.path("key"), "-o", "-")
    sec1 = c.expect(VALID, "", "convert", "-f", "sec1", "-D", c.path("key"), "-o", "-")
    spki = c.expect(VALID, "", "convert", "-f", "spki", "-D", c.path("key"))
    lines = good.split(b"\n")
    p256 = c.expect(VALID, "", "keygen", "-c", "P-256", "-o", "-", "-D")
    oid = bytes.fromhex("2a811ccf5501822d")
    zeros = sec1[:7] + bytes(32) + sec1[39:]
    table = [
        ("no BEGIN", b""), ("no BEGIN", b"hello\n"), ("no BEGIN", b"\0" * 100),
        ("no BEGIN", good.replace(b"-----BEGIN", b"----BEGIN")),
        ("no valid label", good.replace(b"KEY-----\nM", b"KEY----\nM")),
        ("no valid label", b"-----BEGIN -----\n"), ("END line", b"\n".join(lines[:-2]) + b"\n"),
        ("END line", good[:-20]), ("do not match", good.replace(b"END PRIVATE", b"END PUBLIC")),
        ("END line", b"\n".join(lines[:2]) + b"\n" + good), ("base64", good.replace(lines[1][5:6], b"*", 1)),
        ("base64", good.replace(lines[1], lines[1][:-1])),
        ("base64", good.replace(lines[1], b"A=" + lines[1][2:])),
        ("base64", good.replace(b"\n" + lines[1], b"\n" + lines[1] + b"AAAAAAAAAAAAAAAAAA")),
        ("base64", pem("PRIVATE KEY", der[:135])[:-30].replace(b"=", b"") + b"-----END PRIVATE KEY-----\n"),
        ("empty", b"-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n"),
        ("too long", pem("PRIVATE KEY", bytes(2000))), ("encrypted", pem("ENCRYPTED PRIVATE KEY", der)),
        ("encrypted", b"-----BEGIN EC PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n\n" + good[28:]),
        ("certificate", pem("CERTIFICATE", der)), ("no elliptic-curve key", pem("RSA PRIVATE KEY", der)),
        ("does not match the kind", pem("PUBLIC KEY", der)),
        ("does not match the kind", pem("PRIVATE KEY", spki)),
        ("damaged", pem("PRIVATE KEY", der[:-1])), ("damaged", pem("PRIVATE KEY", der + b"\0")),
        ("damaged", b"\x30"), ("damaged", b"\x30\x80\0\0"),
        ("damaged", b"\x30\x84\xff\xff\xff\xff\x02\x01\x01"),
        ("damaged", b"\x30\x81\x05\x02\x01\x00\x30\x00"), ("damaged", b"\x30\x05\x02\x01\x00\x30\x00"),
        ("version", b"\x30\x05\x02\x01\x07\x30\x00"), ("not an unencrypted", der.replace(
            bytes.fromhex("2a8648ce3d0201"), bytes.fromhex("2a864886f70d01"))),
        ("not one of those", der.replace(oid, bytes.fromhex("2a811ccf5501822e"))),
        ("does not belong", sec1.replace(sec1[7:39], bytes(31) + b"\x05")), ("0 or too large", zeros),
        ("0 or too large", sec1.replace(sec1[7:39], b"\xff" * 32)),
        ("does not name its curve", bytes.fromhex("300702010104020102")),
        ("not on the curve", spki[:-1] + bytes([spki[-1] ^ 1])), ("not below p", spki[:-64] + b"\xff" * 64),
        ("does not start with", spki[:-65] + b"\x05" + spki[-64:]),
        ("contradicts", spki[:-65] + bytes([6 + (~spki[-1] & 1)]) + spki[-64:]),
        ("wrong length", bytes.fromhex("301b301306072a8648ce3d02010608") + oid + b"\x03\x04\0\4\1\1"),
        ("damaged", spki[:-66] + b"\x01" + spki[-65:]),
    ]
    for message, content in table:
        c.expect(INVALID, message, "check", c.path("broken", content))
        c.expect(MISUSE, message, "encrypt", "-k", c.path("broken"), data=b"x")
    c.expect(INVALID, "another curve", "check", "-c", "sm2", c.path("broken", p256))
    # Unusual, but valid.
    for content in (good.replace(b"\n", b"\r\n"), b"Some text before\n" + good, good[:-1],
                    good + b"and after\n",
                    pem("SM2 PRIVATE KEY", sec1), der, sec1, spki):
        c.expect(VALID, "", "check", c.path("unusual", content))
    return len(table)


def main(zokecc):
    os.umask(0o022)
    with tempfile.TemporaryDirectory() as folder:
        c = Checks(zokecc, pathlib.Path(folder))
        documents(c)
        files(c)
        streams(c)
        misuse(c)
        speeds(c)
        round_trips(c)
        broken = broken_keys(c)
    print("\n".join(c.faults) if c.faults else f"{c.made} checks hold, {broken} broken keys among them")
    return 1 if c.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
