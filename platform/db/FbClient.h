#pragma once
// Internal to the database layer: the client library's entry points. Every
// use goes through here so that the engine root is prepared first.
#include <firebird/Interface.h>

class FbClient {
public:
    static Firebird::IMaster* master();
    static Firebird::IUtil* util();
    static Firebird::IProvider* provider();
};
