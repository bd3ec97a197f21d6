#!/usr/bin/env bash
# Writes the lobby channel's expected bytes with tools other than the code under test: zlib through
# Python and AES through the openssl command. The key and initialisation vector are test values.
set -euo pipefail
cd "$(dirname "$0")"
key=$(printf '0123456789abcdef' | od -An -tx1 | tr -d ' \n')
iv=$(printf 'fedcba9876543210' | od -An -tx1 | tr -d ' \n')

# Zero bytes, then a byte holding their count, up to a multiple of 16.
pad() {
    python3 -c '
import sys
data = sys.stdin.buffer.read()
zeros = (16 - (len(data) + 1) % 16) % 16
sys.stdout.buffer.write(data + bytes(zeros) + bytes([zeros]))'
}
encrypt() { openssl enc -aes-128-cbc -nopad -K "$key" -iv "$iv"; }

printf '\x08\x96\x01\x12\x05hello\x1a\x0bKorvane lobby request' > request.bin
python3 -c '
import sys, zlib
z = zlib.compressobj(wbits=31)
sys.stdout.buffer.write(z.compress(open("request.bin", "rb").read()) + z.flush())' | pad | encrypt | base64 -w0 > request.b64

python3 -c 'import sys; sys.stdout.buffer.write(b"\x08\x00\x10\x2a" + b"reply of the lobby " * 20)' > reply.bin
python3 -c '
import sys, zlib
sys.stdout.buffer.write(zlib.compress(open("reply.bin", "rb").read()))' | pad | encrypt | base64 -w0 > reply.b64

for n in 0 15 16 31 32; do
    head -c "$n" /dev/zero | tr '\0' 'g' | pad | encrypt > "padded-$n.bin"
done
