#pragma once
// Runs a program with its standard output and standard error on one pipe,
// as the external PDF program is called: the caller's window stays alive
// (pending events processed at least every 100 ms) and the pipe is drained
// while the program runs, so that it never blocks on a full pipe.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

struct PipedProcessRun {
    QString program;          // full path
    QStringList arguments;    // each passed as one argument, never through a shell
    QString workingDirectory;
    QByteArray input;         // written to the program's standard input, then closed
    qsizetype chunkSize = 2400;
    int pollMilliseconds = 100;
};

// `onChunk` receives the output in pieces of at most `chunkSize` bytes, in
// order. Returns false when the program could not be started (nothing is
// read then); otherwise waits for its end and returns true.
bool RunPipedProcess(const PipedProcessRun& run, const std::function<void(QByteArrayView)>& onChunk);
