#pragma once
// A file system that takes no locks, for the length of a scope: every flock
// of this process fails with ENOLCK, as on a network share without them.
class SemTravasDeArquivo {
public:
    SemTravasDeArquivo();
    ~SemTravasDeArquivo();
    SemTravasDeArquivo(const SemTravasDeArquivo&) = delete;
    SemTravasDeArquivo& operator=(const SemTravasDeArquivo&) = delete;
};
