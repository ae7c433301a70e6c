#!/bin/sh
# Makes the certificates of the report mail tests in folder $1, fresh each
# time (no key is ever kept in the repository):
#   test-ca.pem                 the authority the tests make trusted
#   localhost.pem/.key          signed by it, for the name "localhost" only
#   stranger-localhost.pem/.key signed by an authority nobody trusts
set -eu
cd "$1"
authority() { # name subject
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$2" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
    -keyout "$1.key" -out "$1.pem" 2>/dev/null
}
server() { # name authority
  openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$1.key" -out "$1.csr" 2>/dev/null
  printf 'subjectAltName=DNS:localhost\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n' > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -days 2 -extfile "$1.ext" \
    -out "$1.pem" 2>/dev/null
}
authority test-ca "Mirrovantica mail test CA"
authority stranger-ca "Unknown mail test CA"
server localhost test-ca
server stranger-localhost stranger-ca
